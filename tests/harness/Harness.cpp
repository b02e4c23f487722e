/*
 * Runs scenes against scripted services and gathers what they put out. Loading, pressing, typing,
 * advancing time and advert events all end in drain, which collects sounds and speech and takes
 * the pending changes. The game choice is static, shared by every harness, so construction resets
 * it before a scene can load.
 */
#include "harness/Harness.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "game/Data.h"
#include "investigation/Inter.h"
#include "menu/Main_screen.h"
#include "scenes/Scenes.h"

namespace {
std::unique_ptr<Memory_backend> make_backend(Harness::Store* store, Memory_backend*& out) {
    auto b = std::make_unique<Memory_backend>(store);
    out = b.get();
    return b;
}
}  // namespace

// Members initialise in declaration order: backend becomes null first, then make_backend points it
// at the object prefs owns. Declared after prefs, it would be wiped back to null.
Harness::Harness(std::uint64_t seed, Store* store)
    : backend(nullptr),
      prefs(make_backend(store ? store : &own_store, backend)),
      seeded(seed),
      engine(Services{&seeded, &prefs, &app, &ads, &share, &files, &device}) {
    Reset_statics();
    register_scenes(engine);
}

void Scripted_files::load(std::string_view name, Done done) {
    asked.emplace_back(name);
    if (hold) {
        held_.emplace_back(std::string(name), std::move(done));
        return;
    }
    auto it = texts.find(name);
    done(it == texts.end() ? std::nullopt : std::optional<std::string>(it->second));
}

void Scripted_files::finish() {
    // The list is moved out and hold cleared before any callback runs, so a load made from a
    // callback is answered at once and cannot disturb this loop. Texts added while waiting are
    // found.
    auto held = std::exchange(held_, {});
    hold = false;
    for (auto& [name, done] : held) {
        auto it = texts.find(name);
        done(it == texts.end() ? std::nullopt : std::optional<std::string>(it->second));
    }
}

void Harness::Reset_statics() {
    Data::Reset_choice();
    Data::store_as_played = true;  // as the page plays (the simulator's table turns it off)
    Main_screen::case_link_read = false;
}

void Harness::ad_event(int id, Ad_event kind, std::string_view a, std::string_view b) {
    // A copy, as delivery may add requests; an unknown id leaves it empty.
    std::string unit;
    for (const auto& r : ads.requests)
        if (r.id == id) unit = r.unit;
    engine.deliver([&] { ads.deliver(id, kind, unit, a, b); });
    drain();
}

void Harness::drain() {
    if (Scene* s = engine.scene())
        for (const auto& e : s->sounds) sounds.push_back(e.player == "music" ? "music:" + std::string(e.clip) : std::string(e.player));
    if (Scene* s = engine.scene()) said.insert(said.end(), s->said.begin(), s->said.end());
    // Each drain replaces last_batch, so after advance it holds the last frame's changes only.
    if (keep_batches)
        last_batch = engine.take_changes_json();
    else
        engine.discard_changes();
}

void Harness::load(std::string_view scene) {
    engine.load_scene(scene);
    drain();
}

Node* Harness::find(std::string_view name) const {
    Scene* s = engine.scene();
    return s ? s->find(name) : nullptr;
}

Node& Harness::get(std::string_view name) const {
    Node* n = find(name);
    // A throw fails just this test; the suite goes on.
    if (!n) throw std::runtime_error("no widget named " + std::string(name));
    return *n;
}

Node& Harness::get(std::string_view parent, std::string_view name) const {
    Node* n = get(parent).find(name);
    if (!n) throw std::runtime_error("no widget named " + std::string(name) + " in " + std::string(parent));
    return *n;
}

bool Harness::press(Node& node) {
    // Read before the press, which may disable or remove the node; the press is sent either way.
    const bool ok = node.pressable();
    engine.press(node.id());
    drain();
    return ok;
}

bool Harness::press(std::string_view name) { return press(get(name)); }

bool Harness::type(std::string_view name, std::string_view text) {
    const bool ok = engine.type_text(get(name).id(), text);
    drain();
    return ok;
}

void Harness::advance(float seconds, float step) {
    // The margin keeps rounding from adding a frame. A part step still runs whole: 0.05 s in steps
    // of 0.02 takes three frames.
    for (float t = 0; t < seconds - 1e-6f; t += step) {
        engine.frame(step);
        drain();
    }
}

bool Harness::shown(std::string_view name) const {
    Node* n = find(name);
    return n && n->shown();
}
