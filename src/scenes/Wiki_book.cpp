// The rules book as both scenes hold it: a contents page and seven pages of rules, each page
// made of fixed labels from the rules rows of the label table.
#include "game/Wiki.h"
#include "scenes/Build.h"
#include "scenes/Scenes.h"
#include "text/Localizate_plus.h"

using namespace build;

namespace {
struct Para {
    int row;
    const char* icon;  // a picture beside the paragraph, or nullptr
    const std::vector<Txt::Row>* table = &Txt::loc_plus;
};
struct Page {
    int heading;
    std::vector<Para> paras;
};

// Pages in reading order; the contents page (0) comes first.
const std::vector<Page>& pages() {
    static const std::vector<Page> p = {
        {43, {{49, "icon/detective"}, {50, "icon/unknown"}, {51, "icon/info"}}},
        {44, {{52, "icon/skill_0"}, {53, "icon/skill_1"}}},
        {44, {{54, "icon/skill_2"}, {55, "icon/skill_3"}, {56, "icon/skill_4"}, {57, "icon/action"},
              {house_rows::keys_page, nullptr, &Txt::house}}},
        {45, {{58, "icon/emo_0"}, {59, "icon/emo_1"}, {60, "icon/emo_2"}, {61, "icon/emo_3"}, {62, nullptr}}},
        {46, {{63, "icon/sin_0"}, {64, "icon/sin_1"}, {65, "icon/sin_2"}}},
        {47, {{66, "icon/people"}, {67, "icon/dead"}, {68, nullptr}}},
        {48, {{-69, nullptr}, {70, "icon/star"}, {71, nullptr}, {-72, nullptr}, {73, "icon/killer"}}},
    };
    return p;
}

}  // namespace

namespace {
void build_book(Wiki& wiki, const std::function<void(Node&)>& more_contents) {
    Node& holder = wiki.node();
    Scene& scene = holder.scene();
    Node& pan = window(holder, "wiki_pan", height::rules, false);
    wiki.wiki_pan = &pan;

    Node& head = panel(pan, "wiki_head");
    image(head, "wiki_head_im", "icon/book");
    fixed_title(head, "wiki_title", 42);
    close_button(head, "wiki_close", [&wiki] { wiki.Close(); });

    Node& book = panel(pan, "wiki_pages");
    // Contents: a heading per section, each opening its first page.
    Node& contents = panel(book, indexed("wiki_page", 0));
    wiki.panels.push_back(&contents);
    fixed_label(contents, "wiki_page_title", 6);
    Node& list = panel(contents, "wiki_contents");
    int first_page = 1;
    int last_heading = -1;
    for (const Page& p : pages()) {
        if (p.heading != last_heading) {
            Node& entry = button(list, "wiki_contents_btn", [&wiki, first_page] { wiki.Open(first_page); }, part_text);
            scene.add<Localizate_plus>(entry, p.heading);
            last_heading = p.heading;
        }
        ++first_page;
    }
    if (more_contents) more_contents(contents);
    label(contents, "wiki_credit", "Icons: game-icons.net, CC BY 3.0. Portraits: DiceBear Open Peeps, CC0.");

    int n = 1;
    for (const Page& p : pages()) {
        Node& page = panel(book, indexed("wiki_page", n++));
        wiki.panels.push_back(&page);
        fixed_label(page, "wiki_page_title", p.heading);
        Node& body = panel(page, "wiki_page_body");
        for (const Para& para : p.paras) {
            if (para.row < 0) {  // a sub-heading inside the page
                fixed_label(body, "wiki_subtitle", -para.row);
                continue;
            }
            Node& row = panel(body, "wiki_para");
            if (para.icon) image(row, "wiki_para_im", para.icon);
            scene.add<Localizate_plus>(label(row, "wiki_para_txt"), para.row, para.table);
        }
    }
    for (Node* p : wiki.panels) p->set_active(false);

    Node& nav = panel(pan, "wiki_nav");
    named(icon_button(nav, "wiki_left", "icon/arrow_left", [&wiki] { wiki.List(-1); }), Txt::loc_plus, label_rows::page_back);
    wiki.page_txt = &label(nav, "wiki_page_txt");
    named(icon_button(nav, "wiki_contents_open", "icon/book", [&wiki] { wiki.Open(0); }), Txt::loc_plus, 6);
    named(icon_button(nav, "wiki_right", "icon/arrow_right", [&wiki] { wiki.List(1); }), Txt::loc_plus, label_rows::page_next);
}
}  // namespace

Wiki& build_wiki(Node& canvas, std::function<void(Node& contents)> more_contents) {
    // The book's object stays shown so that it starts with the scene; its panel is hidden.
    Node& holder = panel(canvas, "wiki");
    Wiki& wiki = canvas.scene().add<Wiki>(holder);
    wiki.book_template = [more = std::move(more_contents)](Wiki& w) { build_book(w, more); };
    return wiki;
}
