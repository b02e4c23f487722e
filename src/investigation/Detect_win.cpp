#include "investigation/Detect_win.h"

#include "game/Data.h"
#include "platform/Node.h"
#include "platform/Scene.h"

void Detect_win::Close() {
    if (Data::S) Data::S->sound_list.play();
    // A game opens a clue window for nearly every finding: one closed is kept to be shown again.
    scene().put_away(node());
}

void Detect_win::Clear() {
    // Only the last finding's group differs from the template: the other was cleared before it
    // was drawn, and every finding sets which group shows.
    const int last = note.kind;
    note = {};
    const bool pair = last == Saved_window::pair;
    const bool one = last == Saved_window::one || last == Saved_window::plain;
    const auto blank = [](Node* im) {
        if (!im) return;
        im->set_picture({});
        im->set_enabled(true);
        im->set_label({});
    };
    if (fact) fact->set_text({});
    if (pair || !one) {
        for (Node* t : {conflict_sus1_name, conflict_sus2_name})
            if (t) t->set_text({});
        for (Node* im : {conflict_sus1_im, conflict_sus2_im, conflict_motiv_im, conflict_sus1_im_mask, conflict_sus2_im_mask})
            blank(im);
    }
    if (one || !pair) {
        if (charact_sus_name) charact_sus_name->set_text({});
        for (Node* im : {charact_sus_im, charact_char_im, charact_sus_im_mask}) blank(im);
        if (charact_sus_im_mask) charact_sus_im_mask->set_active(true);
    }
    if (!pair && !one)  // never drawn by a finding: everything, as the template has it
        for (Node* group : {conflict, charact})
            if (group) group->set_active(true);
}
