// A clue window: one finding, with the people it concerns.
#pragma once

#include "game/Saved_game.h"
#include "platform/Behaviour.h"

class Node;

class Detect_win final : public Behaviour {
public:
    Node* title = nullptr;
    Node* info = nullptr;
    Node* conflict_sus1_name = nullptr;
    Node* conflict_sus2_name = nullptr;
    Node* charact_sus_name = nullptr;
    Node* conflict = nullptr;          // the pair form's group
    Node* charact = nullptr;           // the one-person group
    Node* conflict_sus1_im = nullptr;
    Node* conflict_sus2_im = nullptr;
    Node* conflict_motiv_im = nullptr;
    Node* charact_sus_im = nullptr;
    Node* charact_char_im = nullptr;
    Node* charact_sus_im_mask = nullptr;
    Node* conflict_sus1_im_mask = nullptr;
    Node* conflict_sus2_im_mask = nullptr;
    Node* fact = nullptr;  // the finding in words, for assistive technology (the pictures show it): who, and what
    Saved_window note;  // what it shows, for a stored game

    void Close();   // put away, to serve the next finding
    // Back to what the template shows, for a window brought back; the title and text are left
    // to the next finding, which always sets them.
    void Clear();
};
