#include "menu/Main_screen.h"

#include <algorithm>

#include "base/Pref_keys.h"
#include "base/Settings.h"
#include "game/Daily.h"
#include "game/Daily_card.h"
#include "game/Data.h"
#include "game/Wiki.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Rng.h"
#include "platform/Scene.h"
#include "text/Languages.h"
#include "text/Txt.h"
#include "text/Txt_lang.h"
#include "text/Words.h"

void Main_screen::start() {
    data = scene().find_behaviour<Data>();
    save = data ? &data->save : nullptr;
    if (!fons.empty()) {
        Rng& rng = engine().rng();
        const int r = rng.range(0, int(fons.size()));
        if (load_screen_im) load_screen_im->set_picture(fons[std::size_t(r)]);
        const int r2 = rng.range(0, int(fons.size()));
        if (fon) fon->set_picture(fons[std::size_t(r2)]);
    }
    if (Data::miss_open_rezult) {
        // Back from a campaign game: straight to the map, once.
        if (miss_pan) miss_pan->set_active(true);
        Up_miss_pan();
        Data::miss_open_rezult = false;
    }
    Detect_language();
    const std::string_view language = languages::Name(engine().prefs().get_string(pref_keys::land_code));
    if (land_txt) land_txt->set_text(language);
    if (land_pan) land_pan->set_label(language);  // the list is named by the language it shows
    S = this;
    Up_price_tag();
    daily_today = daily::Today(engine().app().local_time());
    Check_stored_game();
    Settle_daily();
    Up_daily();
    Read_case_link();
}

void Main_screen::Check_stored_game() {
    Prefs& prefs = engine().prefs();
    stored_game.reset();
    if (prefs.has(pref_keys::game)) {
        std::string reason;
        auto g = Saved_game::From_json(prefs.get_string(pref_keys::game), reason);
        if (g && save) reason = Data::Not_continued(*g, *save);
        if (g && reason.empty())
            stored_game = std::move(g);
        else  // only the game goes; the record is another key and stays as it is
            engine().app().log("stored game discarded: " + reason);
        if (!stored_game) prefs.remove(pref_keys::game);
    }
    if (continue_btn) continue_btn->set_active(stored_game.has_value());
    if (continue_txt && stored_game) {
        const Case_code& h = stored_game->house;
        const std::string day = std::to_string(stored_game->day);
        continue_txt->set_text(h.type == 0 ? Txt::Format(Txt::house[1], {std::to_string(h.mission + 1), day})
                               : h.daily >= 0
                                   ? Txt::Format(Txt::house[house_rows::case_of_day], {daily::Date_text(h.daily)}) +
                                         ", " + Txt::Format(Txt::house[house_rows::day_of], {day})
                                   : Txt::Format(Txt::house[2], {day}));
    }
}

void Main_screen::Continue() {
    if (!stored_game || !data) return;
    data->sound_list.play();
    const Case_code& h = stored_game->house;
    Data::Choose_house(h);
    Data::resume = std::move(stored_game);
    stored_game.reset();
    data->Save_data();
    if (load_screen) load_screen->set_active(true);
    engine().load_scene("Game");
}

void Main_screen::Before_new_game(std::function<void()> start) {
    if (!stored_game) {
        start();
        return;
    }
    after_discard_ = std::move(start);
    if (discard_pan) discard_pan->set_active(true);
}

void Main_screen::New_game(std::function<void()> choose) {
    Before_new_game([this, choose = std::move(choose)] {
        Data::daily = -1;
        choose();
        Data::challenge = false;
        Data::next_seed.reset();
        Start_chosen_game();
    });
}

void Main_screen::Discard_yes() {
    // Closing a case of the day for good gives it up, as leaving it through the game's menu does.
    if (stored_game && stored_game->house.daily >= 0 && !stored_game->challenge && save &&
        daily::Decide(*save, stored_game->house.daily, daily::lost, stored_game->day)) {
        if (data) data->Save_data();
        Up_daily();
    }
    engine().prefs().remove(pref_keys::game);
    stored_game.reset();
    if (continue_btn) continue_btn->set_active(false);
    if (discard_pan) discard_pan->set_active(false);
    if (auto go = std::exchange(after_discard_, {})) go();
}

void Main_screen::Discard_no() {
    if (data) data->sound_list.play();
    after_discard_ = {};
    if (discard_pan) discard_pan->set_active(false);
}

bool Main_screen::Opened(const Case_code& c) const { return save && Data::House_open(*save, c); }

void Main_screen::Read_case_link() {
    if (case_link_read) return;
    case_link_read = true;
    // A seed that is not one plays random houses, as it would without it; the player learns why.
    const std::string seed = engine().app().launch_parameter("seed");
    if (!seed.empty() && !Data::Seed_parameter(seed) && data) data->Info_win(Txt::house[53], Txt::house[54]);
    const std::string text = engine().app().launch_parameter("case");
    if (text.empty() || !data) return;
    offered_case_ = Case_code::Read(text);
    if (!offered_case_) {
        data->Info_win(Txt::house[21], Txt::house[22]);
        return;
    }
    const Case_code& c = *offered_case_;
    if (case_pan) case_pan->set_active(true);
    if (c.daily >= 0) {
        if (case_pan_info)
            case_pan_info->set_text(Txt::Format(Txt::house[house_rows::case_of_day], {daily::Date_text(c.daily)}) +
                                    "\n" + daily::House_text(c.daily));
        // Today's counts as the player's own case of the day; a date played is practice, any
        // other date a challenge.
        const auto e = save ? daily::Find(*save, c.daily) : std::nullopt;
        const bool played = e && e->rezult != daily::begun;
        if (case_pan_note) {
            case_pan_note->set_active(played || c.daily != daily_today);
            case_pan_note->set_text(played ? Txt::house[house_rows::practice] : Txt::house[108]);
        }
        return;
    }
    if (case_pan_info)
        case_pan_info->set_text(
            c.type == 0 ? Txt::Format(Txt::house[17], {std::to_string(c.mission + 1), std::to_string(Data::miss_sus_quan[std::size_t(c.mission)]),
                                                       std::to_string(Data::miss_crim_quan[std::size_t(c.mission)])})
                        : Txt::Format(Txt::house[18], {std::to_string(c.sus_quan), std::to_string(c.crim_quan),
                                                       Data::Num(double(c.diff * 100.0f))}));
    if (case_pan_note) {
        case_pan_note->set_active(!Opened(c));
        case_pan_note->set_text(c.type == 0 ? Txt::house[19] : Txt::house[24]);
    }
}

void Main_screen::Case_play() {
    if (!offered_case_ || !data) return;
    const Case_code c = *offered_case_;
    if (case_pan) case_pan->set_active(false);
    data->sound_list.play();
    // Taken up: the address stops offering it, so a reload during the game goes on with it.
    engine().app().forget_launch_parameter("case");
    if (c.daily >= 0) {
        const auto e = save ? daily::Find(*save, c.daily) : std::nullopt;
        if (c.daily == daily_today || (e && e->rezult != daily::begun)) {
            Play_daily(c.daily);
        } else {
            Before_new_game([this, c] {
                Choose_daily(c.daily, true);
                Start_chosen_game();
            });
        }
        return;
    }
    Before_new_game([this, c] {
        // The same house as the sharer's: their mission or settings, their seed.
        Data::type = c.type;
        Data::daily = -1;
        if (c.type == 0) {
            Data::miss_play_num = c.mission;
        } else {
            Data::sus_quan = c.sus_quan;
            Data::crim_quan = c.crim_quan;
            Data::diff = c.diff;
            Data::no_day_limit = c.no_day_limit;
        }
        Data::challenge = !Opened(c);
        Data::next_seed = c.seed;
        Start_chosen_game();
    });
}

void Main_screen::Case_later() {
    if (data) data->sound_list.play();
    if (case_pan) case_pan->set_active(false);
}

void Main_screen::Start_chosen_game() {
    // Stored first, so that nothing done in the menu just before (an exchange) is lost.
    if (data) data->Save_data();
    if (load_screen) load_screen->set_active(true);
    engine().load_scene("Game");
}

// ---------------------------------------------------------------- the case of the day

void Main_screen::Choose_daily(int day, bool challenge) {
    const Case_code h = daily::House(day);
    Data::Choose_house(h);
    Data::next_seed = h.seed;
    Data::challenge = challenge;
}

void Main_screen::Play_daily(int day) {
    if (!save || !data) return;
    const auto e = daily::Find(*save, day);
    if (e && e->rezult == daily::begun && stored_game && stored_game->house.daily == day) {
        Continue();
        return;
    }
    if (daily_pan) daily_pan->set_active(false);
    data->sound_list.play();
    Before_new_game([this, day] {
        Choose_daily(day, false);
        // Kept before the house is seen: the first game of the date is the one that counts.
        daily::Begin(*save, day);
        Start_chosen_game();
    });
}

void Main_screen::Settle_daily() {
    if (!save) return;
    bool changed = false;
    for (const daily::Entry& e : daily::Entries(*save)) {
        if (e.rezult != daily::begun || e.day >= daily_today) continue;
        if (stored_game && stored_game->house.daily == e.day) continue;  // still to go on with
        changed |= daily::Decide(*save, e.day, daily::lost, 1);
    }
    if (changed && data) data->Save_data();
}

void Main_screen::Daily_play() { Play_daily(daily_today); }

void Main_screen::Daily_open() {
    if (data) data->sound_list_long.play();
    daily_today = daily::Today(engine().app().local_time());  // the menu may have stood past midnight
    if (daily_pan) daily_pan->set_active(true);  // the card is built from here on
    Up_daily();
}

void Main_screen::Daily_close() {
    if (data) data->sound_list.play();
    if (daily_pan) daily_pan->set_active(false);
}

void Main_screen::Up_daily() {
    if (!save) return;
    const int today = daily_today;
    const auto e = daily::Find(*save, today);
    const int streak = daily::Streak(*save, today);
    const bool decided = e && e->rezult != daily::begun;
    const std::string date = daily::Date_text(today);
    if (daily_btn_txt) daily_btn_txt->set_text(date + " \u00b7 " + daily::Verdict_text(today, e, true));
    // The entry is named by what it shows; the stars and the streak's candle say in words what
    // they show as pictures.
    const int won = e && e->rezult >= 1 ? e->rezult : 0;
    for (std::size_t i = 0; i < daily_btn_stars.size(); ++i)
        if (daily_btn_stars[i]) {
            daily_btn_stars[i]->set_active(won > 0);
            daily_btn_stars[i]->set_image_color(int(i) < won ? colors::white : (data ? data->deact : colors::white));
            daily_btn_stars[i]->set_label(i == 0 && won > 0
                                              ? Txt::Format(Txt::house[house_rows::stars_of_3], {std::to_string(won)})
                                              : std::string());
        }
    if (daily_btn_streak) daily_btn_streak->set_active(streak > 0);
    if (daily_btn_streak_txt) daily_btn_streak_txt->set_text(std::to_string(streak));
    if (daily_btn_streak_im) daily_btn_streak_im->set_label(daily::Streak_word());

    if (!daily_card || !daily_pan || !daily_pan->active()) return;
    daily_card->Fill(*save, today, today);
    const bool stored = e && e->rezult == daily::begun && stored_game && stored_game->house.daily == today;
    if (daily_play_btn) daily_play_btn->set_text(decided ? Txt::house[105] : stored ? Txt::house[0] : Txt::house[20]);
    if (daily_note) {
        daily_note->set_active(decided);
        daily_note->set_text(Txt::house[house_rows::practice]);
    }
    if (daily_share_btn) daily_share_btn->set_active(decided);
}

std::string Main_screen::Daily_share_text() const {
    if (!save) return {};
    const auto e = daily::Find(*save, daily_today);
    if (!e) return {};
    return daily::Share_text(daily_today, *e, daily::Streak(*save, daily_today), false,
                             daily::House(daily_today).Link(engine().app().launch_parameter("page")));
}

void Main_screen::Detect_language() {
    Prefs& prefs = engine().prefs();
    if (prefs.has(pref_keys::land_code)) return;  // an empty string counts as a choice
    const std::string_view code = languages::Detect(engine().app().system_language());
    prefs.set_string(pref_keys::land_code, code);
    // The tables were built before anything was stored; build them again so that the first
    // menu is in the detected language rather than in Russian. The page fetched the table it
    // expected with the game; a table that is not at hand yet is for the next scene.
    bool at_once = false;
    Txt::Load(engine().files(), std::string(code), [&at_once](bool ok) { at_once = ok; });
    if (!at_once) return;
    Txt::Ini_text(prefs);
    engine().set_page_language(languages::Page_tag(code), languages::Right_to_left(code));
}

void Main_screen::on_destroy() {
    if (S == this) S = nullptr;
}

void Main_screen::Up_miss_pan() {
    if (!save) return;
    if (miss_pan_key) miss_pan_key->set_text(Data::Num(save->key));
    if (miss_pan_medal) miss_pan_medal->set_text(Data::Num(save->medal));
    // A damaged record may hold counts no game writes, or more entries than missions: each
    // mission of the campaign counts 0 to 3 stars.
    const std::size_t missions = std::min(save->miss_rezult.size(), Data::miss_sus_quan.size());
    long long stars = 0;
    for (std::size_t i = 0; i < missions; ++i) stars += std::clamp(save->miss_rezult[i], 0, stars_per_mission);
    // What can really be earned: three stars for each mission of the campaign.
    const double total = double(stars_per_mission) * double(Data::miss_sus_quan.size());
    if (miss_pan_stars_all) {
        miss_pan_stars_all->set_text(Txt::Format("{0}/{1}", {Data::Num(double(stars)), Data::Num(total)}));
        if (words::on()) miss_pan_stars_all->set_label(Txt::Format(Txt::house[house_rows::stars], {Data::Num(double(stars)), Data::Num(total)}));
    }
}

void Main_screen::Miss_pan_open() {
    if (data) data->sound_list_long.play();
    if (miss_pan) miss_pan->set_active(true);
    Up_miss_pan();
}

void Main_screen::Miss_pan_close() {
    if (data) data->sound_list.play();
    if (miss_pan) miss_pan->set_active(false);
}

void Main_screen::Pl_game() {
    if (!data || !save) return;
    if (!Data::Own_games_open(*save)) {
        data->Shop(0);
        return;
    }
    data->sound_list.play();
    if (pl_game_pan) pl_game_pan->set_active(true);
}

void Main_screen::Pl_game_close() {
    if (data) data->sound_list.play();
    if (pl_game_pan) pl_game_pan->set_active(false);
}

void Main_screen::Up_skill_open() {
    // The panel plays its own sound each time it is shown.
    if (up_skill_pan) up_skill_pan->set_active(true);
}

void Main_screen::Up_skill_close() {
    if (data) data->sound_list.play();
    if (up_skill_pan) up_skill_pan->set_active(false);
}

void Main_screen::Up_price_tag() {
    if (!pl_game_but_price || !save) return;
    pl_game_but_price->set_active(!Data::Own_games_open(*save));
    for (Node* c : pl_game_but_price->children())
        if (c->parts() & part_text) {
            c->set_text(Data::Num(Data::shop_price[0]));
            break;
        }
}

void Main_screen::Review() {
    engine().app().open_url(std::string(settings::store_page) + engine().app().application_id());
    engine().prefs().set_int(pref_keys::review_done, 1);
}

void Main_screen::Other_Games() { engine().app().open_url(settings::developer_page); }

void Main_screen::Land_enter(const std::string& a) {
    // The new language's table comes first (a fetch in the page); only then is the code stored
    // and the menu rebuilt, so a table that cannot be had leaves the game as it was.
    Engine& e = engine();
    choosing_land = a;
    Txt::Load(e.files(), a, [&e, a](bool ok) {
        if (choosing_land != a) return;  // a later choice won
        choosing_land.clear();
        if (!ok) {
            if (S && S->data) S->data->sound_error.play();
            return;
        }
        e.prefs().set_string(pref_keys::land_code, a);
        // The reload starts from the stored record: keep what changed since.
        if (S && S->data) S->data->Save_data();
        e.load_scene("Main");
    });
}

void Main_screen::Land_pan_open() {
    if (data) data->sound_list.play();
    if (land_pan) land_pan->set_active(true);  // the buttons exist from here on
    const std::string code = engine().prefs().get_string(pref_keys::land_code);
    for (auto& [c, b] : land_buttons)
        if (c == code) b->set_color(land_current);
}

void Main_screen::Land_pan_close() {
    if (data) data->sound_list.play();
    if (land_pan) land_pan->set_active(false);
}

void Main_screen::Rules() {
    if (Wiki::S) Wiki::S->Open(0);
}
