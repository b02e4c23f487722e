// The title-and-text window.
#pragma once

#include "platform/Behaviour.h"

class Node;

class Info_win final : public Behaviour {
public:
    Node* title = nullptr;
    Node* info = nullptr;
    void Close();
};
