// What a player who cannot see the pictures is told: the cards' words, the findings read out,
// the counters and the result in words, the night and the day, the verdict, and the keys.
#include "unit/game_fixture.h"

#include <algorithm>

#include "platform/Engine.h"

namespace {
// Every test starts from the same small house: person 3 is the only killer, person 6 is dead and
// stands first in the murder log with motive 0. The tests change fields directly and then compare
// the labels or the spoken lines with exact strings.
class Words : public Game_test {
protected:
    void SetUp() override {
        Start_own(8, 1, 0.45f, false);
        Blank_people();
        Make_killers({3});
        // Names built from the numbers keep the expected sentences independent of the names the
        // cast was given.
        for (Suspect* s : D().suspect) s->name_string = "Person " + std::to_string(s->num);
        P(6).dead = true;
        // The log entry and the dead flag are set together, so that the house agrees with itself;
        // motive 0 is later read as "Greed".
        D().kill_sus[0] = 6;
        D().kill_motiv[0] = 0;
        // Cleared last, so a test sees only what its own steps say.
        h.said.clear();
    }
    // The list is opened and closed around each reading, so a fact changed between two calls shows
    // up in the second. The label is copied before the list closes.
    std::string Card(int num) {
        h.press("main_sus_btn");
        const std::string said = h.get("suspect_all[" + std::to_string(num) + "]", "avatar_im").label();
        h.press("all_sus_pan_close");
        return said;
    }
    // Matches a whole spoken line, not a part of one, and ignores the order.
    bool Said(const std::string& words) const { return std::find(h.said.begin(), h.said.end(), words) != h.said.end(); }
};

TEST_F(Words, ACardSaysItsPersonsStateAndWhatIsKnown) {
    // Person 1 has everything known, which fixes the order of the words: mood 2 is "Fear", flaw 0
    // "Greed", evidence 3 "Direct evidence" and the player's note 2 "suspicious". State follows
    // the name after a comma, facts after a colon.
    P(1).emo_see = true;
    P(1).emo = 2;
    P(1).sin_see = true;
    P(1).sin = 0;
    P(1).suspected = 3;
    P(1).suspected_pl = 2;
    P(2).prison = true;
    P(4).sin_see = true;
    P(4).sin = 1;
    EXPECT_EQ(Card(1), "Person 1: Fear, Greed, Direct evidence, your note: suspicious");
    EXPECT_EQ(Card(6), "Person 6, dead");
    EXPECT_EQ(Card(2), "Person 2, arrested");
    EXPECT_EQ(Card(4), "Person 4: Vindictiveness") << "only what is known";
    EXPECT_EQ(Card(5), "Person 5") << "nothing known: the name alone";
    P(4).suspected = 1;
    EXPECT_EQ(Card(4), "Person 4: Vindictiveness, No evidence") << "a card drawn again says the new fact";

    h.press("main_sus_btn");
    Node& note = h.get("suspect_all[5]", "suspected_pl_im");
    EXPECT_EQ(note.label(), "Your note on Person 5: none");
    // The list stays open here: one press must change the note's own label and the words on the
    // person's card at once.
    h.press(note);
    EXPECT_EQ(note.label(), "Your note on Person 5: innocent");
    EXPECT_EQ(h.get("suspect_all[5]", "avatar_im").label(), "Person 5: your note: innocent");
    EXPECT_EQ(h.get("suspect_all[1]", "emo_im").label(), "Fear");
    EXPECT_EQ(h.get("suspect_all[1]", "suspected_im").label(), "Direct evidence");
    EXPECT_EQ(h.get("suspect_all[6]", "dead_obj").label(), "dead");
}

TEST_F(Words, AFindingIsReadOutWithItsPersonAndItsFact) {
    // A search of the killer that finds direct evidence: the mood roll, then the evidence roll.
    Script();
    Floats({90, 90, 0});
    I().Open_sus_info(&P(3));
    // Whatever opening the dossier says is dropped, since the list below must match entry by
    // entry.
    h.said.clear();
    h.press("sus_win_skill[1]");
    Expect_script_used();
    EXPECT_EQ(h.said, (std::vector<std::string>{"Direct evidence", "Person 3: Direct evidence",
                                                std::string(Txt::wrd[wrd_rows::found_direct])}));
    Node& win = *Windows().back();
    EXPECT_EQ(win.find("fact")->text(), "Person 3: Direct evidence");
    EXPECT_EQ(win.find("charact_char_im")->label(), "Direct evidence");
    Close_windows();

    // A conflict told by a poll, about the dead: both people and the motive, the holder first.
    P(6).conflict_sus = {2, nobody, nobody};
    // The arrest is set so that both people in the sentence carry their state: "Person 6, dead"
    // and "Person 2, arrested".
    P(2).prison = true;
    // Slot 0 here belongs to slot 0 of conflict_sus: the grudge against person 2 has motive 2,
    // "Jealousy", the same index as the sprite passed below.
    P(6).conflict_type = {2, 0, 0};
    h.said.clear();
    I().Detect_win(Txt::wrd[wrd_rows::success], Txt::wrd[wrd_rows::witness_conflict], P(6), P(2), I().motiv_sprites[2]);
    h.drain();
    // An assertion that stops the test, because the next line indexes the list.
    ASSERT_EQ(h.said.size(), 3u);
    EXPECT_EQ(h.said[1], "Person 6, dead has a conflict with Person 2, arrested. Motive: Jealousy.");
    EXPECT_EQ(Windows().back()->find("conflict_motiv_im")->label(), "Jealousy");
    EXPECT_EQ(Windows().back()->find("conflict_sus1_im_mask")->label(), "dead");
    Close_windows();

    // A window served again for a finding of the other form keeps no word of the last one.
    h.said.clear();
    // This form takes one person and a sprite, with no second person. The earlier finding left
    // "Jealousy" on conflict_motiv_im, so an empty label there shows that it was wiped.
    I().Detect_win(Txt::wrd[wrd_rows::new_kill], Txt::wrd[wrd_rows::kill_motive_hidden], P(6), I().unknown_sprite);
    h.drain();
    Node& again = *Windows().back();
    EXPECT_EQ(again.find("fact")->text(), "Person 6, dead: Unknown");
    EXPECT_EQ(again.find("conflict_motiv_im")->label(), "");
    EXPECT_EQ(h.said.front(), "New kill!") << "read without the blanks the row keeps";

    // A message window: its title and text.
    h.said.clear();
    D().Info_win(Txt::wrd[wrd_rows::failure], Txt::wrd[wrd_rows::observed_nothing]);
    h.drain();
    EXPECT_EQ(h.said, (std::vector<std::string>{"Failure", "The observation was unsuccessful. You haven't learned anything new."}));
}

TEST_F(Words, CountersAndMurderRowsSayWhatTheyCount) {
    EXPECT_EQ(h.get("main_action_last_txt").label(), "Actions left: 3");
    EXPECT_EQ(h.get("main_day_last_txt").label(), "Days left: 4");
    // A skill button reads its name, its stock and, with none left, the price: "Experts 0 Medals 25".
    const auto& parts = h.get("skill[3]").children();
    // The button is read in the order of its children, so their places matter as well as their
    // words.
    EXPECT_EQ(parts[1]->name(), "skill_name");
    EXPECT_EQ(parts[2]->name(), "quan_txt");
    // The stock is written behind the button's back, so Up_win is called to bring the button up to
    // date before the price is read.
    D().skill_quan[3] = 0;
    Bar_skill(3).Up_win();
    h.advance(0.1f);
    EXPECT_EQ(h.get("skill[3]", "price_im").label(), "Medals");

    h.press("main_detect_btn");
    EXPECT_EQ(h.get("detect_pan_kill[0]", "detect_pan_kill_motiv").label(), "Motive: Unknown");
    EXPECT_EQ(h.get("detect_pan_prison_obj", "detect_pan_count_im").label(), "Arrested killers");
    h.press("detect_pan_prison_obj");
    EXPECT_EQ(Window_titles().back(), "Arrested killers") << "the jail's help is its own, not the killers'";
    Close_windows();
    h.press("detect_pan_close");
    // Set while the panel is closed; opening it again must turn "Unknown" into the word for motive
    // 0.
    D().kill_motiv_see[0] = true;
    h.press("main_detect_btn");
    EXPECT_EQ(h.get("detect_pan_kill[0]", "detect_pan_kill_motiv").label(), "Motive: Greed");
}

TEST_F(Words, TheNightAndTheNewDayAreSaid) {
    // With the actions at zero, the count of 3 after the night shows that the new day refills
    // them.
    D().actions_last = 0;
    h.press("main_bed");
    ASSERT_EQ(h.said.size(), 1u);
    // Finding the prefix at position 0 means the line starts with it. The tip itself is left open;
    // the next check only asks that something follows.
    EXPECT_EQ(h.said[0].rfind("Night falls. ", 0), 0u) << h.said[0];
    EXPECT_NE(h.said[0], "Night falls. ") << "with the night's tip";
    // Four seconds outlast the whole night, so the new day has begun.
    h.advance(4.0f);
    EXPECT_TRUE(Said("Day 2"));
    EXPECT_EQ(h.get("main_action_last_txt").label(), "Actions left: 3");
}

TEST_F(Words, TheVerdictIsReadOut) {
    I().Open_sus_info(&P(3));
    h.said.clear();
    // Skill 4 is the arrest. Person 3 is the only killer, so this single use wins the game.
    h.press("sus_win_skill[4]");
    ASSERT_TRUE(h.shown("rez_win"));
    for (const char* words : {"Success!", "You've arrested all the killers.", "Stars: 3 of 3", "Medals: 27", "Keys: 1"})
        EXPECT_TRUE(Said(words)) << words;
    EXPECT_EQ(h.get("rez_win_stars").label(), "Stars: 3 of 3");
    EXPECT_EQ(h.get("rez_win_x2_ad").label(), "Watch a video to double the medals");
}

TEST_F(Words, ALostGameNamesItsKillersAndOffersNoRefundOfNothing) {
    // The refund offer depends on this sum: 0 hides it here, while 115 in the next test shows it
    // and appears in its words.
    D().medal_spend = 0;
    h.said.clear();
    // The loss is called directly, without playing the days down to the limit.
    I().Lose();
    h.advance(0.1f);
    EXPECT_TRUE(Said("The Killers: Person 3"));
    EXPECT_FALSE(h.shown("rez_win_med_return_obj")) << "nothing was spent: no video to give it back";
    EXPECT_EQ(h.text("rez_win_killers_title"), "The Killers");
}

TEST_F(Words, ALostGameWithMedalsSpentOffersThemBack) {
    D().medal_spend = 115;
    I().Lose();
    h.advance(0.1f);
    EXPECT_TRUE(h.shown("rez_win_med_return_obj"));
    EXPECT_EQ(h.get("rez_win_med_return_medals").label(), "Medals spent: 115");
    EXPECT_EQ(h.get("rez_win_refund_but").label(), "Watch a video to get back the 115 medals spent");
}

TEST_F(Words, TheMainControlsHaveKeys) {
    // The codes name physical keys, while the description gives what a player reads: skill[2] sits
    // on the third digit and says "Key: 3".
    const std::pair<const char*, const char*> keys[] = {{"skill[0]", "Digit1"}, {"skill[4]", "Digit5"}, {"main_sus_btn", "KeyS"},
                                                        {"main_detect_btn", "KeyI"}, {"main_bed", "KeyB"}, {"main_menu_btn", "Escape"}};
    for (auto [name, code] : keys) EXPECT_EQ(h.get(name).key(), code) << name;
    EXPECT_EQ(h.get("skill[2]").key_description(), "Key: 3");
    EXPECT_EQ(h.get("main_bed").key_description(), "Key: B");
    h.press("main_sus_btn");
    EXPECT_EQ(h.get("all_sus_pan_close").key_description(), "Key: Esc") << "a window's close is its back";
}

// A plain test without the fixture, because the words have to be switched off before the scene is
// built.
TEST(Words_off, NothingIsComposedWhereNobodyReads) {
    Harness::Store store{{"Land", "en"}, {"Save", R"({"start_message":true})"}, {"Skill_hint", "12"}};
    Harness h(5, &store);
    // Set before the load, so that labels written while the scene is being created are covered
    // too.
    h.engine.words = false;
    // The mission number is static and outlives a test, so it is set here and not taken from
    // whatever ran before.
    Data::miss_play_num = 0;
    h.load("Game");
    h.advance(0.2f);
    h.press("main_sus_btn");
    EXPECT_EQ(h.get("suspect_all[0]", "avatar_im").label(), "");
    EXPECT_EQ(h.get("main_action_last_txt").label(), "");
    EXPECT_TRUE(h.said.empty());
}
}  // namespace
