// Compact number texts and the chance test.
#include <gtest/gtest.h>

#include "game/Data.h"
#include "harness/Harness.h"

namespace {
// Checks how numbers become short texts with K, M, B and T, and how a percentage chance is decided
// from a random draw. Formatting reads a decimal separator held in a static of Data, and the skill
// effect reads a static difficulty, so a value set by one test stays for the next unless it is put
// back. The chance tests queue their draws in a script, which hands them out in the order pushed.
struct Num_case {
    double value;
    const char* text;
};

class Numbers : public ::testing::Test {
protected:
    // The separator outlives each test; a comma left behind would make the table test expect
    // "1.23K" and get "1,23K".
    void TearDown() override { Data::decimal_separator.assign(1, '.'); }
};

TEST_F(Numbers, NumMatchesTheTable) {
    // Three significant digits are kept from a thousand up, and trailing zeros are dropped. The
    // suffix is chosen before rounding, so 999.5 becomes "1000" and 999999 becomes "1000K". Halves
    // go to the even neighbour, 2.5 to "2" and 3.5 to "4", and -0.4 loses its sign.
    const Num_case cases[] = {
        {0, "0"},          {150, "150"},       {999.4, "999"},      {1234, "1.23K"},     {1500, "1.5K"},
        {12345, "12.3K"},  {150000, "150K"},   {2500000, "2.5M"},   {-2500, "-2.5K"},    {999.5, "1000"},
        {999999, "1000K"}, {2.5, "2"},         {3.5, "4"},          {1000, "1K"},        {1000000, "1M"},
        {1e9, "1B"},       {1.5e12, "1.5T"},   {-0.4, "0"},         {0.5, "0"},          {1.5, "2"},
        {125000, "125K"},  {1005, "1K"},       {1015, "1.01K"},  // 1.015 is just below the half in binary
    };
    for (const auto& c : cases) EXPECT_EQ(Data::Num(c.value), c.text) << c.value;
}

TEST_F(Numbers, NumfRoundsSmallNumbersToOneOrTwoDecimals) {
    // Two decimals below ten, one from ten up. 0.125 and 0.375 are exact in binary, so they are
    // true halves and go to the even digit: 0.12 and 0.38.
    const std::pair<float, const char*> cases[] = {
        {1.0f, "1"}, {12.345f, "12.3"}, {101.0f, "101"}, {100.0f, "100"}, {99.99f, "100"},
        {0.125f, "0.12"}, {0.375f, "0.38"}, {-3.14159f, "-3.14"}, {1500.0f, "1.5K"},
    };
    for (const auto& [v, text] : cases) EXPECT_EQ(Data::Numf(v), text) << v;
}

TEST_F(Numbers, NumOneRoundsForDisplay) {
    // Gives the rounded quotient as a number: 1234 / 1000 = 1.234 becomes 1.23, and 999.999
    // becomes 1000.
    EXPECT_DOUBLE_EQ(Data::Num_1(1234, 1000), 1.23);
    EXPECT_DOUBLE_EQ(Data::Num_1(12345, 1000), 12.3);
    EXPECT_DOUBLE_EQ(Data::Num_1(999999, 1000), 1000);
    EXPECT_DOUBLE_EQ(Data::Num_1(-2500, 1000), -2.5);
}

TEST_F(Numbers, UseThePlatformDecimalSeparator) {
    Data::decimal_separator = ",";
    EXPECT_EQ(Data::Num(1234), "1,23K");
    EXPECT_EQ(Data::Numf(12.345f), "12,3");
    EXPECT_EQ(Data::Num(150), "150");
    // Arabic locales use U+066B, two bytes in UTF-8: it goes in whole.
    Data::decimal_separator = "\u066B";
    EXPECT_EQ(Data::Num(12345), "12\u066B3K");
    EXPECT_EQ(Data::Numf(0.125f), "0\u066B12");
}

TEST(Numbers_scene, TheSeparatorComesFromThePlatform) {
    Harness h;
    // Set before the load, which brings the platform's separator into Data.
    h.app.separator = "\u066B";
    h.load("Main");
    EXPECT_EQ(Data::Num(1500), "1\u066B5K");
    // This test is outside the Numbers fixture, so no TearDown restores the separator for it.
    Data::decimal_separator = ".";
}

TEST(Chance, EndsOfTheRange) {
    Harness h;
    h.load("Main");
    h.script();
    // A chance of 0 holds only on an exact 0; a chance of 100 always holds.
    h.scripted.push_float(0.0f);
    h.scripted.push_float(0.001f);
    h.scripted.push_float(100.0f);
    // A draw equal to the chance still succeeds: 50 passes a chance of 50 and 50.0001 does not.
    h.scripted.push_float(50.0f);
    h.scripted.push_float(50.0001f);
    EXPECT_TRUE(Data::Random(0));
    EXPECT_FALSE(Data::Random(0));
    EXPECT_TRUE(Data::Random(100));
    EXPECT_TRUE(Data::Random(50));
    EXPECT_FALSE(Data::Random(50));
    EXPECT_EQ(h.scripted.fault(), "");
}

TEST(Chance, SkillEffectDividesBySingleDifficulty) {
    Harness h;
    h.load("Main");
    Data& d = *Data::S;
    Data::diff = 0.5f;
    // The stored factor is divided by the difficulty: 1 / 0.5 = 2, and below 1 / 1.25 = 0.8.
    EXPECT_FLOAT_EQ(d.Skill_eff(0), 2.0f);
    Data::diff = 1.25f;
    EXPECT_FLOAT_EQ(d.Skill_eff(4), 0.8f);
    d.save.skill_eff[1] = 1.3f;
    // An exact comparison, so the result has to equal the quotient of the two floats.
    EXPECT_EQ(d.Skill_eff(1), 1.3f / 1.25f);
}
}  // namespace

namespace {
// The chance test and the preference counter are class-level: they need no scene, and a scene's
// end leaves them working.
TEST(Chance, WorksWithoutAScene) {
    Harness h;
    ASSERT_EQ(Data::S, nullptr);
    h.script();
    h.scripted.push_float(20.0f);
    h.scripted.push_float(80.0f);
    EXPECT_TRUE(Data::Random(50));
    EXPECT_EQ(Data::Roll(), 80.0f);
    // Adds to the stored value, counting a missing one as 0: 0 + 2 + 3 = 5.
    Data::Prefs_plus("count", 2);
    Data::Prefs_plus("count", 3);
    EXPECT_EQ(h.prefs.get_int("count", 0), 5);
    h.load("Main");
    h.engine.unload_scene();
    ASSERT_EQ(Data::S, nullptr);
    Data::Prefs_plus("share", 0.5f);
    EXPECT_EQ(h.prefs.get_float("share", 0.0f), 0.5f);
}

TEST(Chance, EachHarnessUsesItsOwnServices) {
    Harness outer;
    outer.script();
    outer.scripted.push_float(1.0f);
    {
        // While it lives, the inner harness supplies the draws; the end of this block destroys it
        // and the outer script, still holding its 1.0, is used again.
        Harness inner;
        inner.script();
        inner.scripted.push_float(2.0f);
        EXPECT_EQ(Data::Roll(), 2.0f);
    }
    EXPECT_EQ(Data::Roll(), 1.0f) << "back to the one still alive";
}
}  // namespace
