// The three skills that act on one person, and the waiting state of a skill.
#include "game/Data.h"
#include "investigation/Inter.h"
#include "investigation/Skill.h"
#include "investigation/Suspect.h"
#include "platform/Node.h"
#include "platform/Rng.h"
#include "platform/Engine.h"
#include "text/Txt.h"

void Inter::Use_skill(int skill_num, Suspect* sus) {
    if (!sus || skill_num < 0 || skill_num > 4 || Refused()) return;
    // There was an action and a use when the skill was chosen; a tap since (another skill while
    // this one waits for its person) may have spent them.
    if (data->actions_last < 1 || data->skill_quan[std::size_t(skill_num)] < 1) {
        data->sound_error.play();
        return;
    }
    data->actions_last -= 1;
    data->skill_quan[std::size_t(skill_num)] -= 1;
    sus->skill_use[std::size_t(skill_num)] += 1;
    if (skill_num == 4) Arrest(*sus);
    if (skill_num == 1) Search(*sus);
    if (skill_num == 0) Poll(*sus);
    if (sus_win) sus_win->set_active(false);
    if (all_sus_pan) all_sus_pan->set_active(false);
    Up_main_char();
    Up_skills();
    data->skill_use_bool = false;
    data->Store_as_played();
}

void Inter::Arrest(Suspect& p) {
    if (p.crim) {
        p.prison = true;
        Detect_win(Txt::wrd[wrd_rows::killer_found], Txt::wrd[wrd_rows::arrest_right], p);
        Exam_win_lose();
        return;
    }
    data->Info_win(Txt::wrd[wrd_rows::error], Txt::wrd[wrd_rows::arrest_wrong]);
    p.emo = 1;  // the released person is annoyed; a hidden emotion stays hidden
    p.suspected = 1;
    p.suspected_pl = 1;
}

void Inter::Search(Suspect& p) {
    // Mood first: a search annoys, or makes a person more afraid.
    if (Data::Roll() <= 65) {
        p.emo = 1;
    } else if (Data::Roll() <= 30 && p.emo != 3) {
        p.emo += 1;
    }

    // Evidence: a direct find, and only when that fails a second, separate roll for an
    // indirect one.
    const float e = data->Skill_eff(1);
    const float direct = p.crim ? 50.0f * e : 10.0f;
    const float indirect = p.crim ? 80.0f * e : 25.0f;
    int found = 1;
    if (Data::Roll() <= direct)
        found = 3;
    else if (Data::Roll() <= indirect)
        found = 2;
    p.suspected = found;  // also over a higher level: a fruitless search clears direct evidence
    if (found == 3)
        Detect_win(Txt::wrd[wrd_rows::direct_evidence], Txt::wrd[wrd_rows::found_direct], p, suspective_sprites[3]);
    if (found == 2)
        Detect_win(Txt::wrd[wrd_rows::indirect_evidence], Txt::wrd[wrd_rows::found_indirect], p, suspective_sprites[2]);
    if (found == 1)
        Detect_win(Txt::wrd[wrd_rows::no_evidence], Txt::wrd[wrd_rows::found_nothing], p, suspective_sprites[1]);
}

void Inter::Poll(Suspect& p) {
    static constexpr float mood[4] = {1.0f, 0.5f, 0.8f, 0.65f};
    Rng& rng = engine().rng();
    const float e = data->Skill_eff(0);
    const int n = p.skill_use[0];
    const float q = float(50 / std::max(n, 1));
    const float c = e * q * mood[std::size_t(p.emo)] * (p.crim ? 0.5f : 1.0f);
    bool result = false;

    const auto first_hidden_conflict = [](const Suspect& s) -> int {
        for (int i = 0; i < 3; ++i)
            if (!s.conflict_see[std::size_t(i)] && s.conflict_sus[std::size_t(i)] != nobody) return i;
        return -1;
    };

    // 1. About the person asked: a grudge, or else the flaw.
    if (Data::Roll() <= 50.0f * e) {
        const int i = first_hidden_conflict(p);
        if (i >= 0) {
            p.conflict_see[std::size_t(i)] = true;
            Detect_win(Txt::wrd[wrd_rows::success], Txt::wrd[wrd_rows::polled_conflict], p,
                       person(p.conflict_sus[std::size_t(i)]),
                       motiv_sprites[std::size_t(p.conflict_type[std::size_t(i)])]);
            result = true;
        }
    } else if (Data::Roll() <= 50.0f * e && !p.sin_see) {
        p.sin_see = true;
        Detect_win(Txt::wrd[wrd_rows::success], Txt::wrd[wrd_rows::polled_flaw], p, motiv_sprites[std::size_t(p.sin)]);
        result = true;
    }

    // 2. Two witness statements about anybody in the house.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (Data::Roll() > c) continue;
        Suspect& x = person(rng.range(0, int(data->suspect.size())));
        if (!x.sin_see && Data::Roll() <= 50 && !x.dead && !x.prison) {
            x.sin_see = true;
            Detect_win(Txt::wrd[wrd_rows::success], Txt::wrd[wrd_rows::witness_flaw], x,
                       motiv_sprites[std::size_t(x.sin)]);
            result = true;
        } else {
            const int i = first_hidden_conflict(x);
            if (i >= 0) {
                x.conflict_see[std::size_t(i)] = true;
                Detect_win(Txt::wrd[wrd_rows::success], Txt::wrd[wrd_rows::witness_conflict], x,
                           person(x.conflict_sus[std::size_t(i)]),
                           motiv_sprites[std::size_t(x.conflict_type[std::size_t(i)])]);
                result = true;
            }
        }
    }

    // 3. The motive of a murder.
    bool motive = false;
    if (Data::Roll() <= c) {
        for (std::size_t j = 0; j < data->kill_sus.size(); ++j) {
            if (data->kill_sus[j] != nobody && !data->kill_motiv_see[j]) {
                data->kill_motiv_see[j] = true;
                data->Info_win(Txt::wrd[wrd_rows::success], Txt::wrd[wrd_rows::witness_motive]);
                motive = true;
                break;
            }
        }
    }

    if (!motive && !result) data->Info_win(Txt::wrd[wrd_rows::failure], Txt::wrd[wrd_rows::witness_nothing]);
}

void Inter::Up_skills() {
    for (Skill* s : skills)
        if (!s->Up_to_date() && s->node().shown()) s->Up_win();  // most are: no walk up the tree
}

void Inter::Skill_use_escape() { data->skill_use_bool = false; }
