// The case of the day as a player meets it: the menu's entry and panel, the first game of a
// date paid once, practice, giving up, going on with a stored game, streaks over days, shared
// links and the shared text.
#include <gtest/gtest.h>

#include <memory>

#include "game/Daily.h"
#include "game/Data.h"
#include "game/Saved_game.h"
#include "harness/Harness.h"
#include "investigation/Inter.h"
#include "investigation/Suspect.h"
#include "platform/Scene.h"

namespace {
int Day(const char* iso) { return *daily::Day_of_iso(iso); }

// One player's page on a given date: its storage outlives reloads, as local storage does.
struct Player {
    Harness::Store store{{"Land", "en"}, {"Save", R"({"start_message":true})"}, {"Skill_hint", "12"}, {"Guide", "1"}};
    std::unique_ptr<Harness> h;
    int today = 0;
    std::uint64_t seed = 5;  // the app's own source: music, backgrounds, the seeds of other games

    explicit Player(const char* iso, std::string_view query_case = {}, std::uint64_t app_seed = 5) : seed(app_seed) {
        Open(iso, query_case);
    }
    void Open(const char* iso, std::string_view query_case = {}) {
        h.reset();
        Harness::Reset_statics();
        h = std::make_unique<Harness>(seed, &store);
        today = Day(iso);
        h->app.clock = std::int64_t(today) * 86400 + 10 * 3600;  // ten in the morning, local time
        if (!query_case.empty()) h->app.launch["case"] = std::string(query_case);
        h->load("Main");
    }
    void Reload(const char* iso) {
        h->engine.app_quit();  // the page is left, as by a reload
        Open(iso);
    }
    bool In_game() const { return h->engine.scene()->name() == "Game"; }
    Save Record() const {
        Save fresh, out;
        fresh.miss_rezult.assign(30, 0);
        fresh.skill_eff.assign(5, 1.0f);
        Save::From_json(store.at("Save"), fresh, out);
        return out;
    }
    void Close_windows() {
        for (int guard = 0; guard < 100; ++guard) {
            Node* top = nullptr;
            for (Node* c : Data::S->canvas->children())
                if (c->alive() && c->active() && (c->name() == "detect_win" || c->name() == "info_win")) top = c;
            if (!top) return;
            h->press(*top->find("close"));
        }
    }
    // From the menu: the panel, then its play control; past the opening murder.
    void Play() {
        h->press("daily_btn");
        ASSERT_TRUE(h->shown("daily_pan"));
        h->press("daily_play");
        ASSERT_TRUE(In_game());
        h->advance(0.2f);
        Close_windows();
    }
    void Win() {
        for (int k : std::vector<int>(Data::S->crim_massiv)) {
            Inter::S->Open_sus_info(Data::S->suspect[std::size_t(k)]);
            h->press("sus_win_skill[4]");
        }
        ASSERT_TRUE(h->shown("rez_win"));
    }
    void Lose() {
        for (int night = 0; night < 30 && !h->shown("rez_win"); ++night) {
            Close_windows();
            h->press("main_bed");
            if (h->shown("bed_confirm")) h->press("bed_confirm_yes");
            h->advance(4.0f);
        }
        ASSERT_TRUE(h->shown("rez_win"));
    }
    void Leave() {
        h->press("rez_win_leave");
        ASSERT_EQ(h->engine.scene()->name(), "Main");
    }
    std::vector<std::string> People() const {
        std::vector<std::string> names;
        for (const Suspect* s : Data::S->suspect) names.push_back(s->name_string);
        return names;
    }
};

TEST(Daily_game, TheFirstGameOfADatePaysAsAnOwnGameAndASecondIsPractice) {
    Player p("2025-03-17");  // a Monday: 8 people, 1 killer, 50 %
    EXPECT_EQ(p.h->text("daily_btn_title"), "Case of the day");
    EXPECT_EQ(p.h->text("daily_btn_txt"), "2025-03-17 \u00b7 Not played yet");
    EXPECT_FALSE(p.h->shown("daily_btn_streak"));
    p.h->press("daily_btn");
    EXPECT_EQ(p.h->text("daily_card_date"), "2025-03-17");
    EXPECT_EQ(p.h->text("daily_card_house"), "People: 8, killers: 1, difficulty: 50%.");
    EXPECT_EQ(p.h->text("daily_play"), "PLAY");
    EXPECT_FALSE(p.h->shown("daily_note"));
    EXPECT_FALSE(p.h->shown("daily_share"));
    p.h->press("daily_close");

    p.Play();
    // Kept as begun before the house was seen.
    EXPECT_EQ(p.Record().daily_date, std::vector<int>{20250317});
    EXPECT_EQ(p.Record().daily_rezult, std::vector<int>{daily::begun});
    const Case_code house = daily::House(p.today);
    EXPECT_EQ(Data::sus_quan, 8);
    EXPECT_EQ(Data::crim_quan, 1);
    EXPECT_EQ(Data::diff, house.diff);
    EXPECT_EQ(Data::game_seed, house.seed);
    EXPECT_TRUE(Data::S->House() == house);

    p.Win();
    // An own game of 50 % (the panel's 0.49999985) won on day 1 with 3 stars: 29 medals, 1 key.
    EXPECT_EQ(p.h->text("rez_win_medals"), "29");
    EXPECT_EQ(p.h->text("rez_win_keys"), "1");
    EXPECT_TRUE(p.h->shown("rez_win_x2_but"));
    EXPECT_EQ(p.h->text("rez_win_mission"), "Case of the day, 2025-03-17");
    EXPECT_EQ(p.h->text("rez_win_days"), "Solved on day 1 of 5");
    EXPECT_TRUE(p.h->shown("rez_win_streak"));
    EXPECT_EQ(p.h->text("rez_win_streak"), "Streak: 1");
    EXPECT_FALSE(p.h->shown("rez_win_challenge"));
    // The verdict is in the stored record at once.
    EXPECT_EQ(p.Record().daily_rezult, std::vector<int>{3});
    EXPECT_EQ(p.Record().daily_day, std::vector<int>{1});
    p.Leave();
    EXPECT_EQ(p.Record().medal, 29);
    EXPECT_EQ(p.Record().key, 1);
    EXPECT_EQ(p.Record().miss_rezult[0], 0) << "no campaign stars";
    EXPECT_EQ(p.h->text("daily_btn_txt"), "2025-03-17 \u00b7 Solved on day 1");
    EXPECT_TRUE(p.h->shown("daily_btn_streak"));
    EXPECT_EQ(p.h->text("daily_btn_streak_txt"), "1");

    // Again the same day: practice, said as such, paying nothing.
    p.h->press("daily_btn");
    EXPECT_EQ(p.h->text("daily_play"), "PRACTICE");
    EXPECT_TRUE(p.h->shown("daily_note"));
    EXPECT_EQ(p.h->text("daily_note"), "Practice: only the first game of a case of the day counts. No rewards.");
    EXPECT_TRUE(p.h->shown("daily_share"));
    p.h->press("daily_play");
    ASSERT_TRUE(p.In_game());
    p.h->advance(0.2f);
    p.Close_windows();
    EXPECT_EQ(Data::game_seed, house.seed) << "the same house";
    p.Win();
    EXPECT_EQ(p.h->text("rez_win_medals"), "0");
    EXPECT_EQ(p.h->text("rez_win_keys"), "0");
    EXPECT_FALSE(p.h->shown("rez_win_x2_but"));
    EXPECT_TRUE(p.h->shown("rez_win_challenge"));
    EXPECT_EQ(p.h->text("rez_win_challenge"), "Practice: only the first game of a case of the day counts. No rewards.");
    EXPECT_FALSE(p.h->shown("rez_win_streak"));
    p.Leave();
    EXPECT_EQ(p.Record().medal, 29);
    EXPECT_EQ(p.Record().key, 1);
    EXPECT_EQ(p.Record().daily_rezult, std::vector<int>{3});
}

TEST(Daily_game, ALostFirstGameIsKeptAndItsReplaysPayNothing) {
    Player p("2025-03-18");  // Tuesday
    p.Play();
    p.Lose();
    EXPECT_EQ(p.h->text("rez_win_days"), "Not solved");
    // Nothing was spent in it: no video offers to give nothing back (the medals it pays follow).
    EXPECT_FALSE(p.h->shown("rez_win_med_return_obj"));
    EXPECT_EQ(p.Record().daily_rezult, std::vector<int>{daily::lost});
    p.Leave();
    const int medals = p.Record().medal;
    EXPECT_EQ(medals, 1) << "65 % x 3, truncated";
    EXPECT_EQ(p.h->text("daily_btn_txt"), "2025-03-18 \u00b7 Not solved");
    p.Play();
    p.Lose();
    EXPECT_EQ(p.h->text("rez_win_medals"), "0");
    EXPECT_FALSE(p.h->shown("rez_win_med_return_obj"));
    p.Leave();
    EXPECT_EQ(p.Record().medal, medals);
}

TEST(Daily_game, GivingUpOrClosingTheFirstGameLosesTheDate) {
    {
        Player p("2025-03-17");
        p.Play();
        p.h->press("main_menu_btn");
        p.h->press("menu_confirm_yes");
        EXPECT_EQ(p.Record().daily_rezult, std::vector<int>{daily::lost});
        EXPECT_EQ(p.h->text("daily_btn_txt"), "2025-03-17 \u00b7 Not solved");
    }
    {
        // Stored when the page was hidden, then closed for good from the menu's question.
        Player p("2025-03-17");
        p.Play();
        p.h->engine.app_paused(true);
        p.Reload("2025-03-17");
        ASSERT_TRUE(p.h->shown("continue_btn"));
        EXPECT_EQ(p.h->text("continue_txt"), "Case of the day, 2025-03-17, Day 1");
        p.h->press("miss_pan_open");
        p.h->press(p.h->get("miss_proxy[0]", "button"));
        ASSERT_TRUE(p.h->shown("discard_pan"));
        p.h->press("discard_yes");
        EXPECT_EQ(p.Record().daily_rezult, std::vector<int>{daily::lost});
    }
}

TEST(Daily_game, AStoredFirstGameGoesOnAndPaysOnceWhateverIsPutBack) {
    Player p("2025-03-19");  // Wednesday: 12 people, 2 killers
    p.Play();
    p.h->engine.app_paused(true);
    const std::string stored = p.store.at("Game");
    p.Reload("2025-03-19");
    // The panel goes on with it as the menu's CONTINUE does.
    p.h->press("daily_btn");
    EXPECT_EQ(p.h->text("daily_play"), "CONTINUE");
    EXPECT_EQ(p.h->text("daily_btn_txt"), "2025-03-19 \u00b7 In progress");
    p.h->press("daily_play");
    ASSERT_TRUE(p.In_game());
    p.h->advance(0.2f);
    p.Close_windows();
    p.Win();
    const std::string medals = p.h->text("rez_win_medals");
    EXPECT_NE(medals, "0");
    p.Leave();
    const Save paid = p.Record();
    EXPECT_EQ(paid.daily_rezult, std::vector<int>{3});

    // A copy of the stored game put back after the win is not gone on with (its game was
    // paid), and the date is practice.
    p.store["Game"] = stored;
    p.Reload("2025-03-19");
    EXPECT_FALSE(p.h->shown("continue_btn"));
    p.h->press("daily_btn");
    EXPECT_EQ(p.h->text("daily_play"), "PRACTICE");

    // The same stored game, without its number, in another player's page whose record has
    // numbered no game yet, so that it is gone on with: the record never began that date, so
    // it is practice, and nothing is written for the date.
    std::string unnumbered = stored;
    const auto num = unnumbered.find(",\"num\":");
    ASSERT_NE(num, std::string::npos);
    const auto end = unnumbered.find_first_of(",}", num + 1);
    unnumbered.erase(num, end - num);
    Player q("2025-03-19");
    q.store["Game"] = unnumbered;
    q.Reload("2025-03-19");
    ASSERT_TRUE(q.h->shown("continue_btn")) << q.h->app.logged;
    q.h->press("continue_btn");
    q.h->advance(0.2f);
    q.Close_windows();
    q.Win();
    EXPECT_EQ(q.h->text("rez_win_medals"), "0");
    q.Leave();
    EXPECT_EQ(q.Record().medal, 0);
    EXPECT_TRUE(q.Record().daily_date.empty());
}

TEST(Daily_game, AStoredGameThatIsNotItsDatesHouseIsDropped) {
    Player p("2025-03-17");
    p.Play();
    p.h->engine.app_paused(true);
    std::string text = p.store.at("Game");
    // The Monday house made bigger and easier: not the case of that date.
    const auto people = text.find("\"sus_quan\":8");
    ASSERT_NE(people, std::string::npos);
    text.replace(people, 12, "\"sus_quan\":9");
    std::string reason;
    EXPECT_FALSE(Saved_game::From_json(text, reason).has_value());
    EXPECT_NE(reason.find("not the house of its date"), std::string::npos) << reason;
}

TEST(Daily_game, TheStreakGrowsOverThreeDatesAndBreaksAfterAMissedOne) {
    Player p("2025-03-17");
    const char* days[] = {"2025-03-17", "2025-03-18", "2025-03-19"};
    int n = 0;
    for (const char* d : days) {
        p.Reload(d);
        p.Play();
        p.Win();
        ++n;
        EXPECT_EQ(p.h->text("rez_win_streak"), "Streak: " + std::to_string(n));
        p.Leave();
        EXPECT_EQ(p.h->text("daily_btn_streak_txt"), std::to_string(n));
    }
    // The next morning the streak stands until the day is played...
    p.Reload("2025-03-20");
    EXPECT_EQ(p.h->text("daily_btn_streak_txt"), "3");
    EXPECT_TRUE(p.h->shown("daily_btn_streak"));
    // ...and a day missed breaks it.
    p.Reload("2025-03-21");
    EXPECT_FALSE(p.h->shown("daily_btn_streak"));
    p.h->press("daily_btn");
    EXPECT_EQ(p.h->text("daily_card_streak_txt"), "Streak: 0");
    EXPECT_EQ(p.h->text("daily_card_best"), "Best streak: 3");
    // The calendar: the last cell is today, the one before it the day missed; the days before
    // the first case of the day were not missed, and break no streak.
    struct Cell {
        int i;
        const char* label;
        const char* picture;
        bool drawn;
    };
    for (const Cell& c : std::vector<Cell>{{29, "2025-03-21: not played yet", "icon/unknown", true},
                                           {28, "2025-03-20: missed", "icon/note_0", true},
                                           {27, "2025-03-19: solved, 3 of 3 stars", "icon/star", true},
                                           {25, "2025-03-17: solved, 3 of 3 stars", "icon/star", true},
                                           {24, "2025-03-16: before your first case of the day", "icon/note_0", false},
                                           {0, "2025-02-20: before your first case of the day", "icon/note_0", false}}) {
        const Node& mark = p.h->get("daily_cal_day[" + std::to_string(c.i) + "]", "daily_cal_mark");
        EXPECT_EQ(mark.label(), c.label) << c.i;
        EXPECT_EQ(mark.picture(), c.picture) << c.i;
        EXPECT_EQ(mark.image_color().a != 0, c.drawn) << c.i;
    }
    EXPECT_EQ(p.h->get("daily_cal_day[27]", "daily_cal_num").text(), "19");
    // Each column under its weekday: 2025-02-20 was a Thursday.
    std::string heads, gaps;
    for (const Node* w : p.h->get("daily_cal").children()) {
        if (w->name() == "daily_cal_wd") heads += w->text() + " ";
        if (w->name() == "daily_cal_gap" && w->active()) gaps += "_";
    }
    EXPECT_EQ(heads, "M T W T F S S ");
    EXPECT_EQ(gaps, "___");
    p.h->press("daily_close");
    p.Play();
    p.Win();
    EXPECT_EQ(p.h->text("rez_win_streak"), "Streak: 1");
    p.Leave();

    // A clock set back pays no date twice, and the dates after it do not count yet.
    p.Reload("2025-03-18");
    p.h->press("daily_btn");
    EXPECT_EQ(p.h->text("daily_play"), "PRACTICE");
    EXPECT_EQ(p.h->text("daily_card_streak_txt"), "Streak: 2");
    const int medals = p.Record().medal;
    p.h->press("daily_play");
    p.h->advance(0.2f);
    p.Close_windows();
    p.Win();
    p.Leave();
    EXPECT_EQ(p.Record().medal, medals);
}

TEST(Daily_game, EveryPlayerGetsTheSameHouseOnADateAndAnotherOnAnother) {
    struct Seen {
        std::vector<std::string> people;
        int first_victim;
        std::vector<int> killers;
    };
    const auto seen = [](const char* iso, std::uint64_t app_seed) {
        Player p(iso, {}, app_seed);  // each player's own draws (music, backgrounds) differ
        p.Play();
        return Seen{p.People(), Data::S->kill_sus[0], Data::S->crim_massiv};
    };
    const Seen a = seen("2025-03-17", 1), b = seen("2025-03-17", 99), c = seen("2025-03-24", 1);
    EXPECT_EQ(a.people, b.people);
    EXPECT_EQ(a.first_victim, b.first_victim);
    EXPECT_EQ(a.killers, b.killers);
    EXPECT_NE(a.people, c.people) << "the next Monday is another house";
}

TEST(Daily_game, AStartedDateLeftWithoutItsGameIsLostTheNextDay) {
    Player p("2025-03-17");
    p.Play();
    p.store.erase("Game");  // the page died before anything was stored
    p.Open("2025-03-17");
    p.h->press("daily_btn");
    EXPECT_EQ(p.h->text("daily_play"), "PLAY") << "the same day it may be begun again, still counting";
    p.h->press("daily_close");
    p.Open("2025-03-18");
    EXPECT_EQ(p.Record().daily_rezult, std::vector<int>{daily::lost});
}

TEST(Daily_game, ASharedLinkOpensTheDatesHouse) {
    const std::string monday = daily::House(Day("2025-03-17")).Text();
    {
        // Today's case by a friend's link is the player's own case of the day.
        Player p("2025-03-17", monday);
        ASSERT_TRUE(p.h->shown("case_pan"));
        EXPECT_EQ(p.h->text("case_pan_info"), "Case of the day, 2025-03-17\nPeople: 8, killers: 1, difficulty: 50%.");
        EXPECT_FALSE(p.h->shown("case_pan_note"));
        p.h->press("case_play");
        ASSERT_TRUE(p.In_game());
        EXPECT_FALSE(Data::challenge);
        EXPECT_EQ(p.Record().daily_rezult, std::vector<int>{daily::begun});
    }
    {
        // Another date's: a challenge that writes nothing.
        Player p("2025-03-20", monday);
        EXPECT_TRUE(p.h->shown("case_pan_note"));
        EXPECT_EQ(p.h->text("case_pan_note"), "A case of the day of another date: you play it as a challenge, without rewards.");
        p.h->press("case_play");
        ASSERT_TRUE(p.In_game());
        EXPECT_TRUE(Data::challenge);
        EXPECT_EQ(Data::game_seed, daily::House(Day("2025-03-17")).seed);
        p.h->advance(0.2f);
        p.Close_windows();
        p.Win();
        EXPECT_EQ(p.h->text("rez_win_medals"), "0");
        EXPECT_EQ(p.h->text("rez_win_challenge"), "A challenge: no rewards or stars.");
        p.Leave();
        EXPECT_TRUE(p.Record().daily_date.empty());
        EXPECT_EQ(p.Record().medal, 0);
    }
}

TEST(Daily_game, TheSharedTextTellsTheResultAndNothingOfWhoDidIt) {
    Player p("2025-03-17");
    p.h->app.launch["page"] = "https://example.org/play/";
    p.Play();
    const std::vector<std::string> people = p.People();
    p.Win();
    EXPECT_FALSE(p.h->shown("rez_win_share")) << "the result window of a house everyone plays today is not the picture";
    p.h->press("rez_win_daily_share");
    EXPECT_TRUE(p.h->shown("daily_share_pan")) << "the card is the picture, over the result window";
    EXPECT_EQ(p.h->text("daily_card_verdict"), "Solved on day 1 of 5");
    p.h->advance(1.0f);
    // The card alone, without its close and share controls: the picture a friend receives.
    EXPECT_EQ(p.h->share.captures, std::vector<std::string>{"./Screen.png x1 of daily_card"}) << "made when the card shows";
    p.h->press(p.h->get("daily_share_pan", "daily_share"));
    ASSERT_EQ(p.h->share.shares.size(), 1u);
    const std::string text = p.h->share.shares[0].message;
    EXPECT_EQ(text, "Blackthorn House \u00b7 Case of the day, 2025-03-17\nSolved on day 1 of 5 \u2605\u2605\u2605\nStreak: 1\n"
                    "https://example.org/play/?case=" + daily::House(p.today).Text());
    for (const std::string& name : people) EXPECT_EQ(text.find(name), std::string::npos) << name;
    p.h->press("daily_share_close");
    EXPECT_FALSE(p.h->shown("daily_share_pan"));
    p.Leave();

    // From the menu's panel, once the day is decided: the card again, without the panel's controls.
    p.h->press("daily_btn");
    p.h->press("daily_share");
    p.h->advance(1.0f);
    ASSERT_FALSE(p.h->share.captures.empty());
    EXPECT_EQ(p.h->share.captures.back(), "./Screen.png x1 of daily_card");
    ASSERT_EQ(p.h->share.shares.size(), 2u);
    EXPECT_EQ(p.h->share.shares[1].message, text) << "the record's verdict of the day";
}
}  // namespace
