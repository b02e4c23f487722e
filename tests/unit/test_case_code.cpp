// Case codes: they read back as the same house, and codes that are not one are refused.
#include <gtest/gtest.h>

#include "game/Case_code.h"
#include "platform/Rng.h"

namespace {
// The index counts from zero while the code text counts from one, so index 11 is written as M12.
Case_code Mission(int index, std::uint64_t seed) { return Case_code{.type = 0, .mission = index, .seed = seed}; }
Case_code Own(int people, int killers, float diff, bool no_limit, std::uint64_t seed) {
    return Case_code{.type = 1, .sus_quan = people, .crim_quan = killers, .diff = diff, .no_day_limit = no_limit, .seed = seed};
}
// Adding 0.05f again and again rounds at each step, so the result can differ in its last bits from
// 1 + n x 0.05. The tests need the value the panel really produces.
float Taps(std::initializer_list<int> steps) {  // the own-game panel's single-precision steps
    float d = 1.0f;
    for (int s : steps) d += s > 0 ? 0.05f : -0.05f;
    return d;
}

TEST(Case_code, MissionCodesLookAsExpected) {
    EXPECT_EQ(Mission(11, 0).Text().substr(0, 8), "M12-0000");
    // A seed digit carries five bits, so 31 is the highest digit, Z. The cut leaves out the check
    // character at the end.
    EXPECT_EQ(Mission(0, 31).Text().substr(0, 7), "M1-000Z");
    EXPECT_EQ(Mission(29, (1u << 20) - 1).Text().size(), 9u) << "a drawn seed gives M30-ZZZZ and the check";
    // 70000 = 2 x 32768 + 4 x 1024 + 11 x 32 + 16, giving the digits 2, 4, B and G; the H after
    // them is the check.
    EXPECT_EQ(Mission(11, 70000).Text(), "M12-24BGH");  // the browser tests use this one
}

TEST(Case_code, EveryKindRoundTrips) {
    // The cases include the ends of each range: 14 steps down is about 0.30 and 21 up about 2.05.
    // Seeds of 2^40 and the 64-bit maximum need more than the usual four digits and must not be
    // cut.
    const Case_code cases[] = {
        Mission(0, 0), Mission(11, 123456), Mission(29, (1u << 20) - 1), Mission(5, 1ull << 40), Mission(9, UINT64_MAX),
        Own(10, 1, 1.0f, false, 77), Own(6, 1, Taps({-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}), true, 5),
        Own(20, 4, Taps({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), false, 999),
        // Up and down again does not land on the straight value; the code keeps the exact one.
        Own(14, 2, Taps({1, 1, 1, -1, 1, -1, -1, 1, 1}), false, 4242),
    };
    for (const Case_code& c : cases) {
        const std::string text = c.Text();
        const auto back = Case_code::Read(text);
        ASSERT_TRUE(back.has_value()) << text;
        // Equality covers the difficulty as an exact float, so a value rounded to a percentage in
        // the text would fail here.
        EXPECT_EQ(*back, c) << text;
        EXPECT_EQ(back->Text(), text);
    }
    Seeded_rng rng(3);
    for (int i = 0; i < 2000; ++i) {
        // The upper bound of range is left out: missions run from 0 to 29, people from 6 to 20 and
        // killers from 1 to 4.
        const Case_code c = rng.range(0, 2) ? Mission(rng.range(0, 30), std::uint64_t(rng.range(0, 1 << 20)))
                                            : Own(rng.range(6, 21), rng.range(1, 5), Taps({}) + 0.05f * float(rng.range(-14, 22)),
                                                  rng.range(0, 2) == 1, std::uint64_t(rng.range(0, 1 << 20)));
        if (c.type == 1 && c.crim_quan >= c.sus_quan) continue;
        const auto back = Case_code::Read(c.Text());
        ASSERT_TRUE(back.has_value()) << c.Text();
        EXPECT_EQ(*back, c) << c.Text();
    }
}

TEST(Case_code, ReadsWhatAPersonTypes) {
    const std::string text = Mission(11, 70000).Text();
    std::string lower;
    for (char c : text) lower += char(std::tolower(c));
    EXPECT_EQ(Case_code::Read(lower), Mission(11, 70000));
    EXPECT_EQ(Case_code::Read(" " + text.substr(0, 4) + " " + text.substr(4) + " "), Mission(11, 70000));
    std::string with_o = Mission(3, 0).Text();  // M4-0000 and its check
    with_o[3] = 'O';
    EXPECT_EQ(Case_code::Read(with_o), Mission(3, 0)) << "O reads as zero";
    // I and L, either case, read as one: the seed 32801 is 1011 in base 32.
    const std::string ones = Mission(4, 32801).Text();
    ASSERT_EQ(ones.substr(0, 7), "M5-1011");
    for (const char* one : {"l", "L", "i", "I"}) {
        std::string typed = ones;
        typed[3] = one[0];
        typed[5] = one[0];
        typed[6] = one[0];
        EXPECT_EQ(Case_code::Read(typed), Mission(4, 32801)) << typed;
    }
}

TEST(Case_code, OneHouseHasOneCode) {
    // The mission written with a leading zero is not another spelling of M1: even with its
    // check symbol made right for the text, it is refused.
    const std::string m1 = Mission(0, 4242).Text();
    std::string padded = "M01" + m1.substr(2, m1.size() - 3);
    const std::string body = padded;
    for (char check : std::string("0123456789ABCDEFGHJKMNPQRSTVWXYZ")) {
        padded = body + check;
        EXPECT_FALSE(Case_code::Read(padded).has_value()) << padded;
    }
    EXPECT_EQ(Case_code::Read(m1), Mission(0, 4242));
}

TEST(Case_code, BadCodesAreRefused) {
    const std::string good = Mission(11, 123456).Text();
    std::string typo = good;
    // The replacement is A unless A is already there, so the typo is sure to change the code.
    typo[5] = typo[5] == 'A' ? 'B' : 'A';
    std::string swapped = good;
    std::swap(swapped[4], swapped[5]);
    // The list covers missing parts, mission numbers outside 1 to 30, a leading zero, an unknown
    // first letter, a U among the digits, overlong seeds and stray characters.
    const std::string bad[] = {
        "", "-", "M12", "M12-", "M12-7K3Q", typo, good.substr(0, good.size() - 1),
        "M0-" + Mission(0, 0).Text().substr(3), "M31-00000", "M012-00000", "X12-00000", "M12-0000U",
        "M12-00000000000000000", "C0000-00000", "<script>-00000", "M12-7K3Q9&x=1", "M1-ZZZZZZZZZZZZZZ",
    };
    for (const std::string& b : bad) EXPECT_FALSE(Case_code::Read(b).has_value()) << b;
    // Swapping two equal digits would leave a valid code. Seed 123456 starts with the digits 3 and
    // 24, so the check does run.
    if (swapped != good) {
        EXPECT_FALSE(Case_code::Read(swapped).has_value()) << swapped;
    }
}
}  // namespace
