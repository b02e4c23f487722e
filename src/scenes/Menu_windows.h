// The menu's panels and windows: the mission map, the own-game panel, the skill upgrades, the
// exchange and the key-shop offer window.
#pragma once

#include <tuple>

#include "game/Data.h"

class Main_screen;
class Node;
class Shop_iap_main;

void build_miss_pan(Node& canvas, Main_screen& ms, Data& d, Shop_iap_main& shop);
void build_pl_game_pan(Node& canvas, Main_screen& ms, Data& d);
void build_up_skill_pan(Node& canvas, Main_screen& ms, Data& d, Shop_iap_main& shop);
void build_convert_pan(Node& canvas, Shop_iap_main& shop);

// The offer window, made anew under the canvas for every opening.
Node& shop_pan_template(Node& parent);

// Picture ids of the missions and of the three difficulty badges, easy to hard.
inline constexpr int mission_count = int(std::tuple_size_v<decltype(Data::miss_sus_quan)>);
inline constexpr const char* diff_badges[] = {"badge/diff_0", "badge/diff_1", "badge/diff_2"};
