/*
 * Builds the rules book on first use and keeps one page of it active; both ways of turning to a
 * page end in Open.
 */
#include "game/Wiki.h"

#include <string>

#include "game/Data.h"
#include "platform/Node.h"
#include "platform/Scene.h"

void Wiki::start() { S = this; }

void Wiki::on_destroy() {
    if (S == this) S = nullptr;
}

void Wiki::Open(int pan_num) {
    // A null wiki_pan means not built yet; building comes before the count because it fills
    // panels.
    if (!wiki_pan && book_template) book_template(*this);
    const int pages = int(panels.size());
    if (pan_num < 0 || pan_num >= pages) return;
    if (Data::S) Data::S->sound_list_long.play();
    if (wiki_pan) wiki_pan->set_active(true);
    for (Node* p : panels) p->set_active(false);
    panels[std::size_t(pan_num)]->set_active(true);
    act_panel = pan_num;
    if (page_txt) page_txt->set_text(std::to_string(pan_num + 1) + "/" + std::to_string(pages));
}

void Wiki::List(int arrow) {
    if (!wiki_pan && book_template) book_template(*this);
    const int pages = int(panels.size());
    if (pages == 0) return;
    act_panel += arrow;
    // With 8 pages, a step of 1 from index 7 gives 8, so index 0 opens as "1/8".
    if (act_panel >= pages) act_panel = 0;
    if (act_panel < 0) act_panel = pages - 1;
    Open(act_panel);
}

void Wiki::Close() {
    if (Data::S) Data::S->sound_list.play();
    if (wiki_pan) wiki_pan->set_active(false);
}
