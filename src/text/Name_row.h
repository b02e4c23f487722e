// Names a control or a picture for assistive technology with a row of a text table, set when
// it starts (the tables are built in the scene's language by then).
#pragma once

#include <string_view>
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

// Gives a control a key of a desktop keyboard when it starts: `code` as a KeyboardEvent code
// ("KeyS"), `shown` as the key is written on it ("S"), read out as "Key: S".
class Key_row final : public Behaviour {
public:
    explicit Key_row(std::string_view key_code = {}, std::string_view key_shown = {}) : code(key_code), shown(key_shown) {}
    std::string_view code;   // literals: they outlive the scene
    std::string_view shown;
    void start() override;
};
