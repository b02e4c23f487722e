// Dossiers, the investigation panel, the verdict, the result window and its reward.
#include "unit/game_fixture.h"

#include <limits>

namespace {
class Verdict : public Game_test {
protected:
    void Own(float difficulty) {
        // One killer at a known place, person 3, among eight people: the tests can arrest by
        // number and count on the same day limit and reward each time.
        Start_own(8, 1, difficulty, false);
        Blank_people();
        Make_killers({3});
    }
    void Arrest_killer(int num) {
        // The arrest acts on the person whose window is open, so the window must be opened first.
        // Arresting the last free killer ends the game and brings up the result window.
        I().Open_sus_info(&P(num));
        h.press("sus_win_skill[4]");
    }
};

TEST_F(Verdict, StarsAndRewardsFollowDaysLeftAndDifficulty) {
    struct Case {
        float difficulty;
        int day;
        int stars, medals, keys;
    };
    // 8 people, 1 killer: base 7; below 0.9 the limit is 5, from 0.9 to 1.1 it is 3, above 1.1 it is 2.
    const Case cases[] = {
        {0.45f, 1, 3, 27, 1}, {0.45f, 3, 2, 18, 0}, {0.45f, 4, 1, 9, 0}, {0.7f, 2, 3, 42, 2},
        {1.05f, 0, 3, 62, 3}, {1.0f, 1, 2, 40, 2}, {1.3f, 1, 1, 26, 1}, {0.55f, 2, 3, 33, 1},
    };
    for (const auto& c : cases) {
        // The three rewards depend on these static settings and on the day of the object, so the
        // rows need no running game.
        Data::sus_quan = 8;
        Data::crim_quan = 1;
        Data::diff = c.difficulty;
        Data::no_day_limit = false;
        Data d;
        d.day = c.day;
        EXPECT_EQ(d.Mission_rez_star(), c.stars) << c.difficulty << " day " << c.day;
        EXPECT_EQ(d.Mission_win_medal(true), c.medals) << c.difficulty;
        EXPECT_EQ(d.Mission_key(), c.keys) << c.difficulty;
    }
    Data::diff = 0.45f;
    EXPECT_EQ(Data().Mission_win_medal(false), 1);
    Data::diff = 1.3f;
    EXPECT_EQ(Data().Mission_win_medal(false), 3);
}

TEST_F(Verdict, ACampaignWinWritesItsStarsAndOpensTheMapOnReturn) {
    Start(0);
    D().save.medal = 10;
    // An earlier result of one star is put in first, so the 3 below shows that the better result
    // replaces it.
    D().save.miss_rezult[0] = 1;
    // A campaign game picks its killer itself, so the number is read from the game.
    const int killer = D().crim_massiv[0];
    Arrest_killer(killer);
    ASSERT_TRUE(h.shown("rez_win"));
    EXPECT_EQ(h.text("rez_win_medals"), "27");
    EXPECT_EQ(h.text("rez_win_keys"), "1");
    EXPECT_EQ(D().save.miss_rezult[0], 3);
    EXPECT_TRUE(Data::miss_open_rezult);
    EXPECT_TRUE(h.shown("rez_win_stars"));
    EXPECT_TRUE(h.shown("rez_win_x2_but"));
    EXPECT_FALSE(h.shown("rez_win_killers"));
    EXPECT_FALSE(h.shown("rez_win_med_return_obj"));
    EXPECT_EQ(h.get("rez_win_star[2]").image_color(), colors::white);
    // Paid and stored with the verdict: a page closed on the result window loses nothing.
    EXPECT_EQ(D().save.medal, 37);
    EXPECT_NE(store["Save"].find("\"medal\":37"), std::string::npos);
    h.press("rez_win_leave");
    EXPECT_EQ(h.engine.scene()->name(), "Main");
    // The record is 10 + 27 = 37 before and after leaving: the way out must not pay a second time.
    // The Game scene is gone by now, so the record is read through Data::S.
    EXPECT_EQ(Data::S->save.medal, 37);
    EXPECT_EQ(Data::S->save.key, 1);
    EXPECT_NE(store["Save"].find("\"medal\":37"), std::string::npos);
    EXPECT_NE(store["Save"].find("\"miss_rezult\":[3,"), std::string::npos);
}

TEST_F(Verdict, ALaterWinWithFewerStarsLowersThem) {
    Start(0);
    D().save.miss_rezult[0] = 3;
    // Mission 0 has a limit of five days, as the three stars at its start and the single one here
    // bear out.
    D().day = 4;  // one day left: one star
    Arrest_killer(D().crim_massiv[0]);
    EXPECT_EQ(D().save.miss_rezult[0], 1);
    EXPECT_EQ(h.get("rez_win_star[0]").image_color(), colors::white);
    // A star not won stays in the window in the inactive colour, it is not hidden.
    EXPECT_EQ(h.get("rez_win_star[1]").image_color(), D().deact);
}

TEST_F(Verdict, ALossRevealsTheKillersAndRefundsByVideo) {
    Start_own(10, 3, 0.45f, false);
    Blank_people();
    Make_killers({1, 4, 6});
    // One of the three killers is already caught, which lets the test tell an arrested killer from
    // a free one in the result window.
    P(4).prison = true;
    D().medal_spend = 115;
    Data::type = 0;  // as a campaign game, to see the map flag
    // The day is far past the limit and the check is called directly, so the game is lost without
    // playing the days through.
    D().day = 99;
    I().Exam_win_lose();
    ASSERT_TRUE(h.shown("rez_win"));
    EXPECT_EQ(h.text("rez_win_title"), " Failed!");
    EXPECT_EQ(h.text("rez_win_medals"), "1");
    EXPECT_EQ(h.text("rez_win_med_return_medals"), "115");
    EXPECT_FALSE(h.shown("rez_win_key_obj"));
    EXPECT_FALSE(h.shown("rez_win_x2_but"));
    EXPECT_TRUE(Data::miss_open_rezult);
    const std::string names[] = {P(1).name_string, P(4).name_string, P(6).name_string};
    for (int i = 0; i < 3; ++i) {
        // Every slot has widgets with the same names, so the search starts from the slot and not
        // from the scene. Slot 1 holds person 4, the arrested one.
        Node& slot = h.get("rez_win_killer[" + std::to_string(i) + "]");
        EXPECT_TRUE(slot.shown());
        EXPECT_EQ(slot.find("rez_win_killers_name")->text(), names[i]);
        EXPECT_EQ(slot.find("rez_win_killers_mask")->enabled(), i == 1) << "only the arrested one is masked";
    }
    // There are three killers, so the fourth slot has nobody to show and must be hidden.
    EXPECT_FALSE(h.get("rez_win_killer[3]").shown());
    I().Video(2);
    // The refund is added to the consolation medal: 1 + 115 = 116.
    EXPECT_EQ(D().rez_medals, 116);
    EXPECT_EQ(h.text("rez_win_medals"), "116");
    EXPECT_EQ(D().save.miss_rezult[0], 0) << "a loss writes no stars";
}

TEST_F(Verdict, VideoRaisesTheReward) {
    Own(1.05f);
    D().day = 0;
    Arrest_killer(3);
    EXPECT_EQ(h.text("rez_win_medals"), "62");
    // The three calls go one after another on the same result: 62 medals double to 124, 3 keys
    // triple to 9, and an unknown number changes nothing.
    I().Video(0);
    EXPECT_EQ(h.text("rez_win_medals"), "124");
    I().Video(1);
    EXPECT_EQ(D().rez_keys, 9);
    I().Video(7);  // no such reward
    EXPECT_EQ(D().rez_medals, 124);
}

// Near the top of the int range every addition stops there: a record never wraps into debt.
TEST_F(Verdict, RewardsAndVideosStopAtTheTopOfTheCount) {
    constexpr int top = std::numeric_limits<int>::max();
    struct Case {
        const char* what;
        bool win;
        int medals, keys, spent;  // the record and the game before the end
        int video, times;  // the reward video and how often it is applied
        const char* shown_medals;  // in the result window
        int paid_medals, paid_keys;  // the record after leaving
    };
    // The won keys land exactly on the top, top - 1 + 1, while the other cases would pass it.
    // Doubling 20 medals goes beyond an int at the 27th time, tripling one key at the 20th, so 30
    // and 22 times also try further steps from the top. The refund adds top to the 3 medals of a
    // lost game.
    const Case cases[] = {
        {"a lost game's medals", false, top, 0, 0, -1, 0, "3", top, 0},
        {"a won game's keys", true, 0, top - 1, 0, -1, 0, "20", 20, top},
        {"the medals doubled", true, 5, 0, 0, 0, 30, "2.15B", top, 1},
        {"the keys tripled", true, 0, 10, 0, 1, 22, "20", 20, top},
        {"the refund", false, 0, 0, top, 2, 1, "2.15B", top, 0},
        {"the refund, twice", false, 9, 0, top - 1, 2, 2, "2.15B", top, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts a new game, because the one before ended in the Main scene.
        Own(1.0f);
        D().day = 2;  // one star: 20 medals and 1 key for a win
        // The record is set before the game ends, since the verdict itself pays the medals and
        // keys into it.
        D().save.medal = c.medals;
        D().save.key = c.keys;
        D().medal_spend = c.spent;
        if (c.win) {
            Arrest_killer(3);
        } else {
            D().day = 99;
            I().Exam_win_lose();
        }
        ASSERT_TRUE(h.shown("rez_win"));
        for (int n = 0; n < c.times; ++n) I().Video(c.video);
        EXPECT_EQ(h.text("rez_win_medals"), c.shown_medals);
        // A sum that wrapped round would show up here as a negative number.
        EXPECT_GE(D().rez_medals, 0);
        EXPECT_GE(D().rez_keys, 0);
        h.press("rez_win_leave");
        ASSERT_EQ(h.engine.scene()->name(), "Main");
        EXPECT_EQ(Data::S->save.medal, c.paid_medals);
        EXPECT_EQ(Data::S->save.key, c.paid_keys);
        EXPECT_EQ(h.text("shop_iap_medal"), c.paid_medals == top ? "2.15B" : std::to_string(c.paid_medals));
        Save stored;
        // The stored text is read back as on a later start: a record at its top must still be
        // accepted, or the player would lose it on loading.
        EXPECT_EQ(Save::From_json(store["Save"], Data::S->save, stored), Save::Read::ok) << "the top is a count the game writes";
        EXPECT_EQ(stored.medal, c.paid_medals);
    }
}

TEST_F(Verdict, MedalsSpentInAGameStopAtTheTopOfTheCount) {
    Own(1.0f);
    D().save.medal = std::numeric_limits<int>::max();
    // An action costs 20 medals, so with 5 below the top the sum would pass it by 15.
    D().medal_spend = std::numeric_limits<int>::max() - 5;
    D().actions_last = 0;
    I().Buy_action();
    EXPECT_EQ(D().medal_spend, std::numeric_limits<int>::max());
    // With none of this skill left, the press buys one. The purchase must still go through while
    // the count of spent medals stays at its top.
    D().skill_quan[1] = 0;
    h.press("skill[1]");
    EXPECT_EQ(D().skill_quan[1], 1);
    EXPECT_EQ(D().medal_spend, std::numeric_limits<int>::max());
}

TEST_F(Verdict, AnOwnGameWinPaysButWritesNoStars) {
    Own(1.0f);
    Arrest_killer(3);
    EXPECT_TRUE(h.shown("rez_win"));
    // All thirty missions keep zero: the win of an own game belongs to none of them.
    EXPECT_EQ(D().save.miss_rezult, std::vector<int>(30, 0));
    EXPECT_FALSE(Data::miss_open_rezult);
}

TEST_F(Verdict, OneOfTwoKillersArrestedGoesOn) {
    Start_own(10, 2, 1.0f, false);
    Blank_people();
    Make_killers({2, 5});
    // The second killer is still free, so the game goes on and no result window opens.
    Arrest_killer(2);
    EXPECT_FALSE(h.shown("rez_win"));
    Close_windows();
    h.press("main_detect_btn");
    // The panel uses the same widget name in both groups, so each count is looked up under its own
    // parent: one killer free, one in prison.
    EXPECT_EQ(h.get("detect_pan_crim_obj", "detect_pan_count_txt").text(), "1");
    EXPECT_EQ(h.get("detect_pan_prison_obj", "detect_pan_count_txt").text(), "1");
    EXPECT_EQ(h.text("main_crim_txt"), "1");
}

TEST_F(Verdict, TheInvestigationPanelListsTheMurders) {
    Start(0);
    h.press("main_detect_btn");
    EXPECT_EQ(h.text("detect_pan_day"), " Day 1");
    EXPECT_EQ(h.text("detect_pan_day_last"), "You have 4 days left to arrest all the killers.");
    EXPECT_TRUE(h.get("detect_pan_kill[0]").shown());
    EXPECT_FALSE(h.get("detect_pan_kill[1]").shown());
    const int v = D().kill_sus[0];
    EXPECT_EQ(h.get("detect_pan_kill[0]", "detect_pan_kill_name").text(), P(v).name_string);
    // Whether the motive is already known depends on the game that was dealt, so the expected
    // picture follows its state: the motive's own icon if seen, otherwise the unknown one.
    const std::string motive = D().kill_motiv_see[0] ? "icon/sin_" + std::to_string(D().kill_motiv[0]) : "icon/unknown";
    EXPECT_EQ(h.get("detect_pan_kill[0]", "detect_pan_kill_motiv").picture(), motive);
    EXPECT_EQ(Count_sound("sound_list_long"), 1);
}

TEST_F(Verdict, LeavingThroughTheMenuKeepsSpentMedalsSpent) {
    Start(0);
    D().save.medal = 100;
    // With no actions left, Buy_action has something to sell. It takes 20 of the 100 medals, and
    // the 80 left must still be there after the game is given up.
    D().actions_last = 0;
    I().Buy_action();
    h.press("main_menu_btn");
    EXPECT_TRUE(h.shown("menu_confirm"));
    h.press("menu_confirm_no");
    // Answering no closes the question and stays in the game, so the menu button has to be pressed
    // again before yes.
    EXPECT_EQ(h.engine.scene()->name(), "Game");
    h.press("main_menu_btn");
    h.press("menu_confirm_yes");
    EXPECT_EQ(h.engine.scene()->name(), "Main");
    EXPECT_EQ(Data::S->save.medal, 80);
    EXPECT_FALSE(Data::miss_open_rezult);
}

// ---- Dossiers ----

TEST_F(Verdict, TheSuspectWindowShowsWhatIsKnown) {
    Own(1.0f);
    P(2).man = true;
    P(2).conflict_sus = {4, nobody, 6};
    P(2).conflict_type = {0, 0, 2};
    // Only the third grudge has been found out. The first one exists in the game as well but is
    // drawn as inactive, so the window gives nothing away.
    P(2).conflict_see = {false, false, true};
    P(6).prison = true;  // arrested partner: no mark here
    P(2).skill_use = {2, 0, 1, 0, 0};
    I().Open_sus_info(&P(2));
    EXPECT_EQ(h.text("sus_win_info_1"), " Emotion: Unknown Flaw: Unknown");
    EXPECT_EQ(h.get("sus_win_emo_im").picture(), "icon/unknown");
    EXPECT_EQ(h.text("sus_win_gender"), "Male");
    EXPECT_EQ(h.text("sus_win_info_2"), std::string(Txt::suspective_info[0]) + "\n" + std::string(Txt::suspective_pl_info[0]));
    EXPECT_FALSE(h.get("sus_win_con[0]", "sus_win_con_act").shown());
    EXPECT_TRUE(h.get("sus_win_con[0]", "sus_win_con_deact").shown());
    EXPECT_TRUE(h.get("sus_win_con[2]", "sus_win_con_act").shown());
    EXPECT_EQ(h.get("sus_win_con[2]", "sus_win_con_sus_name").text(), P(6).name_string);
    EXPECT_EQ(h.get("sus_win_con[2]", "sus_win_con_type").picture(), "icon/sin_2");
    EXPECT_FALSE(h.get("sus_win_con[2]", "sus_win_con_sus_dead").shown());
    EXPECT_EQ(h.get("sus_win_skill_use[0]", "sus_win_skill_use_txt").text(), "2");
    EXPECT_EQ(h.text("sus_win_con_info"), " " + P(2).name_string + " doesn't like these people and may wish them dead.");

    // The traits are set behind the window's back and show up only when it is drawn again, which
    // the presses on the note below bring about.
    P(2).emo_see = P(2).sin_see = true;
    P(2).emo = 2;
    P(2).sin = 0;
    for (int i = 0; i < 4; ++i) h.press("sus_win_suspective_pl_im");  // 1, 2, 3, 0
    EXPECT_EQ(P(2).suspected_pl, 0);
    // Four presses took the note round to 0, and the fifth shows that it starts again at 1. Each
    // press makes one sound, five in all.
    h.press("sus_win_suspective_pl_im");
    EXPECT_EQ(P(2).suspected_pl, 1);
    EXPECT_EQ(h.text("sus_win_info_1"), " Emotion: Fear Flaw: Greed");
    EXPECT_EQ(Count_sound("sound_dash"), 5);
}

TEST_F(Verdict, TheVictimWindowListsGrudgesWithMasks) {
    Own(1.0f);
    P(5).dead = true;
    D().kill_sus[0] = 5;
    D().kill_motiv[0] = 2;
    // Person 1 holds two seen grudges against the victim, and the entry for nobody must not take a
    // row.
    P(1).conflict_sus = {5, 5, nobody};
    P(1).conflict_type = {0, 1, 0};
    P(1).conflict_see = {true, true, false};
    P(3).conflict_sus = {5, nobody, nobody};
    P(3).conflict_see = {true, false, false};
    P(3).prison = true;
    P(6).conflict_sus = {5, nobody, nobody};  // not seen: not listed
    I().Open_sus_info_for_dead(&P(5));
    EXPECT_EQ(h.get("dead_win_motiv_im").picture(), "icon/unknown");
    const auto row = [&](int r) { return &h.get("dead_win_con[" + std::to_string(r) + "]"); };
    EXPECT_TRUE(row(0)->find("dead_win_con_act")->shown());
    EXPECT_TRUE(row(1)->find("dead_win_con_act")->shown()) << "two grudges of one person fill two rows";
    // Rows go by person and then by grudge: person 1 fills rows 0 and 1, so person 3 comes in row
    // 2.
    EXPECT_EQ(row(2)->find("dead_win_con_sus_name")->text(), P(3).name_string);
    EXPECT_EQ(row(2)->find("dead_win_con_sus_mask")->picture(), "icon/arrested");
    EXPECT_FALSE(row(0)->find("dead_win_con_sus_mask")->enabled());
    // Row 3 stays empty because the grudge of person 6 has not been seen.
    EXPECT_FALSE(row(3)->find("dead_win_con_act")->shown());
    D().kill_motiv_see[0] = true;
    // The window is opened again so that it is drawn with the motive now known.
    I().Open_sus_info_for_dead(&P(5));
    EXPECT_EQ(h.get("dead_win_motiv_im").picture(), "icon/sin_2");
}

TEST_F(Verdict, TheVictimWindowHoldsEveryGrudgeOfAFullHouse) {
    Start_own(20, 1, 1.0f, false);
    Blank_people();
    Make_killers({3});
    P(0).dead = true;
    // The 19 others each hold three seen grudges against person 0, which makes 19 * 3 = 57 rows,
    // the most a house of 20 can give.
    for (int n = 1; n < 20; ++n) {
        P(n).conflict_sus = {0, 0, 0};
        P(n).conflict_type = {0, 1, 2};
        P(n).conflict_see = {true, true, true};
    }
    I().Open_sus_info_for_dead(&P(0));
    const auto row = [&](int r) { return &h.get("dead_win_con[" + std::to_string(r) + "]"); };
    for (int r = 0; r < 57; ++r) {
        SCOPED_TRACE(r);
        EXPECT_TRUE(row(r)->find("dead_win_con_act")->shown());
        // Three rows in a row belong to one person: row 56 is person 1 + 56 / 3 = 19 with type 56
        // % 3 = 2.
        EXPECT_EQ(row(r)->find("dead_win_con_sus_name")->text(), P(1 + r / 3).name_string);
        EXPECT_EQ(row(r)->find("dead_win_con_type")->picture(), "icon/sin_" + std::to_string(r % 3));
    }
}

TEST_F(Verdict, CardsFollowThePersonsState) {
    Own(1.0f);
    P(1).emo_see = true;
    P(1).emo = 3;
    P(1).suspected = 2;
    P(2).prison = true;
    P(4).dead = true;
    h.press("main_sus_btn");
    EXPECT_EQ(h.text("all_sus_pan_title"), "Suspects");
    EXPECT_FALSE(h.shown("all_sus_pan_skill_info"));
    Node& one = h.get("suspect_all[1]");
    EXPECT_TRUE(one.find("emo_im")->enabled());
    EXPECT_EQ(one.find("emo_im")->picture(), "icon/emo_3");
    // The flaw of person 1 has not been seen, so its picture is off while the emotion beside it
    // shows.
    EXPECT_FALSE(one.find("sin_im")->enabled());
    EXPECT_EQ(one.find("suspected_im")->picture(), "icon/ev_2");
    EXPECT_EQ(one.find("suspected_pl_im")->picture(), "icon/note_0");
    EXPECT_TRUE(h.get("suspect_all[2]", "arest_obj").shown());
    EXPECT_FALSE(h.get("suspect_all[2]", "avatar_im").pressable()) << "an arrested person's card no longer opens";
    EXPECT_TRUE(h.get("suspect_all[4]", "dead_obj").shown());
    EXPECT_FALSE(h.get("suspect_all[4]", "life_obj").shown());
    // The note on the card cycles; an open suspect window is not redrawn by it.
    h.press(*one.find("suspected_pl_im"));
    EXPECT_EQ(P(1).suspected_pl, 1);
    EXPECT_EQ(one.find("suspected_pl_im")->picture(), "icon/note_1");
    Tap_card(1);
    EXPECT_TRUE(h.shown("sus_win"));
    EXPECT_EQ(I().sus_chose_now, &P(1));
}

TEST_F(Verdict, AConflictAboutTheDeadShowsBothMasks) {
    Own(1.0f);
    P(1).dead = true;
    P(2).prison = true;
    I().Detect_win("t", "i", P(1), P(2), "icon/sin_1");
    Node* w = Windows().back();
    EXPECT_TRUE(w->find("conflict")->shown());
    EXPECT_FALSE(w->find("charact")->shown());
    EXPECT_EQ(w->find("conflict_sus1_im_mask")->picture(), "icon/dead");
    EXPECT_EQ(w->find("conflict_sus2_im_mask")->picture(), "icon/arrested");
    EXPECT_TRUE(w->find("conflict_sus1_im_mask")->enabled());
    // Two people alive and free get no mask, even though the window just before had both.
    I().Detect_win("t", "i", P(5), P(6), "icon/sin_1");
    EXPECT_FALSE(Windows().back()->find("conflict_sus1_im_mask")->enabled());
    // Closing the top window reveals the one below.
    h.press(*Windows().back()->find("close"));
    h.drain();
    // The same node is expected, not just an equal one: the lower window stayed open while the
    // other covered it.
    EXPECT_EQ(Windows().back(), w);
}
}  // namespace

namespace {
// Every widget of a window as the page draws it, in tree order.
std::vector<std::string> Drawn(const Node& n) {
    // Hidden and switched-off widgets are written down too, with their text and picture, so
    // leftovers from an earlier finding count as a difference even where the page does not show
    // them.
    std::vector<std::string> out{n.name() + (n.active() ? "" : " hidden") + " text=" + n.text() + " picture=" + n.picture() +
                                 (n.enabled() ? "" : " off") + " label=" + n.label() + (n.interactable() ? "" : " locked")};
    for (const Node* c : n.children()) {
        const auto below = Drawn(*c);
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

// A clue window closed is kept and shown again for a later finding: it must show exactly what
// a window built for that finding shows, whatever it showed before.
TEST_F(Verdict, AClueWindowShownAgainShowsWhatANewOneShows) {
    Own(1.0f);
    P(1).dead = true;
    P(2).prison = true;
    const std::string charact = "icon/emo_3";
    // The findings go through the three forms of the call, with a pair, with a trait and with a
    // person alone, and mix dead, arrested and free people. Any part that one finding fills and
    // another leaves out can then betray a leftover.
    const std::vector<std::function<void()>> findings = {
        [&] { I().Detect_win("pair", "both masked", P(1), P(2), "icon/sin_1"); },
        [&] { I().Detect_win("one", "alive, with a trait", P(4), charact); },
        [&] { I().Detect_win("plain", "dead, alone", P(1)); },
        [&] { I().Detect_win("pair", "nobody masked", P(5), P(6), "icon/sin_2"); },
        [&] { I().Detect_win("one", "arrested", P(2), charact); },
    };
    const auto close_all = [&] {
        while (!Windows().empty()) ASSERT_TRUE(h.press(*Windows().back()->find("close")));
        h.drain();
    };
    close_all();
    std::vector<std::vector<std::string>> fresh;
    // All five are opened before any is closed, so no window can serve twice and each snapshot
    // comes from a new one.
    for (const auto& f : findings) f();
    h.advance(0.02f);  // a frame: the windows' first steps have run
    std::vector<const Node*> built;
    for (const Node* w : Windows()) {
        built.push_back(w);
        fresh.push_back(Drawn(*w));
    }
    close_all();
    // Shown again in other orders, each window showed some other finding before.
    for (int round = 0; round < 2; ++round) {
        std::vector<std::size_t> order;
        // The first round goes backwards, 4 3 2 1 0, the second in steps of two, 0 2 4 1 3. The
        // step reaches every finding once because their number is odd.
        for (std::size_t k = 0; k < findings.size(); ++k) order.push_back(round == 0 ? findings.size() - 1 - k : (k * 2) % findings.size());
        for (std::size_t i : order) findings[i]();
        h.advance(0.02f);
        const std::vector<Node*> shown = Windows();
        ASSERT_EQ(shown.size(), order.size());
        for (std::size_t k = 0; k < order.size(); ++k) {
            EXPECT_NE(std::find(built.begin(), built.end(), shown[k]), built.end()) << "a kept window serves again";
            // Windows are listed in the order they were opened, so the window at k shows finding
            // order[k] and is compared with that finding's first snapshot.
            EXPECT_EQ(Drawn(*shown[k]), fresh[order[k]]) << "finding " << order[k] << ", round " << round;
        }
        close_all();
    }
    // The message window is kept the same way.
    D().Info_win("first", "message");
    D().Info_win("second", "message too");
    h.advance(0.02f);
    // Two messages are open here, and the snapshot is of the upper one, the second.
    const std::vector<std::string> fresh_info = Drawn(*Windows().back());
    const std::vector<Node*> infos = Windows();
    close_all();
    D().Info_win("first", "message");
    h.advance(0.02f);
    // The first message is shown and closed again before the second comes, so a kept window has
    // the other text to get rid of.
    close_all();
    D().Info_win("second", "message too");
    h.advance(0.02f);
    EXPECT_NE(std::find(infos.begin(), infos.end(), Windows().back()), infos.end()) << "a kept window serves again";
    EXPECT_EQ(Drawn(*Windows().back()), fresh_info);
}
}  // namespace
