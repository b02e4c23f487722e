// Names a control or a picture for assistive technology with a row of a text table, set when
// it starts (the tables are built in the scene's language by then).
#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "text/Txt.h"

class Name_row final : public Behaviour {
public:
    explicit Name_row(const std::vector<Txt::Row>* rows = nullptr, int row_num = 0) : table(rows), row(row_num) {}
    const std::vector<Txt::Row>* table;
    int row;
    void start() override;
};
