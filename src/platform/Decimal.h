// Numbers to decimal text and back, exactly as the C library's printf and strtod have them:
// rounded to the nearest on the exact value, halves to even. The page's C library does both
// through long double, which the browser has no hardware for, and its formatter and reader were
// the largest part of that library in game.wasm; floating to_chars and from_chars are missing
// from the page's C++ library.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace decimal {
// The number `text` holds in C's form, wholly: blanks, then a sign, digits with a point and an
// exponent ("-1.25e-3"), hexadecimal ("0x1.8p3"), "inf", "infinity" or "nan" (any case); nothing
// may follow. Too large a number is an infinity, too small a zero. None when it is no number.
std::optional<double> To_double(std::string_view text);
std::optional<float> To_float(std::string_view text);

// printf's "%.*f": `decimals` places ("-0.50", "3", "inf").
std::string Fixed(double v, int decimals);
// printf's "%.*g": `precision` significant digits, no trailing zeros, an exponent where the
// number is very large or small ("1.25", "1e-05", "1.2345e+20").
std::string General(double v, int precision);
// printf's "%0*lld": at least `width` characters, zeros after the sign ("07", "-03", "2027").
std::string Padded(long long v, int width);
}  // namespace decimal
