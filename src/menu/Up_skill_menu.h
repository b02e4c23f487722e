// The skill upgrade panel: medals buy lasting steps of the five upgrade lines.
#pragma once

#include <array>
#include <vector>

#include "platform/Behaviour.h"

class Data;
class Main_screen;
class Node;
struct Save;

class Up_skill_menu final : public Behaviour {
public:
    Data* data = nullptr;
    Save* save = nullptr;
    Main_screen* main_screen = nullptr;

    // Supplied with the scene, one entry per upgrade line; their length is the number of rows.
    std::vector<Node*> skill_title_txt;
    std::vector<Node*> skill_eff_txt;
    std::vector<Node*> skill_price_txt;
    std::vector<Node*> plus_but;

    const std::array<int, 5> price{25, 30, 20, 30, 50};  // medals for one step of each line

    void on_shown() override;

    void Up_panel();
    void Plus_eff(int n);
    void Info(int n);
};
