// The browser side of the platform: the page's storage, the device's answers, and the calls
// the page host makes into the game. The only C++ that knows there is a browser.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "scenes/Scenes.h"

using emscripten::val;

namespace {
// The host's small storage object catches a refused write (full or private storage) in JS,
// where the exception belongs; a throw must never cross into the game.
val host() { return val::global("bhHost"); }

class Local_storage_backend final : public Prefs_backend {
public:
    std::map<std::string, std::string, std::less<>> read_all() override {
        std::map<std::string, std::string, std::less<>> out;
        const val all = host().call<val>("storeReadAll");
        const int n = all["length"].as<int>();
        for (int i = 0; i + 1 < n; i += 2) out[all[i].as<std::string>()] = all[i + 1].as<std::string>();
        return out;
    }
    bool write(std::string_view key, std::string_view value) override {
        return host().call<bool>("storeSet", std::string(key), std::string(value));
    }
    bool erase(std::string_view key) override { return host().call<bool>("storeRemove", std::string(key)); }
};

class Web_app final : public App {
public:
    Platform_kind platform() const override { return Platform_kind::web; }
    std::string system_language() const override { return language; }
    std::string application_id() const override { return "house.blackthorn.game"; }
    std::string data_folder() const override { return "/"; }
    std::int64_t local_time() const override { return std::int64_t(host().call<double>("localTime")); }
    std::string decimal_separator() const override { return separator; }
    void log(std::string_view line) override { host().call<void>("log", std::string(line)); }
    void open_url(std::string_view url) override { host().call<void>("openUrl", std::string(url)); }

    std::string language = "en";
    std::string separator = ".";
};

struct Game {
    explicit Game(std::uint64_t seed) : rng(seed), prefs(std::make_unique<Local_storage_backend>()),
                                        engine(Services{&rng, &prefs, &app}) {}
    Seeded_rng rng;
    Web_app app;
    Prefs prefs;
    Engine engine;
};

std::unique_ptr<Game> game;

int protocol_version() { return Engine::protocol_version; }

// config: {"seed": N, "language": "en-GB", "separator": "."}
void start(const std::string& config) {
    const auto j = nlohmann::json::parse(config, nullptr, false);
    std::uint64_t seed = 1;
    std::string language = "en", separator = ".";
    if (j.is_object()) {
        if (j.contains("seed") && j["seed"].is_number_unsigned()) seed = j["seed"].get<std::uint64_t>();
        if (j.contains("language") && j["language"].is_string()) language = j["language"].get<std::string>();
        if (j.contains("separator") && j["separator"].is_string()) separator = j["separator"].get<std::string>();
    }
    game = std::make_unique<Game>(seed);
    game->app.language = language;
    // One character as the page gives it (up to four UTF-8 bytes); anything else falls back to a point.
    game->app.separator = separator.empty() || separator.size() > 4 ? "." : separator;
    register_scenes(game->engine);
    game->engine.load_scene("Main");
}

void press(int id) {
    if (game) game->engine.press(id);
}
void frame(double dt) {
    if (game) game->engine.frame(float(dt));
}
// 0 paused, 1 focus, 2 quitting
void app_event(int kind, bool value) {
    if (!game) return;
    if (kind == 0) game->engine.app_paused(value);
    if (kind == 1) game->engine.app_focus(value);
    if (kind == 2) game->engine.app_quit();
}
std::string take_changes() { return game ? game->engine.take_changes_json() : "[]"; }
double seed() { return game ? double(game->rng.seed()) : 0; }
}  // namespace

EMSCRIPTEN_BINDINGS(blackthorn_house) {
    emscripten::function("protocolVersion", &protocol_version);
    emscripten::function("start", &start);
    emscripten::function("press", &press);
    emscripten::function("frame", &frame);
    emscripten::function("appEvent", &app_event);
    emscripten::function("takeChanges", &take_changes);
    emscripten::function("seed", &seed);
}
