// libFuzzer target for the stored game. An input is either
//   - a stored game's text (it opens with '{'): the menu reads it beside a record of its number;
//     a game it offers must go on, play a few frames, and store a game that reads back; or
//   - a game played: the first byte picks the mission, the next eight the seed, and every byte
//     after a tap on one of the controls that can be pressed now (by its place in the scene) or
//     a moment passing. Every few steps the running game, captured, must read back equal;
//     at the end it is stored as the page would at a store moment, and the menu must go on with
//     it as it was.
// A crash, a hang, a leak or a failed check is a finding.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Pref_keys.h"
#include "game/Data.h"
#include "game/Saved_game.h"
#include "investigation/Inter.h"
#include "menu/Main_screen.h"
#include "platform/App.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/Rng.h"
#include "platform/Scene.h"
#include "scenes/Scenes.h"

namespace {
void require(bool held, const char* what) {
    if (held) return;
    std::fprintf(stderr, "fuzz_game: %s\n", what);
    std::abort();
}

using Store = std::map<std::string, std::string, std::less<>>;

// One page: its store outlives the engine, as local storage outlives a visit.
struct Page {
    Store& store;
    std::uint64_t seed;
    Prefs prefs{std::make_unique<Memory_backend>(&store)};
    Seeded_rng rng{seed};
    Fixed_app app;
    std::unique_ptr<Engine> engine;

    Page(Store& s, std::uint64_t sd) : store(s), seed(sd) {
        engine = std::make_unique<Engine>(Services{&rng, &prefs, &app});
        register_scenes(*engine);
        Data::Reset_choice();
        Main_screen::case_link_read = false;
        engine->load_scene("Main");
        engine->discard_changes();
    }
    ~Page() {
        engine->unload_scene();
        engine.reset();
    }
    bool in_game() const { return engine->scene() && engine->scene()->name() == "Game" && Inter::S && Data::S; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame(Engine::max_frame_seconds / 2);
        engine->discard_changes();
    }
    Node* find(std::string_view name) const { return engine->scene() ? engine->scene()->root().find(name) : nullptr; }
    bool press(Node* n) {
        if (!n || !n->pressable()) return false;
        engine->press(n->id());
        engine->discard_changes();
        return true;
    }
};

void pressable(Node& n, std::vector<Node*>& out) {
    if (!n.alive() || !n.active()) return;
    if (n.pressable()) out.push_back(&n);
    for (Node* c : n.children()) pressable(*c, out);
}

// The running game, captured, reads back as the same game.
Saved_game Reads_back() {
    const Saved_game g = Inter::S->Capture();
    std::string reason;
    const auto back = Saved_game::From_json(g.To_json(), reason);
    if (!back) std::fprintf(stderr, "fuzz_game: refused: %s\n", reason.c_str());
    require(back.has_value(), "a captured game does not read back");
    require(*back == g, "a captured game reads back different");
    return g;
}

// The menu goes on with the stored game, and the game it brings back is the one stored.
void Goes_on(Store& store, std::uint64_t seed, const std::string* expected) {
    Page p(store, seed);
    Node* go = p.find("continue_btn");
    if (!expected && !(go && go->shown())) return;  // a text the menu refused: it is gone
    require(go && go->shown(), "the menu does not offer the stored game");
    p.press(go);
    require(p.in_game(), "the stored game does not go on");
    if (expected) require(Inter::S->Capture().To_json() == *expected, "the game that goes on is not the one stored");
    p.frames(30);
    if (!Inter::S->Over()) {
        Reads_back();
        p.engine->app_paused(true);
        require(store.count(pref_keys::game) == 1, "a running game is not stored");
        std::string reason;
        require(Saved_game::From_json(store.at(pref_keys::game), reason).has_value(), "the stored game does not read");
    }
}

void Stored_text(std::string_view text) {
    std::string reason;
    const auto g = Saved_game::From_json(text, reason);
    if (g) {
        const auto again = Saved_game::From_json(g->To_json(), reason);
        require(again && *again == *g, "a stored game read and written again reads back different");
    }
    const int num = g ? g->num : 0;
    Store store{{pref_keys::land_code, "en"},
                {pref_keys::save, R"({"start_message":true,"medal":1000,"game_num":)" + std::to_string(num) + "}"},
                {pref_keys::game, std::string(text)}};
    Goes_on(store, 1, nullptr);
}

void Played(const std::uint8_t* data, std::size_t size) {
    const int mission = data[0] % 30;
    std::uint64_t seed = 0;
    std::size_t at = 1;
    for (; at < 9 && at < size; ++at) seed = seed << 8 | data[at];
    // Every house open, as the map starts only those: a game of one not open goes on as a challenge.
    Store store{{pref_keys::land_code, "en"},
                {pref_keys::save, R"({"miss_rezult":[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1],)"
                                  R"("pl_level_open":true,"start_message":true,"medal":300})"}};
    std::string stored;
    {
        Page p(store, seed);
        Data::miss_play_num = mission;
        p.engine->load_scene("Game");
        p.frames(1);
        require(p.in_game(), "the game scene has no screen");
        // A game of a few hundred taps says what a longer one would, and leaves time for more games.
        const std::size_t end = std::min(size, at + 240);
        for (int step = 1; at < end && p.in_game(); ++at, ++step) {
            const std::uint8_t b = data[at];
            if (b < 24) {
                p.frames(b + 1);  // a moment: up to three seconds
            } else {
                std::vector<Node*> controls;
                pressable(p.engine->scene()->root(), controls);
                if (!controls.empty()) p.press(controls[b % controls.size()]);
            }
            if (step % 4 == 0 && p.in_game() && !Inter::S->Over()) Reads_back();
        }
        if (!p.in_game() || Inter::S->Over()) return;
        stored = Reads_back().To_json();
        p.engine->app_paused(true);  // the page hidden: a store moment
        require(store.count(pref_keys::game) == 1 && store.at(pref_keys::game) == stored, "the running game is not what is stored");
    }
    Goes_on(store, seed, &stored);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    if (data[0] == '{')
        Stored_text(std::string_view(reinterpret_cast<const char*>(data), size));
    else
        Played(data, size);
    require(Engine::live().scenes == 0 && Engine::live().nodes == 0, "a scene outlived its engine");
    return 0;
}
