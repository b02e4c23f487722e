// Going on with an interrupted game: what is stored, what comes back, and that the game goes
// on with the very draws it would have made.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/Data.h"
#include "game/Saved_game.h"
#include "game/Wiki.h"
#include "harness/Harness.h"
#include "unit/resume_page.h"
#include "investigation/Inter.h"
#include "investigation/Suspect.h"
#include "menu/Main_screen.h"
#include "platform/Scene.h"

namespace {
using Page = Resume_page;

// A day of play: a poll that waits for its person, a search, a look at a dossier.
void Morning(Page& p) {
    // Windows are closed first because a new mission opens with some on screen, and again after
    // the poll, so that the next card tap reaches the table.
    p.Close_windows();
    p.Skill(0);
    p.Tap_card(1);
    p.Close_windows();
    p.Tap_card(2);
    // Pressed inside the dossier that the tap on card 2 opened, so the search already has its
    // person. Afternoon takes the other way in: Skill(1) first, then a tap on card 3 to choose.
    p.h->press("sus_win_skill[1]");
}

// The rest of the game after the interruption: the same taps in every run.
void Afternoon(Page& p) {
    // Afternoon is entered in the middle of a night by one test and by day by another. The four
    // seconds let a night under way run out before windows are closed and skills used.
    p.h->advance(4.0f);
    p.Close_windows();
    p.Skill(2);
    p.Close_windows();
    p.Skill(1);
    p.Tap_card(3);
    p.Close_windows();
    p.h->press("main_bed");
    if (p.h->shown("bed_confirm")) p.h->press("bed_confirm_yes");  // actions left: the bed asks first
    p.h->advance(4.0f);
    p.Close_windows();
}

// A page killed with no store moment of its own (a crashed renderer, a tab swiped away) goes
// on from its last action: each step below is the last before the kill once.
TEST(Resume, AKilledPageGoesOnFromItsLastAction) {
    // One action of the player. It gets the page as the earlier steps left it, and its name labels
    // a failure through SCOPED_TRACE.
    struct Step {
        const char* what;
        std::function<void(Page&)> act;
    };
    // The order matters, since steps build on each other: the search presses a button in the
    // dossier that the note step opened, and the observation step is the one that closes that
    // dossier.
    const Step steps[] = {
        {"the opening murder", [](Page&) {}},
        {"a poll on a person", [](Page& p) {
             p.Close_windows();
             p.Skill(0);
             p.Tap_card(1);
         }},
        {"a player's note", [](Page& p) {
             p.Close_windows();
             p.Tap_card(2);
             p.h->press("sus_win_suspective_pl_im");
         }},
        {"a search from a dossier", [](Page& p) { p.h->press("sus_win_skill[1]"); }},
        {"observation", [](Page& p) {
             p.Close_windows();
             p.h->press("sus_win_close");
             p.Skill(2);
         }},
        {"an action bought", [](Page& p) {
             p.Close_windows();
             p.h->press("main_action_buy");
         }},
        {"a skill use bought", [](Page& p) {
             Data::S->skill_quan[3] = 0;  // as if used up
             p.Skill(3);
         }},
        {"the bed", [](Page& p) {
             p.h->press("main_bed");
             if (p.h->shown("bed_confirm")) p.h->press("bed_confirm_yes");  // actions left: the bed asks first
         }},
        {"the night's murder", [](Page& p) { p.h->advance(3.6f); }},
    };
    // Run number last plays steps 0 to last on a fresh page and kills it there, so with nine steps
    // the loop performs 1 + 2 + ... + 9 = 45 actions. Replaying from the start keeps one kill from
    // influencing the next run.
    for (std::size_t last = 0; last < std::size(steps); ++last) {
        SCOPED_TRACE(steps[last].what);
        Page p;
        p.store["Skill_hint"] = "12";
        p.Open();
        p.Start_mission(0);
        for (std::size_t i = 0; i <= last; ++i) steps[i].act(p);
        // Taken straight after the action and before the half second below. The resumed game must
        // match this moment, not the moment of the kill.
        const std::string at_last = p.State();
        p.h->advance(0.5f);  // a moment passes (in the night too): nothing is stored for it
        // Open and not Reload: Reload counts as leaving the page, which stores the game by itself.
        // Here only what the game stored at its own actions can bring it back.
        p.Open();  // killed: the page is gone without a word
        ASSERT_TRUE(p.h->shown("continue_btn"));
        p.h->press("continue_btn");
        ASSERT_NE(Inter::S, nullptr);
        EXPECT_EQ(p.State(), at_last);
    }
}

// Plays the same taps twice, once straight through and once with a pause and reload in the night,
// and compares the final states. Any random draw lost or repeated by the resume can show up as a
// different end.
TEST(Resume, AGameStoppedInTheNightGoesOnToTheSameEnd) {
    std::string uninterrupted;
    {
        // The reference run has its own scope so that its page is gone before the second one is
        // built: Data::S and Inter::S are static and can stand for only one game at a time.
        Page p;
        p.Start_mission(0);
        Morning(p);
        p.h->press("main_bed");
        if (p.h->shown("bed_confirm")) p.h->press("bed_confirm_yes");  // actions left: the bed asks first
        // The reference run waits the same half second as the interrupted one, so both reach
        // Afternoon at the same point of the night.
        p.h->advance(0.5f);
        Afternoon(p);
        uninterrupted = p.State();
    }
    Page p;
    p.Start_mission(0);
    Morning(p);
    p.h->press("main_bed");
    if (p.h->shown("bed_confirm")) p.h->press("bed_confirm_yes");  // actions left: the bed asks first
    p.h->advance(0.5f);  // dusk: the new day has not broken yet
    const std::string at_stop = p.State();
    p.h->engine.app_paused(true);
    EXPECT_EQ(p.store.at("Game"), at_stop) << "the page hidden stores the game as it stands";
    // Proves that the stop really falls inside the night. If the night's timing changed so that
    // half a second landed before or after this step, the test would no longer cover a resume at
    // dusk.
    EXPECT_EQ(p.Stored().night_step, 1);

    p.Reload();
    ASSERT_TRUE(p.h->shown("continue_btn"));
    EXPECT_EQ(p.h->text("continue_txt"), "Mission 1, day 1");
    p.h->press("continue_btn");
    ASSERT_NE(Inter::S, nullptr);
    EXPECT_EQ(p.State(), at_stop) << "the whole state comes back, night and windows included";
    EXPECT_TRUE(p.h->shown("night"));
    Afternoon(p);
    EXPECT_EQ(p.State(), uninterrupted) << "and the game goes on with the draws it would have made";
}

// The same comparison of a straight run with an interrupted one, but the break comes between
// choosing a skill and choosing its person.
TEST(Resume, AWaitingSkillComesBackWaitingAndDrawsTheSame) {
    std::string uninterrupted;
    {
        Page p;
        p.Start_mission(2);
        Morning(p);
        p.Close_windows();
        p.h->advance(0.1f);
        p.Skill(4);  // the arrest waits for its person
        p.Tap_card(5);
        Afternoon(p);
        uninterrupted = p.State();
    }
    Page p;
    p.Start_mission(2);
    Morning(p);
    p.Close_windows();
    p.h->advance(0.1f);
    p.Skill(4);
    // Makes sure the skill is still waiting at the reload. Had it been carried out at once, the
    // rest would pass without testing a pending choice.
    ASSERT_TRUE(p.h->shown("all_sus_pan"));
    const std::string waiting = p.State();
    p.Reload();  // no pause first: leaving the page is a store moment of its own
    p.h->press("continue_btn");
    EXPECT_EQ(p.State(), waiting);
    EXPECT_TRUE(p.h->shown("all_sus_pan_skill_info"));
    // The flag must come back along with the panel, since the tap on card 5 that follows has to
    // complete the waiting skill as it did in the reference run.
    EXPECT_TRUE(Data::S->skill_use_bool);
    p.Tap_card(5);
    Afternoon(p);
    EXPECT_EQ(p.State(), uninterrupted);
}

TEST(Resume, OpenWindowsAndDossiersComeBackInTheirOrder) {
    Page p;
    p.Start_mission(4);
    p.Close_windows();
    p.Skill(2);  // observation: one or more windows
    p.Skill(3);  // experts
    p.Tap_card(0);
    // Capture gives the game as a value without going through the store, so the copy stays usable
    // after the reload has replaced the scene.
    const Saved_game before = Inter::S->Capture();
    // Order can only go wrong with two or more windows, and a dossier has to be open as well.
    // Without these two guards the comparison below could pass on an almost empty screen.
    ASSERT_GE(before.windows.size(), 2u);
    ASSERT_NE(before.sus_win, nobody);
    p.Reload();
    p.h->press("continue_btn");
    // Comparing the JSON texts also compares the order of the windows, because a JSON array keeps
    // the order of its elements.
    EXPECT_EQ(Inter::S->Capture().To_json(), before.To_json());
    EXPECT_TRUE(p.h->shown("sus_win"));
    // The stored dossier is an index into Data::S->suspect. It may be cast and used here only
    // because it was checked against nobody above.
    EXPECT_EQ(p.h->text("sus_win_title"), Data::S->suspect[std::size_t(before.sus_win)]->name_string);
}

// The opposite of a reload: confirming the way back to the menu removes the stored game, so the
// menu has nothing to offer for continuing.
TEST(Resume, LeavingThroughTheMenuGivesTheGameUp) {
    Page p;
    p.Start_mission(0);
    p.Close_windows();
    p.h->press("main_menu_btn");
    p.h->press("menu_confirm_yes");
    EXPECT_FALSE(p.h->shown("continue_btn"));
    EXPECT_FALSE(p.store.count("Game"));
}

TEST(Resume, ANewGameFirstAsksThenClosesTheStoredOne) {
    Page p;
    p.Start_mission(0);
    const std::string stored_house = Inter::S->Capture().To_json();
    p.Reload();
    p.h->press("miss_pan_open");
    p.h->press(p.h->get("miss_proxy[0]", "button"));
    ASSERT_TRUE(p.h->shown("discard_pan")) << "asked first";
    // The question comes before any game scene is loaded, so at this point nothing has yet
    // replaced the stored game.
    EXPECT_EQ(Inter::S, nullptr);
    p.h->press("discard_no");
    EXPECT_FALSE(p.h->shown("discard_pan"));
    EXPECT_TRUE(p.h->shown("continue_btn"));
    EXPECT_TRUE(p.store.count("Game"));
    // The mission list is still open after the No, so the same mission can be pressed again
    // without opening the list first.
    p.h->press(p.h->get("miss_proxy[0]", "button"));
    p.h->press("discard_yes");
    ASSERT_NE(Inter::S, nullptr);
    // The new game must not pick up the old one: nothing is left waiting to be resumed, and play
    // starts at day 1.
    EXPECT_FALSE(Data::resume.has_value());
    EXPECT_EQ(Data::S->day, 1);
}

// Takes one real stored game, damages it in a different way for each case, and checks that opening
// the page drops it, logs the expected reason and leaves the save record alone.
TEST(Resume, ADamagedOrDecidedGameIsDiscardedAndTheRecordStaysAsItWas) {
    std::string good;
    {
        Page p;
        p.Start_mission(0);
        p.h->engine.app_paused(true);
        good = p.store.at("Game");
    }
    // Replaces the first occurrence only. The check on the search matters: if the stored format
    // changed and the piece were no longer found, the case would otherwise run on an undamaged
    // text.
    const auto with = [&good](const std::string& from, const std::string& to) {
        std::string s = good;
        const std::size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? s : s.replace(at, from.size(), to);
    };
    struct Case {
        std::string text, reason;
    };
    // The edits keep the JSON valid where a deeper check is meant. Turning "sin": into
    // "sin":7,"x": gives sin the value 7 and moves its old value to the unused key x. The empty
    // person adds one entry too many, while raising sus_quan from 8 to 9 leaves one too few, hence
    // the same reason.
    const Case cases[] = {
        {"", "not a JSON object"},
        {"{\"v\":1", "not a JSON object"},
        {good.substr(0, good.size() / 2), "not a JSON object"},
        {"[1,2,3]", "not a JSON object"},
        {with("\"v\":1", "\"v\":9"), "version 9 unknown"},
        {with("\"sin\":", "\"sin\":7,\"x\":"), "person 0: sin out of range"},
        {with("\"people\":[{", "\"people\":[{},{"), "people: not one per person"},
        {with("\"decided\":false", "\"decided\":true"), "it was decided"},
        {with("\"sus_quan\":8", "\"sus_quan\":9"), "people: not one per person"},
        {with("\"seed\":4242", "\"seed\":-1"), "seed out of range"},
    };
    for (const Case& c : cases) {
        Page p;
        // Has to be in the store before Open, since the stored game is examined while the page
        // opens.
        p.store["Game"] = c.text;
        const std::string record = p.store.at("Save");
        p.Open();
        EXPECT_FALSE(p.h->shown("continue_btn")) << c.reason;
        EXPECT_EQ(p.store.count("Game"), 0u) << c.reason;
        EXPECT_EQ(p.store.at("Save"), record) << "the record is never touched: " << c.reason;
        EXPECT_NE(p.h->app.logged.find("stored game discarded: " + c.reason), std::string::npos) << p.h->app.logged;
    }
}

TEST(Resume, RewardsArePaidOnceWhateverTheReloads) {
    Page p;
    p.Start_mission(0);
    p.Close_windows();
    p.h->engine.app_paused(true);
    p.Reload();
    p.h->press("continue_btn");
    // crim_massiv holds indexes into Data::S->suspect. Arresting this person from the dossier is
    // the right verdict, which leads straight to the result window.
    const int killer = Data::S->crim_massiv[0];
    Inter::S->Open_sus_info(Data::S->suspect[std::size_t(killer)]);
    p.h->press("sus_win_skill[4]");
    ASSERT_TRUE(p.h->shown("rez_win"));
    // Read after the verdict, so the reward is already included. From here on the count of medals
    // must not move, whether on leaving or on reloading.
    const int medals = Data::S->save.medal, reward = Data::S->rez_medals;
    p.h->engine.app_paused(true);
    EXPECT_EQ(p.store.count("Game"), 0u) << "a decided game is not kept";
    p.h->press("rez_win_leave");
    EXPECT_EQ(Data::S->save.medal, medals) << "paid with the verdict, not again on leaving";
    p.Reload();
    EXPECT_FALSE(p.h->shown("continue_btn"));
    EXPECT_EQ(Data::S->save.medal, medals);
    // With a reward of zero, paying twice would go unnoticed and the equalities above would prove
    // nothing.
    EXPECT_GT(reward, 0);
}

// Whatever becomes of the page after the verdict (hidden, reloaded on the result window or in
// the middle of a video), the reward shown is in the record exactly once, and so is a video's
// raise once the video has played to its end.
TEST(Resume, AWonGamesRewardIsPaidOnceWhenThePageGoesAwayAfterTheVerdict) {
    enum Then { hide_and_reload, reload, reload_in_video, reload_after_video, leave };
    for (const Then then : {hide_and_reload, reload, reload_in_video, reload_after_video, leave}) {
        SCOPED_TRACE(int(then));
        Page p;
        // A known record, put in place before Open, from which the game reads its starting medals
        // and keys.
        p.store["Save"] = R"({"start_message":true,"medal":500,"key":2})";
        p.Open();
        p.Start_mission(0);
        p.Close_windows();
        // Read before the verdict, unlike in the test above, so the sums below show that the
        // reward was paid at all and not merely that it was not paid twice.
        const int medals = Data::S->save.medal, keys = Data::S->save.key;
        Inter::S->Open_sus_info(Data::S->suspect[std::size_t(Data::S->crim_massiv[0])]);
        p.h->press("sus_win_skill[4]");
        ASSERT_TRUE(p.h->shown("rez_win"));
        const int reward = Data::S->rez_medals, key_reward = Data::S->rez_keys;
        ASSERT_EQ(reward, 27);
        ASSERT_EQ(key_reward, 1);
        // The medals the record should have gained: 27 as a rule, and 2 * 27 = 54 once the video
        // has been completed. Starting from 500 that makes 527 or 554. The key reward stays at one
        // either way.
        int raised = reward;
        if (then == reload_in_video || then == reload_after_video) {
            p.h->advance(1.1f);
            // The loop runs over a copy of the requests, so one added while an event is handled
            // cannot invalidate the iteration.
            for (const auto& r : std::vector(p.h->ads.requests)) p.h->ad_event(r.id, Ad_event::loaded);
            ASSERT_TRUE(p.h->press("rez_win_x2_ad"));
            // For reload_in_video no completion is sent: the page goes away with the video still
            // running, and the raise must not be paid.
            if (then == reload_after_video) {
                p.h->ad_event(p.h->ads.last(true)->id, Ad_event::show_complete, "completed");
                raised = 2 * reward;
            }
        }
        if (then == hide_and_reload) p.h->engine.app_paused(true);
        if (then == leave)
            p.h->press("rez_win_leave");
        else
            p.Reload();
        // The second visit follows one more reload, so a payment repeated each time the page opens
        // would be caught there.
        for (int visit = 0; visit < 2; ++visit) {
            ASSERT_EQ(p.h->engine.scene()->name(), "Main");
            EXPECT_EQ(Data::S->save.medal, medals + raised);
            EXPECT_EQ(Data::S->save.key, keys + key_reward);
            EXPECT_EQ(Data::S->save.miss_rezult[0], 3);
            EXPECT_FALSE(p.h->shown("continue_btn")) << "nothing left to take the win up again";
            EXPECT_EQ(p.store.count("Game"), 0u);
            p.Reload();
        }
    }
}

TEST(Resume, EveryGameHasItsOwnSeedAndCaseCode) {
    Harness::Store store{{"Land", "en"}, {"Save", R"({"start_message":true})"}};
    Harness h(9, &store);
    h.load("Main");
    h.load("Game");
    const Case_code first = Data::S->House();
    EXPECT_LT(first.seed, 1u << Case_code::seed_bits);
    EXPECT_EQ(Case_code::Read(first.Text()), first);
    h.load("Game");
    EXPECT_NE(Data::S->House().seed, first.seed) << "a new game, a new house";

    // The same seed gives the same house, whatever was drawn before the game.
    const auto house_of = [&h](int draws_before) {
        for (int i = 0; i < draws_before; ++i) h.engine.app_rng().range(0, 100);
        Data::next_seed = 777;
        h.load("Game");
        std::string names;
        for (const Suspect* s : Data::S->suspect) names += s->name_string + (s->crim ? "*" : "") + ";";
        return names + std::to_string(Data::S->kill_sus[0]);
    };
    EXPECT_EQ(house_of(0), house_of(13));
}
}  // namespace

namespace {
// Seeded mangling of a stored game: whatever the text becomes, the menu opens, and a game that
// still reads goes on without fault; the record is never touched.
TEST(Resume, AMangledStoredGameNeverBreaksTheMenuOrTheGame) {
    std::string good, its_record;
    {
        Page p;
        p.Start_mission(9);
        p.Skill(2);
        p.h->press("main_bed");
        p.h->advance(0.4f);
        p.h->engine.app_paused(true);
        good = p.store.at("Game");
        its_record = p.store.at("Save");
    }
    // A fixed seed, so each run of the test mangles the text in the same ways and a failure can be
    // repeated.
    Seeded_rng rng(2024);
    const std::string alphabet = "0123456789-.,:[]{}\"truefalsn ";
    int continued = 0;
    for (int round = 0; round < 1000; ++round) {
        std::string text = good;
        // The upper bound is excluded: one to three edits, and below an even choice between
        // overwriting a character, erasing one to seven, and inserting one. The loop stops on an
        // empty text, which has no character to overwrite.
        const int edits = rng.range(1, 4);
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const auto at = std::size_t(rng.range(0, int(text.size())));
            switch (rng.range(0, 3)) {
                case 0: text[at] = alphabet[std::size_t(rng.range(0, int(alphabet.size())))]; break;
                case 1: text.erase(at, std::size_t(rng.range(1, 8))); break;
                default: text.insert(at, 1, alphabet[std::size_t(rng.range(0, int(alphabet.size())))]);
            }
        }
        Page p;
        p.store["Game"] = text;
        p.store["Save"] = its_record;
        const std::string record = p.store.at("Save");
        p.Open();
        ASSERT_NE(Data::S, nullptr);
        EXPECT_EQ(p.store.at("Save"), record);
        // Two outcomes are allowed. Either the text was rejected, and then it must also be gone
        // from the store, or it is offered and must then survive being played through another
        // night.
        if (!p.h->shown("continue_btn")) {
            EXPECT_EQ(p.store.count("Game"), 0u) << text;
            continue;
        }
        ++continued;
        p.h->press("continue_btn");
        ASSERT_NE(Inter::S, nullptr) << text;
        p.h->advance(4.0f);
        p.Close_windows();
        p.h->press("main_bed");
        p.h->advance(4.0f);
    }
    // Guards the test itself: if each mangled text were rejected, the part that plays on would
    // never run.
    EXPECT_GT(continued, 0) << "some mangled texts still read and are played on";
}
}  // namespace

namespace {
TEST(Resume, TheFirstGamesWelcomeComesBackWithTheRulesBookAtItsPage) {
    Page p;
    // With start_message false the player counts as new, which is what opens the rules book at the
    // start of the mission.
    p.store["Save"] = R"({"start_message":false})";
    p.Open();
    p.Start_mission(0);
    ASSERT_TRUE(p.h->shown("wiki_pan"));
    // Turns away from the page the book opens at, so that a resume which merely opened the book
    // afresh would be noticed.
    Wiki::S->List(1);
    const Saved_game before = Inter::S->Capture();
    EXPECT_EQ(before.rules_page, 1);
    p.Reload();
    p.h->press("continue_btn");
    EXPECT_EQ(Inter::S->Capture().To_json(), before.To_json());
    EXPECT_TRUE(p.h->shown("wiki_pan"));
    EXPECT_EQ(Wiki::S->Page(), 1);
}
}  // namespace

TEST(Resume, TheBedsQuestionIsAskedOnceAcrossAReload) {
    Page p;
    p.Start_mission(0);
    p.Close_windows();
    p.h->press("main_bed");
    ASSERT_TRUE(p.h->shown("bed_confirm"));
    const std::string before = p.State();
    p.Reload();
    p.h->press("continue_btn");
    EXPECT_EQ(p.State(), before);
    EXPECT_TRUE(p.h->shown("bed_confirm")) << "still open, as it was left";
    // The No is given only after the reload, so the next press on the bed shows that the resumed
    // game knows the question was already put.
    p.h->press("bed_confirm_no");
    p.h->press("main_bed");
    EXPECT_FALSE(p.h->shown("bed_confirm")) << "asked once a game, reload or not";
    EXPECT_TRUE(p.h->shown("night"));
}
