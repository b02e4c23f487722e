// The own-game panel: the settings it starts from, the bounds of the steppers, the difficulty
// reached by repeated single-precision steps, its badges, the day-limit switch and the start.
#include "test_menu_support.h"

#include "menu/Shop_iap_main.h"

namespace {
// Drives the panel through its buttons and reads the result both from the labels and from the
// static settings in Data, which outlive the panel and the scene. The record has the mode open,
// since otherwise the button would lead to the shop, and 100 medals to spend in the exchange test.
class Own_game : public Menu_test {
protected:
    void SetUp() override {
        Save s = Menu_record();
        s.pl_level_open = true;
        s.medal = 100;
        Load(s);
    }
    void Open() {
        ASSERT_TRUE(h.press("pl_game_btn"));
        // Clears the two opening sounds, so that a test hears only its own presses.
        h.sounds.clear();
    }
    // Presses one side of a stepper n times; the sounds they played.
    std::vector<std::string> Press(const char* row, const char* side, int n) {
        h.sounds.clear();
        // Presses go on after a bound is reached, because a refused step is expected to answer
        // with the error sound.
        for (int i = 0; i < n; ++i) h.press(h.get(row, side));
        return h.sounds;
    }
    std::string Sus() const { return h.get("pl_game_sus", "value").text(); }
    std::string Crim() const { return h.get("pl_game_crim", "value").text(); }
    std::string Diff() const { return h.get("pl_game_diff", "value").text(); }
    std::string Badge() const { return h.get("diff_im").picture(); }
};

std::vector<std::string> times(int n, const char* sound) { return std::vector<std::string>(std::size_t(n), sound); }

TEST_F(Own_game, EveryOpeningStartsFromTheDefaults) {
    // Values unlike the defaults are left in the statics first, so the checks prove that opening
    // the panel resets them.
    Data::sus_quan = 17;
    Data::crim_quan = 3;
    Data::diff = 1.7f;
    Data::no_day_limit = true;
    ASSERT_TRUE(h.press("pl_game_btn"));
    EXPECT_EQ(h.sounds, times(2, "sound_list")) << "the button, then the panel";
    EXPECT_EQ(Sus(), "10");
    EXPECT_EQ(Crim(), "1");
    EXPECT_EQ(Diff(), "100%");
    EXPECT_EQ(Badge(), "badge/diff_1");
    EXPECT_EQ(h.get("no_limit").image_color(), Data::S->deact);
    EXPECT_EQ(h.get("no_limit_txt").color(), Data::S->deact);
    EXPECT_EQ(h.text("no_limit_txt"), "No time limit");

    Press("pl_game_sus", "plus", 3);
    Press("pl_game_diff", "plus", 3);
    h.press("no_limit");
    h.press("pl_game_close");
    EXPECT_FALSE(h.shown("pl_game_pan"));
    // The reset happens on opening, not on closing: 10 plus three steps is still 13 here.
    EXPECT_EQ(Data::sus_quan, 13) << "closing keeps what was set";
    Open();
    EXPECT_EQ(Sus(), "10");
    EXPECT_EQ(Diff(), "100%");
    EXPECT_FALSE(Data::no_day_limit);
}

TEST_F(Own_game, CountsStayWithinTheirBounds) {
    Open();
    struct Case {
        const char* row;
        const char* side;
        int presses;
        int accepted;
        const char* shown;
    };
    // The cases run in order on the same panel, each from where the last one ended: 10 up to 20,
    // down to 6, then 1 up to 4 and back to 1. Reordering them changes the number of accepted
    // presses.
    const Case cases[] = {
        {"pl_game_sus", "plus", 11, 10, "20"},  {"pl_game_sus", "minus", 15, 14, "6"},
        {"pl_game_crim", "plus", 4, 3, "4"},    {"pl_game_crim", "minus", 4, 3, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + c.side);
        std::vector<std::string> expected = times(c.accepted, "sound_dash");
        for (int i = c.accepted; i < c.presses; ++i) expected.push_back("sound_error");
        EXPECT_EQ(Press(c.row, c.side, c.presses), expected);
        EXPECT_EQ(h.get(c.row, "value").text(), c.shown);
    }
    // Six people with four killers is a valid game.
    EXPECT_EQ(Data::sus_quan, 6);
    // The limit of four killers does not shrink with the number of people.
    Press("pl_game_crim", "plus", 3);
    EXPECT_EQ(Data::crim_quan, 4);
}

TEST_F(Own_game, DifficultyTakesTwentyOneStepsUpAndFourteenDown) {
    Open();
    std::vector<std::string> up = times(21, "sound_dash");
    up.push_back("sound_error");
    EXPECT_EQ(Press("pl_game_diff", "plus", 22), up);
    EXPECT_EQ(Diff(), "205%");
    EXPECT_GT(Data::diff, 2.0f);
    EXPECT_LT(Data::diff, 2.05f) << "single-precision drift";

    // Reopening returns to 100%, so the 14 steps down are counted from there and not from 205%.
    h.press("pl_game_close");
    Open();
    std::vector<std::string> down = times(14, "sound_dash");
    down.push_back("sound_error");
    EXPECT_EQ(Press("pl_game_diff", "minus", 15), down);
    EXPECT_EQ(Diff(), "30%");
    EXPECT_LT(Data::diff, 0.3f);
}

TEST_F(Own_game, EveryDifficultyHasItsBadge) {
    Open();
    Press("pl_game_diff", "minus", 14);
    // From 30% to 205% in 36 steps: easy up to 85%, middle from 90% to 115%, hard from 120%.
    std::vector<std::string> seen;
    // 36 values have 35 steps between them, as (205 - 30) / 5 = 35, so the last press of the loop
    // is refused. Entry 11 is 30 + 55 = 85 and entry 17 is 30 + 85 = 115.
    for (int step = 0; step < 36; ++step) {
        const std::string text = Diff();
        seen.push_back(text);
        const int percent = std::stoi(text);
        // Here 115% still has the middle badge, while a campaign mission of exactly 1.15 has the
        // hard one.
        const char* expected = percent <= 85 ? "badge/diff_0" : percent <= 115 ? "badge/diff_1" : "badge/diff_2";
        EXPECT_EQ(Badge(), expected) << text;
        Press("pl_game_diff", "plus", 1);
    }
    EXPECT_EQ(seen.front(), "30%");
    EXPECT_EQ(seen[11], "85%");
    EXPECT_EQ(seen[17], "115%");
    EXPECT_EQ(seen.back(), "205%");
    // Cutting off the fraction instead of rounding would turn a value just under a step into one
    // percent less, and this even spacing would break.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(std::stoi(seen[i]) - std::stoi(seen[i - 1]), 5) << seen[i];
}

TEST_F(Own_game, TheDayLimitSwitchTogglesItsColours) {
    Open();
    const Color black{0, 0, 0, 255};
    h.press("no_limit");
    EXPECT_TRUE(Data::no_day_limit);
    EXPECT_EQ(h.get("no_limit").image_color(), colors::white);
    EXPECT_EQ(h.get("no_limit_txt").color(), black);
    h.press("no_limit");
    EXPECT_FALSE(Data::no_day_limit);
    EXPECT_EQ(h.get("no_limit").image_color(), Data::S->deact);
    EXPECT_EQ(h.get("no_limit_txt").color(), Data::S->deact);
    // Open cleared the list, so these are the two presses of the switch and nothing else.
    EXPECT_EQ(h.sounds, times(2, "sound_dash"));
}

TEST_F(Own_game, StartingStoresTheRecordAndPlaysTheSettings) {
    Open();
    // Leaves 10 - 4 = 6 people and 1 + 3 = 4 killers, the counts checked in the game scene below.
    Press("pl_game_sus", "minus", 4);
    Press("pl_game_crim", "plus", 3);
    h.press("no_limit");
    // An exchange just before: in memory only until something stores the record.
    ASSERT_TRUE(h.press("convert_open"));
    ASSERT_TRUE(h.press("convert_buy_key"));
    // The exchange turns 50 medals into 5 keys in memory, but the store still has 100. Only the
    // start below writes the new amounts; without that the game scene would lose the exchange.
    EXPECT_EQ(Stored().medal, 100);
    h.press("convert_close");
    h.sounds.clear();
    ASSERT_TRUE(h.press("pl_game_start"));
    EXPECT_EQ(h.engine.scene()->name(), "Game");
    EXPECT_EQ(Data::type, 1);
    EXPECT_EQ(Stored().medal, 50);
    EXPECT_EQ(Stored().key, 5);
    EXPECT_EQ(Rec().key, 5) << "the game scene reads the exchanged record";
    EXPECT_EQ(Data::S->suspect.size(), 6u);
    EXPECT_EQ(Data::crim_quan, 4);
    EXPECT_TRUE(Data::no_day_limit);
    EXPECT_FLOAT_EQ(Data::diff, 1.0f);
}
}  // namespace
