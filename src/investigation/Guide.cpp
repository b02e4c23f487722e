/*
 * Walks through the bubbles by a step number, where -1 means hidden; Begin, Next and Skip all
 * change it through Show.
 */
#include "investigation/Guide.h"

#include "game/Data.h"
#include "base/Pref_keys.h"
#include "platform/Engine.h"
#include "platform/Node.h"

bool Guide::Due() const { return engine().prefs().get_int(pref_keys::guide_done, 0) == 0; }

void Guide::Begin() {
    if (Showing() || !Due()) return;
    // Stored as it starts: a reload halfway through does not show it again.
    engine().prefs().set_int(pref_keys::guide_done, 1);
    node().set_active(true);
    Show(0);
}

void Guide::Next() {
    if (!Showing()) return;
    if (Data::S) Data::S->sound_dash.play();
    Show(step_ + 1);
}

void Guide::Skip() {
    if (!Showing()) return;
    if (Data::S) Data::S->sound_dash.play();
    Show(steps);
}

void Guide::Show(int step) {
    // A step past the last becomes -1, which matches no bubble: Next from 3 gives 4, so everything
    // is hidden, just as Skip does.
    step_ = step < steps ? step : -1;
    for (std::size_t i = 0; i < step_obj.size(); ++i) step_obj[i]->set_active(int(i) == step_);
    if (!Showing()) node().set_active(false);
}
