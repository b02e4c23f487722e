#include "menu/Miss_proxy.h"

#include "game/Data.h"
#include "menu/Main_screen.h"
#include "platform/Engine.h"
#include "platform/Node.h"

void Miss_proxy::Start_miss() {
    Data& data = *Data::S;
    data.sound_list.play();
    Data::miss_play_num = num;
    Data::type = 0;
    data.Save_data();  // before the load, so nothing of the menu is lost
    if (Main_screen::S && Main_screen::S->load_screen) Main_screen::S->load_screen->set_active(true);
    engine().load_scene("Game");
}
