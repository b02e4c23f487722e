/*
 * Runs one skill button: what a tap on it does, the two skills that need no chosen person, and the
 * drawing of the button. Use buys a use when the stock is empty, runs Observation or Experts at
 * once, or passes a person skill to Inter, which spends the action when the person is known.
 * Observation and Experts take their action and use first, then roll for finds, redraw and store
 * the game. Up_win keeps a snapshot of what it last drew, and Up_to_date compares against it so
 * that unchanged buttons are skipped.
 */
#include "investigation/Skill.h"

#include "game/Data.h"
#include "investigation/Inter.h"
#include "investigation/Suspect.h"
#include "base/Pref_keys.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/Rng.h"
#include "text/Txt.h"

void Skill::Use() {
    Data& data = *Data::S;
    Inter& inter = *Inter::S;
    if (inter.Refused()) return;
    const std::size_t k = std::size_t(num);

    // An empty stock buys one use; the stock test comes before the action test.
    if (data.skill_quan[k] <= 0) {
        // Medals equal to the price are enough. The purchase ends the tap and costs no action: the
        // stock goes from 0 to 1, and a second tap is needed to use it.
        if (data.save.medal >= Data::skill_price[k]) {
            data.sound_money.play();
            data.Spend_in_game(Data::skill_price[k]);
            data.skill_quan[k] += 1;
            Up_win();
            inter.Up_main_char();
            data.Store_as_played();
        } else {
            data.sound_error.play();
        }
        return;
    }
    if (data.actions_last < 1) {
        data.sound_error.play();
        return;
    }
    if (num == 3 || num == 2) {
        // The first use says what the skill does, over what it found: it is read first.
        const bool explain = Explain_due();
        if (num == 3) Experts(); else Observation();
        if (explain) Data::S->Info_win(Txt::skill_title[k], Txt::skill_info[k]);
    } else if (on_sus) {
        // Acts on the person already chosen. Use_skill returns on null before it spends anything.
        inter.Use_skill(num, inter.sus_chose_now);
    } else {
        // A person skill waits for its target.
        inter.Open_sus_pan_all(true);
        if (inter.all_sus_pan_title) inter.all_sus_pan_title->set_text(Txt::skill_title[k]);
        if (inter.all_sus_pan_skill_info) inter.all_sus_pan_skill_info->set_text(Txt::skill_info[k]);
        // Nothing is spent while the skill waits. Use_skill takes the action and the use once a
        // person is picked, then clears this flag; Skill_use_escape clears it without any cost.
        data.skill_use_bool = true;
        data.skill_use_num = num;
    }
}

// Asking also marks the hint as seen, so a second call for the same skill gives false. Each skill
// has its own bit: with 4 stored for skill 2, skill 3 tests 8, finds it clear and stores 12.
bool Skill::Explain_due() {
    // A skill with no person to pick says what it does the first time it is used.
    Prefs& prefs = engine().prefs();
    const int seen = prefs.get_int(pref_keys::skill_hints, 0);
    const int bit = 1 << num;
    if (seen & bit) return false;
    prefs.set_int(pref_keys::skill_hints, seen | bit);
    return true;
}

// Makes four separate tries, each going on when its roll is at most 50 times the skill's effect,
// so an effect of 1.2 raises the limit to 60. One use can thus bring several finds, or none.
void Skill::Observation() {
    Data& data = *Data::S;
    Inter& inter = *Inter::S;
    data.actions_last -= 1;
    data.skill_quan[2] -= 1;
    bool result = false;
    const float e = data.Skill_eff(2);
    const int people = int(data.suspect.size());
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (Data::Roll() > 50.0f * e) continue;
        // Up to three picks to find someone alive and free; the third stands.
        Suspect* p = data.suspect[std::size_t(data.rng().range(0, people))];
        for (int again = 0; again < 2 && (p->dead || p->prison); ++again)
            p = data.suspect[std::size_t(data.rng().range(0, people))];
        // The last pick may still be dead or in prison; such a try finds nothing.
        const bool reachable = !p->dead && !p->prison;
        // The roll stands first, so it is drawn even when the emotion is already known. If this
        // test fails for any reason, the flaw is tried instead.
        if (Data::Roll() <= 75 && !p->emo_see && reachable) {
            p->emo_see = true;
            inter.Detect_win(Txt::wrd[wrd_rows::success], Txt::wrd[wrd_rows::observed_emotion], *p,
                             inter.emo_sprites[std::size_t(p->emo)]);
            result = true;
        } else if (!p->sin_see && reachable) {
            p->sin_see = true;
            inter.Detect_win(Txt::wrd[wrd_rows::success], Txt::wrd[wrd_rows::observed_flaw], *p,
                             inter.motiv_sprites[std::size_t(p->sin)]);
            result = true;
        }
    }
    if (!result) data.Info_win(Txt::wrd[wrd_rows::failure], Txt::wrd[wrd_rows::observed_nothing]);
    inter.Up_main_char();
    Up_win();
    data.Store_as_played();
}

// Makes three tries that may each reveal a murder's motive or evidence against a living, free
// person. Both kinds can turn up in one use, and the failure window comes only when no try found
// anything.
void Skill::Experts() {
    Data& data = *Data::S;
    Inter& inter = *Inter::S;
    data.actions_last -= 1;
    data.skill_quan[3] -= 1;
    bool result = false;
    const float e = data.Skill_eff(3);
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (Data::Roll() > 50.0f * e) continue;
        if (Data::Roll() <= 50) {
            // Takes the first murder whose motive is still hidden; kill_sus, kill_motiv and
            // kill_motiv_see share one index. If all are known, this try is spent for nothing.
            for (std::size_t j = 0; j < data.kill_sus.size(); ++j) {
                if (data.kill_sus[j] == nobody || data.kill_motiv_see[j]) continue;
                data.kill_motiv_see[j] = true;
                inter.Detect_win(Txt::wrd[wrd_rows::success], Txt::wrd[wrd_rows::examined_motive],
                                 *data.suspect[std::size_t(data.kill_sus[j])],
                                 inter.motiv_sprites[std::size_t(data.kill_motiv[j])]);
                result = true;
                break;
            }
        } else {
            // The walk favours people early in the list: it stops at the first who passes.
            for (Suspect* p : data.suspect) {
                if (p->dead || p->prison) continue;
                // A roll of 20 passes for a criminal but not for anyone else. Others still pass at
                // 10 or less, so this evidence is no proof of guilt.
                if (Data::Roll() <= (p->crim ? 30.0f : 10.0f)) {
                    // Direct evidence, level 3, is kept here, whereas Inter::Search overwrites it.
                    // The window opens and counts as a find either way.
                    if (p->suspected != 3) p->suspected = 2;
                    inter.Detect_win(Txt::wrd[wrd_rows::evidence], Txt::wrd[wrd_rows::examined_evidence], *p,
                                     inter.suspective_sprites[2]);
                    result = true;
                    break;
                }
            }
        }
    }
    if (!result) data.Info_win(Txt::wrd[wrd_rows::failure], Txt::wrd[wrd_rows::examined_nothing]);
    inter.Up_main_char();
    Up_win();
    data.Store_as_played();
}

// Gives true while there is no game data to draw from, so Up_skills leaves the button alone.
// Before the first drawing drawn_ is false and the snapshot is not consulted.
bool Skill::Up_to_date() const {
    const Data* data = Data::S;
    if (!data || data->skill_quan.empty()) return true;
    const std::size_t k = std::size_t(num);
    return drawn_ && Drawn{data, data->skill_quan[k], Data::skill_price[k]} == drawn_from_;
}

void Skill::Up_win() {
    const Data* data = Data::S;
    const Inter* inter = Inter::S;
    if (!data || !inter || data->skill_quan.empty()) return;
    const std::size_t k = std::size_t(num);
    const Drawn now{data, data->skill_quan[k], Data::skill_price[k]};
    if (drawn_ && now == drawn_from_) return;
    // A use or a purchase changes the stock: only the parts that show it are drawn again.
    const bool all = !drawn_ || now.data != drawn_from_.data;
    // Copied before drawn_from_ is overwritten, because the price and stock tests below need the
    // old values.
    const Drawn was = drawn_from_;
    drawn_ = true;
    drawn_from_ = now;
    // Picture and name depend on the skill number, not on stock or price, so they are set only on
    // a full drawing.
    if (all) {
        if (im) im->set_picture(inter->skills_sprites[k]);
        if (name_txt && k < Txt::skill_title.size()) name_txt->set_text(Txt::skill_title[k]);
    }
    if (price_txt && (all || now.price != was.price)) price_txt->set_text(Data::Num(now.price));
    // A change of price alone ends here: with the stock still 2 and the price going from 30 to 40,
    // only the price text is redrawn.
    if (!all && now.quan == was.quan) return;
    const bool empty = now.quan <= 0;
    if (quan_txt) quan_txt->set_text(std::to_string(now.quan));
    // The price shows at a stock of 0 or less, the same test by which Use turns a tap into a
    // purchase.
    if (price_obj) price_obj->set_active(empty);
    if (quan_txt) quan_txt->set_color(empty ? colors::red : data->dark_green);
}
