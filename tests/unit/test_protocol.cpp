// The page protocol's codes are written twice, in the engine and in web/src/protocol.js: the two
// must name the same codes, every one of them, and agree on the version.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "platform/Engine.h"
#include "platform/Node.h"

// A code the engine sends and the page cannot name is a fault here, in every build.
#pragma GCC diagnostic error "-Wswitch"

namespace {
std::string page_protocol() {
    std::ifstream in(BH_WEB_SRC_DIR "/protocol.js");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names and codes of `export const NAME = Object.freeze({ ... });`, comments left out.
std::map<std::string, int> page_table(const std::string& js, const std::string& name) {
    std::smatch m;
    const std::regex table("export const " + name + R"( = Object\.freeze\(\{([^}]*)\}\);)");
    if (!std::regex_search(js, m, table)) return {};
    const std::string body = std::regex_replace(m[1].str(), std::regex("//[^\n]*"), "");
    std::map<std::string, int> out;
    const std::regex entry(R"(([A-Za-z_]\w*)\s*:\s*(\d+))");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), entry); it != std::sregex_iterator(); ++it)
        out[(*it)[1].str()] = std::stoi((*it)[2].str());
    return out;
}

// The page's name for each of the engine's codes. A switch without a default: a code added to
// the engine and not named here fails the build.
std::string page_name(Engine::Op op) {
    switch (op) {
        case Engine::Op::create: return "create";
        case Engine::Op::destroy: return "destroy";
        case Engine::Op::field: return "field";
        case Engine::Op::anim: return "anim";
        case Engine::Op::sound: return "sound";
        case Engine::Op::scene: return "scene";
        case Engine::Op::page: return "page";
        case Engine::Op::audio: return "audio";
        case Engine::Op::put_aside: return "putAside";
        case Engine::Op::bring_back: return "bringBack";
        case Engine::Op::layers: return "layers";
        case Engine::Op::say: return "say";
    }
    return {};
}
std::string page_name(Field f) {
    switch (f) {
        case Field::active: return "active";
        case Field::text: return "text";
        case Field::color: return "color";
        case Field::font_size: return "fontSize";
        case Field::best_fit: return "bestFit";
        case Field::picture: return "picture";
        case Field::image_color: return "imageColor";
        case Field::enabled: return "enabled";
        case Field::interactable: return "interactable";
        case Field::label: return "label";
        case Field::checked: return "checked";
        case Field::key: return "key";
        case Field::description: return "description";
    }
    return {};
}
std::string page_name(Part p) {
    switch (p) {
        case part_none: return {};  // no part: nothing for the page to name
        case part_text: return "text";
        case part_image: return "image";
        case part_button: return "button";
        case part_anim: return "anim";
        case part_window: return "window";
        case part_overlay: return "overlay";
        case part_title: return "title";
        case part_close: return "close";
        case part_blocker: return "blocker";
        case part_status: return "status";
        case part_input: return "input";
        case part_default: return "default";
    }
    return {};
}
std::string page_name(Engine::App_event e) {
    switch (e) {
        case Engine::App_event::paused: return "paused";
        case Engine::App_event::focus: return "focus";
        case Engine::App_event::quit: return "quit";
    }
    return {};
}

// Every code the engine names, by its page name: the codes tried reach well past the largest part bit.
template <class E>
std::map<std::string, int> game_table() {
    std::map<std::string, int> out;
    for (int code = 0; code < 1 << 16; ++code)
        if (const std::string name = page_name(E(code)); !name.empty()) out[name] = code;
    return out;
}

TEST(Protocol, ThePageAndTheGameNameTheSameCodes) {
    const std::string js = page_protocol();
    ASSERT_FALSE(js.empty()) << "web/src/protocol.js not read";
    EXPECT_EQ(page_table(js, "Op"), game_table<Engine::Op>());
    EXPECT_EQ(page_table(js, "Field"), game_table<Field>());
    EXPECT_EQ(page_table(js, "Part"), game_table<Part>());
    EXPECT_EQ(page_table(js, "AppEvent"), game_table<Engine::App_event>());
    std::smatch version;
    ASSERT_TRUE(std::regex_search(js, version, std::regex(R"(export const PROTOCOL_VERSION = (\d+);)")));
    EXPECT_EQ(std::stoi(version[1].str()), Engine::protocol_version);
}
}  // namespace
