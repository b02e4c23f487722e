// One mission button of the mission map.
#pragma once

#include <vector>

#include "platform/Behaviour.h"

class Node;

class Miss_proxy final : public Behaviour {
public:
    int num = 0;                 // mission index, 0..29
    std::vector<Node*> stars;    // one image per star that can be earned
    Node* num_txt = nullptr;     // num + 1
    Node* crim = nullptr;        // killers of the mission
    Node* sus = nullptr;         // suspects of the mission
    Node* diff = nullptr;        // difficulty badge
    Node* main_im = nullptr;     // the mission's picture
    Node* button = nullptr;      // starts the mission
    Node* locked = nullptr;      // lock over a mission not yet open

    // Filled once, when the map first shows the button: the menu is rebuilt after every game.
    void start() override;
    void Start_miss();

    // Badge index for a difficulty; shared with the own-game panel.
    static int Diff_badge(float d);
};
