/*
 * Fills rows of the house text table with trimmed words to make short phrases; a row number
 * outside the table gives a default row instead of an out-of-range read.
 */
#include "text/Words.h"

#include "platform/Engine.h"
#include "text/Txt.h"
#include "text/Txt_lang.h"

namespace {
Txt::Row house(int row) { return row >= 0 && std::size_t(row) < Txt::house.size() ? Txt::house[std::size_t(row)] : Txt::Row(); }
}  // namespace

// Some rows keep the blanks they were written with (" Success!", "Observation "): words read
// out together go without them.
std::string_view words::trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

bool words::on() {
    const Engine* e = Engine::current();
    return e && e->words;
}

std::string words::labelled(std::string_view name, std::string_view value) {
    return Txt::Format(house(house_rows::labelled), {words::trimmed(name), words::trimmed(value)});
}

// Both sides are trimmed before the empty checks, so " " counts as empty and no separator is
// written for it: "" with "Fear" gives "Fear", and that with "Greed" goes through the row.
std::string words::listed(std::string_view items, std::string_view more) {
    items = words::trimmed(items);
    more = words::trimmed(more);
    if (items.empty()) return std::string(more);
    if (more.empty()) return std::string(items);
    return Txt::Format(house(house_rows::listed), {items, more});
}

std::string words::row(int house_row, std::string_view a) { return Txt::Format(house(house_row), {a}); }
std::string words::row(int house_row, int n) { return row(house_row, std::to_string(n)); }
