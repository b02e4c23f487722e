// What the player reads: the clue windows, the suspect list, the suspect and victim windows.
#include "game/Data.h"
#include "investigation/Detect_win.h"
#include "investigation/Inter.h"
#include "investigation/Suspect.h"
#include "platform/Node.h"
#include "platform/Scene.h"
#include "text/Txt.h"
#include "text/Txt_lang.h"
#include "text/Words.h"

// Draws a person's state over the portrait. Someone both arrested and dead shows only the dead
// picture, and the label follows the same order. With neither state the mask is disabled and its
// label emptied, so a reused widget does not keep the state of the person shown before.
void Inter::Mask(Node* mask, const Suspect& s, const std::string& dead, const std::string& arrested) {
    if (!mask) return;
    // Dead goes before arrested.
    if (s.dead) {
        mask->set_enabled(true);
        mask->set_picture(dead);
    } else if (s.prison) {
        mask->set_enabled(true);
        mask->set_picture(arrested);
    } else {
        mask->set_enabled(false);
    }
    if (words::on()) mask->set_label(s.dead ? Txt::house[house_rows::dead] : s.prison ? Txt::house[house_rows::arrested] : Txt::Row());
}

// Turns a picture id back into its word by comparing it with the emotion, motive and evidence
// pictures, index by index; the position of the first match picks the title. Evidence picture 0
// stands for no evidence, so it reads as unknown, as does an id found in none of the tables.
std::string_view Inter::Picture_word(const std::string& picture) const {
    for (std::size_t i = 0; i < 4; ++i) {
        if (picture == emo_sprites[i]) return words::trimmed(Txt::emo_title[i]);
        if (picture == motiv_sprites[i]) return words::trimmed(Txt::sin_title[i]);
        if (picture == suspective_sprites[i]) return i ? Suspect::Evidence_word(int(i)) : Txt::wrd[wrd_rows::unknown];
    }
    return Txt::wrd[wrd_rows::unknown];  // the unknown picture
}

void Inter::Announce(std::string_view title, std::string_view fact, std::string_view info) {
    if (!words::on()) return;
    scene().say(title);
    scene().say(fact);
    scene().say(info);
}

namespace {
::Detect_win* open_clue(std::string_view title, std::string_view info) {
    Data& data = *Data::S;
    data.sound_list.play();
    // A window put away by Detect_win::Close is reused before a new one is built from the
    // template. Both paths lead to the same filling code, so callers need not know which they got.
    Node* kept = data.canvas ? data.canvas->scene().bring_back(*data.canvas, "detect_win") : nullptr;
    Node& win = kept ? *kept : data.Inst_in_canvas_return(Inter::S->detect_win_template);
    ::Detect_win* w = win.get<::Detect_win>();
    // Clear must come before anything is written: it empties the note and uses the old note's kind
    // to decide which widgets to reset. A new window already looks like the template and skips it.
    if (kept && w) w->Clear();
    if (w && w->title) w->title->set_text(title);
    if (w && w->info) w->info->set_text(info);
    if (w) {
        // The note holds references to the texts beside the drawn copy, so that a stored game can
        // describe this window.
        w->note.title = Txt::Ref(title);
        w->note.info_text = Txt::Ref(info);
    }
    return w;
}
}  // namespace

void Inter::Detect_win(std::string_view title, std::string_view info, const Suspect& sus_1, const Suspect& sus_2,
                       const std::string& motiv) {
    ::Detect_win* w = open_clue(title, info);
    if (!w) return;
    // The kind is also what a later Clear reads to know that the pair's widgets were the ones
    // drawn on.
    w->note.kind = Saved_window::pair;
    w->note.sus_1 = sus_1.num;
    w->note.sus_2 = sus_2.num;
    w->note.picture = motiv;
    // Both groups are set every time, because a reused window may still show the other form.
    w->conflict->set_active(true);
    w->charact->set_active(false);
    w->conflict_sus1_im->set_picture(sus_1.avatar);
    w->conflict_sus1_name->set_text(sus_1.name_string);
    Mask(w->conflict_sus1_im_mask, sus_1, dead_sprite, arest_sprite);
    w->conflict_sus2_im->set_picture(sus_2.avatar);
    w->conflict_sus2_name->set_text(sus_2.name_string);
    Mask(w->conflict_sus2_im_mask, sus_2, dead_sprite, arest_sprite);
    w->conflict_motiv_im->set_picture(motiv);
    // Labels and the spoken fact are needed only when words are on; without them the pictures are
    // the whole clue.
    if (!words::on()) return;
    // One-sided: the first person holds the conflict against the second.
    const std::string_view motive = Picture_word(motiv);
    w->conflict_motiv_im->set_label(motive);
    const std::string fact = Txt::Format(Txt::house[house_rows::conflict], {sus_1.Who(), sus_2.Who(), motive});
    if (w->fact) w->fact->set_text(fact);
    Announce(title, fact, info);
}

void Inter::Detect_win(std::string_view title, std::string_view info, const Suspect& sus, const std::string& charact) {
    Clue_one(title, info, sus, &charact);
}

void Inter::Detect_win(std::string_view title, std::string_view info, const Suspect& sus) {
    Clue_one(title, info, sus, nullptr);
}

// Shared body of the one-person forms. A null charact means the plain form: the note is stored as
// plain without a picture, the second picture is disabled, and the fact is the person alone.
// Otherwise the fact joins the person with the picture's word.
void Inter::Clue_one(std::string_view title, std::string_view info, const Suspect& sus, const std::string* charact) {
    ::Detect_win* w = open_clue(title, info);
    if (!w) return;
    w->note.kind = charact ? Saved_window::one : Saved_window::plain;
    w->note.sus_1 = sus.num;
    if (charact) w->note.picture = *charact;
    w->conflict->set_active(false);
    w->charact->set_active(true);
    w->charact_sus_im->set_picture(sus.avatar);
    w->charact_sus_name->set_text(sus.name_string);
    if (charact)
        w->charact_char_im->set_picture(*charact);
    else
        w->charact_char_im->set_enabled(false);  // the plain form: the person alone
    // The template keeps this mask shown and enabled; only its picture changes.
    if (sus.dead)
        w->charact_sus_im_mask->set_picture(dead_sprite);
    else if (sus.prison)
        w->charact_sus_im_mask->set_picture(arest_sprite);
    else
        w->charact_sus_im_mask->set_active(false);
    if (!words::on()) return;
    w->charact_sus_im_mask->set_label(sus.dead ? Txt::house[house_rows::dead] : sus.prison ? Txt::house[house_rows::arrested] : Txt::Row());
    const std::string_view found = charact ? Picture_word(*charact) : std::string_view();
    w->charact_char_im->set_label(found);
    const std::string fact = charact ? words::labelled(sus.Who(), found) : sus.Who();
    if (w->fact) w->fact->set_text(fact);
    Announce(title, fact, info);
}

void Inter::Open_sus_pan_all(bool skill) {
    if (all_sus_pan) all_sus_pan->set_active(true);
    data->sound_list_long.play();
    // Only the plain opening sets the title here; with a skill waiting, this call leaves the title
    // alone and just shows the skill's line.
    if (!skill) {
        if (all_sus_pan_title) all_sus_pan_title->set_text(Txt::wrd[wrd_rows::suspects]);
        if (all_sus_pan_skill_info) all_sus_pan_skill_info->set_active(false);
    } else if (all_sus_pan_skill_info) {
        all_sus_pan_skill_info->set_active(true);
    }
}

void Inter::Close_sus_pan_all() {
    data->sound_list.play();
    Skill_use_escape();  // leaving the list leaves a waiting skill unused
    if (all_sus_pan) all_sus_pan->set_active(false);
}

// Fills the whole dossier from the person's current state, so it also serves as the redraw after a
// change. It plays no sound itself, and it records the person in sus_chose_now, which
// Suspected_pl_change acts on.
void Inter::Open_sus_info(Suspect* sus) {
    if (!sus) return;
    Suspect& p = *sus;
    sus_win->set_active(true);
    sus_chose_now = sus;
    sus_win_avatar->set_picture(p.avatar);
    sus_win_avatar->set_label(p.name_string);
    sus_win_title->set_text(p.name_string);
    sus_win_gender->set_text(p.man ? Txt::wrd[wrd_rows::male] : Txt::wrd[wrd_rows::female]);

    // Emotion and flaw are shown only once their see flags are set; until then word and picture
    // both say unknown, so the dossier does not give away what the player has yet to find out.
    const Txt::Row emo_word = p.emo_see ? Txt::emo_title[std::size_t(p.emo)] : Txt::wrd[wrd_rows::unknown];
    sus_win_emo_im->set_picture(p.emo_see ? emo_sprites[std::size_t(p.emo)] : unknown_sprite);
    const Txt::Row sin_word = p.sin_see ? Txt::sin_title[std::size_t(p.sin)] : Txt::wrd[wrd_rows::unknown];
    sus_win_sin_im->set_picture(p.sin_see ? motiv_sprites[std::size_t(p.sin)] : unknown_sprite);
    sus_win_info_1->set_text(Txt::Format(Txt::wrd[wrd_rows::emotion_flaw], {emo_word, sin_word}));
    sus_win_info_2->set_text(std::string(Txt::suspective_info[std::size_t(p.suspected)]) + "\n" +
                             std::string(Txt::suspective_pl_info[std::size_t(p.suspected_pl)]));
    sus_win_suspective_im->set_picture(suspective_sprites[std::size_t(p.suspected)]);
    sus_win_suspective_pl_im->set_picture(suspective_pl_sprites[std::size_t(p.suspected_pl)]);
    if (words::on()) {
        sus_win_emo_im->set_label(words::labelled(Txt::icons_title[4], emo_word));
        sus_win_sin_im->set_label(words::labelled(Txt::icons_title[5], sin_word));
        const std::string_view evidence = Suspect::Evidence_word(p.suspected);
        sus_win_suspective_im->set_label(
            words::labelled(Txt::icons_title[7], evidence.empty() ? Txt::wrd[wrd_rows::unknown] : evidence));
        sus_win_suspective_pl_im->set_label(Txt::Format(Txt::house[house_rows::note_on], {p.name_string, Suspect::Note_word(p.suspected_pl)}));
    }

    for (std::size_t i = 0; i < 3; ++i) {
        // A conflict counts as seen only if it was discovered and the slot is filled. The nobody
        // test also keeps person() from being called without a real number. An undiscovered
        // conflict and an empty slot look alike to the player.
        const bool seen = p.conflict_see[i] && p.conflict_sus[i] != nobody;
        sus_win_con_act[i]->set_active(seen);
        sus_win_con_deact[i]->set_active(!seen);
        if (!seen) continue;
        const Suspect& other = person(p.conflict_sus[i]);
        sus_win_con_sus[i]->set_picture(other.avatar);
        sus_win_con_type[i]->set_picture(motiv_sprites[std::size_t(p.conflict_type[i])]);
        sus_win_con_sus_name[i]->set_text(other.name_string);
        sus_win_con_sus_dead[i]->set_active(other.dead);
        if (words::on()) {
            sus_win_con_type[i]->set_label(Txt::sin_title[std::size_t(p.conflict_type[i])]);
            sus_win_con_sus_dead[i]->set_label(Txt::house[house_rows::dead]);
        }
    }
    sus_win_con_info->set_text(Txt::Format(Txt::wrd[wrd_rows::dislikes], {p.name_string}));
    for (std::size_t j = 0; j < 5; ++j) sus_win_skill_use_txt[j]->set_text(std::to_string(p.skill_use[j]));
}

void Inter::Close_sus_win() {
    data->sound_list.play();
    sus_win->set_active(false);
}

void Inter::Open_sus_info_for_dead(Suspect* sus) {
    if (!sus) return;
    data->sound_list.play();
    dead_win->set_active(true);
    dead_win_num_ = sus->num;
    dead_win_avatar->set_picture(sus->avatar);
    dead_win_title->set_text(sus->name_string);
    // kill_sus, kill_motiv and kill_motiv_see are parallel, so the index of the victim's entry
    // gives the motive and whether the player knows it.
    for (std::size_t i = 0; i < data->kill_sus.size(); ++i)
        if (data->kill_sus[i] == sus->num) {
            dead_win_motiv_im->set_picture(data->kill_motiv_see[i] ? motiv_sprites[std::size_t(data->kill_motiv[i])]
                                                                   : unknown_sprite);
            if (words::on())
                dead_win_motiv_im->set_label(data->kill_motiv_see[i] ? Txt::sin_title[std::size_t(data->kill_motiv[i])]
                                                                     : Txt::wrd[wrd_rows::unknown]);
        }
    const std::size_t rows = dead_win_con_act.size();
    // Every row goes back to empty first, since the same window serves each victim and the next
    // one may have fewer known conflicts.
    for (std::size_t r = 0; r < rows; ++r) {
        dead_win_con_act[r]->set_active(false);
        dead_win_con_deact[r]->set_active(true);
    }
    // The next free row. Unlike the suspect's dossier, this lists who held a conflict against the
    // victim, so all people's slots are searched. If one person's slot 0 and another's slot 2
    // match, they take rows 0 and 1, and the rest stay empty.
    std::size_t s = 0;
    for (const Suspect* q : data->suspect)
        for (std::size_t k = 0; k < 3; ++k) {
            // Undiscovered conflicts are left out, and matches beyond the last row are dropped
            // instead of running past the widget arrays.
            if (q->conflict_sus[k] != sus->num || !q->conflict_see[k] || s >= rows) continue;
            dead_win_con_act[s]->set_active(true);
            dead_win_con_deact[s]->set_active(false);
            dead_win_con_sus[s]->set_picture(q->avatar);
            dead_win_con_sus_name[s]->set_text(q->name_string);
            dead_win_con_type[s]->set_picture(motiv_sprites[std::size_t(q->conflict_type[k])]);
            if (words::on()) dead_win_con_type[s]->set_label(Txt::sin_title[std::size_t(q->conflict_type[k])]);
            Mask(dead_win_con_sus_mask[s], *q, dead_sprite, arest_sprite);
            ++s;
        }
}

void Inter::Close_dead_win() {
    data->sound_list.play();
    dead_win->set_active(false);
}

void Inter::Suspected_pl_change() {
    if (!sus_chose_now) return;
    data->sound_dash.play();
    // The mark cycles 0, 1, 2, 3 and back to 0. It must stay in that range because Open_sus_info
    // indexes its pictures and texts with it unchecked, so the wrap comes before the redraw.
    sus_chose_now->suspected_pl += 1;
    if (sus_chose_now->suspected_pl >= 4) sus_chose_now->suspected_pl = 0;
    Open_sus_info(sus_chose_now);
    data->Store_as_played();  // the player's own notes are kept as an action is
}
