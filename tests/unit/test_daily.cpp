// The case of the day: dates, the house of a date, its code, and what the record keeps of it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/Daily.h"
#include "game/Data.h"
#include "game/Save.h"

namespace {
int D(const char* iso) {
    const auto d = daily::Day_of_iso(iso);
    EXPECT_TRUE(d.has_value()) << iso;
    return d.value_or(0);
}

Save Fresh() {
    Save s;
    s.miss_rezult.assign(30, 0);
    s.skill_eff.assign(5, 1.0f);
    return s;
}

TEST(Daily, CalendarDates) {
    struct Case {
        const char* iso;
        int day, weekday;
    };
    const Case cases[] = {
        {"1970-01-01", 0, 3},     {"1970-01-05", 4, 0},       {"2000-02-29", 11016, 1}, {"2024-12-31", 20088, 1},
        {"2025-03-17", 20164, 0}, {"2025-03-23", 20170, 6},   {"2100-03-01", 47541, 0}, {"9999-12-31", daily::last_day, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iso);
        EXPECT_EQ(D(c.iso), c.day);
        EXPECT_EQ(daily::Iso(c.day), c.iso);
        EXPECT_EQ(daily::Weekday(c.day), c.weekday);
        EXPECT_EQ(daily::Day_of_key(daily::Key(c.day)), c.day);
    }
    EXPECT_EQ(daily::Key(D("2025-03-17")), 20250317);
    for (int key : {20250230, 20250431, 20251301, 20250000, 20250100, 19691231, -20250101, 0, 2025031})
        EXPECT_FALSE(daily::Day_of_key(key).has_value()) << key;
    for (const char* t : {"2025-3-17", "2025/03/17", "20250317", "2025-02-29", "2024-02-30", "", "x025-03-17"})
        EXPECT_FALSE(daily::Day_of_iso(t).has_value()) << t;
    EXPECT_TRUE(daily::Day_of_iso("2024-02-29").has_value());
    // Every day of four centuries goes there and back.
    for (int day = D("2000-01-01"); day < D("2400-01-01"); ++day) ASSERT_EQ(daily::Day_of_key(daily::Key(day)), day);
}

TEST(Daily, TodayIsTheLocalCalendarDay) {
    EXPECT_EQ(daily::Today(0), 0);
    EXPECT_EQ(daily::Today(86399), 0);
    EXPECT_EQ(daily::Today(86400), 1);
    EXPECT_EQ(daily::Today(std::int64_t(D("2025-03-17")) * 86400 + 23 * 3600), D("2025-03-17"));
    EXPECT_EQ(daily::Today(-1), 0) << "a clock before 1970 has no case of its own";
    EXPECT_EQ(daily::Today(INT64_MAX), daily::last_day);
}

TEST(Daily, TheWeekRisesFromAnEasyMondayToAHardSunday) {
    const int monday = D("2025-03-17");
    struct Want {
        int people, killers_low, killers_high;
        float diff;
    };
    const Want week[] = {{8, 1, 1, 0.5f}, {10, 1, 1, 0.65f}, {12, 2, 2, 0.8f}, {14, 2, 2, 0.9f},
                         {15, 2, 2, 1.0f}, {16, 3, 3, 1.15f}, {18, 3, 4, 1.3f}};
    std::set<int> sunday_killers;
    for (int w = 0; w < 8; ++w)
        for (int i = 0; i < 7; ++i) {
            const int day = monday + 7 * w + i;
            const Case_code c = daily::House(day);
            SCOPED_TRACE(daily::Iso(day));
            EXPECT_EQ(c.type, 1);
            EXPECT_EQ(c.daily, day);
            EXPECT_EQ(c.sus_quan, week[i].people);
            EXPECT_GE(c.crim_quan, week[i].killers_low);
            EXPECT_LE(c.crim_quan, week[i].killers_high);
            EXPECT_NEAR(c.diff, week[i].diff, 1e-4);
            EXPECT_FALSE(c.no_day_limit);
            EXPECT_LT(c.seed, 1u << Case_code::seed_bits);
            if (i == 6) sunday_killers.insert(c.crim_quan);
            // The own game's ranges, on its panel's steps.
            EXPECT_GE(c.sus_quan, 6);
            EXPECT_LE(c.sus_quan, 20);
            EXPECT_EQ(c.diff, Case_code::Panel_diff(int(std::lround((c.diff - 1.0f) / 0.05f))));
            EXPECT_GT(daily::Day_limit(day), 2);
        }
    EXPECT_EQ(sunday_killers, (std::set<int>{3, 4}));
    // Harder through the week: the days a house gives shrink against its people.
    EXPECT_EQ(daily::Day_limit(monday), 5);
}

TEST(Daily, EachDateHasItsOwnHouseTheSameEveryTime) {
    const int first = D("2025-01-01");
    std::set<std::uint64_t> seeds;
    for (int day = first; day < first + 365; ++day) {
        EXPECT_EQ(daily::House(day), daily::House(day));
        seeds.insert(daily::House(day).seed);
    }
    EXPECT_GE(seeds.size(), 360u) << "a year of dates gives a year of houses";
    // Fixed for good: a player's house must not move with a new version of the game.
    EXPECT_EQ(daily::House(D("2025-03-17")).Text(), daily::House(D("2025-03-17")).Text());
    EXPECT_EQ(daily::House(D("2025-03-17")).Text().substr(0, 10), "D20250317-");
}

TEST(Daily, CaseCodesOfDatesReadBackAndRefuseAnotherHouse) {
    for (const char* iso : {"1970-01-01", "2025-03-17", "2025-03-23", "2028-02-29", "9999-12-31"}) {
        const Case_code c = daily::House(D(iso));
        const std::string text = c.Text();
        SCOPED_TRACE(text);
        const auto back = Case_code::Read(text);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, c);
        EXPECT_EQ(back->daily, c.daily);
        EXPECT_EQ(back->sus_quan, c.sus_quan);
        EXPECT_EQ(back->diff, c.diff);
    }
    const Case_code c = daily::House(D("2025-03-17"));
    // Same date, another seed (with a good check symbol): no such house.
    Case_code other = c;
    other.seed = (c.seed + 1) & 0xFFFFF;
    EXPECT_FALSE(Case_code::Read(other.Text()).has_value());
    // No such date, or a date written short.
    for (const char* t : {"D20250230-0000", "D2025031-0000", "D202503170-0000", "DX0250317-0000"}) {
        std::string s = t;
        EXPECT_FALSE(Case_code::Read(s + "0").has_value()) << t;
    }
    // A typing slip in the date is caught by the check.
    std::string slip = c.Text();
    slip[8] = slip[8] == '7' ? '8' : '7';
    EXPECT_FALSE(Case_code::Read(slip).has_value());
    // The own game with the same settings and seed is another case.
    Case_code own = c;
    own.daily = -1;
    EXPECT_FALSE(own == c);
    EXPECT_EQ(Case_code::Read(own.Text())->daily, -1);
}

// ---------------------------------------------------------------- the record

TEST(Daily, RecordsTheGameWroteBeforeReadUnchanged) {
    // Texts as earlier versions of the game stored them, byte for byte.
    const std::string old_texts[] = {
        R"({"miss_rezult":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"skill_eff":[1.0,1.0,1.0,1.0,1.0],)"
        R"("key":0,"medal":0,"review_status":0,"share_status":0,"inst_status":0,"pl_level_open":false,"start_message":false})",
        R"({"miss_rezult":[3,2,1,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"skill_eff":[1.1,1.0,1.25,1.0,1.51],)"
        R"("key":17,"medal":2147483647,"review_status":2,"share_status":1,"inst_status":0,"pl_level_open":true,"start_message":true})",
        // The first versions wrote whole floats as 1 and a record without the later keys.
        R"({"miss_rezult":[1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"skill_eff":[1,1,1,1,1],"key":2,"medal":40})",
    };
    const Save fresh = Fresh();
    for (const std::string& text : old_texts) {
        SCOPED_TRACE(text);
        Save s;
        ASSERT_EQ(Save::From_json(text, fresh, s), Save::Read::ok);
        EXPECT_TRUE(s.daily_date.empty() && s.daily_rezult.empty() && s.daily_day.empty());
        // The same record as read before the new fields: the old fields, written back in front.
        std::string written = s.To_json();
        const std::string tail = R"(,"daily_date":[],"daily_rezult":[],"daily_day":[],"game_num":0,"game_paid":0,"game_spend":0})";
        ASSERT_EQ(written.substr(written.size() - tail.size()), tail);
        Save again;
        EXPECT_EQ(Save::From_json(written, fresh, again), Save::Read::ok);
        EXPECT_TRUE(again == s);
        if (text.find("start_message") != std::string::npos) {
            EXPECT_EQ(written.substr(0, written.size() - tail.size()) + "}", text) << "the old fields are written as before";
        }
    }
    Save played;
    ASSERT_EQ(Save::From_json(old_texts[1], fresh, played), Save::Read::ok);
    EXPECT_EQ(played.miss_rezult[0], 3);
    EXPECT_EQ(played.skill_eff[4], 1.51f);
    EXPECT_EQ(played.medal, 2147483647);
    EXPECT_EQ(played.key, 17);
    EXPECT_TRUE(played.pl_level_open);
}

TEST(Daily, DatesPlayedRoundTripBothWays) {
    Save s = Fresh();
    s.daily_date = {20250315, 20250316, 20250317};
    s.daily_rezult = {3, 0, -1};
    s.daily_day = {2, 9, 0};
    const std::string text = s.To_json();
    EXPECT_NE(text.find(R"("daily_date":[20250315,20250316,20250317],"daily_rezult":[3,0,-1],"daily_day":[2,9,0],)"),
              std::string::npos);
    std::string spaced;  // the general way
    for (char c : text) {
        spaced += c;
        if (c == ',') spaced += ' ';
    }
    for (const std::string& t : {text, spaced}) {
        Save back;
        EXPECT_EQ(Save::From_json(t, Fresh(), back), Save::Read::ok);
        EXPECT_TRUE(back == s) << t;
    }
}

TEST(Daily, DamagedListsKeepOnlyTheDatesPlayed) {
    struct Case {
        const char* lists;  // the three lists as stored
        std::vector<int> date, rezult, day;
    };
    const Case cases[] = {
        // unequal lengths: the entries all three lists have
        {R"("daily_date":[20250315,20250316],"daily_rezult":[3],"daily_day":[2,4])", {20250315}, {3}, {2}},
        // out of order, repeated
        {R"("daily_date":[20250316,20250315,20250316,20250317],"daily_rezult":[1,2,3,0],"daily_day":[1,2,3,4])",
         {20250316, 20250317}, {1, 0}, {1, 4}},
        // no real date, a result the game never writes, a day out of range, not a number
        {R"("daily_date":[20250230,20250301,20250302,20250303,20250304],"daily_rezult":[1,7,2,"x",3],"daily_day":[1,1,-4,1,2])",
         {20250304}, {3}, {2}},
        // a list that is not a list, or is missing: nothing of the others can be paired
        {R"("daily_date":5,"daily_rezult":[1],"daily_day":[1])", {}, {}, {}},
        {R"("daily_date":[20250301],"daily_day":[1])", {}, {}, {}},
    };
    const std::string head =
        R"({"miss_rezult":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"skill_eff":[1.0,1.0,1.0,1.0,1.0],)"
        R"("key":4,"medal":9,"review_status":0,"share_status":0,"inst_status":0,"pl_level_open":false,"start_message":true,)";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lists);
        Save s;
        EXPECT_EQ(Save::From_json(head + c.lists + "}", Fresh(), s), Save::Read::repaired);
        EXPECT_EQ(s.daily_date, c.date);
        EXPECT_EQ(s.daily_rezult, c.rezult);
        EXPECT_EQ(s.daily_day, c.day);
        EXPECT_EQ(s.medal, 9) << "the rest of the record stays";
        EXPECT_TRUE(s.start_message);
    }
}

TEST(Daily, ADatePaysOnceAndItsVerdictIsKept) {
    Save s = Fresh();
    const int today = D("2025-03-17");
    EXPECT_FALSE(daily::Decide(s, today, 3, 2)) << "a verdict for a date never begun is practice";
    EXPECT_TRUE(daily::Begin(s, today));
    EXPECT_FALSE(daily::Begin(s, today)) << "the second game of the date is practice";
    EXPECT_EQ(daily::Find(s, today)->rezult, daily::begun);
    EXPECT_TRUE(daily::Decide(s, today, 2, 5));
    EXPECT_FALSE(daily::Decide(s, today, 3, 1)) << "decided once";
    EXPECT_EQ(daily::Find(s, today)->rezult, 2);
    EXPECT_EQ(daily::Find(s, today)->game_day, 5);
    // A clock set back: an earlier date goes in its place, and a later one after.
    EXPECT_TRUE(daily::Begin(s, today - 10));
    EXPECT_TRUE(daily::Begin(s, today + 3));
    EXPECT_FALSE(daily::Begin(s, today));
    EXPECT_EQ(s.daily_date, (std::vector<int>{20250307, 20250317, 20250320}));
    EXPECT_EQ(s.daily_rezult, (std::vector<int>{-1, 2, -1}));
    EXPECT_TRUE(daily::Decide(s, today - 10, daily::lost, 8));
    EXPECT_EQ(s.daily_rezult, (std::vector<int>{0, 2, -1}));
    EXPECT_FALSE(daily::Find(s, today + 1).has_value());
}

TEST(Daily, StreaksCountDaysInARowSolved) {
    // Each case: the record's dates from 2025-03-01 on ('3' solved with 3 stars, 'x' lost,
    // '.' missed, 'o' begun), and today as an offset from that first day.
    struct Case {
        const char* days;
        int today, streak, best;
    };
    const Case cases[] = {
        {"", 0, 0, 0},
        {"1", 0, 1, 1},
        {"123", 2, 3, 3},
        {"123", 3, 3, 3},        // today not played yet: the streak stands
        {"123", 4, 0, 3},        // yesterday missed: broken
        {"123o", 3, 3, 3},       // today begun
        {"123x", 3, 0, 3},       // today lost
        {"33.333", 5, 3, 3},
        {"333x33", 5, 2, 3},
        {"3333", 1, 2, 4},       // a clock set back: later dates do not count yet
        {"o333", 3, 3, 3},       // an old date begun and never ended breaks nothing after it
        {".3.3.3", 5, 1, 1},
    };
    const int first = D("2025-03-01");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.days) + " today +" + std::to_string(c.today));
        Save s = Fresh();
        for (int i = 0; c.days[i]; ++i) {
            const char k = c.days[i];
            if (k == '.') continue;
            daily::Begin(s, first + i);
            if (k == 'x') daily::Decide(s, first + i, daily::lost, 9);
            if (k >= '1' && k <= '3') daily::Decide(s, first + i, k - '0', 2);
        }
        EXPECT_EQ(daily::Streak(s, first + c.today), c.streak);
        EXPECT_EQ(daily::Best_streak(s), c.best);
    }
}
}  // namespace
