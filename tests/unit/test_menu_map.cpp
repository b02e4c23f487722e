// The menu and its mission map: locks, stars and badges from the record, starting a mission,
// the map opening once after a campaign game, the own-game button and the two links.
#include "test_menu_support.h"

#include "menu/Main_screen.h"
#include "text/Txt.h"

namespace {
// Reads the map through the nodes the player sees. Mission numbers in these helpers count from 0,
// while the buttons show them from 1. The stars and locks are drawn from the record given to Load,
// so a test sets the record first, then loads, then opens the map.
class Map : public Menu_test {
protected:
    void Open_map() {
        ASSERT_TRUE(h.press("miss_pan_open"));
    }
    Node& Mission(int num, std::string_view part) const { return h.get("miss_proxy[" + std::to_string(num) + "]", part); }
    // Stars of a mission as drawn: 'w' white, '-' in the inactive colour.
    std::string Stars(int num) const {
        std::string out;
        for (int i = 0; i < 3; ++i) {
            const Color c = Mission(num, "stars[" + std::to_string(i) + "]").image_color();
            // Any third colour becomes '?', which matches no expected string and so shows up in
            // the failure message.
            out += c == colors::white ? 'w' : (c == Data::S->deact ? '-' : '?');
        }
        return out;
    }
    // Both signs must agree: a button that can be pressed under a visible lock does not count as
    // open.
    bool Open(int num) const { return Mission(num, "button").interactable() && !Mission(num, "locked").active(); }
};

TEST_F(Map, ANewPlayerSeesMissionOneOpenAndTheRestLocked) {
    Load();
    EXPECT_FALSE(h.shown("miss_pan"));
    Open_map();
    EXPECT_TRUE(h.shown("miss_pan"));
    EXPECT_EQ(h.sounds, std::vector<std::string>{"sound_list_long"});
    // 90 is 30 missions with three stars each.
    EXPECT_EQ(h.text("miss_pan_stars_all"), "0/90");
    EXPECT_EQ(h.text("miss_pan_medal"), "0");
    EXPECT_EQ(h.text("miss_pan_key"), "0");
    for (int m = 0; m < 30; ++m) {
        EXPECT_EQ(Open(m), m == 0) << "mission " << m + 1;
        EXPECT_EQ(Stars(m), "---") << "mission " << m + 1;
    }
    // A refused press returns false and must also leave the scene unchanged.
    EXPECT_FALSE(h.press(Mission(1, "button"))) << "a locked mission cannot be pressed";
    EXPECT_EQ(h.engine.scene()->name(), "Main");
}

// Mission 1 is open from the start, and a later one opens when the mission just before it has a
// star. With results 0 and 2, mission 2 stays locked while mission 3 is open. In the damaged
// record 7 and -2 count as no stars, so only the third result adds to the total and opens mission
// 4.
TEST_F(Map, LocksAndStarsFollowTheRecord) {
    struct Case {
        std::vector<int> rezult;             // the first missions' stars; the rest are 0
        std::vector<std::string> stars;      // drawn, for the same missions
        std::vector<bool> open;              // missions 1, 2, ... open
        const char* label;
    };
    const Case cases[] = {
        {{2}, {"ww-", "---"}, {true, true, false}, "2/90"},
        {{3, 3, 3, 3, 1}, {"www", "www", "www", "www", "w--", "---"}, {true, true, true, true, true, true, false}, "13/90"},
        {{0, 2}, {"---", "ww-"}, {true, false, true, false}, "2/90"},
        // A damaged record: counts no game writes read as never won.
        {{7, -2, 1}, {"---", "---", "w--"}, {true, false, false, true, false}, "1/90"},
    };
    for (const Case& c : cases) {
        Save s = Menu_record();
        // Overwrites only the leading entries; the rest keep the values of Menu_record.
        std::copy(c.rezult.begin(), c.rezult.end(), s.miss_rezult.begin());
        Load(s);
        Open_map();
        SCOPED_TRACE(c.label);
        EXPECT_EQ(h.text("miss_pan_stars_all"), c.label);
        for (std::size_t m = 0; m < c.stars.size(); ++m) EXPECT_EQ(Stars(int(m)), c.stars[m]) << "mission " << m + 1;
        for (std::size_t m = 0; m < c.open.size(); ++m) EXPECT_EQ(Open(int(m)), c.open[m]) << "mission " << m + 1;
    }
}

TEST_F(Map, EveryStarOfTheCampaignCounts) {
    // 34 entries of three stars would add up to 102 if the sum ran over the whole record.
    for (std::size_t entries : {30u, 34u}) {  // a record with more entries than missions counts only the missions
        Save s = Menu_record();
        s.miss_rezult.assign(entries, 3);
        Load(s);
        Open_map();
        EXPECT_EQ(h.text("miss_pan_stars_all"), "90/90") << entries;
        EXPECT_TRUE(Open(29));
    }
}

TEST_F(Map, EachButtonShowsItsMission) {
    Load();
    Open_map();
    struct Case {
        int num;
        const char* number;
        const char* sus;
        const char* crim;
        const char* badge;
    };
    // Missions 9 to 11 are exactly 0.85 and 23 and 24 exactly 1.15; 22 is 1.1.
    const Case cases[] = {
        {0, "1", "8", "1", "badge/diff_0"},    {8, "9", "14", "1", "badge/diff_0"},
        {9, "10", "18", "1", "badge/diff_0"},  {10, "11", "14", "2", "badge/diff_0"},
        {11, "12", "15", "2", "badge/diff_1"}, {21, "22", "10", "2", "badge/diff_1"},
        {22, "23", "10", "1", "badge/diff_2"}, {23, "24", "19", "2", "badge/diff_2"},
        {29, "30", "18", "4", "badge/diff_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(Mission(c.num, "num_txt").text(), c.number);
        EXPECT_EQ(Mission(c.num, "sus").text(), c.sus);
        EXPECT_EQ(Mission(c.num, "crim").text(), c.crim);
        EXPECT_EQ(Mission(c.num, "diff").picture(), c.badge);
        char picture[16];
        // The picture number counts from 0 and has two digits: mission 1 uses m_00 and mission 30
        // uses m_29.
        std::snprintf(picture, sizeof picture, "mission/m_%02d", c.num);
        EXPECT_EQ(Mission(c.num, "main_im").picture(), picture);
    }
    int per_badge[3] = {};
    // The badge name ends in its level, 0 to 2, which is used directly as the index. The three
    // totals below add up to the 30 missions.
    for (int m = 0; m < 30; ++m) per_badge[Mission(m, "diff").picture().back() - '0']++;
    EXPECT_EQ(per_badge[0], 11);
    EXPECT_EQ(per_badge[1], 11);
    EXPECT_EQ(per_badge[2], 8);
}

TEST_F(Map, StartingTheLastMissionStoresTheRecordFirst) {
    Save s = Menu_record();
    s.miss_rezult.assign(30, 1);
    // One star in mission 29 is enough to open mission 30, which itself is not yet won.
    s.miss_rezult[29] = 0;
    Load(s);
    // Set to the own-game value so that the check for 0 below proves that starting a mission
    // resets it.
    Data::type = 1;
    Open_map();
    // Rec is the record in memory and Stored is what has been saved. 77 can reach the store only
    // if starting the mission writes it.
    Rec().medal = 77;  // a change not yet stored
    h.sounds.clear();
    ASSERT_TRUE(h.press(Mission(29, "button")));
    EXPECT_EQ(h.engine.scene()->name(), "Game");
    EXPECT_EQ(Data::miss_play_num, 29);
    EXPECT_EQ(Data::type, 0);
    EXPECT_EQ(Stored().medal, 77);
    // The same 18 and 4 that the button of mission 30 shows on the map.
    EXPECT_EQ(Data::sus_quan, 18);
    EXPECT_EQ(Data::crim_quan, 4);
}

TEST_F(Map, OpensByItselfOnceAfterACampaignGameNeverAfterAnOwnGame) {
    Save s = Menu_record();
    s.key = 1234;
    s.medal = 56;
    s.miss_rezult[0] = 2;
    Load(s);
    EXPECT_FALSE(h.shown("miss_pan"));

    // The flag works once: the next load of the menu opens the map and clears it, so the load
    // after that starts with the map closed.
    Data::miss_open_rezult = true;  // what the end of a campaign game leaves, won or lost
    Load();
    EXPECT_TRUE(h.shown("miss_pan"));
    EXPECT_FALSE(Data::miss_open_rezult);
    // Load without an argument goes on with the record already in use: the 1234 keys are still
    // there, shown shortened and cut to two decimals.
    EXPECT_EQ(h.text("miss_pan_key"), "1.23K");
    EXPECT_EQ(h.text("miss_pan_medal"), "56");
    EXPECT_EQ(h.text("miss_pan_stars_all"), "2/90");
    EXPECT_TRUE(Open(1));
    EXPECT_EQ(Stars(0), "ww-");

    Load();
    EXPECT_FALSE(h.shown("miss_pan")) << "only once";

    Data::type = 1;  // an own game leaves the flag as it was
    Load();
    EXPECT_FALSE(h.shown("miss_pan"));
}

TEST_F(Map, ClosingTheMapReturnsToTheMenu) {
    Load();
    Open_map();
    // Drops the sound of opening the map, so that only the closing sound is compared.
    h.sounds.clear();
    ASSERT_TRUE(h.press("miss_pan_close"));
    EXPECT_FALSE(h.shown("miss_pan"));
    EXPECT_TRUE(h.shown("main_menu"));
    EXPECT_EQ(h.sounds, std::vector<std::string>{"sound_list"});
}

// One button with two results: while pl_level_open is false it shows a price and opens the shop,
// and once it is true it opens the own-game panel without any shop window.
TEST_F(Map, TheOwnGameButtonSellsTheModeUntilItIsOpen) {
    Load();
    EXPECT_TRUE(h.shown("pl_game_but_price"));
    EXPECT_EQ(h.text("pl_game_price_txt"), "150");
    ASSERT_TRUE(h.press("pl_game_btn"));
    EXPECT_EQ(Windows("shop_pan").size(), 1u);
    EXPECT_FALSE(h.shown("pl_game_pan"));

    Save s = Menu_record();
    s.pl_level_open = true;
    Load(s);
    EXPECT_FALSE(h.shown("pl_game_but_price"));
    ASSERT_TRUE(h.press("pl_game_btn"));
    EXPECT_TRUE(h.shown("pl_game_pan"));
    EXPECT_TRUE(Windows("shop_pan").empty());
}

TEST_F(Map, TheReviewButtonOpensTheStorePageAndPaysNothing) {
    Save s = Menu_record();
    s.key = 5;
    Load(s);
    ASSERT_TRUE(h.press("review_btn"));
    ASSERT_EQ(h.app.opened.size(), 1u);
    EXPECT_NE(h.app.opened[0].find(h.app.application_id()), std::string::npos);
    // rfind from position 0 can match only at the start, so a result of 0 means the address begins
    // with this text.
    EXPECT_EQ(h.app.opened[0].rfind("https://", 0), 0u);
    EXPECT_EQ(h.prefs.get_int("Review_done"), 1);
    // Pressing the button is noted in the prefs, but the keys and the review status in the record
    // must stay as they were.
    EXPECT_EQ(Rec().key, 5);
    EXPECT_EQ(Rec().review_status, 0);

    ASSERT_TRUE(h.press("other_games_btn"));
    ASSERT_EQ(h.app.opened.size(), 2u);
    EXPECT_EQ(h.app.opened[1].rfind("https://", 0), 0u);
    EXPECT_NE(h.app.opened[1], h.app.opened[0]);
}

TEST_F(Map, IconsExplainWhatTheyCount) {
    Load();
    const std::pair<const char*, const char*> icons[] = {
        {"shop_iap_medal_im", "Medals"}, {"shop_iap_key_im", "Keys"}, {"miss_pan_medal_im", "Medals"}, {"miss_pan_key_im", "Keys"}};
    Open_map();
    for (auto [icon, title] : icons) {
        Node* n = h.find(icon);
        ASSERT_NE(n, nullptr) << icon;
        ASSERT_TRUE(h.press(*n)) << icon;
        // Takes the last info window in the list, the one this press opened, as those of earlier
        // icons may still be there.
        EXPECT_EQ(Windows("info_win").back()->find("title")->text(), title) << icon;
    }
}

// The expected texts are written out instead of read from the tables, so a label bound to the
// wrong row fails here. They hold only while the fixture runs in English.
TEST_F(Map, TheMenuSpeaksItsLabelsFromTheTables) {
    Load();
    EXPECT_EQ(h.text("miss_pan_open"), "INVESTIGATIONS");
    EXPECT_EQ(h.text("pl_game_btn"), "OWN GAME");
    EXPECT_EQ(h.text("up_skill_open"), "SKILLS");
    EXPECT_EQ(h.text("other_games_btn"), "OTHER GAMES");
    EXPECT_EQ(h.text("review_btn"), "LEAVE A REVIEW");
    EXPECT_EQ(h.text("convert_open"), "Broker");
}
}  // namespace
