// A fixed label that takes its text from the label table when it starts.
#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "text/Txt.h"

class Node;

class Localizate_plus final : public Behaviour {
public:
    explicit Localizate_plus(int id = 0, const std::vector<Txt::Row>* from = &Txt::loc_plus) : text_id(id), table(from) {}
    int text_id = 0;  // row of the table, loc_plus unless told
    const std::vector<Txt::Row>* table;
    void start() override;

private:
    Node* txt = nullptr;
};
