// A person's card: what it shows, and what a tap on it does.
#include "game/Data.h"
#include "investigation/Inter.h"
#include "investigation/Suspect.h"
#include "platform/Node.h"
#include "text/Txt.h"
#include "text/Txt_lang.h"
#include "text/Words.h"

inline bool Suspect::Drawn_as_now() const { return drawn_ && drawn_for_ == Inter::S && drawn_from_ == facts(); }

// Every card is checked each time the list opens; nearly all of them are as they were drawn.
void Suspect::on_shown() {
    if (!Drawn_as_now()) Up_card();
}

void Suspect::Up_card() {
    const Inter* inter = Inter::S;
    if (Drawn_as_now()) return;
    // Only the parts whose facts changed are drawn again, and the badges when any fact did (a
    // badge given what it shows already sends nothing).
    const Person& d = drawn_from_;
    const bool all = !drawn_ || drawn_for_ != inter;
    if ((all || d.name_string != name_string) && name_txt) name_txt->set_text(name_string);
    if (words::on()) {
        // The portrait is the card's control: its name says all the card shows.
        if (avatar_im) avatar_im->set_label(Card_words());
        if (all && dead_obj) dead_obj->set_label(Txt::house[house_rows::dead]);
        if (all && arest_obj) arest_obj->set_label(Txt::house[house_rows::arrested]);
    }
    if ((all || d.avatar != avatar) && avatar_im) avatar_im->set_picture(avatar);
    if (all || d.suspected_pl != suspected_pl || d.name_string != name_string) Name_note();  // it names the person
    if (all || d.dead != dead || d.prison != prison) {
        if (dead_obj) dead_obj->set_active(dead);
        if (life_obj) life_obj->set_active(!dead && !prison);
        if (arest_obj) arest_obj->set_active(prison);
    }
    drawn_ = true;
    drawn_for_ = inter;
    drawn_from_ = facts();  // into the room the last drawing left
    if (dead && !prison) return;  // the icons keep what they showed; the portrait opens the victim window
    if (prison) {
        if (avatar_im) avatar_im->set_interactable(false);
        return;
    }
    if (!inter) return;
    const auto badge = [](Node* im, bool drawn, const std::string& picture, std::string_view name) {
        if (!im) return;
        im->set_enabled(drawn);
        if (!drawn) return;
        im->set_picture(picture);
        if (!name.empty() && words::on()) im->set_label(words::trimmed(name));
    };
    badge(emo_im, emo_see, inter->emo_sprites[std::size_t(emo)], Txt::emo_title[std::size_t(emo)]);
    badge(sin_im, sin_see, inter->motiv_sprites[std::size_t(sin)], Txt::sin_title[std::size_t(sin)]);
    badge(suspected_im, suspected >= 1, inter->suspective_sprites[std::size_t(suspected)], Evidence_word(suspected));
    badge(suspected_pl_im, true, inter->suspective_pl_sprites[std::size_t(suspected_pl)], {});
}

void Suspect::Name_note() {
    if (!suspected_pl_im || !words::on()) return;
    suspected_pl_im->set_label(Txt::Format(Txt::house[house_rows::note_on], {name_string, Note_word(suspected_pl)}));
}

std::string_view Suspect::Evidence_word(int level) {
    switch (level) {
        case 1:
            return Txt::wrd[wrd_rows::no_evidence];  // a search that found nothing, or a wrong arrest
        case 2:
            return Txt::wrd[wrd_rows::indirect_evidence];
        case 3:
            return Txt::wrd[wrd_rows::direct_evidence];
        default: return {};
    }
}

std::string_view Suspect::Note_word(int note) {
    return note >= 0 && note <= 3 ? Txt::house[std::size_t(house_rows::note_word + note)] : std::string_view();
}

std::string Suspect::Who() const {
    if (dead) return words::listed(name_string, Txt::house[house_rows::dead]);
    if (prison) return words::listed(name_string, Txt::house[house_rows::arrested]);
    return name_string;
}

std::string Suspect::Card_words() const {
    if (dead || prison) return Who();
    std::string known;
    if (emo_see) known = words::listed(known, Txt::emo_title[std::size_t(emo)]);
    if (sin_see) known = words::listed(known, Txt::sin_title[std::size_t(sin)]);
    known = words::listed(known, Evidence_word(suspected));
    if (suspected_pl > 0) known = words::listed(known, words::row(house_rows::your_note, Note_word(suspected_pl)));
    return known.empty() ? name_string : words::labelled(name_string, known);
}

void Suspect::Open_sus_info() {
    Inter& inter = *Inter::S;
    Data& data = *Data::S;
    // Death is tested before the waiting skill, so a tap on a victim neither spends nor cancels
    // it.
    if (dead) {
        inter.Open_sus_info_for_dead(this);  // a waiting skill keeps waiting
        return;
    }
    // A waiting skill takes the tap: it is used on this person and the suspect window is not
    // opened from here.
    if (data.skill_use_bool) {
        inter.Use_skill(data.skill_use_num, this);
        return;
    }
    data.sound_list.play();
    inter.Open_sus_info(this);
}

void Suspect::Suspected_pl_change() {
    Data::S->sound_dash.play();
    suspected_pl = suspected_pl + 1 > 3 ? 0 : suspected_pl + 1;
    if (suspected_pl_im && Inter::S) suspected_pl_im->set_picture(Inter::S->suspective_pl_sprites[std::size_t(suspected_pl)]);
    Name_note();
    if (avatar_im && words::on()) avatar_im->set_label(Card_words());  // the card's words hold the note too
}
