#include "game/Number_text.h"

#include <cmath>
#include <cstdio>

#include "platform/Decimal.h"

namespace {
// Rounds to d decimals on the exact binary value, halves to the even neighbour, and renders
// the result without trailing zeros, as printf's %.*f rounds.
std::string round_text(double v, int d) {
    std::string s = decimal::Fixed(v, d);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";  // a negative that rounds to nothing is just nothing
    return s;
}

double round_value(double v, int d) { return decimal::To_double(round_text(v, d)).value_or(0.0); }

// The point becomes the platform's separator, which may be several bytes long.
std::string with_separator(const std::string& s) {
    const auto point = s.find('.');
    if (point == std::string::npos) return s;
    return s.substr(0, point) + Number_text::decimal_separator + s.substr(point + 1);
}

// Shortest general form of an already rounded value.
std::string render(double v) {
    std::string s;
    for (int p = 15; p <= 17; ++p) {
        s = decimal::General(v, p);
        if (decimal::To_double(s) == v) break;
    }
    if (s == "-0") s = "0";
    return with_separator(s);
}
}  // namespace

double Number_text::Num_1(double b, long long kk) {
    const double r = b / double(kk);
    const double m = std::fabs(r);
    const int d = m >= 100 ? 0 : (m >= 10 ? 1 : 2);
    return round_value(r, d);
}

std::string Number_text::Num(double a) {
    const double b = std::fabs(a);
    // The suffix is chosen before rounding: 999 999 becomes "1000K".
    if (b >= 1e12) return render(Num_1(a, 1000000000000LL)) + "T";
    if (b >= 1e9) return render(Num_1(a, 1000000000LL)) + "B";
    if (b >= 1e6) return render(Num_1(a, 1000000LL)) + "M";
    if (b >= 1e3) return render(Num_1(a, 1000LL)) + "K";
    if (a == std::trunc(a)) return std::to_string(static_cast<long long>(a));  // the common case, without printf
    return with_separator(round_text(a, 0));
}

std::string Number_text::Numf(float c) {
    if (std::fabs(c) >= 100.0f) return Num(c);
    const double x = c;
    return with_separator(round_text(x, std::fabs(x) >= 10 ? 1 : 2));
}
