// The game scene "Game": one investigation.
#include "game/Data.h"
#include "investigation/Inter.h"
#include "investigation/Suspect.h"
#include "scenes/Asset_list.h"
#include "scenes/Build.h"
#include "scenes/Scenes.h"

using namespace build;

namespace {
// A person's card: portrait (its tap target), name, what is known, and its state.
Suspect& person_card(Node& parent, int num) {
    Node& card = panel(parent, indexed("suspect_all", num));
    Suspect& s = parent.scene().add<Suspect>(card);
    s.num = num;
    s.avatar_im = &button(card, "avatar_im", {}, part_image);
    s.name_txt = &label(card, "name_txt");
    Node& badges = panel(card, "badges");
    s.emo_im = &image(badges, "emo_im");
    s.sin_im = &image(badges, "sin_im");
    s.suspected_im = &image(badges, "suspected_im");
    s.suspected_pl_im = &button(badges, "suspected_pl_im", {}, part_image);
    s.life_obj = &panel(card, "life_obj");
    s.dead_obj = &image(card, "dead_obj", "icon/dead");
    s.arest_obj = &image(card, "arest_obj", "icon/arrested");
    s.dead_obj->set_active(false);
    s.arest_obj->set_active(false);
    return s;
}
}  // namespace

void build_game(Scene& scene) {
    Node& canvas = panel(scene.root(), "canvas");
    Data& data = add_data(scene, 1, canvas);

    Node& screen = panel(canvas, "inter");
    Inter& inter = scene.add<Inter>(screen);
    inter.fon = &image(screen, "fon");
    for (const char* id : background_ids) inter.fons.emplace_back(id);
    for (const char* id : portraits_man) inter.avatars_man.emplace_back(id);
    for (const char* id : portraits_woman) inter.avatars_woman.emplace_back(id);

    Node& list = panel(screen, "all_sus_pan", false);
    inter.all_sus_pan = &list;
    inter.all_sus_pan_title = &label(list, "all_sus_pan_title");
    Node& grid = panel(list, "sus_list");
    for (int i = 0; i < 20; ++i) data.suspect_all.push_back(&person_card(grid, i));

    build_wiki(canvas);
}
