// The stored game is not trusted for rewards: a crafted or copied "Game" never pays what the
// record would not, its counters stay within what a game reaches, its story must hang together,
// and what the game stores always reads back.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <functional>

#include <nlohmann/json.hpp>

#include "base/Pref_keys.h"
#include "game/Case_code.h"
#include "game/Daily.h"
#include "game/Data.h"
#include "game/Saved_game.h"
#include "harness/Harness.h"
#include "investigation/Inter.h"
#include "investigation/Suspect.h"
#include "platform/Scene.h"
#include "unit/resume_page.h"

namespace {
using json = nlohmann::ordered_json;
using Page = Resume_page;

const char* const nothing_won = R"({"start_message":true,"medal":500})";

// The text with one change made to its JSON.
std::string Edited(const std::string& text, const std::function<void(json&)>& change) {
    json j = json::parse(text);
    change(j);
    return j.dump();
}

// A stored game of mission 1 after its opening murder, and the record beside it.
struct Stored {
    std::string game, record;
};
Stored Stored_mission_1(const char* record = nothing_won) {
    Page p;
    p.store["Save"] = record;
    p.Open();
    p.Start_mission(0);
    p.Close_windows();
    p.h->engine.app_paused(true);
    return {p.store.at("Game"), p.store.at("Save")};
}

// A page opened on this record and stored game offers nothing, drops only the game, and says why.
void Expect_discarded(const std::string& game, const std::string& record, const std::string& reason) {
    SCOPED_TRACE(reason);
    Page p;
    p.store["Save"] = record;
    p.store["Game"] = game;
    p.Open();
    EXPECT_FALSE(p.h->shown("continue_btn"));
    EXPECT_EQ(p.store.count("Game"), 0u);
    EXPECT_EQ(p.store.at("Save"), record) << "the record is never touched";
    EXPECT_NE(p.h->app.logged.find("stored game discarded: " + reason + "\n"), std::string::npos) << p.h->app.logged;
}

void Arrest(Page& p, int num) {
    Inter::S->Open_sus_info(Data::S->suspect[std::size_t(num)]);
    p.h->press("sus_win_skill[4]");
    p.Close_windows();
}
void Arrest_every_killer(Page& p) {
    for (int k : std::vector(Data::S->crim_massiv)) Arrest(p, k);
}

TEST(Stored_game, AChallengeWrittenInAsNoneStillPaysNothing) {
    // A shared case of mission 12 for a player who has won nothing: a challenge.
    Page p;
    p.store["Save"] = nothing_won;
    p.Open();
    p.h.reset();
    p.h = std::make_unique<Harness>(5, &p.store);
    p.h->app.launch["case"] = Case_code{.type = 0, .mission = 11, .seed = 70000}.Text();
    p.h->load("Main");
    ASSERT_TRUE(p.h->shown("case_pan"));
    p.h->press("case_play");
    p.h->advance(0.2f);
    ASSERT_TRUE(Data::challenge);
    p.Close_windows();
    p.h->engine.app_paused(true);
    const std::string game = p.store.at("Game");
    ASSERT_NE(game.find("\"challenge\":true"), std::string::npos);
    p.store["Game"] = Edited(game, [](json& j) { j["challenge"] = false; });
    p.Open();
    ASSERT_TRUE(p.h->shown("continue_btn"));
    p.h->press("continue_btn");
    EXPECT_TRUE(Data::challenge) << "a house this record has not opened";
    const int medals = Data::S->save.medal, keys = Data::S->save.key;
    Arrest_every_killer(p);
    ASSERT_TRUE(p.h->shown("rez_win"));
    EXPECT_EQ(p.h->text("rez_win_medals"), "0");
    EXPECT_TRUE(p.h->shown("rez_win_challenge"));
    p.h->press("rez_win_leave");
    EXPECT_EQ(Data::S->save.medal, medals);
    EXPECT_EQ(Data::S->save.key, keys);
    EXPECT_EQ(Data::S->save.miss_rezult[11], 0) << "no stars for a challenge";
}

TEST(Stored_game, ACopyOfTheGamePutBackAfterItsWinIsNotPlayedAgain) {
    Page p;
    p.store["Save"] = nothing_won;
    p.Open();
    p.Start_mission(0);
    p.Close_windows();
    p.h->engine.app_paused(true);
    const std::string copy = p.store.at("Game");
    Arrest_every_killer(p);
    ASSERT_TRUE(p.h->shown("rez_win"));
    p.h->press("rez_win_leave");
    const std::string paid = p.store.at("Save");
    ASSERT_NE(paid.find("\"medal\":527"), std::string::npos) << paid;

    Expect_discarded(copy, paid, "its reward was paid already");
    // Nor with its number changed, or taken out as if stored before games had numbers.
    const int num = json::parse(copy)["num"].get<int>();
    Expect_discarded(Edited(copy, [num](json& j) { j["num"] = num + 1; }), paid, "it is not the record's last game");
    Expect_discarded(Edited(copy, [](json& j) { j.erase("num"); }), paid, "it is not the record's last game");
    // An older game of the same record (a later one began since) goes no more.
    Page q;
    q.store["Save"] = paid;
    q.Open();
    q.Start_mission(0);
    q.Close_windows();
    q.h->engine.app_paused(true);
    const std::string newer = q.store.at("Save");
    Expect_discarded(copy, newer, "it is not the record's last game");
}

TEST(Stored_game, AGameStoredBeforeGamesWereNumberedGoesOnOnceAndPays) {
    const Stored s = Stored_mission_1();
    const std::string old_game = Edited(s.game, [](json& j) { j.erase("num"); });
    std::string old_record = s.record;
    old_record = old_record.substr(0, old_record.find(",\"game_num\"")) + "}";
    Page p;
    p.store["Save"] = old_record;
    p.store["Game"] = old_game;
    p.Open();
    ASSERT_TRUE(p.h->shown("continue_btn"));
    p.h->press("continue_btn");
    const int medals = Data::S->save.medal;
    Arrest_every_killer(p);
    p.h->press("rez_win_leave");
    EXPECT_EQ(Data::S->save.medal, medals + 27);
    Expect_discarded(old_game, p.store.at("Save"), "it is not the record's last game");
}

// The counters of a stored game stop where a game's stop. Each line is a text that once read.
TEST(Stored_game, CountersPastWhatAGameReachesAreRefused) {
    const Stored s = Stored_mission_1();
    struct Case {
        const char* reason;
        std::function<void(json&)> change;
    };
    const Case cases[] = {
        {"skill_quan holds a value out of range", [](json& j) { j["skill_quan"][0] = 1000000; }},
        {"skill_quan past what the days give", [](json& j) { j["skill_quan"][3] = 4; }},
        {"skill_quan past what the days give", [](json& j) { j["skill_quan"][0] = 5; }},
        {"skill_quan holds a value out of range", [](json& j) { j["skill_quan"][1] = -1; }},
        {"actions_last out of range", [](json& j) { j["actions_last"] = -1000; }},
        {"actions_last out of range", [](json& j) { j["actions_last"] = 4; }},
        {"day out of range", [](json& j) { j["day"] = 10000; }},
        {"murder log: not one murder a day", [](json& j) { j["day"] = 3; }},
        {"actions_buy out of range", [](json& j) { j["actions_buy"] = 27; }},
        {"medal_spend out of range", [](json& j) { j["actions_buy"] = 3; }},  // three bought for nothing
        {"person 0: skill_use holds a value out of range", [](json& j) { j["people"][0]["skill_use"][0] = 1000; }},
        {"own-game settings no panel makes", [](json& j) {
             j["type"] = 1;
             j["diff"] = 9.5;
         }},
    };
    for (const Case& c : cases) Expect_discarded(Edited(s.game, c.change), s.record, c.reason);
}

// The guards of the story a stored game tells: each fault alone is refused, with its reason.
TEST(Stored_game, AGameWhoseStoryDoesNotHoldIsRefusedWithItsReason) {
    const Stored s = Stored_mission_1();
    const json good = json::parse(s.game);
    const int killer = good["crim_massiv"][0].get<int>();
    int innocent = -1;  // alive and innocent
    for (int i = 0; i < 8 && innocent < 0; ++i)
        if (!good["people"][std::size_t(i)]["crim"].get<bool>() && !good["people"][std::size_t(i)]["dead"].get<bool>()) innocent = i;
    ASSERT_GE(innocent, 0);
    ASSERT_NE(good["kill_sus"][0].get<int>(), nobody) << "the opening murder";
    struct Case {
        std::string reason;
        std::function<void(json&)> change;
    };
    const Case cases[] = {
        {"person " + std::to_string(innocent) + ": an innocent in prison",
         [innocent](json& j) { j["people"][std::size_t(innocent)]["prison"] = true; }},
        {"murder log: a gap",
         [](json& j) {
             for (const char* log : {"kill_sus", "kill_motiv", "kill_crim"}) {
                 j[log][1] = j[log][0];
                 j[log][0] = nobody;
             }
         }},
        {"murder log: a murderer who is no killer", [innocent](json& j) { j["kill_crim"][0] = innocent; }},
        // Index 15 in a house of 8: a poll of person 0 would reach past the people.
        {"person 0: conflict with nobody of the house", [](json& j) { j["people"][0]["conflict_sus"][0] = 15; }},
    };
    for (const Case& c : cases) Expect_discarded(Edited(s.game, c.change), s.record, c.reason);
    // The same text without the fault goes on.
    Page p;
    p.store["Save"] = s.record;
    p.store["Game"] = s.game;
    p.Open();
    EXPECT_TRUE(p.h->shown("continue_btn"));
    EXPECT_NE(killer, innocent);
}

TEST(Stored_game, TheMostAGameCanBuyStoresAndReadsBack) {
    Page p;
    p.store["Save"] = R"({"start_message":true,"medal":2147483647})";
    p.Open();
    p.Start_mission(0);
    p.Close_windows();
    Data& d = *Data::S;
    d.actions_last = 0;
    int bought = 0;
    while (d.save.medal >= d.Action_plus_price()) {
        Inter::S->Buy_action();
        ++bought;
    }
    EXPECT_EQ(bought, Data::Most_actions_bought());
    EXPECT_EQ(bought, 26);
    p.h->engine.app_paused(true);
    const Saved_game stored = p.Stored();
    EXPECT_EQ(stored.actions_buy, 26);
    EXPECT_EQ(stored.actions_last, 26);
    p.Reload();
    EXPECT_TRUE(p.h->shown("continue_btn"));
}

// Resumed with an action bought and medals spent: the price goes on rising from where it stood,
// and a lost game's refund gives back every medal the record lost, whatever the stored game says.
TEST(Stored_game, AResumedGameKeepsItsPurchasesPriceAndRefund) {
    Page p;
    p.store["Save"] = nothing_won;
    p.store["Skill_hint"] = "12";  // observation and experts explained already
    p.Open();
    p.Start_mission(0);
    p.Close_windows();
    for (int i = 0; i < 3; ++i) {
        p.Skill(3);
        p.Close_windows();
    }
    ASSERT_EQ(Data::S->skill_quan[3], 0);
    p.Skill(3);  // the empty stock buys one use for 25
    ASSERT_EQ(Data::S->skill_quan[3], 1);
    ASSERT_EQ(Data::S->actions_last, 0);
    p.h->press("main_action_buy");
    ASSERT_EQ(Data::S->actions_last, 1);
    EXPECT_EQ(Data::S->save.medal, 500 - 25 - 20);
    p.h->engine.app_quit();
    // The stored game's own word on what was spent is not what a refund pays.
    p.store["Game"] = Edited(p.store.at("Game"), [](json& j) { j["medal_spend"] = INT_MAX; });
    p.Open();
    p.h->press("continue_btn");
    EXPECT_EQ(Data::S->save.medal, 455);
    EXPECT_EQ(Data::S->actions_last, 1);
    EXPECT_EQ(p.h->text("main_action_plus_price_txt"), "40") << "one bought: the next costs 40";
    EXPECT_EQ(Data::S->Action_plus_price(), 40);
    EXPECT_EQ(Data::S->medal_spend, 45) << "the record's spend, not the stored game's";
    // Nights to the end: mission 1 is lost after day 5.
    for (int night = 0; night < 10 && !Inter::S->Over(); ++night) {
        p.Close_windows();
        p.h->press("main_bed");
        if (p.h->shown("bed_confirm")) p.h->press("bed_confirm_yes");
        p.h->advance(4.0f);
    }
    ASSERT_TRUE(Inter::S->Over());
    ASSERT_EQ(p.h->text("rez_win_title"), " Failed!");
    EXPECT_EQ(p.h->text("rez_win_med_return_medals"), "45");
    p.h->advance(1.1f);
    for (const auto& r : std::vector(p.h->ads.requests)) p.h->ad_event(r.id, Ad_event::loaded);
    ASSERT_TRUE(p.h->press("rez_win_refund_but"));
    p.h->ad_event(p.h->ads.last(true)->id, Ad_event::show_complete, "completed");
    p.h->press("rez_win_leave");
    EXPECT_EQ(Data::S->save.medal, 500 + 1) << "every medal spent back, and the lost game's one";
}

// What the game stores must read back: windows opened past what the reader takes (a double
// tap on the investigation panel's people counter under open windows, natively).
TEST(Stored_game, AGameWithMoreWindowsThanTheReaderTakesStillGoesOn) {
    Page p;
    p.Start_mission(0);
    p.Close_windows();
    p.h->press("main_detect_btn");
    for (int i = 0; i < 130; ++i) p.h->press("detect_pan_sus_obj");
    p.Skill(2);  // observation's window lies on top of them
    const Saved_game now = Inter::S->Capture();
    ASSERT_EQ(now.windows.size(), Saved_game::max_windows);
    const Saved_window top = now.windows.back();
    p.Reload();
    ASSERT_TRUE(p.h->shown("continue_btn")) << p.h->app.logged;
    p.h->press("continue_btn");
    const Saved_game back = Inter::S->Capture();
    EXPECT_EQ(back.windows.size(), Saved_game::max_windows);
    EXPECT_EQ(back.windows.back(), top) << "the newest are kept";
}

// A shared case of mission 2: a challenge until mission 1 is won, then a game that pays; the
// map locks and opens mission 2 by the same rule.
TEST(Stored_game, ACaseOfMission2PaysOnlyOnceMission1IsWon) {
    for (const int stars_1 : {0, 1}) {
        SCOPED_TRACE(stars_1);
        Harness::Store store{{"Land", "en"},
                             {"Save", R"({"start_message":true,"medal":100,"miss_rezult":[)" + std::to_string(stars_1) +
                                          R"(,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})"}};
        Harness h(5, &store);
        h.app.launch["case"] = Case_code{.type = 0, .mission = 1, .seed = 9}.Text();
        h.load("Main");
        h.press("miss_pan_open");
        const bool map_open = h.get("miss_proxy[1]", "button").interactable();
        h.press("miss_pan_close");
        ASSERT_TRUE(h.shown("case_pan"));
        EXPECT_EQ(h.shown("case_pan_note"), stars_1 == 0) << "the menu says first that it is a challenge";
        h.press("case_play");
        h.advance(0.2f);
        EXPECT_EQ(Data::challenge, stars_1 == 0);
        EXPECT_EQ(map_open, !Data::challenge);
        for (int k : std::vector(Data::S->crim_massiv)) {
            Inter::S->Open_sus_info(Data::S->suspect[std::size_t(k)]);
            h.press("sus_win_skill[4]");
        }
        ASSERT_TRUE(h.shown("rez_win"));
        h.press("rez_win_leave");
        EXPECT_EQ(Data::S->save.medal, stars_1 == 0 ? 100 : 133);
        EXPECT_EQ(Data::S->save.miss_rezult[1], stars_1 == 0 ? 0 : 3);
    }
}

// An unreadable record whose backup has one damaged field: the backup, with that field alone
// as a new record has it.
TEST(Stored_game, AnUnreadableRecordFallsBackToItsBackupWithOnlyTheDamagedFieldReset) {
    Harness::Store store{{"Land", "en"},
                         {"Save", "\x01{garbage"},
                         {pref_keys::save_backup, R"({"miss_rezult":[3,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],)"
                                                  R"("skill_eff":[1.2,1.0,1.0,1.0,1.0],"key":7,"medal":"lots",)"
                                                  R"("pl_level_open":true,"start_message":true})"}};
    Harness h(1, &store);
    h.load("Main");
    const Save& s = Data::S->save;
    EXPECT_EQ(s.medal, 0) << "the damaged field, as new";
    EXPECT_EQ(s.key, 7);
    EXPECT_EQ(s.miss_rezult[0], 3);
    EXPECT_EQ(s.miss_rezult[1], 2);
    EXPECT_EQ(s.skill_eff[0], 1.2f);
    EXPECT_TRUE(s.pl_level_open);
    EXPECT_TRUE(s.start_message);
    EXPECT_EQ(store.at(pref_keys::save_broken), "\x01{garbage");
}

// Games stored by an earlier build, each beside its record: a day with windows and a dossier open,
// a skill waiting for its person, a night, a third day with notes and the rules book open, an
// own game, and a case of the day on its date.
TEST(Stored_game, GamesStoredByAnEarlierBuildReadAndGoOnAsTheyWere) {
    const auto file = [](const std::string& name) {
        std::ifstream in(std::string(BH_STORED_GAMES_DIR) + "/" + name + ".json", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (const char* name : {"mission_5_windows", "mission_3_waiting", "mission_30_night", "mission_10_day3", "own_12",
                             "daily_2025_03_19"}) {
        SCOPED_TRACE(name);
        const std::string game = file(name), record = file(std::string(name) + "_record");
        ASSERT_FALSE(game.empty());
        std::string reason;
        const auto g = Saved_game::From_json(game, reason);
        ASSERT_TRUE(g.has_value()) << reason;
        EXPECT_EQ(g->To_json(), game) << "written back as it was";
        Harness::Store store{{"Land", "en"}, {"Save", record}, {"Game", game}};
        Harness h(5, &store);
        h.app.clock = std::int64_t(*daily::Day_of_iso("2025-03-19")) * 86400 + 10 * 3600;  // the case's own date
        h.load("Main");
        ASSERT_TRUE(h.shown("continue_btn"));
        h.press("continue_btn");
        ASSERT_NE(Inter::S, nullptr);
        EXPECT_EQ(Inter::S->Capture().To_json(), game) << "the game goes on as it was stored";
    }
}
}  // namespace
