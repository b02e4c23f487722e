// The title-and-text window.
#pragma once

#include "game/Saved_game.h"
#include "platform/Behaviour.h"

class Node;

class Info_win final : public Behaviour {
public:
    Node* title = nullptr;
    Node* info = nullptr;
    Saved_window note;  // what it shows, for a stored game
    void Close();
};
