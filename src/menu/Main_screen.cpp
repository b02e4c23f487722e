#include "menu/Main_screen.h"

#include "game/Data.h"
#include "platform/Node.h"
#include "platform/Rng.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

void Main_screen::start() {
    data = scene().find_behaviour<Data>();
    save = data ? &data->save : nullptr;
    if (!fons.empty()) {
        Rng& rng = engine().rng();
        const int r = rng.range(0, int(fons.size()));
        if (load_screen_im) load_screen_im->set_picture(fons[std::size_t(r)]);
        const int r2 = rng.range(0, int(fons.size()));
        if (fon) fon->set_picture(fons[std::size_t(r2)]);
    }
    S = this;
}

void Main_screen::on_destroy() {
    if (S == this) S = nullptr;
}
