// The page's start settings: what is readable is taken, anything else keeps its default.
#include <gtest/gtest.h>

#include "platform/Start_config.h"

// Runs page texts through Start_config::Parse and compares the fields it returns, so a value of
// the wrong kind is seen to cost only itself: seed -3, language 7, an empty separator and iphone 1
// come back as 1, "en", "." and false. The second test does the same for the launch map.
TEST(StartConfig, ReadsWhatItCanAndKeepsDefaultsForTheRest) {
    struct Case {
        const char* text;
        std::uint64_t seed;
        const char* language;
        const char* separator;
        bool iphone;
    };
    // 18446744073709551615 is the largest 64-bit unsigned value and is still read, while the
    // 23-digit seed does not fit and gives 1.
    const Case cases[] = {
        {R"({"seed":42,"language":"de-AT","separator":",","iphone":true})", 42, "de-AT", ",", true},
        {R"({"seed":18446744073709551615})", 18446744073709551615ull, "en", ".", false},
        {R"({"seed":-3,"language":7,"separator":"","iphone":1})", 1, "en", ".", false},
        {R"({"seed":1.5,"separator":"\u066b"})", 1, "en", "\xd9\xab", false},
        {R"({"seed":99999999999999999999999})", 1, "en", ".", false},
        {R"({"separator":"abcde"})", 1, "en", ".", false},
        {R"([1,2,3])", 1, "en", ".", false},
        {"not json", 1, "en", ".", false},
        {"", 1, "en", ".", false},
    };
    for (const Case& c : cases) {
        const Start_config got = Start_config::Parse(c.text);
        EXPECT_EQ(got.seed, c.seed) << c.text;
        EXPECT_EQ(got.language, c.language) << c.text;
        EXPECT_EQ(got.separator, c.separator) << c.text;
        EXPECT_EQ(got.iphone, c.iphone) << c.text;
    }
}

TEST(StartConfig, LaunchParametersAreShortTextsOnly) {
    // 201 characters are already too many, while the 18 of the page value pass.
    const std::string long_text(201, 'x');
    const Start_config got = Start_config::Parse(R"({"launch":{"case":"M12-7K3Q9","seed":42,"page":"https://a.example/",)"
                                                 R"("huge":")" + long_text + R"(","x":{"y":1}}})");
    EXPECT_EQ(got.launch.at("case"), "M12-7K3Q9");
    EXPECT_EQ(got.launch.at("page"), "https://a.example/");
    EXPECT_EQ(got.launch.count("seed"), 0u) << "not a text";
    EXPECT_EQ(got.launch.count("huge"), 0u);
    EXPECT_EQ(got.launch.count("x"), 0u);
    // A launch value that is a text instead of an object gives an empty map.
    EXPECT_TRUE(Start_config::Parse(R"({"launch":"case=M1"})").launch.empty());
}
