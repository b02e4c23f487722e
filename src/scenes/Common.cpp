// What both scenes hold: the game state with its sounds and music, and the shared windows.
#include <array>
#include <cstdint>
#include <string>

#include "game/Data.h"
#include "game/Info_win.h"
#include "game/Sound_toggle.h"
#include "platform/Engine.h"
#include "platform/Names.h"
#include "scenes/Asset_list.h"
#include "scenes/Build.h"
#include "scenes/Scenes.h"

using namespace build;

std::string_view build::indexed(std::string_view name, int i) {
    // Callers name their widgets with literals: the name's address and the number find the
    // made text, which is checked, as an address can be reused.
    // An empty slot has no name, and all zeros keep the table out of game.wasm's data.
    struct Made {
        const char* name = nullptr;
        int i = 0;
        std::string_view text;
    };
    static std::array<Made, 512> made;
    Made& m = made[((reinterpret_cast<std::uintptr_t>(name.data()) >> 3) + std::size_t(i) * 61) % made.size()];
    if (m.name == name.data() && m.i == i && m.text.size() > name.size() && m.text.compare(0, name.size(), name) == 0 &&
        m.text[name.size()] == '[')
        return m.text;
    std::string text(name);
    text += '[';
    text += std::to_string(i);
    text += ']';
    m = {name.data(), i, *stored_name(text)};
    return m.text;
}

// Holds the pieces that do not belong to one scene alone: the scene registration, the Data
// component with its sounds, the info window and the sound switches. A scene builder calls
// add_data early, because later widgets capture the returned Data in their press handlers.
void register_scenes(Engine& engine) {
    engine.add_scene("Main", build_main);
    engine.add_scene("Game", build_game);
}

// Data sits on its own camera node under the scene root, outside the canvas whose address it
// keeps.
Data& add_data(Scene& scene, int scene_num, Node& canvas) {
    Node& camera = panel(scene.root(), "main_camera");
    Data& d = scene.add<Data>(camera);
    d.scene_num = scene_num;
    d.canvas = &canvas;
    for (const Track_info& t : music_tracks) d.tracks.push_back({t.id, t.seconds});
    // The music player starts without a clip, unlike the effect players below, and the tracks are
    // listed separately in d.tracks.
    d.music = Sound_player(&scene, "music", Channel::music);
    d.sound_dash = Sound_player(&scene, "sound_dash", Channel::effect, {"sfx/dash", 0});
    d.sound_error = Sound_player(&scene, "sound_error", Channel::effect, {"sfx/error", 0});
    d.sound_list = Sound_player(&scene, "sound_list", Channel::effect, {"sfx/list", 0});
    d.sound_list_long = Sound_player(&scene, "sound_list_long", Channel::effect, {"sfx/list_long", 0});
    d.sound_money = Sound_player(&scene, "sound_money", Channel::effect, {"sfx/money", 0});
    d.info_win_template = info_win_template;
    return d;
}

Node& info_win_template(Node& parent) {
    Node& win = window(parent, "info_win", height::message, true);
    Info_win& w = parent.scene().add<Info_win>(win);
    Node& box = panel(win, "info_win_box");
    w.title = &title(box, "title");
    w.info = &label(box, "info");
    close_button(box, "close", [&w] { w.Close(); });
    return win;
}

Node& sound_switches(Node& parent) {
    Node& row = panel(parent, "sound_switches");
    const auto one = [&row](const char* name, Channel channel, int text_row) {
        // The handler is left empty here because it needs the Sound_toggle, which can be added
        // only once the button exists.
        Node& b = button(row, name, {}, part_image | part_text);
        Sound_toggle& t = row.scene().add<Sound_toggle>(b, channel);
        b.on_press([&t] { t.Toggle(); });
        row.scene().add<Localizate_plus>(b, text_row);
    };
    one("music_switch", Channel::music, label_rows::music);
    one("effects_switch", Channel::effect, label_rows::effects);
    return row;
}
