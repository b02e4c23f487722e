#include "investigation/Detect_win.h"

#include "game/Data.h"
#include "platform/Scene.h"

void Detect_win::Close() {
    if (Data::S) Data::S->sound_list.play();
    scene().destroy(node());
}
