/*
 * Builds the report on a game from Data's live state, with Inter supplying the pictures. Fill
 * reads the murder log by index, then walks the people twice, once for the killers and once for
 * those the player marked, adding a template row for each and filling its widgets by name. Absent
 * lists and widgets are skipped, but Data::S and Inter::S must exist. Rows are only added, so a
 * second Fill on the same window would repeat them; Close destroys the window.
 */
#include "investigation/Case_file.h"

#include "investigation/Inter.h"
#include "investigation/Suspect.h"
#include "platform/Node.h"
#include "platform/Scene.h"
#include "text/Txt.h"

namespace {
// Face and name are looked up inside the slot, not the row, so victim and killer can use the same
// widget names in one murder row.
void face(Node& row, const char* slot, const Suspect& s) {
    Node* who = row.find(slot);
    if (!who) return;
    if (Node* im = who->find("case_face")) im->set_picture(s.avatar);
    if (Node* name = who->find("case_name")) name->set_text(s.name_string);
}
void set(Node& row, const char* name, std::string_view text) {
    if (Node* n = row.find(name)) n->set_text(text);
}
void picture(Node& row, const char* name, const std::string& id) {
    if (Node* n = row.find(name)) n->set_picture(id);
}
std::string_view row_of(const std::vector<Txt::Row>& table, int i) {
    return i >= 0 && std::size_t(i) < table.size() ? table[std::size_t(i)] : std::string_view();
}
}  // namespace

void Case_file::Fill() {
    const Data& data = *Data::S;
    const Inter& inter = *Inter::S;
    const auto who = [&data](int num) -> const Suspect* {
        return num >= 0 && std::size_t(num) < data.suspect.size() ? data.suspect[std::size_t(num)] : nullptr;
    };
    // An index outside 0 to 3 gets the unknown picture and never reaches the array of four.
    const auto motive = [&inter](int m) {
        return m >= 0 && m < 4 ? inter.motiv_sprites[std::size_t(m)] : inter.unknown_sprite;
    };

    // The log fills from entry 0: the opening murder on day 1, then one at each daybreak.
    for (std::size_t j = 0; murders && j < data.kill_sus.size(); ++j) {
        const Suspect* victim = who(data.kill_sus[j]);
        // The first entry without a valid victim ends the log; later entries are not read.
        if (!victim) break;
        Node& row = murder_row(*murders);
        set(row, "case_day", Txt::Format(Txt::house[house_rows::day_of], {std::to_string(j + 1)}));
        face(row, "case_victim", *victim);
        const int killer = j < data.kill_crim.size() ? data.kill_crim[j] : nobody;
        if (const Suspect* k = who(killer))
            face(row, "case_killer", *k);
        else if (Node* n = row.find("case_killer"))
            n->set_active(false);
        picture(row, "case_motive_im", motive(data.kill_motiv[j]));
        set(row, "case_motive_txt", row_of(Txt::sin_title, data.kill_motiv[j]));
    }

    for (const Suspect* k : data.suspect) {
        if (!k->crim || !killers) continue;
        Node& row = killer_row(*killers);
        face(row, "case_killer", *k);
        if (Node* mask = row.find("case_mask")) {
            // The mask is drawn only over an arrested killer; one still free keeps a bare face.
            mask->set_enabled(k->prison);
            if (k->prison) mask->set_picture(inter.arest_sprite);
        }
        set(row, "case_sin_txt", row_of(Txt::sin_title, k->sin));
        picture(row, "case_sin_im", motive(k->sin));
        Node* grudges = row.find("case_grudges");
        bool any = false;
        for (std::size_t i = 0; grudges && i < 3; ++i) {
            const Suspect* target = who(k->conflict_sus[i]);
            // Empty grudge slots are skipped, not treated as the end: slots 0 and 2 filled give
            // two rows.
            if (!target) continue;
            any = true;
            Node& g = grudge_row(*grudges);
            face(g, "case_target", *target);
            picture(g, "case_type_im", motive(k->conflict_type[i]));
            set(g, "case_type_txt", row_of(Txt::sin_title, k->conflict_type[i]));
        }
        if (Node* none = row.find("case_no_grudge")) none->set_active(!any);
    }

    bool marked = false;
    for (const Suspect* s : data.suspect) {
        if (s->suspected_pl == 0 || !notes) continue;
        marked = true;
        Node& row = note_row(*notes);
        face(row, "case_person", *s);
        // The bit mask keeps the index within the four note pictures.
        picture(row, "case_note_im", inter.suspective_pl_sprites[std::size_t(s->suspected_pl & 3)]);
        set(row, "case_truth", s->crim ? Txt::house[11] : Txt::house[12]);
        // A mark of 1 on a killer gives !true, so it is wrong and gets the cross; a mark of 2 or 3
        // on the same person is right.
        const bool right = Mark_right(s->suspected_pl, s->crim);
        set(row, "case_mark_txt", right ? Txt::house[9] : Txt::house[10]);
        picture(row, "case_mark_im", right ? "icon/note_1" : "icon/close");
        if (Node* mark = row.find("case_mark_txt")) mark->set_color(right ? colors::green : Color{230, 110, 100, 255});
    }
    if (notes_none) notes_none->set_active(!marked);
}

void Case_file::Close() {
    if (Data::S) Data::S->sound_list.play();
    scene().destroy(node());
}
