#include "sim/Table.h"

#include <memory>

#include "game/Daily.h"
#include "game/Data.h"
#include "base/Pref_keys.h"
#include "game/Save.h"
#include "investigation/Inter.h"
#include "platform/Node.h"
#include "scenes/Scenes.h"

namespace {
std::unique_ptr<Prefs_backend> memory(Memory_backend*& out) {
    auto b = std::make_unique<Memory_backend>();
    out = b.get();
    return b;
}

std::string record_text(const Setting& s) {
    Save save;
    save.miss_rezult.assign(Data::miss_sus_quan.size(), 0);
    save.skill_eff.assign(5, s.skill);
    save.medal = s.medals;
    save.start_message = true;  // a player who has read the rules
    if (s.daily >= 0) daily::Begin(save, s.daily);  // the date's first game: it counts and pays
    return save.To_json();
}
}  // namespace

Table::Table() : prefs_(memory(backend_)), engine_(Services{&rng_, &prefs_, &app_}) {
    // The bot's games are never resumed: the page's store after every action would be nine
    // tenths of their time (bench_startup prints what one store costs).
    Data::store_as_played = false;
    register_scenes(engine_);
    engine_.words = false;  // nobody reads the bot's screen
    prefs_.set_string(pref_keys::land_code, "en");
    Data::Build_mission_tables();
    record_for_.medals = -1;  // nothing made yet
}

void Table::start(const Setting& s, std::uint64_t seed) {
    if (s.medals != record_for_.medals || s.skill != record_for_.skill || s.daily != record_for_.daily) {
        record_ = record_text(s);
        record_for_ = s;
    }
    prefs_.set_string(pref_keys::save, record_);
    Data::Reset_choice();
    Data::next_seed = seed;  // the house: the page plays the same one with ?seed=N
    if (s.daily >= 0) {
        const Case_code h = daily::House(s.daily);
        Data::Choose_house(h);
        Data::next_seed = h.seed;
    } else if (s.mission > 0) {
        Data::miss_play_num = s.mission - 1;
    } else {
        Data::type = 1;
        Data::sus_quan = s.people;
        Data::crim_quan = s.killers;
        Data::diff = s.diff;
        Data::no_day_limit = s.no_day_limit;
    }
    rng_ = Seeded_rng(seed);  // the app's own draws (music, tips) follow the seed as well
    app_.logged.clear();      // the log of one game at a time: a run's would grow by megabytes
    engine_.load_scene("Game");
    engine_.discard_changes();
    frame();  // the opening routine: the people, the counters, day 1's murder
}

bool Table::press(Node* node) {
    if (!node || !engine_.press(node->id())) return false;
    engine_.discard_changes();
    return true;
}

void Table::frame(float seconds) {
    engine_.frame(seconds);
    engine_.discard_changes();
}

Data& Table::data() const { return *Data::S; }
Inter& Table::inter() const { return *Inter::S; }
