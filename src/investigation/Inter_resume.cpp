// A running game stored beside the record, and the same game brought back after a restart.
#include <algorithm>

#include "base/Pref_keys.h"
#include "game/Data.h"
#include "game/Info_win.h"
#include "game/Saved_game.h"
#include "game/Save_text.h"
#include "game/Wiki.h"
#include "investigation/Detect_win.h"
#include "investigation/Inter.h"
#include "investigation/Suspect.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Scene.h"
#include "text/Txt.h"

// Turns the game in play into a Saved_game and builds the screen back from one. Capture copies
// counts, people and murders from data, then notes what is open on screen, with nobody or -1 for
// what is not, and trims windows and texts to the reader's limits. Store_game writes the result as
// JSON under one pref key, or removes that key once the game is decided. Restore rebuilds windows
// and night steps but takes people and stock from data, so data must hold the stored game before
// it is called.
Saved_game Inter::Capture() const {
    Saved_game g;
    g.house = data->House();
    g.challenge = Data::challenge;
    g.rng = data->game_rng.state();
    g.day = data->day;
    g.actions_last = data->actions_last;
    g.actions_buy = data->actions_buy;
    g.medal_spend = data->medal_spend;
    g.skill_use_num = data->skill_use_num;
    g.skill_use_bool = data->skill_use_bool;
    g.skill_quan = data->skill_quan;
    g.crim_massiv = data->crim_massiv;
    g.kill_sus = data->kill_sus;
    g.kill_motiv = data->kill_motiv;
    g.kill_motiv_see = data->kill_motiv_see;
    g.kill_crim = data->kill_crim;
    for (const Suspect* s : data->suspect) g.people.push_back(s->facts());
    g.opened = opened_;
    g.decided = over_;
    g.fon = fon ? fon->picture() : std::string();
    g.night_step = night_step_;
    // The time left is kept, not the deadline, because Restore hands Night a duration. With
    // night_until_ at 12.0 and the scene at 10.5 this gives 1.5; a deadline already passed gives
    // 0, and 2.5 is the ceiling.
    g.night_left = night_step_ == day_time ? 0.0f : float(std::clamp(night_until_ - scene().time(), 0.0, 2.5));
    g.night_clue = night_step_ == day_time ? -1 : night_clue_;
    g.list_open = all_sus_pan && all_sus_pan->active();
    // Needs both the open window and a chosen person; with either one absent, nobody is stored and
    // Restore opens nothing.
    g.sus_win = sus_win && sus_win->active() && sus_chose_now ? sus_chose_now->num : nobody;
    g.dead_win = dead_win && dead_win->active() ? dead_win_num_ : nobody;
    g.detect_pan = detect_pan && detect_pan->active();
    g.menu_confirm = menu_confirm && menu_confirm->active();
    g.bed_asked = bed_asked_;
    g.bed_confirm = bed_confirm && bed_confirm->active();
    g.rules_page = Wiki::S && Wiki::S->wiki_pan && Wiki::S->wiki_pan->active() ? Wiki::S->Page() : -1;
    // Windows are gathered in child order, so a later one lies over an earlier one and Restore can
    // rebuild the stack by walking the list forwards.
    for (const Node* c : data->canvas->children()) {
        if (!c->active()) continue;
        if (const auto* w = c->get<::Detect_win>()) g.windows.push_back(w->note);
        if (const auto* w = c->get<::Info_win>()) g.windows.push_back(w->note);
    }
    // Only what the reader takes: the newest windows (those on top), texts cut to their length.
    if (g.windows.size() > Saved_game::max_windows)
        g.windows.erase(g.windows.begin(), g.windows.end() - std::ptrdiff_t(Saved_game::max_windows));
    // Short texts stay untouched; for a longer one Cut_at_character sets the length and resize
    // drops the tail.
    const auto fit = [](std::string& t) {
        if (t.size() > Saved_game::max_text) t.resize(save_text::Cut_at_character(t, Saved_game::max_text).size());
    };
    for (Saved_window& w : g.windows) {
        fit(w.title);
        fit(w.info_text);
        fit(w.picture);
    }
    for (Person& p : g.people) {
        fit(p.avatar);
        fit(p.name_string);
    }
    fit(g.fon);
    // Pay_result writes this same number to game_paid when a game is decided, which ties a stored
    // copy to its game.
    g.num = data->save.game_num;
    return g;
}

void Inter::Store_game() {
    Prefs& prefs = engine().prefs();
    if (!data || data->suspect.empty()) return;  // not set up yet: nothing to go on with
    if (over_) {
        // Decided: its reward was paid at the verdict, and it is never played again.
        if (prefs.has(pref_keys::game)) prefs.remove(pref_keys::game);
        return;
    }
    prefs.set_string(pref_keys::game, Capture().To_json());
}

void Inter::Restore(const Saved_game& g) {
    Scene& sc = scene();
    // Opening a window here plays its sound as a tap would, as Open_detect_pan does; this count
    // marks where those sounds begin so the end of the method can drop them.
    const std::size_t sounds_before = sc.sounds.size();
    if (fon && !g.fon.empty()) fon->set_picture(g.fon);
    night_clue_ = g.night_clue;
    if (!g.opened) {
        start_routine(After_Start());  // stored before the opening murder: it comes now, with the same draws
    } else {
        // After_Start is not run on this path, so the flag, the skills panel and the main figures
        // are set directly.
        opened_ = true;
        if (skills_pan) skills_pan->set_active(true);
        Up_main_char();
    }

    // Turns a stored number into a person, or null for one outside the list. The sign is tested
    // before the cast, since -1 as a size_t would be a huge index.
    const auto who = [this](int num) -> Suspect* {
        return num >= 0 && std::size_t(num) < data->suspect.size() ? data->suspect[std::size_t(num)] : nullptr;
    };
    if (g.detect_pan) Open_detect_pan();
    if (g.list_open) {
        // Same order as in Skill::Use: the list is opened first, then its title and text are
        // replaced by those of the waiting skill.
        Open_sus_pan_all(g.skill_use_bool);
        if (g.skill_use_bool) {
            const auto k = std::size_t(g.skill_use_num);
            if (all_sus_pan_title && k < Txt::skill_title.size()) all_sus_pan_title->set_text(Txt::skill_title[k]);
            if (all_sus_pan_skill_info && k < Txt::skill_info.size()) all_sus_pan_skill_info->set_text(Txt::skill_info[k]);
        }
    }
    if (Suspect* p = who(g.sus_win)) Open_sus_info(p);
    if (Suspect* p = who(g.dead_win)) Open_sus_info_for_dead(p);
    if (g.menu_confirm && menu_confirm) menu_confirm->set_active(true);
    bed_asked_ = g.bed_asked;
    if (g.bed_confirm && bed_confirm) bed_confirm->set_active(true);
    // The book's own first-frame step may not have run yet: found in the scene, not by Wiki::S.
    if (Wiki* book = g.rules_page >= 0 ? sc.find_behaviour<Wiki>() : nullptr) book->Open(g.rules_page);
    // Oldest first, so the newest ends on top. A pair needs both people and the other person
    // windows need sus_1; if one is not found, that window is left out and the rest still open.
    for (const Saved_window& w : g.windows) {
        const std::string_view title = Txt::Text_of(w.title), info = Txt::Text_of(w.info_text);
        Suspect* a = who(w.sus_1);
        Suspect* b = who(w.sus_2);
        if (w.kind == Saved_window::info) data->Info_win(title, info);
        else if (w.kind == Saved_window::pair && a && b) Detect_win(title, info, *a, *b, w.picture);
        else if (w.kind == Saved_window::one && a) Detect_win(title, info, *a, w.picture);
        else if (w.kind == Saved_window::plain && a) Detect_win(title, info, *a);
    }
    if (g.night_step != day_time) {
        if (night) night->set_active(true);
        if (night_clue_txt && g.night_clue >= 0 && std::size_t(g.night_clue) < Txt::clue.size())
            night_clue_txt->set_text(Txt::clue[std::size_t(g.night_clue)]);
        // The night goes on from its stored step with the time that was left, for example 1.5
        // seconds, instead of starting over.
        start_routine(Night(g.night_step, g.night_left));
    }
    Up_skills();
    // Nothing is heard for windows that were already open.
    if (sc.sounds.size() > sounds_before) sc.sounds.resize(sounds_before);
}
