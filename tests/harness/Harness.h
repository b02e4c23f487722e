// Drives real scenes natively: an in-memory store, a seeded or scripted random source, widgets
// found by name, presses, time, and what was shown and played.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Ads.h"
#include "platform/App.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/Rng.h"
#include "platform/Device_files.h"
#include "platform/Share.h"
#include "platform/native/Folder_files.h"

// Data files for tests: given texts by name, every other name missing. With `hold` set, loads
// wait until `finish` answers them, as the page's fetches do.
class Scripted_files final : public Files {
public:
    void load(std::string_view name, Done done) override;
    void finish();  // answers the loads held so far, in order

    std::map<std::string, std::string, std::less<>> texts;
    bool hold = false;
    std::vector<std::string> asked;  // every name asked for

private:
    std::vector<std::pair<std::string, Done>> held_;
};

class Harness {
public:
    using Store = std::map<std::string, std::string, std::less<>>;

    // `store` outlives the harness when given, as the page's storage outlives a visit.
    explicit Harness(std::uint64_t seed = 1, Store* store = nullptr);

    static void Reset_statics();  // the class-level game choice, as at application start

    void load(std::string_view scene);
    Node* find(std::string_view name) const;         // anywhere in the scene
    Node& get(std::string_view name) const;          // as find, failing the test when absent
    Node& get(std::string_view parent, std::string_view name) const;
    bool press(std::string_view name);               // false when not pressable
    bool press(Node& node);
    bool type(std::string_view name, std::string_view text);  // into a text field, as the player would
    void advance(float seconds, float step = 1.0f / 60.0f);
    std::string text(std::string_view name) const { return get(name).text(); }
    bool shown(std::string_view name) const;

    // Every draw comes from `scripted` from now on, the game's as well; new games' seeds still
    // come from the app's source, so a script lists only the draws of the rules.
    void script() { engine.force_rng(&scripted); }
    void unscript() { engine.force_rng(nullptr); }

    // Sounds played since the harness started (or `sounds.clear()`).
    std::vector<std::string> sounds;
    // What the game announced to assistive technology since the harness started (or `said.clear()`).
    std::vector<std::string> said;
    std::string last_batch;  // the JSON of the last batch, when keep_batches is set
    bool keep_batches = false;

    Store own_store;  // read when the harness is made: later changes go through `prefs`
    Memory_backend* backend;
    Prefs prefs;
    Seeded_rng seeded;
    Scripted_rng scripted;
    Fixed_app app;
    Scripted_ads ads;
    Scripted_share share;
    Scripted_device_files device;
    Folder_files files{BH_TEXT_DIR};  // the text tables of the source tree
    Engine engine;

    // Answers advert request `id` as the service would, between frames.
    void ad_event(int id, Ad_event kind, std::string_view a = {}, std::string_view b = {});

    // Takes the changes of direct calls (sounds into `sounds`), as the page would at a frame.
    void drain();
};
