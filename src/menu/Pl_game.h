// The own-game panel: the player sets the suspects, the killers, the difficulty and the day
// limit of a free game, straight into the game choice that the game scene reads.
#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"

class Node;

class Pl_game final : public Behaviour {
public:
    Node* sus_txt = nullptr;
    Node* crim_txt = nullptr;
    Node* diff_txt = nullptr;
    Node* no_limit = nullptr;  // the no-day-limit switch; its first child is its label
    Node* diff_im = nullptr;
    std::vector<std::string> diff_sprites;  // easy, middle, hard

    // Every opening starts from the same settings.
    void on_shown() override;

    void Up_panel();
    void Sus_change(bool plus);
    void Crim_change(bool plus);
    void Diff_change(bool plus);
    void No_limit();
    void Game();
};
