#include "game/Info_win.h"

#include "game/Data.h"
#include "platform/Scene.h"

void Info_win::Close() {
    if (Data::S) Data::S->sound_list.play();
    scene().destroy(node());
}
