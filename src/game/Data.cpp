#include "game/Data.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Pref_keys.h"
#include "game/Currency.h"
#include "game/Info_win.h"
#include "game/Save_text.h"
#include "investigation/Inter.h"
#include "investigation/Suspect.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "text/Languages.h"
#include "text/Txt.h"

// ---------------------------------------------------------------- start-up

void Data::Reset_choice() {
    Reset();
    storage_refused = storage_refused_told = false;
}

Rng& Data::rng() const { return engine().rng(); }
Prefs& Data::prefs() const { return engine().prefs(); }

void Data::awake() {
    Build_mission_tables();
    decimal_separator = engine().app().decimal_separator();
    const std::string code = prefs().get_string(pref_keys::land_code);
    // Natively the file is read here; the page hands the chosen language in before the first
    // scene, so this only fetches it for a later scene when that hand-over failed.
    Txt::Load(engine().files(), code);
    Txt::Ini_text(prefs());  // before the record: a new record is sized from a text table
    const std::string shown = Txt::Block(code) ? code : std::string();  // the base when it is missing
    engine().set_page_language(languages::Page_tag(shown), languages::Right_to_left(shown));
    // Before the music starts below: a player who turned it off never hears a note of it.
    engine().set_audio(prefs().get_int(pref_keys::music_on, 1) != 0, prefs().get_int(pref_keys::effects_on, 1) != 0);
    S = this;
    if (prefs().has(pref_keys::save))
        Load_data();
    else
        New_Missions();
    if (scene_num == 1) Set_up_game();
    start_routine(Audio_Player());
    Tell_storage_refused();  // a refusal in the last scene that it had no time to show
}

std::uint64_t Data::Choose_seed() {
    if (next_seed) return *std::exchange(next_seed, std::nullopt);
    // ?seed=N plays house N, game after game.
    if (const auto fixed = Seed_parameter(engine().app().launch_parameter("seed"))) return *fixed;
    return std::uint64_t(engine().app_rng().range(0, 1 << Case_code::seed_bits));
}

Case_code Data::House() const { return Chosen_house(); }

bool Data::Mission_open(const Save& s, int mission) {
    const auto m = std::size_t(mission);
    return mission == 0 || (mission > 0 && m - 1 < s.miss_rezult.size() && s.miss_rezult[m - 1] >= 1);
}

bool Data::Own_games_open(const Save& s) { return s.pl_level_open; }

bool Data::House_open(const Save& s, const Case_code& c) {
    if (c.daily >= 0) return true;  // the case of the day is everyone's; its record pays each date once
    return c.type == 0 ? Mission_open(s, c.mission) : Own_games_open(s);
}

std::string Data::Not_continued(const Saved_game& g, const Save& s) {
    const Case_code& h = g.house;
    if (g.Decided()) return "it was decided";
    const bool mission_size = h.type != 0 || (h.mission >= 0 && std::size_t(h.mission) < miss_sus_quan.size() &&
                                               h.sus_quan == miss_sus_quan[std::size_t(h.mission)] &&
                                               h.crim_quan == miss_crim_quan[std::size_t(h.mission)] &&
                                               h.diff == miss_diff[std::size_t(h.mission)] && !h.no_day_limit);
    if (!mission_size || h.sus_quan > house_size || int(g.people.size()) != h.sus_quan ||
        int(g.crim_massiv.size()) != h.crim_quan)
        return "it does not fit its mission";
    // The record numbers its games as they start: only its last one goes on, and only until its
    // verdict is paid. A game stored before games were numbered goes on once, in a record of then.
    if (g.num == 0 ? s.game_num != 0 : g.num != s.game_num) return "it is not the record's last game";
    if (g.num != 0 && s.game_paid >= g.num) return "its reward was paid already";
    return {};
}

void Data::Spend_in_game(int price) {
    save.medal -= price;
    medal_spend = currency::Plus(medal_spend, price);
    save.game_spend = medal_spend;
}

void Data::Set_up_game() {
    if (resume) {
        const std::string why = Not_continued(*resume, save);
        if (!why.empty()) {
            engine().app().log("stored game not continued: " + why);
            resume.reset();
        }
    }
    if (resume) {
        const Case_code& h = resume->house;
        Choose_house(h);
        game_seed = h.seed;
        // What the stored game says of itself is not trusted for rewards: a house this record
        // has not opened is a challenge, whatever the text claims.
        challenge = resume->challenge || !House_open(save, h);
        game_rng = Seeded_rng(game_seed);
        game_rng.set_state(resume->rng);
    } else {
        game_seed = Choose_seed();
        game_rng = Seeded_rng(game_seed);
    }
    engine().set_game_rng(&game_rng);
    if (type == 0) {
        diff = miss_diff[std::size_t(miss_play_num)];
        sus_quan = miss_sus_quan[std::size_t(miss_play_num)];
        crim_quan = miss_crim_quan[std::size_t(miss_play_num)];
        no_day_limit = false;
    }
    day = 1;
    actions_last = 3;
    skill_quan = Start_stock(crim_quan);
    kill_sus.assign(20, nobody);
    kill_motiv.assign(20, no_motive);
    kill_motiv_see.assign(20, false);
    kill_crim.assign(20, nobody);
    // Every game takes the record's next number; a stored game goes on under its own.
    if (!resume || resume->num == 0) save.game_num = currency::Plus(std::max(save.game_num, save.game_paid), 1);
    medal_spend = 0;
    if (resume) {
        const Saved_game& g = *resume;
        day = g.day;
        actions_last = g.actions_last;
        actions_buy = g.actions_buy;
        // What a lost game gives back is what the record says was taken from it.
        medal_spend = g.num == 0 ? g.medal_spend : save.game_spend;
        skill_use_num = g.skill_use_num;
        skill_use_bool = g.skill_use_bool;
        skill_quan = g.skill_quan;
        kill_sus = g.kill_sus;
        kill_motiv = g.kill_motiv;
        kill_motiv_see = g.kill_motiv_see;
        kill_crim = g.kill_crim;
    }
    save.game_spend = medal_spend;
}

void Data::start() {
    if (scene_num != 1) return;
    // The cast must hold the killers and at least one innocent; the menu's bounds keep it so,
    // this keeps a damaged choice from hanging the draw below.
    sus_quan = std::clamp(sus_quan, 2, house_size);
    crim_quan = std::clamp(crim_quan, 1, sus_quan - 1);
    // Only the people in play get a card: a small house builds no cards to throw away.
    suspect_all.clear();
    if (person_card)
        for (int i = 0; i < sus_quan; ++i) suspect_all.push_back(&person_card(i));
    if (resume) {
        const Saved_game g = std::move(*resume);
        resume.reset();
        Go_on_with(g);
        return;
    }
    resume.reset();

    crim_massiv.assign(std::size_t(crim_quan), 0);
    for (int i = 0; i < crim_quan; ++i) {
        int a;
        do a = rng().range(0, sus_quan);
        while (suspect_all[std::size_t(a)]->crim);
        suspect_all[std::size_t(a)]->crim = true;
        crim_massiv[std::size_t(i)] = a;
    }

    suspect = suspect_all;
    for (Suspect* s : suspect) s->Ini();
    // The cards are drawn with the start, as a stored game's are, not with the list's first
    // showing: the page makes the portraits of a hidden list while it is idle, and that showing
    // then only shows the cards.
    for (Suspect* s : suspect) s->Up_card();
}

void Data::Go_on_with(const Saved_game& g) {
    crim_massiv = g.crim_massiv;
    suspect = suspect_all;
    for (std::size_t i = 0; i < suspect.size(); ++i) {
        Suspect& s = *suspect[i];
        s.facts() = g.people[i];
        s.Up_card();
    }
    if (Inter::S) Inter::S->Restore(g);
}

// ---------------------------------------------------------------- save record

Save Data::Fresh_record() const {
    Save s;
    s.miss_rezult.assign(miss_sus_quan.size(), 0);
    s.skill_eff.assign(Txt::skill_up_title.size(), 1.0f);
    return s;
}

void Data::New_Missions() {
    save = Fresh_record();
    Save_data();
}

void Data::Load_data() {
    const Save fresh = Fresh_record();
    const std::string text = prefs().get_string(pref_keys::save);
    Save loaded;
    const Save::Read read = Save::From_json(text, fresh, loaded);
    if (read == Save::Read::ok) {
        save = std::move(loaded);
        stored_text_good_ = true;
        return;
    }
    // Whatever the player had stays in the store until they choose otherwise.
    const bool kept_whole = Keep_aside(text);
    if (read == Save::Read::repaired) {
        save = std::move(loaded);
    } else {
        Save backup;
        if (prefs().has(pref_keys::save_backup) &&
            Save::From_json(prefs().get_string(pref_keys::save_backup), fresh, backup) != Save::Read::unreadable) {
            save = std::move(backup);
        } else {
            save = fresh;
        }
    }
    // The mended record replaces the damaged text at once, which frees what a huge text held.
    Save_data();
    if (!kept_whole) Keep_aside(text);
}

void Data::Take_record(Save incoming, std::string_view damaged) {
    save = std::move(incoming);
    Save_data();  // the record it replaces stays as the backup
    if (!damaged.empty()) Keep_aside(std::string(damaged));
}

void Data::Keep_storage_at_first_win() {
    for (int stars : save.miss_rezult)
        if (stars > 0) return;
    engine().device().keep_storage();
}

bool Data::Keep_aside(const std::string& text) {
    Prefs& p = prefs();
    p.remove(pref_keys::save_broken);  // an older copy's room counts too
    if (p.set_string(pref_keys::save_broken, text)) return true;
    // A store too full for all of it keeps as much of its start as fits, found by halving.
    constexpr std::size_t close_enough = 256;
    std::size_t fits = 0, refused = text.size();
    bool last_kept = false;
    while (refused - fits > close_enough) {
        const std::size_t mid = fits + (refused - fits) / 2;
        const std::string_view part = save_text::Cut_at_character(text, mid);
        if (part.size() > fits && p.set_string(pref_keys::save_broken, part)) {
            fits = part.size();
            last_kept = true;
        } else {
            refused = mid;
            last_kept = false;
        }
    }
    // The store holds the longest start it took; the value in memory follows it.
    if (fits == 0)
        p.remove(pref_keys::save_broken);
    else if (!last_kept)
        p.set_string(pref_keys::save_broken, save_text::Cut_at_character(text, fits));
    return false;
}

void Data::Save_data() {
    const std::string text = save.To_json();
    if (stored_text_good_) {
        const std::string previous = prefs().get_string(pref_keys::save);
        if (previous != text) prefs().set_string(pref_keys::save_backup, previous);
    }
    if (!prefs().set_string(pref_keys::save, text)) {
        storage_refused = true;
        Tell_storage_refused();
    }
    stored_text_good_ = true;
    // The running game goes beside the record at the same moments, so the two agree.
    if (scene_num == 1 && Inter::S) Inter::S->Store_game();
}

void Data::Store_as_played() {
    if (store_as_played) Save_data();
}

void Data::Tell_storage_refused() {
    if (!storage_refused || storage_refused_told || telling_) return;
    telling_ = true;
    start_routine(Storage_refused_win());
}

// A frame later, so that a store made just before a scene change is told in the new scene.
Routine Data::Storage_refused_win() {
    co_await wait_frame();
    storage_refused_told = true;
    Info_win(Txt::wrd[wrd_rows::not_saved], Txt::wrd[wrd_rows::not_saved_info]);
}

void Data::on_app_pause(bool paused) {
    if (paused) Save_data();
}

void Data::on_app_quit() { Save_data(); }

void Data::on_destroy() {
    if (S == this) S = nullptr;
    if (scene_num == 1) engine().set_game_rng(nullptr);
}

// ---------------------------------------------------------------- helpers

// Class-level: these reach the app's services through its engine, so they work in any scene
// and between scenes, not only while a Data exists.
float Data::Roll() { return Engine::current()->rng().range_f(0.0f, 100.0f); }
bool Data::Random(float ver) { return Roll() <= ver; }

void Data::Prefs_plus(const std::string& pref, int plus) {
    Prefs& p = Engine::current()->prefs();
    p.set_int(pref, p.get_int(pref, 0) + plus);
}

void Data::Prefs_plus(const std::string& pref, float plus) {
    Prefs& p = Engine::current()->prefs();
    p.set_float(pref, p.get_float(pref, 0.0f) + plus);
}

Node& Data::Inst_in_canvas_return(const Template& t) { return t(*canvas); }
void Data::Inst_in_canvas(const Template& t) { Inst_in_canvas_return(t); }

void Data::Info_win(std::string_view title, std::string_view info) {
    sound_list.play();
    Node* kept = canvas ? canvas->scene().bring_back(*canvas, "info_win") : nullptr;
    Node& win = kept ? *kept : Inst_in_canvas_return(info_win_template);
    if (auto* w = win.get<::Info_win>()) {
        w->note = {};
        if (w->title) w->title->set_text(title);
        if (w->info) w->info->set_text(info);
        w->note.kind = Saved_window::info;
        w->note.title = Txt::Ref(title);
        w->note.info_text = Txt::Ref(info);
    }
    win.scene().say(title);
    win.scene().say(info);
}

void Data::Icon_info(int num) {
    if (num < 0 || num >= int(Txt::icons_title.size())) return;
    Info_win(Txt::icons_title[std::size_t(num)], Txt::icons_info[std::size_t(num)]);
}

float Data::Skill_eff(int skill_num) const {
    if (skill_num < 0 || skill_num >= int(save.skill_eff.size())) return 1.0f / diff;
    return save.skill_eff[std::size_t(skill_num)] / diff;
}

Routine Data::Audio_Player() {
    if (tracks.empty()) co_return;
    for (;;) {
        // The app's source: music plays by the clock and must not move the game's draws.
        music.set_clip(tracks[std::size_t(engine().app_rng().range(0, int(tracks.size())))]);
        music.play();
        // A clip with no length would spin; wait at least a second.
        co_await wait_real_seconds(std::max(music.clip_length(), 1.0f));
    }
}
