#include "platform/Decimal.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// A whole number of any size, in 32-bit words from the lowest.
struct Big {
    std::vector<std::uint32_t> w;

    bool zero() const { return w.empty(); }
    void mul_add(std::uint32_t m, std::uint32_t a) {
        std::uint64_t carry = a;
        for (std::uint32_t& x : w) {
            const std::uint64_t t = std::uint64_t(x) * m + carry;
            x = std::uint32_t(t);
            carry = t >> 32;
        }
        if (carry) w.push_back(std::uint32_t(carry));
    }
    void mul_pow5(long k) {
        for (; k >= 13; k -= 13) mul_add(1220703125u, 0);  // 5^13, the largest power in a word
        std::uint32_t p = 1;
        for (; k > 0; --k) p *= 5;
        mul_add(p, 0);
    }
    long bits() const {
        if (w.empty()) return 0;
        long n = long(w.size() - 1) * 32;
        for (std::uint32_t top = w.back(); top; top >>= 1) ++n;
        return n;
    }
    bool bit(long i) const {
        if (i < 0 || std::size_t(i / 32) >= w.size()) return false;
        return (w[std::size_t(i / 32)] >> (i % 32)) & 1u;
    }
    // Whether any bit below position i is set.
    bool any_below(long i) const {
        for (long k = 0; k < i / 32 && std::size_t(k) < w.size(); ++k)
            if (w[std::size_t(k)]) return true;
        if (i % 32 && std::size_t(i / 32) < w.size()) return (w[std::size_t(i / 32)] & ((1u << (i % 32)) - 1)) != 0;
        return false;
    }
    Big shifted(long s) const {
        Big out;
        if (zero()) return out;
        out.w.assign(std::size_t(s / 32), 0);
        const int r = int(s % 32);
        std::uint32_t carry = 0;
        for (std::uint32_t x : w) {
            out.w.push_back(r ? (x << r) | carry : x);
            carry = r ? x >> (32 - r) : 0;
        }
        if (carry) out.w.push_back(carry);
        return out;
    }
    // Its digits in base ten.
    std::string text() const {
        std::vector<std::uint32_t> chunks;  // nine digits each, from the lowest
        Big rest = *this;
        while (!rest.zero()) {
            std::uint64_t r = 0;
            for (std::size_t k = rest.w.size(); k-- > 0;) {
                const std::uint64_t t = (r << 32) | rest.w[k];
                rest.w[k] = std::uint32_t(t / 1000000000u);
                r = t % 1000000000u;
            }
            while (!rest.w.empty() && rest.w.back() == 0) rest.w.pop_back();
            chunks.push_back(std::uint32_t(r));
        }
        std::string out;
        for (std::size_t k = chunks.size(); k-- > 0;) {
            std::string part = std::to_string(chunks[k]);
            if (k + 1 < chunks.size()) part.insert(0, 9 - part.size(), '0');
            out += part;
        }
        return out;
    }
    static int compare(const Big& a, const Big& b) {
        if (a.w.size() != b.w.size()) return a.w.size() < b.w.size() ? -1 : 1;
        for (std::size_t k = a.w.size(); k-- > 0;)
            if (a.w[k] != b.w[k]) return a.w[k] < b.w[k] ? -1 : 1;
        return 0;
    }
    // this -= b, where b <= this.
    void subtract(const Big& b) {
        std::int64_t borrow = 0;
        for (std::size_t k = 0; k < w.size(); ++k) {
            std::int64_t t = std::int64_t(w[k]) - borrow - (k < b.w.size() ? std::int64_t(b.w[k]) : 0);
            borrow = t < 0;
            w[k] = std::uint32_t(t + (borrow << 32));
        }
        while (!w.empty() && w.back() == 0) w.pop_back();
    }
};

// The exact value n * 2^e2, a little more when `above`, to the nearest F: halves to even,
// past the largest an infinity, below the smallest a zero.
template <class F>
F round_binary(const Big& n, long e2, bool above) {
    constexpr long P = std::numeric_limits<F>::digits;
    constexpr long e_min = std::numeric_limits<F>::min_exponent - 1;  // of the leading bit
    if (n.zero()) return F(0);
    const long length = n.bits();
    const long top = length - 1 + e2;
    const long keep = top >= e_min ? P : P - (e_min - top);  // fewer bits below the normal range
    const long drop = length - keep;
    std::uint64_t m = 0;
    for (long i = length - 1; i >= drop && i >= 0; --i) m = (m << 1) | std::uint64_t(n.bit(i));
    if (drop < 0) {
        m <<= -drop;
    } else if (n.bit(drop - 1) && (above || n.any_below(drop - 1) || (m & 1))) {
        ++m;
    }
    return std::ldexp(F(m), int(e2 + drop));
}

template <class F>
struct Limits;
template <>
struct Limits<double> {
    static constexpr int fast_digits = 53, fast_exponent = 22;  // exact doubles: 2^53, 10^22
    static constexpr long top = 310, bottom = -330;              // decimal exponents sure to overflow, underflow
};
template <>
struct Limits<float> {
    static constexpr int fast_digits = 24, fast_exponent = 10;
    static constexpr long top = 40, bottom = -50;
};

constexpr std::size_t most_digits = 800;  // more than any halfway point needs; the rest only as `above`

bool blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (lower(c) >= 'a' && lower(c) <= 'f') return lower(c) - 'a' + 10;
    return -1;
}

template <class F>
std::optional<F> parse(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && blank(s[i])) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const auto signed_value = [&](F v) -> std::optional<F> { return negative ? -v : v; };
    const auto word = [&](std::string_view w) {
        if (s.size() - i < w.size()) return false;
        for (std::size_t k = 0; k < w.size(); ++k)
            if (lower(s[i + k]) != w[k]) return false;
        return true;
    };
    if (word("inf")) {
        i += word("infinity") ? 8 : 3;
        if (i != s.size()) return std::nullopt;
        return signed_value(std::numeric_limits<F>::infinity());
    }
    if (word("nan")) {
        i += 3;
        if (i < s.size() && s[i] == '(') {
            std::size_t j = i + 1;
            while (j < s.size() && (hex_digit(s[j]) >= 0 || (lower(s[j]) >= 'a' && lower(s[j]) <= 'z') || s[j] == '_')) ++j;
            if (j < s.size() && s[j] == ')') i = j + 1;
        }
        if (i != s.size()) return std::nullopt;
        return std::numeric_limits<F>::quiet_NaN();
    }

    const bool hex = s.size() - i > 2 && s[i] == '0' && lower(s[i + 1]) == 'x' &&
                     (hex_digit(s[i + 2]) >= 0 || (s[i + 2] == '.' && s.size() - i > 3 && hex_digit(s[i + 3]) >= 0));
    if (hex) i += 2;
    const std::uint32_t base = hex ? 16 : 10;
    const auto digit_at = [&](std::size_t k) { return hex ? hex_digit(s[k]) : (s[k] >= '0' && s[k] <= '9' ? s[k] - '0' : -1); };

    // The digits as one whole number; `scale` counts the places the point moves it (a digit
    // left out of the integer part adds one, each one kept after the point takes one away).
    Big n;
    std::size_t kept = 0;
    long scale = 0;
    bool any = false, above = false, point = false;
    for (; i < s.size(); ++i) {
        if (s[i] == '.' && !point) {
            point = true;
            continue;
        }
        const int d = digit_at(i);
        if (d < 0) break;
        any = true;
        if (kept == 0 && d == 0) {
            if (point) --scale;
            continue;
        }
        if (kept < most_digits) {
            n.mul_add(base, std::uint32_t(d));
            ++kept;
            if (point) --scale;
        } else {
            above |= d != 0;
            if (!point) ++scale;
        }
    }
    if (!any) return std::nullopt;
    // The exponent, when digits follow its letter: of ten, or of two after hexadecimal digits.
    long exponent = 0;
    if (i < s.size() && lower(s[i]) == (hex ? 'p' : 'e')) {
        std::size_t j = i + 1;
        bool minus = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) minus = s[j++] == '-';
        if (j < s.size() && s[j] >= '0' && s[j] <= '9') {
            long e = 0;
            for (; j < s.size() && s[j] >= '0' && s[j] <= '9'; ++j)
                if (e < 1000000) e = e * 10 + (s[j] - '0');
            exponent = minus ? -e : e;
            i = j;
        }
    }
    if (i != s.size()) return std::nullopt;
    if (n.zero()) return signed_value(F(0));
    if (hex) return signed_value(round_binary<F>(n, scale * 4 + exponent, above));
    scale += exponent;

    const long magnitude = long(kept) + scale;  // 10^(magnitude-1) <= value < 10^magnitude
    if (magnitude > Limits<F>::top) return signed_value(std::numeric_limits<F>::infinity());
    if (magnitude < Limits<F>::bottom) return signed_value(F(0));
    // Few digits and a small exponent: one rounding of exact operands, exact already.
    if (!above && n.bits() <= Limits<F>::fast_digits && scale >= -Limits<F>::fast_exponent && scale <= Limits<F>::fast_exponent) {
        F v = 0, p = 1;
        for (std::size_t k = n.w.size(); k-- > 0;) v = v * F(4294967296.0) + F(n.w[k]);
        for (long k = scale < 0 ? -scale : scale; k > 0; --k) p *= 10;
        return signed_value(scale < 0 ? v / p : v * p);
    }
    if (scale >= 0) {  // n * 10^scale = n * 5^scale * 2^scale
        n.mul_pow5(scale);
        return signed_value(round_binary<F>(n, scale, above));
    }
    // n / 10^k = (n / 5^k) * 2^-k, the quotient taken to a few bits more than F holds.
    const long k = -scale;
    Big five;
    five.mul_add(1, 1);
    five.mul_pow5(k);
    const long shift = five.bits() - n.bits() + std::numeric_limits<F>::digits + 3;
    Big num = shift >= 0 ? n.shifted(shift) : n;
    const Big den = shift >= 0 ? five : five.shifted(-shift);
    Big q;
    std::uint64_t quotient = 0;
    for (long b = std::numeric_limits<F>::digits + 4; b >= 0; --b) {
        const Big part = den.shifted(b);
        if (Big::compare(num, part) >= 0) {
            num.subtract(part);
            quotient |= std::uint64_t(1) << b;
        }
    }
    q.w = {std::uint32_t(quotient), std::uint32_t(quotient >> 32)};
    while (!q.w.empty() && q.w.back() == 0) q.w.pop_back();
    return signed_value(round_binary<F>(q, -k - shift, above || !num.zero()));
}

// The exact decimal digits of a finite v other than zero: v = 0.DIGITS * 10^point.
struct Digits {
    std::string digits;
    long point = 0;
};
Digits exact_digits(double v) {
    int e = 0;
    const double fraction = std::frexp(std::fabs(v), &e);  // in [0.5, 1)
    const auto m = std::uint64_t(std::ldexp(fraction, 53));
    e -= 53;  // v = m * 2^e exactly
    Big n;
    n.w = {std::uint32_t(m), std::uint32_t(m >> 32)};
    while (!n.w.empty() && n.w.back() == 0) n.w.pop_back();
    long places = 0;  // of the point from the right
    if (e >= 0) {
        n = n.shifted(e);
    } else {
        n.mul_pow5(-e);  // m * 2^e = m * 5^-e / 10^-e
        places = -e;
    }
    Digits out;
    out.digits = n.text();
    out.point = long(out.digits.size()) - places;
    return out;
}

// Keeps the first `keep` digits, the rest rounded off to the nearest, halves to the even digit;
// a carry past the first digit moves the point. Fewer than none kept: nothing is left.
void round_to(Digits& d, long keep) {
    if (keep >= long(d.digits.size())) {
        d.digits.append(std::size_t(keep) - d.digits.size(), '0');
        return;
    }
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const char next = d.digits[std::size_t(keep)];
    bool up = next > '5';
    if (next == '5') {
        up = d.digits.find_first_not_of('0', std::size_t(keep) + 1) != std::string::npos ||
             (keep > 0 && (d.digits[std::size_t(keep) - 1] - '0') % 2 == 1);
    }
    d.digits.resize(std::size_t(keep));
    if (!up) return;
    long i = keep - 1;
    for (; i >= 0 && d.digits[std::size_t(i)] == '9'; --i) d.digits[std::size_t(i)] = '0';
    if (i >= 0) {
        ++d.digits[std::size_t(i)];
    } else {
        d.digits.insert(0, 1, '1');
        ++d.point;
    }
}

// "inf", "nan", with their sign, as printf writes them; none for a finite number.
std::optional<std::string> not_finite(double v) {
    if (std::isfinite(v)) return std::nullopt;
    return std::string(std::signbit(v) ? "-" : "") + (std::isnan(v) ? "nan" : "inf");
}

void strip_zeros(std::string& s) {
    if (s.find('.') == std::string::npos) return;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
}

}  // namespace

namespace decimal {
std::string Fixed(double v, int decimals) {
    if (auto s = not_finite(v)) return *s;
    const long n = decimals > 0 ? decimals : 0;
    Digits d;
    if (v != 0) {
        d = exact_digits(v);
        round_to(d, d.point + n);
    }
    if (d.digits.empty()) d.point = -n;  // zero, or rounded off to it
    std::string out = std::signbit(v) ? "-" : "";
    if (d.point > 0) out.append(d.digits, 0, std::size_t(d.point));
    else out += '0';
    if (n > 0) {
        out += '.';
        if (d.point < 0) out.append(std::size_t(-d.point), '0');
        out.append(d.digits, std::size_t(d.point > 0 ? d.point : 0), std::string::npos);
    }
    return out;
}

std::string General(double v, int precision) {
    if (auto s = not_finite(v)) return *s;
    const std::string sign = std::signbit(v) ? "-" : "";
    if (v == 0) return sign + "0";
    const long p = precision > 0 ? precision : 1;
    Digits d = exact_digits(v);
    round_to(d, p);
    d.digits.resize(std::size_t(p));  // a carry added a digit, a zero
    const long x = d.point - 1;  // the exponent of the first digit
    std::string out;
    if (x < -4 || x >= p) {
        out = d.digits.substr(0, 1) + "." + d.digits.substr(1);
        strip_zeros(out);
        const long e = x < 0 ? -x : x;
        out += x < 0 ? "e-" : "e+";
        if (e < 10) out += '0';
        out += std::to_string(e);
    } else if (x >= 0) {
        out = d.digits.substr(0, std::size_t(x + 1)) + "." + d.digits.substr(std::size_t(x + 1));
        strip_zeros(out);
    } else {
        out = "0." + std::string(std::size_t(-x - 1), '0') + d.digits;
        strip_zeros(out);
    }
    return sign + out;
}

std::string Padded(long long v, int width) {
    std::string digits = std::to_string(v < 0 ? -(v + 1) + 1ULL : std::uint64_t(v));
    const std::size_t room = std::size_t(width > 0 ? width : 0) - (v < 0 ? 1 : 0);
    if (width > 0 && digits.size() < room) digits.insert(0, room - digits.size(), '0');
    return (v < 0 ? "-" : "") + digits;
}

std::optional<double> To_double(std::string_view text) { return parse<double>(text); }
std::optional<float> To_float(std::string_view text) { return parse<float>(text); }
}  // namespace decimal
