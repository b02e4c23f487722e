// The other-games panel: two of the studio's other games, each with its picture and a line
// about it, and a tap opens that game's store page.
#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"

class Node;

class App_pan final : public Behaviour {
public:
    std::vector<Node*> game_im;     // one per slot; its length is the number of slots
    std::vector<Node*> game_txt;    // parallel to game_im
    std::vector<std::string> game_sprites;  // the games' pictures, one per row of the game table
    std::vector<int> game_num;      // per slot, the game shown; 30 while the slot has none
    std::vector<std::string> game_url;      // the games' store pages, one per row

    static constexpr int none = 30;
    static constexpr int draws_per_slot = 15;

    App_pan();
    void on_shown() override;  // picks anew each time the panel is shown
    void Open(int num);
    void Close();
};
