// A fixed label that takes its text from the label table when it starts.
#pragma once

#include "platform/Behaviour.h"

class Node;

class Localizate_plus final : public Behaviour {
public:
    explicit Localizate_plus(int id = 0) : text_id(id) {}
    int text_id = 0;  // row of loc_plus
    void start() override;

private:
    Node* txt = nullptr;
};
