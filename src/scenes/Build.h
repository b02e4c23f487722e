// Small composition helpers: each makes one widget as the last child of a parent.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Node.h"
#include "platform/Scene.h"
#include "text/Localizate_plus.h"
#include "text/Name_row.h"
#include "text/Txt_lang.h"

namespace build {

inline Node& panel(Node& parent, std::string_view name, bool active = true) {
    Node& n = parent.scene().create(&parent, name);
    if (!active) n.set_active(false);
    return n;
}

// How high each window and overlay is drawn: a higher one covers a lower one whenever both are
// open, whichever opened last (the murder's clue window stays above the verdict that follows it).
namespace height {
inline constexpr int list = 5;            // the people of the house
inline constexpr int investigation = 8;   // the murder log
inline constexpr int mission_map = 10;
inline constexpr int dossier = 10;        // a person's window
inline constexpr int own_game = 11;
inline constexpr int victim = 12;
inline constexpr int upgrades = 12;
inline constexpr int exchange = 13;
inline constexpr int shop = 20;
inline constexpr int rules = 25;
inline constexpr int progress = 27;       // moving progress, over the rules book that leads to it
inline constexpr int verdict = 30;
inline constexpr int languages = 30;
inline constexpr int other_games = 35;
inline constexpr int question = 35;       // leave the game, end the day
inline constexpr int shared_result = 36;  // a case of the day's result as it is shared
inline constexpr int prompt = 40;         // the menu's prompts, a stored game, a shared case
inline constexpr int night = 40;
inline constexpr int pointers = 45;       // the first day's guide
inline constexpr int loading = 50;
inline constexpr int message = 60;        // clue windows, title-and-text windows, the case file
}  // namespace height

// A dialog window: it covers what lies beneath it and takes the focus when it opens.
inline Node& window(Node& parent, std::string_view name, int height, bool active = true, unsigned extra = part_none) {
    Node& n = parent.scene().create_layer(&parent, name, part_window | extra, height);
    if (!active) n.set_active(false);
    return n;
}

// What covers the screen without being a dialog (the night, a loading screen).
inline Node& overlay(Node& parent, std::string_view name, int height, unsigned extra = part_none) {
    Node& n = parent.scene().create_layer(&parent, name, part_overlay | extra, height);
    n.set_active(false);
    return n;
}

inline Node& label(Node& parent, std::string_view name, std::string_view text = {}) {
    Node& n = parent.scene().create(&parent, name, part_text);
    if (!text.empty()) n.set_text(text);
    return n;
}

inline Node& image(Node& parent, std::string_view name, std::string_view picture = {}) {
    Node& n = parent.scene().create(&parent, name, part_image);
    if (!picture.empty()) n.set_picture(picture);
    return n;
}

inline Node& button(Node& parent, std::string_view name, std::function<void()> on_press, unsigned extra = part_none) {
    Node& n = parent.scene().create(&parent, name, part_button | extra);
    n.on_press(std::move(on_press));
    return n;
}

// The label that names the window it lies in.
inline Node& title(Node& parent, std::string_view name, std::string_view text = {}) {
    Node& n = parent.scene().create(&parent, name, part_text | part_title);
    if (!text.empty()) n.set_text(text);
    return n;
}

// A label whose text is a row of the label table, set when it starts.
inline Node& fixed_label(Node& parent, std::string_view name, int row) {
    Node& n = label(parent, name);
    parent.scene().add<Localizate_plus>(n, row);
    return n;
}

// A window's title from a row of the label table.
inline Node& fixed_title(Node& parent, std::string_view name, int row) {
    Node& n = title(parent, name);
    parent.scene().add<Localizate_plus>(n, row);
    return n;
}

// The same, from the table of resumed games, case files and shared cases.
inline Node& house_label(Node& parent, std::string_view name, int row) {
    Node& n = label(parent, name);
    parent.scene().add<Localizate_plus>(n, row, &Txt::house);
    return n;
}
inline Node& house_title(Node& parent, std::string_view name, int row) {
    Node& n = title(parent, name);
    parent.scene().add<Localizate_plus>(n, row, &Txt::house);
    return n;
}

inline Node& icon_button(Node& parent, std::string_view name, const char* picture, std::function<void()> on_press,
                         unsigned extra = part_none) {
    Node& b = button(parent, name, std::move(on_press), part_image | extra);
    b.set_picture(picture);
    return b;
}

// Names a node for assistive technology with a row of a text table.
inline Node& named(Node& n, const std::vector<Txt::Row>& table, int row) {
    n.scene().add<Name_row>(n, &table, row);
    return n;
}

// A desktop key for a control: `code` as a KeyboardEvent code ("KeyS"), `shown` as written on
// the key ("S"). Escape is the page's back, which presses the top window's close control.
inline Node& keyed(Node& n, std::string_view code, std::string_view shown) {
    n.scene().add<Key_row>(n, code, shown);
    return n;
}

// The round X of a window, named "close" in the scene's language; the back gesture (and
// Escape) presses it.
inline Node& close_button(Node& parent, std::string_view name, std::function<void()> on_press) {
    Node& b = button(parent, name, std::move(on_press), part_image | part_close);
    b.set_picture("icon/close");
    return keyed(named(b, Txt::loc_plus, label_rows::close), "Escape", "Esc");
}

// "name[i]". Kept for the whole run: a scene that builds the same numbered widgets again
// neither formats the name nor looks it up again.
std::string_view indexed(std::string_view name, int i);

}  // namespace build
