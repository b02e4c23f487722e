// Reads a text table's data file in one pass, without building a JSON document: the page's
// start reads two of them (the base and the chosen language) before the first menu.
#pragma once

#include <cstddef>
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

    // True when `json` is one JSON object of that shape, and nothing else follows it. Strict
    // JSON: escapes as the standard has them, no control characters or broken UTF-8 in a string.
    static bool Read(std::string_view json, const Handler& handler);

private:
    explicit Table_reader(std::string_view json) : s_(json) {}

    bool file(const Handler& handler);
    bool table(const Handler& handler);
    bool key();                         // `"name" :` and the blanks around it, into key_
    bool after_member(bool& closed);    // `,` or, setting `closed`, the object's `}`
    bool skip_value();
    bool string(std::string& out);
    bool escape(std::string& out);
    bool hex4(unsigned& out);
    bool utf8(std::string& out);
    bool number();
    bool literal(std::string_view word);
    void blanks();
    bool take(char c);
    bool at_end() const { return i_ >= s_.size(); }
    char peek() const { return at_end() ? '\0' : s_[i_]; }

    std::string_view s_;
    std::size_t i_ = 0;
    std::string key_;
};
