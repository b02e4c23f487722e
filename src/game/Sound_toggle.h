// An on/off switch for the music or the sound effects, stored in the preference store.
#pragma once

#include "platform/Behaviour.h"
#include "platform/Sound.h"

class Sound_toggle final : public Behaviour {
public:
    explicit Sound_toggle(Channel c = Channel::music) : channel(c) {}
    Channel channel;
    void start() override;
    void Toggle();

private:
    void Draw();
};
