#include "game/Info_win.h"

#include "game/Data.h"
#include "platform/Scene.h"

void Info_win::Close() {
    if (Data::S) Data::S->sound_list.play();
    // Put away to serve the next message, as clue windows are.
    scene().put_away(node());
}
