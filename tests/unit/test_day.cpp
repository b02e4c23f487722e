// Days, nights and murders: the counters, the day limit, the action price, the murder rule.
#include "unit/game_fixture.h"

#include <climits>
#include <set>

namespace {
using Day = Game_test;

TEST_F(Day, MissionOneStartsWithItsCountersAndItsFirstMurder) {
    Start(0);
    EXPECT_EQ(h.text("main_day_txt"), "Day 1");
    EXPECT_EQ(h.text("main_day_last_txt"), "Left: 4");
    EXPECT_EQ(h.text("main_crim_txt"), "1");
    EXPECT_EQ(h.text("main_sus_txt"), "7");
    EXPECT_EQ(h.text("main_action_last_txt"), "3");
    EXPECT_TRUE(h.shown("skills_pan"));
    EXPECT_FALSE(h.shown("main_action_plus_price_obj"));
    EXPECT_NE(D().kill_sus[0], nobody);
    EXPECT_EQ(D().kill_sus[1], nobody);
    EXPECT_TRUE(P(D().kill_sus[0]).dead);
    EXPECT_FALSE(P(D().kill_sus[0]).crim);
}

TEST_F(Day, DayLimitBandsInSinglePrecision) {
    struct Case {
        int people, killers;
        float difficulty;
        bool no_limit;
        int limit;  // days left on day 0
    };
    const Case cases[] = {
        {8, 1, 0.45f, false, 5},  {15, 2, 0.9f, false, 9},  {10, 1, 1.1f, false, 5}, {10, 1, 1.15f, false, 4},
        {18, 4, 1.3f, false, 9},  {15, 2, 0.89f, false, 11}, {12, 2, 1.5f, true, 10}, {6, 1, 2.05f, false, 0},
    };
    for (const auto& c : cases) {
        Data::sus_quan = c.people;
        Data::crim_quan = c.killers;
        Data::diff = c.difficulty;
        Data::no_day_limit = c.no_limit;
        Data d;
        d.day = 0;
        EXPECT_EQ(d.Last_days(), c.limit) << c.people << "/" << c.killers << " at " << c.difficulty;
        d.day = 7;
        EXPECT_EQ(d.Last_days(), c.no_limit ? c.limit : c.limit - 7);
    }
}

TEST_F(Day, ActionPriceDoublesForTheWholeGame) {
    Start(0);
    D().save.medal = 20 + 40;
    D().actions_last = 0;
    I().Up_main_char();
    EXPECT_TRUE(h.shown("main_action_plus_price_obj"));
    EXPECT_EQ(h.text("main_action_plus_price_txt"), "20");
    EXPECT_EQ(h.get("main_action_last_txt").color(), colors::red);
    h.press("main_action_buy");
    EXPECT_EQ(D().actions_last, 1);
    EXPECT_FALSE(h.shown("main_action_plus_price_obj"));
    Sleep();
    h.advance(4.0f);
    Close_windows();
    EXPECT_EQ(D().actions_last, 3) << "a new day brings three actions, bought ones do not carry over";
    D().actions_last = 0;
    I().Buy_action();
    EXPECT_EQ(D().save.medal, 0) << "exactly the price is enough";
    EXPECT_EQ(D().medal_spend, 60);
    h.drain();
    h.sounds.clear();
    I().Buy_action();  // 80 medals now, none left
    h.drain();
    EXPECT_EQ(D().actions_last, 1);
    EXPECT_EQ(D().Action_plus_price(), 80);
    EXPECT_EQ(h.sounds, std::vector<std::string>{"sound_error"});
    // The price doubles with every purchase and stops at the largest count it can hold.
    for (const auto& [bought, price] : std::vector<std::pair<int, int>>{{0, 20}, {26, 1342177280}, {27, INT_MAX}, {200, INT_MAX}}) {
        D().actions_buy = bought;
        EXPECT_EQ(D().Action_plus_price(), price) << bought << " bought";
    }
}

TEST_F(Day, ANightTakesThreeAndAHalfSecondsAndOneTapIsOneNight) {
    Start(0);
    Script();
    h.scripted.set_fallback(&h.seeded);
    Sleep();
    h.press("main_bed");  // a second tap during the night does nothing
    EXPECT_TRUE(h.shown("night"));
    EXPECT_NE(h.text("night_clue_txt"), "");
    h.advance(0.95f);
    EXPECT_EQ(D().day, 1);
    h.advance(0.1f);
    EXPECT_EQ(D().day, 2);
    EXPECT_EQ(h.text("main_day_txt"), "Day 2");
    EXPECT_TRUE(h.shown("night"));
    h.advance(2.4f);
    EXPECT_TRUE(h.shown("night"));
    h.advance(0.1f);
    EXPECT_FALSE(h.shown("night"));
    int murders = 0;
    for (int v : D().kill_sus) murders += v != nobody;
    EXPECT_EQ(murders, 2);
    EXPECT_EQ(Count_sound("kill_sound"), 1);
}

TEST_F(Day, StockRefillsEveryNight) {
    Start(0);
    D().skill_quan = {0, 0, 0, 0, 0};
    Script();
    h.scripted.set_fallback(&h.seeded);
    Sleep();
    h.scripted.push_int(0);    // the tip
    h.scripted.push_int(0);    // the murder sound
    h.scripted.push_int(0);    // the background
    h.scripted.push_float(50); // the coin: search gets it
    h.advance(1.1f);
    EXPECT_EQ(D().skill_quan, (std::vector<int>{1, 1, 0, 0, 0}));
    EXPECT_EQ(h.get("skill[1]", "quan_txt").text(), "1");
}

TEST_F(Day, TheNightAfterTheLastDayLosesAndShowsZeroDaysLeft) {
    Start(0);  // mission 1: days 1 to 5
    for (int night = 1; night <= 4; ++night) {
        Sleep();
        h.advance(3.6f);
        Close_windows();
        ASSERT_FALSE(h.shown("rez_win")) << "night " << night;
    }
    EXPECT_EQ(h.text("main_day_last_txt"), "Left: 0");
    Sleep();
    h.advance(1.1f);
    EXPECT_EQ(h.text("main_day_last_txt"), "Left: 0") << "clamped from -1 during the night";
    h.advance(2.6f);
    EXPECT_TRUE(h.shown("rez_win"));
    EXPECT_EQ(h.text("rez_win_title"), " Failed!");
}

TEST_F(Day, WithoutALimitAndNobodyLeftToKillTheGameIsLost) {
    Start_own(6, 1, 1.0f, true);
    Blank_people();
    Make_killers({0});
    for (int i = 1; i < 6; ++i) P(i).dead = true;
    EXPECT_EQ(h.text("main_day_last_txt").substr(0, 5), "Left:");
    Sleep();
    h.advance(3.6f);
    EXPECT_TRUE(h.shown("rez_win"));
    EXPECT_EQ(h.text("rez_win_title"), " Failed!");
}

// ---- The murder rule, with every draw scripted ----

TEST_F(Day, OneKillerAlwaysActsOnAGrudgeOfItsOwnFlaw) {
    Start_own(8, 1, 1.0f, false);
    Blank_people();
    Make_killers({2});
    P(2).sin = 0;  // greed
    P(2).conflict_sus = {5, nobody, 6};
    P(2).conflict_type = {1, 0, 0};  // slot 2: a greed grudge against 6
    Script();
    Ints({0});        // the acting killer: the only one
    Floats({75});     // the grudge branch
    Ints({0});        // slot 0: person 5, who can be killed
    Floats({70});     // the slot's motive: vindictiveness
    Floats({95});     // slot 2 has the killer's own flaw: 6, and greed at 95
    Floats({30.01f}); // the motive stays hidden (30 x 1)
    I().Kill();
    Expect_script_used();
    EXPECT_TRUE(P(6).dead);
    EXPECT_FALSE(P(5).dead);
    EXPECT_EQ(D().kill_sus[0], 6);
    EXPECT_EQ(D().kill_motiv[0], 0);
    EXPECT_FALSE(D().kill_motiv_see[0]);
    EXPECT_EQ(Window_titles(), std::vector<std::string>{" New kill!"});
    EXPECT_EQ(Windows().back()->find("info")->text(), Txt::wrd[wrd_rows::kill_motive_hidden]);
    EXPECT_EQ(Windows().back()->find("charact_char_im")->picture(), "icon/unknown");
    EXPECT_EQ(Windows().back()->find("charact_sus_im_mask")->picture(), "icon/dead");
}

TEST_F(Day, AFreeKillerActsUnlessFifteenDrawsHitTheArrestedOne) {
    Start_own(8, 2, 1.0f, false);
    Blank_people();
    Make_killers({1, 2});
    P(1).prison = true;
    P(1).sin = 2;
    P(1).man = false;
    P(2).sin = 0;
    P(2).man = true;
    // Three draws hit the arrested one, the fourth the free one.
    Script();
    Ints({0, 0, 0, 1});
    Floats({76});      // no grudge
    Ints({4});         // a random person: 4
    Floats({50});      // motive: the killer's flaw
    Floats({0});       // known at once
    I().Kill();
    Expect_script_used();
    EXPECT_EQ(D().kill_motiv[0], 0) << "the free killer's greed";
    EXPECT_TRUE(D().kill_motiv_see[0]);
    EXPECT_EQ(Windows().back()->find("charact_char_im")->picture(), "icon/sin_0");

    Script();
    for (int i = 0; i < 15; ++i) h.scripted.push_int(0);  // fifteen times the arrested one: it acts
    Floats({76});
    Ints({5});
    Floats({51, 40});  // not its flaw; the woman's jealousy
    Floats({100});
    I().Kill();
    Expect_script_used();
    EXPECT_EQ(D().kill_sus[1], 5);
    EXPECT_EQ(D().kill_motiv[1], 2);
}

TEST_F(Day, AVictimIsAlwaysAliveAndInnocent) {
    Start_own(8, 2, 1.0f, false);
    Blank_people();
    Make_killers({0, 1});
    P(3).dead = true;
    P(0).conflict_sus = {1, 3, nobody};  // a grudge against a killer, one against the dead, an empty slot
    P(0).conflict_type = {2, 2, 0};
    P(0).sin = 2;  // jealousy, the type of both grudges
    Script();
    Ints({0});            // killer 0
    Floats({0});          // grudge
    Ints({0, 1});         // slot 0 (a killer), then slot 1 (dead): stands anyway
    Floats({71});         // no motive from the slot
    // no own-flaw slot can be killed: no 95 draws
    Ints({1, 3, 0, 6});   // random persons until a living innocent: 1 killer, 3 dead, 0 killer, 6
    Floats({51, 41});     // motive: neither flaw nor sex
    Ints({3});            // madness
    Floats({50});         // the motive stays hidden (50 is above 30)
    I().Kill();
    Expect_script_used();
    EXPECT_EQ(D().kill_sus[0], 6);
    EXPECT_EQ(D().kill_motiv[0], 3);
}

TEST_F(Day, AKillerWithoutGrudgesKillsAtRandom) {
    Start_own(8, 1, 1.0f, false);
    Blank_people();
    Make_killers({7});
    P(7).man = true;
    Script();
    Ints({0});
    Floats({10});      // grudge branch, but every slot is empty
    Ints({2, 1});      // both slots empty (nobody): never a victim
    Floats({10});      // motive of an empty slot: type 0, kept
    Ints({4});         // so a random person
    Floats({90});
    I().Kill();
    Expect_script_used();
    EXPECT_EQ(D().kill_sus[0], 4);
    EXPECT_EQ(D().kill_motiv[0], 0);
}

TEST_F(Day, SeededGamesNeverKillAKillerOrTheDeadAndEndWithinTheLimit) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Harness::Store s{{"Land", "en"}, {"Save", R"({"start_message":true})"}};
        Harness g(seed, &s);
        Data::miss_play_num = int(seed % 30);
        g.load("Game");
        g.advance(0.2f);
        const int limit = Data::S->Last_days() + 1;
        for (int night = 0; night < limit + 1 && !Inter::S->Over(); ++night) {
            g.press("main_bed");
            if (g.shown("bed_confirm")) g.press("bed_confirm_yes");
            g.advance(3.6f, 0.1f);
        }
        ASSERT_TRUE(Inter::S->Over()) << "seed " << seed;
        std::set<int> victims;
        for (int v : Data::S->kill_sus) {
            if (v == nobody) continue;
            EXPECT_TRUE(victims.insert(v).second) << "a person dies once";
            EXPECT_FALSE(Data::S->suspect[std::size_t(v)]->crim);
        }
    }
}
}  // namespace
