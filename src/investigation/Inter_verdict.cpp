// The end of a game: the investigation panel, the verdict, the result window and its reward.
#include "game/Currency.h"
#include "base/Pref_keys.h"
#include "game/Daily.h"
#include "game/Daily_card.h"
#include "game/Data.h"
#include "investigation/Case_file.h"
#include "investigation/Inter.h"
#include "investigation/Suspect.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "text/Txt.h"
#include "text/Txt_lang.h"
#include "text/Words.h"

void Inter::Open_detect_pan() {
    data->sound_list_long.play();
    detect_pan->set_active(true);
    detect_pan_crim->set_text(std::to_string(data->Last_crim()));
    detect_pan_prison->set_text(std::to_string(data->Prison()));
    detect_pan_sus->set_text(std::to_string(data->Last_sus()));
    detect_pan_day->set_text(Txt::Format(Txt::wrd[wrd_rows::panel_day], {std::to_string(data->day)}));
    detect_pan_day_last->set_text(
        Txt::Format(Txt::wrd[wrd_rows::panel_days_left], {std::to_string(data->Last_days())}));
    for (std::size_t i = 0; i < detect_pan_kill_avatar.size(); ++i) {
        Node* row = detect_pan_kill_avatar[i]->parent();
        const int v = i < data->kill_sus.size() ? data->kill_sus[i] : nobody;
        row->set_active(v != nobody);
        if (v == nobody) continue;
        const Suspect& victim = person(v);
        detect_pan_kill_avatar[i]->set_picture(victim.avatar);
        detect_pan_kill_name[i]->set_text(victim.name_string);
        detect_pan_kill_motiv[i]->set_picture(data->kill_motiv_see[i] ? motiv_sprites[std::size_t(data->kill_motiv[i])]
                                                                      : unknown_sprite);
        if (words::on())
            detect_pan_kill_motiv[i]->set_label(words::labelled(
                Txt::icons_title[10], data->kill_motiv_see[i] ? Txt::sin_title[std::size_t(data->kill_motiv[i])]
                                                              : Txt::wrd[wrd_rows::unknown]));
    }
}

void Inter::Close_detect_pan() {
    data->sound_list.play();
    detect_pan->set_active(false);
}

// The win is tested first, so catching the last criminal counts even when the days have run out.
// Zero days left is not yet a loss; the count has to fall below zero. Arrest calls this after
// setting prison.
void Inter::Exam_win_lose() {
    if (over_) return;
    if (data->Last_crim() <= 0)
        Win();
    else if (data->Last_days() < 0)
        Lose();
}

void Inter::Win() {
    if (over_) return;  // decided once: a later night cannot turn a win into a loss
    over_ = true;
    data->Keep_storage_at_first_win();  // progress worth keeping from now on
    rez_win->set_active(true);
    rez_win_key_obj->set_active(true);
    rez_win_stars->set_active(true);
    rez_win_x2_but->set_active(true);
    rez_win_med_return_obj->set_active(false);
    rez_win_killers->set_active(false);
    rez_win_title->set_text(Txt::wrd[wrd_rows::won]);
    rez_win_info->set_text(Txt::wrd[wrd_rows::won_info]);
    const int stars = data->Mission_rez_star();
    data->rez_medals = data->Mission_win_medal(true);
    data->rez_keys = data->Mission_key();
    rez_win_medals->set_text(Data::Num(data->rez_medals));
    rez_win_keys->set_text(Data::Num(data->rez_keys));
    for (std::size_t i = 0; i < rez_win_star.size(); ++i)
        rez_win_star[i]->set_image_color(int(i) < stars ? colors::white : data->deact);
    if (Data::challenge) {
        // A shared case of a mission not yet open: the stars are shown, not earned.
        data->rez_medals = data->rez_keys = 0;
        rez_win_medals->set_text(Data::Num(0));
        rez_win_keys->set_text(Data::Num(0));
        rez_win_x2_but->set_active(false);
    } else if (Data::type == 0) {
        if (Data::miss_play_num >= 0 && std::size_t(Data::miss_play_num) < save->miss_rezult.size())
            save->miss_rezult[std::size_t(Data::miss_play_num)] = stars;
        Data::miss_open_rezult = true;
    }
    Daily_verdict(stars);
    Show_house();
    Pay_result();
    if (!words::on()) return;
    const std::string star_words = Txt::Format(Txt::house[house_rows::stars], {std::to_string(stars), std::to_string(rez_win_star.size())});
    rez_win_stars->set_label(star_words);
    Label_reward();
    // The verdict read out: what the window's title and text say, then the stars and the reward.
    scene().say(Txt::wrd[wrd_rows::won]);
    scene().say(Txt::wrd[wrd_rows::won_info]);
    scene().say(star_words);
    scene().say(rez_win_medals->label());
    scene().say(rez_win_keys->label());
    if (Data::challenge) scene().say(Txt::house[house_rows::challenge]);
}

void Inter::Label_reward() {
    if (!words::on()) return;
    if (rez_win_medals) rez_win_medals->set_label(words::labelled(Txt::icons_title[2], Data::Num(data->rez_medals)));
    if (rez_win_keys) rez_win_keys->set_label(words::labelled(Txt::icons_title[3], Data::Num(data->rez_keys)));
}

void Inter::Daily_verdict(int rezult) {
    if (Data::daily < 0) return;
    daily_rezult_ = rezult;
    if (Data::challenge) return;  // another date's case, played as a challenge: not this player's
    // Stored with the reward, at the verdict: a reload or another tab cannot play the date again.
    daily_counted_ = daily::Decide(*save, Data::daily, rezult, data->day);
    daily_practice_ = !daily_counted_;
    if (daily_counted_) return;
    data->rez_medals = data->rez_keys = 0;
    if (rez_win_medals) rez_win_medals->set_text(Data::Num(0));
    if (rez_win_keys) rez_win_keys->set_text(Data::Num(0));
    rez_win_x2_but->set_active(false);
    rez_win_med_return_obj->set_active(false);
}

void Inter::Show_house() {
    const Case_code house = data->House();
    const bool won = data->Last_crim() <= 0;
    if (rez_win_mission)
        rez_win_mission->set_text(
            house.daily >= 0  ? Txt::Format(Txt::house[house_rows::case_of_day], {daily::Date_text(house.daily)})
            : house.type == 0 ? Txt::Format(Txt::house[house_rows::mission_of], {std::to_string(house.mission + 1)})
                              : std::string(Txt::house[house_rows::own_game]));
    if (rez_win_days) {
        if (house.daily >= 0)
            rez_win_days->set_text(daily::Verdict_text(house.daily, daily::Entry{house.daily, won ? daily_rezult_ : 0, data->day}));
        else
            rez_win_days->set_text(won ? Txt::Format(Txt::house[house_rows::solved_on_day], {std::to_string(data->day)})
                                       : std::string(Txt::house[house_rows::not_solved]));
    }
    if (rez_win_case_code)
        rez_win_case_code->set_text(Txt::Format(Txt::house[house_rows::case_code_of], {house.Text()}));
    if (rez_win_share) rez_win_share->set_active(house.daily < 0);
    if (rez_win_daily_share) rez_win_daily_share->set_active(house.daily >= 0);
    if (rez_win_challenge) {
        rez_win_challenge->set_active(Data::challenge || daily_practice_);
        rez_win_challenge->set_text(daily_practice_ ? Txt::house[house_rows::practice]
                                                    : Txt::house[house_rows::challenge]);
    }
    if (rez_win_streak) {
        rez_win_streak->set_active(daily_counted_);
        if (daily_counted_)
            rez_win_streak->set_text(
                Txt::Format(Txt::house[house_rows::streak], {std::to_string(daily::Streak(*save, house.daily))}));
    }
}

std::string Inter::Case_invitation() const {
    const Case_code house = data->House();
    if (house.daily >= 0) {
        const daily::Entry shown{house.daily, data->Last_crim() <= 0 ? daily_rezult_ : 0, data->day};
        const int streak = daily_counted_ ? daily::Streak(*save, house.daily) : -1;
        return daily::Share_text(house.daily, shown, streak, daily_practice_, house.Link(engine().app().launch_parameter("page")));
    }
    // The page's own address when it runs in one, so the link opens this very game.
    return Txt::Format(Txt::house[29], {house.Text()}) + "\n" + house.Link(engine().app().launch_parameter("page"));
}

void Inter::Open_daily_card() {
    if (!daily_share_pan || Data::daily < 0) return;
    data->sound_list.play();
    daily_share_pan->set_active(true);  // builds the card the first time
    if (daily_share_card)
        daily_share_card->Fill(*save, Data::daily, Data::daily,
                               daily::Entry{Data::daily, data->Last_crim() <= 0 ? daily_rezult_ : 0, data->day}, daily_practice_);
}

void Inter::Close_daily_card() {
    data->sound_list.play();
    if (daily_share_pan) daily_share_pan->set_active(false);
}

void Inter::Open_case_file() {
    data->sound_list_long.play();
    Node& win = data->Inst_in_canvas_return(case_file_template);
    if (auto* f = win.get<Case_file>()) f->Fill();
}

void Inter::Lose() {
    if (over_) return;
    over_ = true;
    rez_win->set_active(true);
    rez_win_med_return_obj->set_active(true);
    rez_win_killers->set_active(true);
    rez_win_key_obj->set_active(false);
    rez_win_stars->set_active(false);
    rez_win_x2_but->set_active(false);
    rez_win_title->set_text(Txt::wrd[wrd_rows::lost]);
    rez_win_info->set_text(Txt::wrd[wrd_rows::lost_info]);
    data->rez_medals = data->Mission_win_medal(false);
    data->rez_keys = 0;
    rez_win_medals->set_text(Data::Num(data->rez_medals));
    rez_win_med_return_medals->set_text(Data::Num(data->medal_spend));
    // Nothing was spent: no video offers to give nothing back.
    if (data->medal_spend <= 0) rez_win_med_return_obj->set_active(false);
    for (Node* a : rez_win_killers_avatar) a->parent()->set_active(false);
    std::size_t i = 0;
    for (const Suspect* s : data->suspect) {
        if (!s->crim || i >= rez_win_killers_avatar.size()) continue;
        rez_win_killers_avatar[i]->parent()->set_active(true);
        rez_win_killers_avatar[i]->set_picture(s->avatar);
        rez_win_killers_name[i]->set_text(s->name_string);
        rez_win_killers_mask[i]->set_enabled(s->prison);
        if (s->prison) rez_win_killers_mask[i]->set_picture(arest_sprite);
        if (words::on()) rez_win_killers_mask[i]->set_label(s->prison ? Txt::house[house_rows::arrested] : Txt::Row());
        ++i;
    }
    if (Data::challenge) {
        data->rez_medals = 0;
        rez_win_medals->set_text(Data::Num(0));
        rez_win_med_return_obj->set_active(false);
    } else if (Data::type == 0) {
        Data::miss_open_rezult = true;
    }
    Daily_verdict(daily::lost);
    Show_house();
    Pay_result();
    if (!words::on()) return;
    Label_reward();
    const std::string spent = Data::Num(data->medal_spend);
    rez_win_med_return_medals->set_label(words::row(house_rows::medals_spent, spent));
    if (rez_win_refund_but) rez_win_refund_but->set_label(words::row(house_rows::video_refund, spent));
    scene().say(Txt::wrd[wrd_rows::lost]);
    scene().say(Txt::wrd[wrd_rows::lost_info]);
    std::string killers;
    for (const Suspect* k : data->suspect)
        if (k->crim) killers = words::listed(killers, k->Who());
    scene().say(words::labelled(Txt::icons_title[0], killers));
    scene().say(rez_win_medals->label());
    if (rez_win_med_return_obj->active()) scene().say(rez_win_med_return_medals->label());
    if (Data::challenge) scene().say(Txt::house[house_rows::challenge]);
}

void Inter::Video(int type) {
    if (type == 0) {
        data->rez_medals = currency::Times(data->rez_medals, 2);
        rez_win_medals->set_text(Data::Num(data->rez_medals));
    } else if (type == 1) {
        data->rez_keys = currency::Times(data->rez_keys, 3);
        rez_win_keys->set_text(Data::Num(data->rez_keys));
    } else if (type == 2) {
        data->rez_medals = currency::Plus(data->rez_medals, data->medal_spend);
        rez_win_medals->set_text(Data::Num(data->rez_medals));
    }
    Label_reward();
}

void Inter::Video_watched(int type) {
    const int medals = data->rez_medals;
    Video(type);
    Pay_result();
    if (words::on()) scene().say(data->rez_medals != medals ? rez_win_medals->label() : rez_win_keys->label());  // the raised reward
}

// The reward is the player's from the verdict on: what is not in the record yet goes in and is
// stored at once, so a page closed on the result window (or a tab taken over during a video)
// loses nothing, and leaving pays nothing twice.
void Inter::Pay_result() {
    save->medal = currency::Plus(save->medal, data->rez_medals - rez_medals_paid_);
    save->key = currency::Plus(save->key, data->rez_keys - rez_keys_paid_);
    rez_medals_paid_ = data->rez_medals;
    rez_keys_paid_ = data->rez_keys;
    save->game_paid = save->game_num;  // a copy of the game stored before cannot be won again
    // Also with nothing to pay: the verdict's stars go into the store, and the game out of it.
    data->Save_data();
}

void Inter::Menu_after_rez() {
    data->sound_list.play();
    Pay_result();
    engine().load_scene("Main");
}

void Inter::Menu() {
    // After a decided game only the result window leaves, with the reward.
    if (Refused()) return;
    // Giving up a case of the day's first game is its verdict: lost.
    if (Data::daily >= 0 && !Data::challenge) daily::Decide(*save, Data::daily, daily::lost, data->day);
    data->Save_data();
    // Leaving is the player's choice to give the case up, as the question says; only a game
    // cut short by the phone is kept to go on with.
    engine().prefs().remove(pref_keys::game);
    engine().load_scene("Main");
}

void Inter::Menu_confirm_open() {
    if (Refused()) return;
    data->sound_list.play();
    if (menu_confirm) menu_confirm->set_active(true);
}

void Inter::Menu_confirm_close() {
    data->sound_list.play();
    if (menu_confirm) menu_confirm->set_active(false);
}
