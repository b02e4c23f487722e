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
    note = {};
    for (Node* t : {title, info, conflict_sus1_name, conflict_sus2_name, charact_sus_name})
        if (t) t->set_text({});
    for (Node* im : {conflict_sus1_im, conflict_sus2_im, conflict_motiv_im, charact_sus_im, charact_char_im,
                     charact_sus_im_mask, conflict_sus1_im_mask, conflict_sus2_im_mask})
        if (im) {
            im->set_picture({});
            im->set_enabled(true);
        }
    for (Node* group : {conflict, charact, charact_sus_im_mask})
        if (group) group->set_active(true);
}
