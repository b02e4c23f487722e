// One mission button of the mission map.
#pragma once

#include "platform/Behaviour.h"

class Node;

class Miss_proxy final : public Behaviour {
public:
    int num = 0;  // mission index, 0..29
    Node* button = nullptr;

    void Start_miss();
};
