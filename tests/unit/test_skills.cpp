// The five skills: stock and actions, the waiting state, and each skill's branches with
// every draw scripted.
#include "unit/game_fixture.h"

namespace {
class Skills : public Game_test {
protected:
    void SetUp() override {
        Start_own(8, 1, 1.0f, false);
        Blank_people();
        Make_killers({3});
        D().kill_sus[0] = 7;  // one murder so far, motive hidden
        D().kill_motiv[0] = 1;
        P(7).dead = true;
        D().skill_quan = {3, 3, 3, 3, 2};
        D().actions_last = 3;
    }
    void Open_window(int num) {
        I().Open_sus_info(&P(num));
        h.drain();
        h.sounds.clear();
    }
    void Window_skill(int num) { h.press("sus_win_skill[" + std::to_string(num) + "]"); }
};

TEST_F(Skills, AnEmptyStockBuysOneUseAndSpendsNoAction) {
    D().skill_quan[1] = 0;
    D().save.medal = Data::skill_price[1];
    Press_skill(1);
    EXPECT_EQ(D().save.medal, 0);
    EXPECT_EQ(D().skill_quan[1], 1);
    EXPECT_EQ(D().medal_spend, 20);
    EXPECT_EQ(D().actions_last, 3);
    EXPECT_FALSE(D().skill_use_bool) << "the skill is not used";
    EXPECT_EQ(h.get("skill[1]", "quan_txt").text(), "1");
    EXPECT_EQ(h.sounds, std::vector<std::string>{"sound_money"});

    D().skill_quan[1] = 0;
    h.sounds.clear();
    Press_skill(1);  // no medals left
    EXPECT_EQ(D().skill_quan[1], 0);
    EXPECT_EQ(h.sounds, std::vector<std::string>{"sound_error"});
}

TEST_F(Skills, NoActionLeftRefusesButAnEmptyStockStillBuys) {
    D().actions_last = 0;
    Press_skill(2);
    EXPECT_EQ(D().skill_quan[2], 3);
    EXPECT_EQ(h.sounds, std::vector<std::string>{"sound_error"});
    D().skill_quan[2] = 0;
    D().save.medal = 15;
    h.sounds.clear();
    Press_skill(2);
    EXPECT_EQ(D().skill_quan[2], 1);
    EXPECT_EQ(h.sounds, std::vector<std::string>{"sound_money"});
}

TEST_F(Skills, APersonSkillWaitsForItsTarget) {
    Press_skill(1);
    EXPECT_TRUE(D().skill_use_bool);
    EXPECT_EQ(D().skill_use_num, 1);
    EXPECT_TRUE(h.shown("all_sus_pan"));
    EXPECT_EQ(h.text("all_sus_pan_title"), "Search");
    EXPECT_TRUE(h.shown("all_sus_pan_skill_info"));
    EXPECT_EQ(D().actions_last, 3) << "nothing is spent yet";
    // Leaving the list ends the waiting and spends nothing.
    h.press("all_sus_pan_close");
    EXPECT_FALSE(D().skill_use_bool);
    EXPECT_EQ(D().skill_quan[1], 3);

    Press_skill(0);
    Press_skill(4);  // another person skill replaces the waiting one
    EXPECT_EQ(D().skill_use_num, 4);
    // A dead person's card opens the victim window; the skill keeps waiting.
    Tap_card(7);
    EXPECT_TRUE(h.shown("dead_win"));
    EXPECT_TRUE(D().skill_use_bool);
    EXPECT_EQ(D().actions_last, 3);
    h.press("dead_win_close");
    Tap_card(3);  // the killer: arrested, and the game is won in the same tap
    EXPECT_TRUE(P(3).prison);
    EXPECT_FALSE(D().skill_use_bool);
    EXPECT_EQ(D().actions_last, 2);
    EXPECT_EQ(D().skill_quan[4], 1);
    EXPECT_EQ(P(3).skill_use[4], 1);
    EXPECT_FALSE(h.shown("all_sus_pan"));
    EXPECT_EQ(Window_titles(), std::vector<std::string>{" Killer found!"});
    EXPECT_EQ(Windows().back()->find("charact_sus_im_mask")->picture(), "icon/arrested");
    EXPECT_FALSE(Windows().back()->find("charact_char_im")->enabled()) << "the plain form";
    EXPECT_TRUE(h.shown("rez_win"));
    EXPECT_EQ(h.text("rez_win_title"), " Success!");
}

TEST_F(Skills, AWrongArrestReleasesAnAnnoyedInnocent) {
    P(2).emo = 0;
    P(2).emo_see = false;
    Open_window(2);
    Window_skill(4);
    EXPECT_FALSE(P(2).prison);
    EXPECT_EQ(P(2).emo, 1);
    EXPECT_FALSE(P(2).emo_see) << "a hidden emotion stays hidden";
    EXPECT_EQ(P(2).suspected, 1);
    EXPECT_EQ(P(2).suspected_pl, 1);
    EXPECT_EQ(D().skill_quan[4], 1);
    EXPECT_EQ(D().actions_last, 2);
    EXPECT_EQ(Window_titles(), std::vector<std::string>{" Error!"});
    EXPECT_FALSE(h.shown("sus_win"));
    EXPECT_FALSE(I().Over());
}

TEST_F(Skills, SearchChangesTheMoodAndAlwaysOverwritesTheEvidence) {
    struct Case {
        bool killer;
        int emo_before;
        std::vector<float> rolls;
        int emo_after, evidence;
        const char* title;
    };
    // E(1) = 1: a killer 50 / 80, an innocent 10 / 25. The indirect test is a roll of its own,
    // drawn only when the direct one fails.
    const Case cases[] = {
        {false, 0, {65, 25.5f, 25.5f}, 1, 1, "No evidence"},
        {false, 0, {66, 30, 11, 25}, 1, 2, "Indirect evidence"},
        {false, 0, {65, 99, 5}, 1, 2, "Indirect evidence"},
        {false, 2, {66, 30, 10}, 3, 3, "Direct evidence"},
        {false, 3, {66, 0, 100, 100}, 3, 1, "No evidence"},  // panic stays panic
        {false, 1, {66, 31, 100, 25.5f}, 1, 1, "No evidence"},
        {true, 0, {100, 100, 50}, 0, 3, "Direct evidence"},
        {true, 0, {100, 100, 50.5f, 80}, 0, 2, "Indirect evidence"},
        {true, 0, {100, 100, 100, 0}, 0, 2, "Indirect evidence"},
        {true, 0, {100, 100, 50.5f, 80.5f}, 0, 1, "No evidence"},
    };
    for (const auto& c : cases) {
        Blank_people();
        Make_killers({c.killer ? 2 : 3});
        P(2).emo = c.emo_before;
        P(2).suspected = 3;  // even direct evidence is replaced
        Open_window(2);
        Script();
        for (float r : c.rolls) h.scripted.push_float(r);
        Window_skill(1);
        Expect_script_used();
        h.unscript();
        EXPECT_EQ(P(2).emo, c.emo_after);
        EXPECT_EQ(P(2).suspected, c.evidence);
        EXPECT_EQ(Window_titles().back(), c.title);
        Close_windows();
        D().actions_last = 3;
        D().skill_quan = {3, 3, 3, 3, 2};
    }
}

TEST_F(Skills, PollOpensUpToFourWindowsAndFailsOnlyWhenNoneOpened) {
    P(2).conflict_sus = {5, nobody, nobody};
    P(2).conflict_type = {2, 0, 0};
    P(6).conflict_sus = {1, nobody, nobody};
    Open_window(2);
    Script();
    // Calm innocent, first poll: c = 50. Step 1: the first hidden grudge of the person asked.
    Floats({50});
    // Witness 1: person 4, flaw hidden, a further 50: the flaw.
    Floats({50}); Ints({4}); Floats({50});
    // Witness 2: person 6, flaw hidden but the further roll fails: the grudge instead.
    Floats({0}); Ints({6}); Floats({51});
    // The motive of the first murder.
    Floats({50});
    Window_skill(0);
    Expect_script_used();
    EXPECT_EQ(Window_titles(), (std::vector<std::string>{"Success", "Success", "Success", "Success"}));
    EXPECT_TRUE(P(2).conflict_see[0]);
    EXPECT_TRUE(P(4).sin_see);
    EXPECT_TRUE(P(6).conflict_see[0]);
    EXPECT_TRUE(D().kill_motiv_see[0]);
    EXPECT_EQ(Windows()[0]->find("conflict_motiv_im")->picture(), "icon/sin_2");
    EXPECT_EQ(Windows()[3]->find("info")->text(), Txt::wrd[wrd_rows::witness_motive]);
}

TEST_F(Skills, PollWithNothingNewSaysFailure) {
    // Everything about 2 is known already; the only murder's motive is known too.
    P(2).sin_see = true;
    D().kill_motiv_see[0] = true;
    P(2).emo = 1;  // annoyed: c = 50 x 0.5 = 25
    Open_window(2);
    Script();
    Floats({50});           // step 1 succeeds, but no hidden grudge: nothing, and the flaw is not tried
    Floats({25.5f});        // witness 1 misses
    Floats({25}); Ints({2}); // witness 2: the person asked; flaw known, no grudge
    Floats({0});            // motive roll passes, but every motive is known
    Window_skill(0);
    Expect_script_used();
    EXPECT_EQ(Window_titles(), std::vector<std::string>{"Failure"});
    EXPECT_EQ(D().actions_last, 2) << "spent all the same";
}

TEST_F(Skills, PollChanceFallsWithRepeatsAndFollowsMoodAndGuilt) {
    P(2).skill_use[0] = 10;  // the eleventh poll: 50 / 11 = 4
    P(2).sin_see = true;
    D().kill_motiv_see[0] = true;
    Open_window(2);
    Script();
    Floats({100, 50});        // step 1 misses twice (the flaw is known anyway)
    Floats({4}); Ints({2});   // c = 4: passes at 4
    Floats({4.01f});          // fails just above
    Floats({100});
    Window_skill(0);
    Expect_script_used();
    Close_windows();

    // A killer in panic on a first poll: 50 x 0.65 x 0.5 = 16.25.
    P(3).emo = 3;
    P(3).sin_see = true;
    D().actions_last = 3;
    Open_window(3);
    Script();
    Floats({100, 100});
    Floats({16.25f}); Ints({3});
    Floats({16.26f});
    Floats({100});
    Window_skill(0);
    Expect_script_used();
}

TEST_F(Skills, ObservationSkipsTheDeadAndTheArrested) {
    P(1).dead = true;
    P(5).prison = true;
    P(5).crim = true;
    Script();
    // Attempt 1: picks 1 (dead), 5 (arrested), then 4: its emotion.
    Floats({50}); Ints({1, 5, 4}); Floats({75});
    // Attempt 2: three picks on the dead: the third stands, and yields nothing.
    Floats({0}); Ints({7, 7, 7}); Floats({0});
    // Attempt 3: person 6, emotion roll fails: the flaw.
    Floats({10}); Ints({6}); Floats({76});
    // Attempt 4 misses.
    Floats({50.5f});
    Press_skill(2);
    Expect_script_used();
    EXPECT_TRUE(P(4).emo_see);
    EXPECT_TRUE(P(6).sin_see);
    EXPECT_FALSE(P(7).emo_see || P(7).sin_see);
    EXPECT_EQ(Window_titles(), (std::vector<std::string>{"Success", "Success"}));
    EXPECT_EQ(D().skill_quan[2], 2);
    EXPECT_EQ(D().actions_last, 2);
}

TEST_F(Skills, ExpertsFindMotivesAndNeverLowerDirectEvidence) {
    P(0).suspected = 3;
    Script();
    // Attempt 1: the motive of the first murder.
    Floats({50, 50});
    // Attempt 2: evidence: 0 passes (an innocent at 10) but keeps its direct evidence.
    Floats({50, 51}); Floats({10});
    // Attempt 3: evidence: 0 fails, 1 fails, 2 passes.
    Floats({0, 100}); Floats({11, 11, 10});
    Press_skill(3);
    Expect_script_used();
    EXPECT_TRUE(D().kill_motiv_see[0]);
    EXPECT_EQ(P(0).suspected, 3);
    EXPECT_EQ(P(2).suspected, 2);
    EXPECT_EQ(Window_titles(), (std::vector<std::string>{"Success", "Evidence", "Evidence"}));
    EXPECT_EQ(Windows()[0]->find("charact_sus_name")->text(), P(7).name_string) << "the victim";
    EXPECT_EQ(Windows()[0]->find("charact_sus_im_mask")->picture(), "icon/dead");

    Close_windows();
    Script();
    Floats({100, 100, 100});  // nothing at all
    Press_skill(3);
    Expect_script_used();
    EXPECT_EQ(Window_titles(), std::vector<std::string>{"Failure"});
}

TEST_F(Skills, SkillButtonsShowStockAndPrice) {
    D().skill_quan[3] = 0;
    I().Up_skills();
    EXPECT_EQ(h.get("skill[3]", "quan_txt").text(), "0");
    EXPECT_EQ(h.get("skill[3]", "quan_txt").color(), colors::red);
    EXPECT_TRUE(h.get("skill[3]", "price_obj").shown());
    EXPECT_EQ(h.get("skill[3]", "price_txt").text(), "25");
    EXPECT_EQ(h.get("skill[0]", "quan_txt").color(), D().dark_green);
    EXPECT_FALSE(h.get("skill[0]", "price_obj").shown());
    EXPECT_EQ(h.get("skill[4]", "im").picture(), "icon/skill_4");
}
}  // namespace
