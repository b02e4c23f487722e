// The words assistive technology reads where the screen shows a picture or a bare number:
// "Motive: Greed", "Fear, Greed", "Days left: 4". Composed from the text tables, and only
// where somebody reads them (Words::on).
#pragma once

#include <string>
#include <string_view>

namespace words {
bool on();  // false where nobody reads them (the simulator): callers compose nothing then
std::string_view trimmed(std::string_view s);  // without the blanks some rows keep (" Success!")
std::string labelled(std::string_view name, std::string_view value);  // "Motive: Greed"
std::string listed(std::string_view items, std::string_view more);    // "Fear, Greed"
std::string row(int house_row, std::string_view a);                   // a house row with {0} = a
std::string row(int house_row, int n);
}  // namespace words
