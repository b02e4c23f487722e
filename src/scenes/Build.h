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

// A label whose text is a row of the label table, set when it starts.
inline Node& fixed_label(Node& parent, std::string_view name, int row) {
    Node& n = label(parent, name);
    parent.scene().add<Localizate_plus>(n, row);
    return n;
}

// The same, from the table of resumed games, case files and shared cases.
inline Node& house_label(Node& parent, std::string_view name, int row) {
    Node& n = label(parent, name);
    parent.scene().add<Localizate_plus>(n, row, &Txt::house);
    return n;
}

inline Node& icon_button(Node& parent, std::string_view name, const char* picture, std::function<void()> on_press) {
    Node& b = button(parent, name, std::move(on_press), part_image);
    b.set_picture(picture);
    return b;
}

// Names a node for assistive technology with a row of a text table.
inline Node& named(Node& n, const std::vector<Txt::Row>& table, int row) {
    n.scene().add<Name_row>(n, &table, row);
    return n;
}

// The round X of a window, named "close" in the scene's language.
inline Node& close_button(Node& parent, std::string_view name, std::function<void()> on_press) {
    return named(icon_button(parent, name, "icon/close", std::move(on_press)), Txt::loc_plus, label_rows::close);
}

// "name[i]". Kept for the whole run: a scene that builds the same numbered widgets again
// neither formats the name nor looks it up again.
std::string_view indexed(std::string_view name, int i);

}  // namespace build
