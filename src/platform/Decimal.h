// Decimal text to binary floating point, rounded to the nearest (halves to even) on the exact
// value, as strtod and strtof round. The page's C library reads decimals through long double,
// which the browser has no hardware for: its software arithmetic was the largest part of the
// library in game.wasm. Floating from_chars is missing from the page's C++ library.
#pragma once

#include <optional>
#include <string_view>

namespace decimal {
// The number `text` holds in C's form, wholly: blanks, then a sign, digits with a point and an
// exponent ("-1.25e-3"), hexadecimal ("0x1.8p3"), "inf", "infinity" or "nan" (any case); nothing
// may follow. Too large a number is an infinity, too small a zero. None when it is no number.
std::optional<double> To_double(std::string_view text);
std::optional<float> To_float(std::string_view text);
}  // namespace decimal
