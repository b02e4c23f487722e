// The menu scene "Main".
#include "game/Data.h"
#include "menu/Main_screen.h"
#include "menu/Miss_proxy.h"
#include "scenes/Asset_list.h"
#include "scenes/Build.h"
#include "scenes/Scenes.h"
#include "text/Localizate_plus.h"

using namespace build;

void build_main(Scene& scene) {
    Node& canvas = panel(scene.root(), "canvas");
    add_data(scene, 0, canvas);

    Node& fon = image(canvas, "fon");
    Node& menu = panel(canvas, "main_menu");
    Main_screen& ms = scene.add<Main_screen>(menu);
    ms.fon = &fon;
    for (const char* id : background_ids) ms.fons.emplace_back(id);

    Node& title = panel(menu, "main_title");
    image(title, "main_title_im", "icon/house");
    label(title, "main_title_txt", "Blackthorn House");

    Node& start = button(menu, "start_btn", {}, part_text);
    Miss_proxy& first = scene.add<Miss_proxy>(start);
    first.num = 0;
    first.button = &start;
    start.on_press([&first] { first.Start_miss(); });
    scene.add<Localizate_plus>(start, 21);

    Node& load = panel(canvas, "load_screen", false);
    ms.load_screen = &load;
    ms.load_screen_im = &image(load, "load_screen_im");
    scene.add<Localizate_plus>(label(load, "load_screen_txt"), 32);
}
