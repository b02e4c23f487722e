// Decimal text to binary held against the C library's strtod and strtof, which round exactly:
// the same value bit for bit, and the same texts taken as whole numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/Decimal.h"

namespace {
// What the C library makes of the whole text: none when it stops before the end.
template <class F>
std::optional<F> Library(const std::string& text) {
    // Set by the parser to the first character it did not use, which is how a partial read is told
    // from a whole one.
    char* end = nullptr;
    // A float goes through strtof itself, because strtod followed by narrowing would round twice:
    // 1.00000005960464477539063 would first become exactly 1 + 2^-24, then tie to 1, where strtof
    // gives the next float above 1.
    const F v = sizeof(F) == sizeof(float) ? F(std::strtof(text.c_str(), &end)) : F(std::strtod(text.c_str(), &end));
    // Nothing converted, as for "" or "-", or something left over, as in "1.5 " or "1e", counts as
    // a refusal. Leading blanks are skipped by the library, so " 1.5" is read.
    if (end == text.c_str() || *end != '\0') return std::nullopt;
    return v;
}

// Returns an empty string on agreement, otherwise the reason, so a failed comparison prints what
// went wrong.
template <class F>
std::string Disagreement(const std::string& text) {
    const std::optional<F> mine = sizeof(F) == sizeof(float) ? std::optional<F>(decimal::To_float(text)) : std::optional<F>(decimal::To_double(text));
    const std::optional<F> lib = Library<F>(text);
    // Must come before the values are dereferenced: past this point both are present or both are
    // absent.
    if (mine.has_value() != lib.has_value()) return mine ? "read, the library refuses it" : "refused, the library reads it";
    if (!mine) return "";
    // Two NaNs agree whatever their sign or payload bits.
    if (std::isnan(*mine) && std::isnan(*lib)) return "";
    // Bytes are compared because == would take -0 and 0 as equal.
    if (std::memcmp(&*mine, &*lib, sizeof(F)) != 0) {
        char buf[128];
        std::snprintf(buf, sizeof buf, "%a against the library's %a", double(*mine), double(*lib));
        return buf;
    }
    return "";
}

// Each text is tried in both widths, since range and rounding differ: 1e308 is finite as a double
// but infinite as a float.
void Check(const std::string& text) {
    EXPECT_EQ(Disagreement<double>(text), "") << "double of " << text.substr(0, 200);
    EXPECT_EQ(Disagreement<float>(text), "") << "float of " << text.substr(0, 200);
}

TEST(Decimal, ReadsAsTheCLibraryReads) {
    // Some of these sit on a rounding edge: 9007199254740993 is 2^53 + 1, a tie that goes down to
    // the even ...992, while the same number with a far-off trailing 1 must go up to ...994. The
    // long ones at the end cancel a huge run of digits against the exponent: 850 zeros and then
    // 1e860 make 1e9.
    const std::vector<std::string> texts = {
        "0", "-0", "+0", "1", "-1", "1.25", "0.45", "1.51", "3.5", "100", "1e3", "1E-3", "1e+3", " 1.5", "\t\n-2",
        "1.5 ", "1.5x", "", " ", "-", "+", ".", ".5", "5.", "-.5e1", "1e", "1e+", "1e-x", "e5", "1..2", "1.2.3",
        "00001.2500000", "0.000000000000000000000000000000000000000000001", "inf", "-INF", "Infinity", "-infinity",
        "infin", "nan", "NaN", "nan(123)", "nan(abc_1)", "nan(", "nan(1", "0x1p3", "0X1.8P-1", "0x.8p1", "0x", "0x.",
        "0xg", "0x1p", "0x1p+", "-0x1.fffffffffffffp1023", "0x1.fffffffffffff8p1023", "0x1p-1074", "0x1p-1075",
        "0x1.0000000000001p-1075", "0x1p-149", "0x1p-150", "0x1.000002p-150", "0x1.fffffep127", "0x1.ffffffp127",
        "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308", "1e308", "1e309", "-1e400",
        "4.9406564584124654e-324", "2.4703282292062327e-324", "2.4703282292062328e-324", "2.47032822920623272e-324",
        "1e-324", "1e-400", "2.2250738585072011e-308", "2.2250738585072014e-308", "3.4028234663852886e38",
        "3.4028235677973366e38", "3.4028235677973367e38", "1.4e-45", "7.006492321624085e-46", "7.006492321624086e-46",
        "1.17549435e-38", "9007199254740993", "9007199254740992.5", "9007199254740993.0000000000000000001",
        "123456789012345678901234567890", "0.1", "0.2", "0.3", "1e22", "1e23", "8.589973e9", "16777217",
        "1.00000005960464477539062", "1.00000005960464477539063", "1e99999999999", "1e-99999999999",
        std::string(900, '9'), "0." + std::string(850, '0') + "1e860", "1" + std::string(820, '0') + "1e-820",
    };
    for (const std::string& t : texts) Check(t);
}

TEST(Decimal, AgreesWithTheCLibraryOnRandomNumbers) {
    std::mt19937_64 draw(20270103);
    auto pick = [&](int lo, int hi) { return int(std::uniform_int_distribution<int>(lo, hi)(draw)); };
    for (int n = 0; n < 300000; ++n) {
        std::string t = pick(0, 3) == 0 ? "-" : "";
        // Up to 19 digits always fit an unsigned 64-bit integer; every tenth text may have up to
        // 40 and so exceed it.
        const int digits = pick(1, n % 10 == 0 ? 40 : 19);
        // Both -1 and digits leave the point out, as k reaches neither; 0 puts it first, as in
        // ".5".
        const int point = pick(-1, digits);
        for (int k = 0; k < digits; ++k) {
            if (k == point) t += '.';
            t += char('0' + pick(0, 9));
        }
        // Two texts in three get an exponent, in a range that passes both ends of a double, so
        // zeros and infinities come up too.
        if (pick(0, 2) > 0) t += "e" + std::to_string(pick(-340, 320));
        ASSERT_EQ(Disagreement<double>(t), "") << t;
        ASSERT_EQ(Disagreement<float>(t), "") << t;
    }
}

TEST(Decimal, HalfwayPointsGoToTheEvenNeighbour) {
    // The exact decimal of the point halfway between two neighbours (long double holds it), and
    // just either side of it: the hardest texts to round.
    std::mt19937_64 draw(5);
    for (int n = 0; n < 20000; ++n) {
        double d;
        do {
            const std::uint64_t bits = draw();
            // Zero is rejected by the last test, its logarithm being minus infinity.
            std::memcpy(&d, &bits, sizeof d);
        } while (!std::isfinite(d) || d < 0 || std::fabs(std::log10(d)) > 300);
        // The midpoint needs 54 significant bits, one more than a double has.
        const long double mid = (static_cast<long double>(d) + static_cast<long double>(std::nextafter(d, INFINITY))) / 2;
        char buf[1200];
        // Within 1e-300 to 1e300, 800 decimals write the midpoint out in full, so this is a true
        // tie.
        std::snprintf(buf, sizeof buf, "%.800Le", mid);
        ASSERT_EQ(Disagreement<double>(buf), "") << buf;
        // Cut to 26 significant digits, the text generally falls slightly above or below the tie.
        std::snprintf(buf, sizeof buf, "%.25Le", mid);
        ASSERT_EQ(Disagreement<double>(buf), "") << buf;
        float f = float(d);
        // Doubles reach far beyond the float range, so many become infinity or zero here and have
        // no float midpoint to test.
        if (!std::isfinite(f) || f == 0) continue;
        // A float midpoint needs 25 bits, so a double holds it exactly.
        const double fmid = (double(f) + double(std::nextafter(f, INFINITY))) / 2;
        std::snprintf(buf, sizeof buf, "%.200e", fmid);
        ASSERT_EQ(Disagreement<float>(buf), "") << buf;
        std::snprintf(buf, sizeof buf, "%.12e", fmid);
        ASSERT_EQ(Disagreement<float>(buf), "") << buf;
    }
}

TEST(Decimal, TheGamesOwnNumbersComeBackExactly) {
    // Every float the game stores goes out as its shortest decimal and must read back the same.
    std::mt19937 draw(9);
    for (int n = 0; n < 200000; ++n) {
        const float f = std::uniform_real_distribution<float>(0.0f, 101.0f)(draw);
        char buf[32];
        // Nine significant digits identify any float, and the seventeen used below any double.
        std::snprintf(buf, sizeof buf, "%.9g", double(f));
        ASSERT_EQ(decimal::To_float(buf), f) << buf;
        std::snprintf(buf, sizeof buf, "%.17g", double(f));
        ASSERT_EQ(decimal::To_double(buf), double(f)) << buf;
    }
}
}  // namespace

namespace {
// The format must take its precision through an asterisk, followed by a double.
std::string Printf(const char* format, int precision, double v) {
    char buf[1600];
    std::snprintf(buf, sizeof buf, format, precision, v);
    return buf;
}

TEST(Decimal, WritesAsPrintfWrites) {
    // 0.5, 2.5 and 0.125 are exact ties at some precision, whereas 1.005 is stored slightly below
    // its decimal and so gives 1.00 at two places.
    std::vector<double> values = {0.0, -0.0, 0.5, 1.5, 2.5, -0.5, -2.5, 0.125, 0.375, 1.005, 0.045, 9.995, 99.5, 999.5,
                                  1e-5, 1e-4, 123456.0, 1e15, 1e16, 1e17, 1e21, 1e22, 1.7976931348623157e308, 5e-324,
                                  2.2250738585072014e-308, 0.1, 0.2, 0.3, 1.25, 1.51, 0.45, 3.5, 1.1, 100.0, 1234.5678,
                                  INFINITY, -INFINITY, NAN, -NAN};
    std::mt19937_64 draw(3);
    for (int n = 0; n < 20000; ++n) {
        // Raw bits reach every magnitude, subnormals, infinities and NaNs; the draws after them
        // stay in ordinary ranges, the last near whole thousandths.
        std::uint64_t bits = draw();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        values.push_back(d);
        values.push_back(std::uniform_real_distribution<double>(-2000, 2000)(draw));
        values.push_back(double(std::uniform_real_distribution<float>(0, 101)(draw)));
        values.push_back(std::round(std::uniform_real_distribution<double>(-1e6, 1e6)(draw)) / 1000.0);
    }
    for (double v : values) {
        for (int p : {0, 1, 2, 3, 6}) {
            // Finite values beyond 1e30 are compared at up to two decimals only; infinities and
            // NaNs go through every precision.
            if (std::isfinite(v) && std::fabs(v) > 1e30 && p > 2) continue;
            ASSERT_EQ(decimal::Fixed(v, p), Printf("%.*f", p, v)) << "%." << p << "f";
        }
        // The style changes with size and precision: 123456 is written whole at 6 digits but as
        // 1.2e+05 at 2. At 20 digits the stored value shows through: 0.1 gives
        // 0.10000000000000000555.
        for (int p : {1, 2, 6, 7, 8, 9, 15, 16, 17, 20}) ASSERT_EQ(decimal::General(v, p), Printf("%.*g", p, v)) << "%." << p << "g";
    }
    // The width is a minimum that counts the sign: -3 in 3 gives "-03", and 123 in 2 stays "123".
    // The smallest long long is written as a subtraction because its digits alone do not fit the
    // type.
    const std::pair<long long, int> padded[] = {{7, 2}, {2027, 4}, {5, 4}, {-3, 3}, {-3, 1}, {0, 2}, {123, 2}, {0, 0},
                                                {-9223372036854775807 - 1, 2}, {59, 2}};
    for (const auto& [v, w] : padded) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%0*lld", w, v);
        EXPECT_EQ(decimal::Padded(v, w), buf) << v << " in " << w;
    }
}
}  // namespace
