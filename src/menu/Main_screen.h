// The menu scene's controller: prepares the menu at every start and hosts its entry points.
#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Node.h"

class Data;
class Node;
struct Save;

class Main_screen final : public Behaviour {
public:
    static inline Main_screen* S = nullptr;

    Data* data = nullptr;
    Save* save = nullptr;

    // Supplied with the scene.
    Node* load_screen = nullptr;   // full-screen loading panel
    Node* load_screen_im = nullptr;
    Node* fon = nullptr;
    std::vector<std::string> fons;
    Node* land_txt = nullptr;      // name of the current language
    Node* land_pan = nullptr;      // the language list
    std::vector<std::pair<std::string, Node*>> land_buttons;  // code and button, in list order
    Color land_current{214, 180, 120, 255};                   // marks the language in use
    Node* pl_game_pan = nullptr;         // the own-game panel
    Node* pl_game_but_price = nullptr;   // price tag on the own-game button; its first label is the price
    Node* up_skill_pan = nullptr;        // the skill upgrades
    Node* miss_pan = nullptr;            // the mission map
    Node* miss_pan_stars_all = nullptr;  // "12/90"
    Node* miss_pan_medal = nullptr;
    Node* miss_pan_key = nullptr;

    // Before the fixed labels start, so that the very first menu already speaks the
    // language found on the first start.
    int execution_order() const override { return -50; }
    void start() override;
    void on_destroy() override;

    void Up_miss_pan();
    void Miss_pan_open();
    void Miss_pan_close();
    void Pl_game();
    void Pl_game_close();
    void Up_skill_open();
    void Up_skill_close();
    void Up_price_tag();  // the own-game button's price, shown while the mode is locked
    void Review();
    void Other_Games();
    void Land_enter(const std::string& a);
    void Land_pan_open();
    void Land_pan_close();
    void Rules();

    static constexpr int stars_per_mission = 3;

private:
    void Detect_language();
    static inline std::string choosing_land;  // the language whose table is on its way, if any
};
