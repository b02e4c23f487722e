// What a phone player meets first: the first day's pointers, the bed's question, skills that
// explain themselves once, the sound switches, and the names read out for icon controls.
#include "unit/game_fixture.h"

#include "investigation/Guide.h"

namespace {
using Phone = Game_test;

// The answer "no" changes nothing in the game except that the question counts as asked, so the
// second press with the same actions left goes straight to the night.
TEST_F(Phone, TheBedAsksOnceAGameWhileActionsAreLeft) {
    Start(0);
    h.press("main_bed");
    EXPECT_TRUE(h.shown("bed_confirm"));
    EXPECT_FALSE(I().Night_running());
    h.press("bed_confirm_no");
    EXPECT_FALSE(h.shown("bed_confirm"));
    EXPECT_EQ(D().day, 1) << "no keeps the day";
    h.press("main_bed");  // asked once: this one sleeps
    EXPECT_FALSE(h.shown("bed_confirm"));
    EXPECT_TRUE(I().Night_running());
}

TEST_F(Phone, TheBedSleepsAtOnceWithNoActionLeftAndYesSleeps) {
    Start(0);
    // Spending the actions by hand reaches the other branch: with none left there is nothing to
    // warn about, and the first press must start the night without a question.
    D().actions_last = 0;
    h.press("main_bed");
    EXPECT_FALSE(h.shown("bed_confirm"));
    EXPECT_TRUE(I().Night_running());

    // The "yes" answer needs a game in which the bed has not been pressed yet, so a second harness
    // with its own store is used. Its record already has start_message set. Once g has loaded,
    // Inter::S belongs to its scene, which is why the last check reads it directly.
    Harness::Store s{{"Land", "en"}, {"Save", R"({"start_message":true})"}};
    Harness g(5, &s);
    g.load("Game");
    g.advance(0.2f);
    g.press("main_bed");
    g.press("bed_confirm_yes");
    EXPECT_FALSE(g.shown("bed_confirm"));
    EXPECT_TRUE(Inter::S->Night_running());
}

TEST_F(Phone, TheLeaveQuestionSaysTheInvestigationIsLost) {
    Start(0);
    h.press("main_menu_btn");
    EXPECT_TRUE(h.shown("menu_confirm"));
    EXPECT_EQ(h.text("menu_confirm_info"), "Leave this game? The investigation will be lost.");
    EXPECT_TRUE(h.shown("music_switch"));
    EXPECT_TRUE(h.shown("effects_switch"));
}

// The first game, as a new player sees it: welcome, first murder and rules book, then pointers.
class First_day : public ::testing::Test {
protected:
    // The store must be declared before the harness, because members are built in declaration
    // order and h is given the address of store. It holds no "Save" entry, so the game starts from
    // a new player's record.
    Harness::Store store{{"Land", "en"}};
    Harness h{5, &store};
    void Start() {
        Data::miss_play_num = 0;
        h.load("Game");
        h.advance(0.2f);
    }
    // Closes the opening windows and then the rules book, and lets a little time pass, since the
    // pointers are held back while these are open.
    void Close_all() {
        for (Node* c : Data::S->canvas->children())
            if (c->name() == "info_win" || c->name() == "detect_win") h.press(*c->find("close"));
        h.press("wiki_close");
        h.advance(0.1f);
    }
    int Step() const { return Inter::S->guide->Step(); }
};

TEST_F(First_day, PointersFollowTheWelcomeAndTheRulesBookOneTapEach) {
    Start();
    EXPECT_FALSE(h.shown("guide")) << "not over the welcome";
    Close_all();
    ASSERT_TRUE(h.shown("guide"));
    const char* texts[] = {
        "Tap Suspects to see everyone in the house. A tap on a portrait opens that person's file.",
        "Poll, search and arrest act on one person: tap the skill, then tap the person.",
        "The investigation keeps every murder and its motive. Match the motives with the people's flaws.",
        "Done for the day? Tap the bed. Each night the killer strikes again, so use your actions first.",
    };
    // The list above has one text for each step, so a change of Guide::steps needs a matching
    // change there, or texts[i] would read past its end. With four steps, i = 3 gives 4 < 4, which
    // is false, so the last button must say "Got it".
    for (int i = 0; i < Guide::steps; ++i) {
        EXPECT_EQ(Step(), i);
        Node& step = h.get("guide_step[" + std::to_string(i) + "]");
        EXPECT_TRUE(step.shown());
        EXPECT_EQ(step.find("guide_txt")->text(), texts[i]);
        EXPECT_EQ(step.find("guide_next")->text(), i + 1 < Guide::steps ? "NEXT" : "Got it");
        h.press(*step.find("guide_next"));
    }
    EXPECT_FALSE(h.shown("guide"));
    // The finished tour is remembered as a preference of its own, apart from the "Save" record.
    EXPECT_EQ(h.prefs.get_int("Guide"), 1);
    EXPECT_EQ(Data::S->actions_last, 3) << "the pointers cost nothing";
}

TEST_F(First_day, SkipEndsThemAllAndTheyNeverComeBack) {
    Start();
    Close_all();
    h.press(*h.get("guide_step[0]").find("guide_next"));
    h.press(*h.get("guide_step[1]").find("guide_skip"));
    EXPECT_FALSE(h.shown("guide"));

    // The second harness shares this store, so it sees the preferences left by the skip.
    // Overwriting the record brings the opening windows back, which must not bring the pointers
    // back with them.
    store["Save"] = R"({"start_message":false})";  // even a record that forgot the welcome
    Harness again(6, &store);
    Data::miss_play_num = 0;
    again.load("Game");
    again.advance(0.2f);
    for (Node* c : Data::S->canvas->children())
        if (c->name() == "info_win" || c->name() == "detect_win") again.press(*c->find("close"));
    again.press("wiki_close");
    // The wait is longer than in Close_all, to give a pointer that wrongly returns time to appear.
    again.advance(0.5f);
    EXPECT_FALSE(again.shown("guide"));
}

TEST_F(Phone, ObservationAndExpertsExplainThemselvesOnTheirFirstUse) {
    // Without this entry both skills count as not yet explained. It has to go before g loads from
    // the same store.
    store.erase("Skill_hint");
    Harness g(5, &store);
    Data::miss_play_num = 0;
    g.load("Game");
    g.advance(0.2f);
    // Starts again from the first child after each press, so the loop never goes on through a list
    // that the press may have changed. It ends when a whole pass finds no such window, and so
    // relies on a closed window leaving the canvas.
    const auto close_all = [&] {
        for (bool any = true; any;) {
            any = false;
            for (Node* c : Data::S->canvas->children())
                if (c->name() == "detect_win" || c->name() == "info_win") {
                    g.press(*c->find("close"));
                    any = true;
                    break;
                }
        }
    };
    close_all();
    for (int num : {2, 3}) {
        const int actions = Data::S->actions_last;
        g.press("skill[" + std::to_string(num) + "]");
        // The explanation lies over what the skill found: it is read first.
        Node* top = Data::S->canvas->children().back();
        ASSERT_EQ(top->name(), "info_win");
        EXPECT_EQ(top->find("title")->text(), Txt::skill_title[std::size_t(num)]);
        EXPECT_EQ(top->find("info")->text(), Txt::skill_info[std::size_t(num)]);
        EXPECT_EQ(Data::S->actions_last, actions - 1) << "the first tap is a use too";
        EXPECT_EQ(Data::S->skill_quan[std::size_t(num)], 2);
        close_all();
    }
    // The two explained skills have the numbers 2 and 3, and 12 is the sum of their bits: 4 + 8.
    EXPECT_EQ(g.prefs.get_int("Skill_hint"), 12);
    g.press("skill[2]");  // no explanation the second time
    // The skill may still report what it found in an info_win, so the test compares titles instead
    // of demanding that no such window is open.
    for (Node* c : Data::S->canvas->children())
        if (c->name() == "info_win") {
            EXPECT_NE(c->find("title")->text(), Txt::skill_title[2]);
        }
    // Three uses took the three actions of the day, and two of them were skill 2, which leaves it
    // one use.
    EXPECT_EQ(Data::S->actions_last, 0);
    EXPECT_EQ(Data::S->skill_quan[2], 1);
}

TEST_F(Phone, SkillButtonsShowTheirNamesAndIconControlsAreNamed) {
    Start(0);
    // The space at the end of "Observation " belongs to the expected text, and trimming it would
    // make the comparison fail.
    const char* names[] = {"Poll", "Search", "Observation ", "Experts", "Arrest"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(h.get("skill[" + std::to_string(i) + "]", "skill_name").text(), names[i]);
    EXPECT_EQ(h.get("main_bed").label(), "End the day");
    EXPECT_EQ(h.get("main_menu_btn").label(), "Menu");
    EXPECT_EQ(h.get("main_crim_im").label(), "The Killers");
    h.press("main_sus_btn");
    EXPECT_EQ(h.get("all_sus_pan_close").label(), "Close");
    Node& face = h.get("suspect_all[0]", "avatar_im");
    // A search backwards from position 0 can match only at the start, so a result of 0 means the
    // label begins with the name.
    EXPECT_EQ(face.label().rfind(P(0).name_string, 0), 0u) << "a portrait carries its person's name";
    Node& note = h.get("suspect_all[0]", "suspected_pl_im");
    EXPECT_EQ(note.label(), "Your note on " + P(0).name_string + ": none");
    h.press(note);
    EXPECT_EQ(note.label(), "Your note on " + P(0).name_string + ": innocent") << "the note mark says the note it shows";
    EXPECT_NE(face.label().find("your note: innocent"), std::string::npos) << "and the card's words hold it";
}

TEST(Sound_switches, StoredAndSentAheadOfTheFirstSound) {
    Harness::Store store{{"Land", "en"}, {"Music", "0"}};
    Harness h(1, &store);
    // Must be set before the load, because the batch to be examined is the one the load sends.
    h.keep_batches = true;
    h.load("Main");
    const std::string& b = h.last_batch;
    // The two numbers after the 8 are music and effects. "Music" is stored as 0 and "Sound" is not
    // stored at all, so effects take their default, on, and the message is [8,0,1].
    const auto audio = b.find("[8,0,1]");
    ASSERT_NE(audio, std::string::npos) << "music off, effects on";
    const auto first_sound = b.find("[5,");
    if (first_sound != std::string::npos) {
        EXPECT_LT(audio, first_sound);
    }
    EXPECT_EQ(h.get("music_switch").switch_on(), false);
    EXPECT_EQ(h.get("effects_switch").switch_on(), true);

    // Effects go off first and music comes on second, so the last batch must carry the state of
    // both switches, [8,1,0], and not just the one pressed last.
    h.press("effects_switch");
    h.press("music_switch");
    EXPECT_NE(h.last_batch.find("[8,1,0]"), std::string::npos);
    EXPECT_EQ(store.at("Music"), "1");
    EXPECT_EQ(store.at("Sound"), "0");
    EXPECT_TRUE(h.get("music_switch").switch_on());
    EXPECT_EQ(h.get("effects_switch").picture(), "icon/sound_off");

    // A stored value that is not a number keeps the sound on, as a new player has it.
    Harness::Store odd{{"Land", "en"}, {"Music", "loud"}};
    Harness g(1, &odd);
    g.load("Main");
    EXPECT_TRUE(g.engine.music_on());
}
}  // namespace
