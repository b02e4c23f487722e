// While a night runs or once the game is decided, the day's controls refuse: they change nothing
// and play the refusal sound. Driven through the engine, as a tap the page let through would be.
#include <functional>

#include "unit/game_fixture.h"

namespace {
class Closed : public Game_test {
protected:
    void SetUp() override {
        Start_own(8, 2, 1.0f, false);
        Blank_people();
        Make_killers({3, 5});
        D().skill_quan = {3, 3, 3, 3, 2};
        D().actions_last = 3;
        D().save.medal = 1000;
    }

    struct Snapshot {
        int actions, medal, spend, day;
        std::vector<int> stock;
        bool waiting, arrested_3, arrested_5;
        std::string scene;
        std::size_t windows;
        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };
    Snapshot Now() const {
        return {D().actions_last, D().save.medal, D().medal_spend, D().day, D().skill_quan, D().skill_use_bool,
                P(3).prison, P(5).prison, std::string(h.engine.scene()->name()), Windows().size()};
    }

    // Every way a tap reaches the day's rules: each must refuse with one refusal sound.
    void Expect_every_control_refused() {
        struct Tap {
            const char* what;
            std::function<void()> tap;
        };
        const Tap taps[] = {
            {"buy an action", [&] { I().Buy_action(); }},
            {"observation on the bar", [&] { h.press("skill[2]"); }},
            {"experts on the bar", [&] { h.press("skill[3]"); }},
            {"a person skill on the bar", [&] { h.press("skill[0]"); }},
            {"arrest in the suspect window", [&] { h.press("sus_win_skill[4]"); }},
            {"search in the suspect window", [&] { h.press("sus_win_skill[1]"); }},
            {"Use_skill itself", [&] { I().Use_skill(4, &P(5)); }},
            {"the menu control", [&] { h.press("main_menu_btn"); }},
            {"leave without the result window", [&] { I().Menu(); }},
            {"another night", [&] { h.press("main_bed"); }},
        };
        for (const Tap& t : taps) {
            SCOPED_TRACE(t.what);
            const Snapshot before = Now();
            h.sounds.clear();
            t.tap();
            h.drain();
            EXPECT_EQ(Now(), before);
            EXPECT_EQ(h.sounds, std::vector<std::string>{"sound_error"});
            EXPECT_FALSE(h.shown("menu_confirm"));
        }
        // An empty stock is not bought either.
        D().skill_quan[1] = 0;
        const Snapshot before = Now();
        h.sounds.clear();
        h.press("skill[1]");
        EXPECT_EQ(Now(), before);
        EXPECT_EQ(Count_sound("sound_error"), 1);
    }
};

TEST_F(Closed, DuringANightEveryControlOfTheDayRefuses) {
    I().Open_sus_info(&P(5));  // a suspect window left open under the night
    Sleep();
    h.advance(0.5f);
    ASSERT_TRUE(I().Night_running());
    Expect_every_control_refused();
    // The night ends as usual and the day's controls work again.
    h.advance(3.1f);
    ASSERT_FALSE(I().Night_running());
    Close_windows();
    h.sounds.clear();
    const int actions = D().actions_last;
    h.press("skill[2]");
    EXPECT_EQ(D().actions_last, actions - 1);
    EXPECT_EQ(Count_sound("sound_error"), 0);
}

TEST_F(Closed, AWaitingSkillCannotStrikeDuringANight) {
    h.press("skill[4]");  // the arrest waits for its target
    ASSERT_TRUE(D().skill_use_bool);
    Sleep();
    h.advance(0.5f);
    h.sounds.clear();
    Tap_card(3);
    EXPECT_FALSE(P(3).prison);
    EXPECT_EQ(D().skill_quan[4], 2);
    EXPECT_EQ(h.sounds, std::vector<std::string>{"sound_error"});
}

// A skill that waits for its person had an action and a use when it was chosen; what is
// spent while it waits (a tap under the list, natively) leaves it none, and the tap refuses.
TEST_F(Closed, AWaitingSkillWhoseActionWasSpentMeanwhileRefuses) {
    D().actions_last = 1;
    h.press("skill[4]");  // the arrest waits for its target
    ASSERT_TRUE(D().skill_use_bool);
    h.press("skill[2]");  // observation spends the last action
    Close_windows();
    ASSERT_EQ(D().actions_last, 0);
    const Snapshot before = Now();
    h.sounds.clear();
    Tap_card(3);
    EXPECT_EQ(Now(), before);
    EXPECT_FALSE(P(3).prison);
    EXPECT_EQ(h.sounds, std::vector<std::string>{"sound_error"});
    // Nor with the waiting skill's own stock gone.
    D().actions_last = 2;
    D().skill_quan[4] = 0;
    const Snapshot empty = Now();
    Tap_card(5);
    EXPECT_EQ(Now(), empty);
}

TEST_F(Closed, AfterAWinEveryControlRefusesAndOnlyTheResultWindowLeaves) {
    P(3).prison = true;
    const int medal = D().save.medal;
    I().Open_sus_info(&P(5));
    h.press("sus_win_skill[4]");
    ASSERT_TRUE(I().Over());
    ASSERT_TRUE(h.shown("rez_win"));
    I().Open_sus_info(&P(2));
    Expect_every_control_refused();
    const int reward = D().rez_medals;
    h.press("rez_win_leave");
    EXPECT_EQ(h.engine.scene()->name(), "Main");
    EXPECT_EQ(Data::S->save.medal, medal + reward);
}

TEST_F(Closed, AfterALossTheMenuControlCannotLeaveWithoutTheReward) {
    D().day = 99;
    const int medal = D().save.medal;
    I().Exam_win_lose();
    ASSERT_TRUE(I().Over());
    h.sounds.clear();
    h.press("main_menu_btn");
    EXPECT_FALSE(h.shown("menu_confirm"));
    I().Menu();
    h.drain();
    EXPECT_EQ(h.engine.scene()->name(), "Game");
    EXPECT_EQ(Count_sound("sound_error"), 2);
    const int reward = D().rez_medals;
    h.press("rez_win_leave");
    EXPECT_EQ(Data::S->save.medal, medal + reward);
}

TEST_F(Closed, AWonGameIsNeverLostAfterwards) {
    // A game without a day limit in which the killers' last victim is gone: the night after a
    // win would otherwise end it as lost.
    Data::no_day_limit = true;
    for (int n : {0, 1, 2, 4, 6, 7}) P(n).dead = true;
    Sleep();
    h.advance(0.5f);
    P(3).prison = P(5).prison = true;  // decided during the night, as a late tap could once do
    I().Exam_win_lose();
    ASSERT_TRUE(I().Over());
    const std::string title = h.text("rez_win_title");
    h.advance(3.1f);
    EXPECT_EQ(h.text("rez_win_title"), title);
    EXPECT_TRUE(h.shown("rez_win_key_obj")) << "still the win's reward";
    I().Lose();
    EXPECT_EQ(h.text("rez_win_title"), title);
}
}  // namespace
