// Reads a text table's data file in one pass, without building a JSON document: the page's
// start reads two of them (the base and the chosen language) before the first menu.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class Table_reader {
public:
    // Called for each table the file names, and then for each of its rows, in file order.
    // `on_table` answers whether the table is one to read: the value of one that is not may be
    // any JSON value and is skipped; one that is must be an object of strings. `on_row` answers
    // false to refuse the file (a key that is no row number, say).
    struct Handler {
        std::function<bool(std::string_view name)> on_table;
        std::function<bool(std::string_view key, std::string&& text)> on_row;
    };

    // True when `text` is one JSON object of that shape, and nothing else follows it. Strict
    // JSON: escapes as the standard has them, no control characters or broken UTF-8 in a string.
    static bool Read(std::string_view text, const Handler& handler);
};
