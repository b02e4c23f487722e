/*
 * Flips one audio channel, stores the choice and shows it as a switch and an icon. Draw reads the
 * state back from the engine, so set_audio has to come before it.
 */
#include "game/Sound_toggle.h"

#include "game/Data.h"
#include "base/Pref_keys.h"
#include "platform/Engine.h"
#include "platform/Node.h"

void Sound_toggle::start() { Draw(); }

void Sound_toggle::Toggle() {
    Engine& e = engine();
    const bool music = channel == Channel::music ? !e.music_on() : e.music_on();
    const bool effects = channel == Channel::effect ? !e.effects_on() : e.effects_on();
    e.prefs().set_int(channel == Channel::music ? pref_keys::music_on : pref_keys::effects_on,
                      channel == Channel::music ? int(music) : int(effects));
    // Both channels go in together, so the one not toggled is passed with its current value.
    e.set_audio(music, effects);
    if (Data::S) Data::S->sound_dash.play();  // heard only when the effects are on
    Draw();
}

void Sound_toggle::Draw() {
    const bool on = channel == Channel::music ? engine().music_on() : engine().effects_on();
    node().set_switch(on);
    if (channel == Channel::music)
        node().set_picture(on ? "icon/music" : "icon/music_off");
    else
        node().set_picture(on ? "icon/sound_on" : "icon/sound_off");
}
