// libFuzzer target for what the game reads from outside: the page's start settings (the seed
// above all), the stored language code and the stored record. An input is three parts, one a
// line: the start settings as JSON, the language code, then the record's text to the end.
//
// Each input must: read and store the record so that it reads back the same; name and place
// the language code; and, when the settings line opens a JSON object, start the menu and a game
// from that seed with this store and play the game's nights to their end. A crash, a hang, a
// leak or a failed check is a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/Pref_keys.h"
#include "game/Data.h"
#include "game/Save.h"
#include "investigation/Inter.h"
#include "platform/App.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/Rng.h"
#include "platform/Start_config.h"
#include "scenes/Scenes.h"
#include "text/Languages.h"

namespace {
void require(bool held, const char* what) {
    if (held) return;
    std::fprintf(stderr, "fuzz_start: %s\n", what);
    std::abort();
}

std::string_view line(std::string_view& rest) {
    const std::size_t end = rest.find('\n');
    const std::string_view l = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return l;
}

Save fresh_record() {
    Save s;
    s.miss_rezult.assign(30, 0);
    s.skill_eff.assign(5, 1.0f);
    return s;
}

// Read, store, read again: the second reading is clean and stores the same text.
void round_trip(std::string_view text) {
    const Save fresh = fresh_record();
    Save first;
    Save::From_json(text, fresh, first);
    const std::string stored = first.To_json();
    Save second;
    require(Save::From_json(stored, fresh, second) == Save::Read::ok, "a stored record does not read back cleanly");
    require(second.To_json() == stored, "a stored record reads back different");
}

void language(std::string_view code) {
    require(!languages::Name(code).empty(), "a language code without a name");
    require(!languages::Page_tag(code).empty(), "a language code without a page tag");
    (void)languages::Right_to_left(code);
    (void)languages::Detect(code);
}

// The menu and a game, as the page would start them with this store.
void play(const Start_config& config, std::string_view code, std::string_view record) {
    std::map<std::string, std::string, std::less<>> store{{pref_keys::land_code, std::string(code)},
                                                          {pref_keys::save, std::string(record)}};
    Prefs prefs(std::make_unique<Memory_backend>(&store));
    Seeded_rng rng(config.seed);
    Fixed_app app;
    app.language = config.language;
    app.separator = config.separator;
    {
        Engine engine(Services{&rng, &prefs, &app});
        register_scenes(engine);
        Data::Reset_choice();
        engine.load_scene("Main");
        engine.discard_changes();
        Data::miss_play_num = int(config.seed % 30);
        engine.load_scene("Game");
        engine.discard_changes();
        engine.frame(Engine::max_frame_seconds);
        Inter* inter = Inter::S;
        require(inter && Data::S, "the game scene has no screen");
        Node* bed = inter->skills_pan ? inter->skills_pan->find("main_bed") : nullptr;
        require(bed, "the game scene has no bed");
        // Sleep through every night: the game must end within its day limit.
        for (int night = 0; night < 40 && !inter->Over(); ++night) {
            engine.press(bed->id());
            for (int f = 0; f < 20 && !inter->Over(); ++f) engine.frame(Engine::max_frame_seconds);
            engine.discard_changes();
        }
        require(inter->Over(), "a game slept through did not end");
        // The page going to the background stores the record: it reads back as the game holds it.
        engine.app_paused(true);
        const auto it = store.find(pref_keys::save);
        require(it != store.end(), "no record stored");
        Save back;
        require(Save::From_json(it->second, fresh_record(), back) == Save::Read::ok, "the stored record is damaged");
        require(back.To_json() == Data::S->save.To_json(), "the stored record differs from the game's");
        engine.unload_scene();
    }
    require(Engine::live().scenes == 0 && Engine::live().nodes == 0, "a scene outlived its engine");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string_view settings = line(rest);
    const Start_config config = Start_config::Parse(settings);
    const std::string_view code = line(rest);
    round_trip(rest);
    language(code);
    // The scenes take most of an input's time: settings that are not an object leave them out,
    // so the reader alone is tried many times as often.
    if (settings.substr(0, 1) == "{") play(config, code, rest);
    return 0;
}
