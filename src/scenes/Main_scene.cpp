// The menu scene "Main".
#include "game/Data.h"
#include "menu/Main_screen.h"
#include "menu/Miss_proxy.h"
#include "scenes/Asset_list.h"
#include "scenes/Build.h"
#include "scenes/Scenes.h"
#include "text/Languages.h"
#include "text/Localizate_plus.h"

using namespace build;

namespace {
// The language list: one button per language, each named in its own language.
void language_list(Node& canvas, Main_screen& ms) {
    Node& pan = panel(canvas, "land_pan", false);
    ms.land_pan = &pan;
    Node& box = panel(pan, "land_box");
    Node& head = panel(box, "land_head");
    image(head, "land_head_im", "icon/globe");
    button(head, "land_close", [&ms] { ms.Land_pan_close(); }, part_image).set_picture("icon/close");
    Node& list = panel(box, "land_list");
    for (std::string_view code : languages::codes) {
        Node& b = button(list, "land_btn", [&ms, code] { ms.Land_enter(std::string(code)); }, part_text);
        b.set_text(languages::Name(code));
        ms.land_buttons.emplace_back(code, &b);
    }
}
}  // namespace

void build_main(Scene& scene) {
    Node& canvas = panel(scene.root(), "canvas");
    add_data(scene, 0, canvas);

    Node& fon = image(canvas, "fon");
    Node& menu = panel(canvas, "main_menu");
    Main_screen& ms = scene.add<Main_screen>(menu);
    ms.fon = &fon;
    for (const char* id : background_ids) ms.fons.emplace_back(id);

    Node& top = panel(menu, "main_top");
    Node& land = button(top, "land_btn_open", [&ms] { ms.Land_pan_open(); });
    image(land, "land_im", "icon/globe");
    ms.land_txt = &label(land, "land_txt");
    Node& rules = button(top, "rules_btn", [&ms] { ms.Rules(); });
    image(rules, "rules_im", "icon/book");
    scene.add<Localizate_plus>(label(rules, "rules_txt"), 42);

    Node& title = panel(menu, "main_title");
    image(title, "main_title_im", "icon/house");
    label(title, "main_title_txt", "Blackthorn House");

    Node& start = button(menu, "start_btn", {}, part_text);
    Miss_proxy& first = scene.add<Miss_proxy>(start);
    first.num = 0;
    first.button = &start;
    start.on_press([&first] { first.Start_miss(); });
    scene.add<Localizate_plus>(start, 21);

    build_wiki(canvas);
    language_list(canvas, ms);

    Node& load = panel(canvas, "load_screen", false);
    ms.load_screen = &load;
    ms.load_screen_im = &image(load, "load_screen_im");
    scene.add<Localizate_plus>(label(load, "load_screen_txt"), 32);
}
