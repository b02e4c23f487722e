// The save record: first start, round trips, damaged texts, a refusing store, store moments.
#include <gtest/gtest.h>

#include <tuple>

#include <nlohmann/json.hpp>

#include "base/Pref_keys.h"
#include "game/Data.h"
#include "harness/Harness.h"
#include "platform/Rng.h"

namespace {
// The exact bytes of a fresh record: the order of the fields, the form 1.0 for floats and the
// absence of spaces all count. The three game numbers must stay last, since a test below cuts the
// text at "game_num" to get the older form.
const char* const new_record =
    R"({"miss_rezult":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],)"
    R"("skill_eff":[1.0,1.0,1.0,1.0,1.0],"key":0,"medal":0,"review_status":0,"share_status":0,)"
    R"("inst_status":0,"pl_level_open":false,"start_message":false,"daily_date":[],"daily_rezult":[],"daily_day":[],)"
    R"("game_num":0,"game_paid":0,"game_spend":0})";

// Uses ordered_json because the plain json type sorts its keys, which would hide the order in
// which they were written. A text that is not JSON makes parse throw, which fails the test.
std::vector<std::string> keys_of(const std::string& text) {
    std::vector<std::string> keys;
    const auto j = nlohmann::ordered_json::parse(text);
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    return keys;
}

TEST(Save, FirstStartStoresANewRecordAtOnce) {
    // Without a store passed in, the harness keeps its own, starting with no record, as on a first
    // start.
    Harness h;
    h.load("Main");
    ASSERT_TRUE(h.own_store.count("Save"));
    EXPECT_EQ(h.own_store["Save"], new_record);
    EXPECT_EQ(keys_of(h.own_store["Save"]),
              (std::vector<std::string>{"miss_rezult", "skill_eff", "key", "medal", "review_status", "share_status",
                                        "inst_status", "pl_level_open", "start_message", "daily_date", "daily_rezult",
                                        "daily_day", "game_num", "game_paid", "game_spend"}));
}

// Texts of the versions before the games were numbered, byte for byte: each reads cleanly as the
// record it was, the new fields at zero, and is written back with them after its own.
TEST(Save, RecordsWrittenBeforeTheGamesNumbersReadUnchanged) {
    const std::string stars = "3,2,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1";
    const std::string old_texts[] = {
        new_record,
        R"({"miss_rezult":[)" + stars + R"(],"skill_eff":[1.1,1.0,1.25,1.0,1.51],"key":17,"medal":2147483647,)"
            R"("review_status":2,"share_status":1,"inst_status":0,"pl_level_open":true,"start_message":true})",
        R"({"miss_rezult":[)" + stars + R"(],"skill_eff":[1.1,1.0,1.25,1.0,1.51],"key":17,"medal":900,)"
            R"("review_status":2,"share_status":1,"inst_status":0,"pl_level_open":true,"start_message":true,)"
            R"("daily_date":[20250316,20250317],"daily_rezult":[3,-1],"daily_day":[2,0]})",
    };
    // The record that From_json reads against: it sets how many missions and skills are expected
    // and supplies values for what the text lacks. A default Save needs its arrays filled to 30
    // and 5 first.
    Save fresh;
    fresh.miss_rezult.assign(30, 0);
    fresh.skill_eff.assign(5, 1.0f);
    const std::string counts = R"("game_num":0,"game_paid":0,"game_spend":0})";
    for (std::string text : old_texts) {
        // new_record already has the game numbers, so it is cut just before ,"game_num" and closed
        // again with a brace, which gives the older form of the same record.
        if (text == new_record) text = text.substr(0, text.find(R"(,"game_num")")) + "}";
        SCOPED_TRACE(text);
        Save s;
        ASSERT_EQ(Save::From_json(text, fresh, s), Save::Read::ok);
        EXPECT_EQ(std::tie(s.game_num, s.game_paid, s.game_spend), std::tie(fresh.game_num, fresh.game_paid, fresh.game_spend));
        const std::string written = s.To_json();
        // counts includes the closing brace but not the comma in front of it. Dropping
        // counts.size() + 1 characters removes both, and the added brace closes the record again,
        // leaving what was written without the new numbers.
        const std::string before = written.substr(0, written.size() - counts.size() - 1) + "}";
        EXPECT_EQ(written.substr(written.size() - counts.size()), counts);
        // The text without the daily lists is left out of this comparison, because writing adds
        // those lists as empty ones and the result is longer than what was read.
        if (text.find("daily_date") != std::string::npos) {
            EXPECT_EQ(before, text) << "every old field as it was";
        }
        Save again;
        EXPECT_EQ(Save::From_json(written, fresh, again), Save::Read::ok);
        EXPECT_TRUE(again == s);
    }
    Save s;
    Save::From_json(old_texts[2], fresh, s);
    EXPECT_EQ(s.medal, 900);
    EXPECT_EQ(s.skill_eff[4], 1.51f);
    EXPECT_EQ(s.daily_rezult, (std::vector<int>{3, -1}));
}

TEST(Save, RoundTripKeepsEveryField) {
    // The store outlives both harnesses. The first is destroyed at the end of its scope, so
    // whatever the second one finds has come through the stored text.
    Harness::Store store;
    {
        Harness h(1, &store);
        h.load("Main");
        Save& s = Data::S->save;
        // Sets the first and the last mission, so a shift or a cut at either end of the array
        // would show.
        s.miss_rezult[0] = 3;
        s.miss_rezult[29] = 1;
        s.skill_eff[2] = 1.1f;
        s.key = 12;
        s.medal = 345;
        s.review_status = 2;
        s.share_status = 1;
        s.inst_status = 2;
        s.pl_level_open = true;
        s.start_message = true;
        s.game_num = 41;
        s.game_paid = 40;
        s.game_spend = 75;
        Data::S->Save_data();
    }
    // 1.1f widened to double is about 1.10000002384, so writing it with full double precision
    // would not give the text "1.1," that is looked for here.
    EXPECT_NE(store["Save"].find("1.1,"), std::string::npos) << "a float is written in its shortest form";
    Harness h(1, &store);
    h.load("Main");
    const Save& s = Data::S->save;
    EXPECT_EQ(s.miss_rezult[0], 3);
    EXPECT_EQ(s.miss_rezult[29], 1);
    EXPECT_EQ(s.skill_eff[2], 1.1f);
    EXPECT_EQ(s.key, 12);
    EXPECT_EQ(s.medal, 345);
    EXPECT_EQ(s.review_status, 2);
    EXPECT_EQ(s.share_status, 1);
    EXPECT_EQ(s.inst_status, 2);
    EXPECT_TRUE(s.pl_level_open);
    EXPECT_TRUE(s.start_message);
    EXPECT_EQ(std::tie(s.game_num, s.game_paid, s.game_spend), std::make_tuple(41, 40, 75));
}

TEST(Save, MissingKeysTakeZeroAndExtraKeysAreDroppedAtTheNextStore) {
    Harness::Store store;
    // Three departures at once: start_message, the daily lists and the game numbers are absent,
    // colour is a key the record does not know, and medal is written as a float with a whole
    // value.
    store["Save"] = R"({"miss_rezult":[1,2,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],)"
                    R"("skill_eff":[1,1,1.5,1,1],"key":5,"medal":7.0,"colour":"red","review_status":0,)"
                    R"("share_status":0,"inst_status":0,"pl_level_open":true})";
    Harness h(1, &store);
    h.load("Main");
    const Save& s = Data::S->save;
    EXPECT_EQ(s.miss_rezult[2], 3);
    EXPECT_EQ(s.skill_eff[2], 1.5f);
    EXPECT_EQ(s.medal, 7);  // 7.0 reads as seven
    EXPECT_TRUE(s.pl_level_open);
    EXPECT_FALSE(s.start_message);
    EXPECT_FALSE(store.count(pref_keys::save_broken)) << "a record that only lacks a key is not damaged";
    // Loading alone is not what is tested here: the unknown key has to be gone, and the absent one
    // written out, once the record is stored again.
    Data::S->Save_data();
    EXPECT_EQ(store["Save"].find("colour"), std::string::npos);
    EXPECT_NE(store["Save"].find("\"start_message\":false"), std::string::npos);
}

// A damaged text with what must be left of it after loading: the medals, the number of missions
// and the last of the five skill values.
struct Broken_case {
    const char* what;
    const char* text;
    int medal;           // what the loaded record holds afterwards
    std::size_t missions;
    float eff4;
};

TEST(Save, DamagedTextsNeverStopTheGameAndAreKept) {
    // Each field is rescued on its own. The text cut after "medal": 5, still gives 5 medals. A
    // medal of the wrong kind falls to 0 while the skills beside it keep 1.2. In [1,"x",1,1,1.3]
    // the bad element does not cost the last one its 1.3, and the short [1.5] is filled up with
    // 1.0.
    const Broken_case cases[] = {
        {"cut short", "{\"medal\": 5,", 5, 30, 1.0f},
        {"not JSON", "medal: 5", 0, 30, 1.0f},
        {"not an object", "[1, 2, 3]", 0, 30, 1.0f},
        {"empty", "", 0, 30, 1.0f},
        {"a field of the wrong kind", R"({"medal":"lots","key":4,"skill_eff":[1.2,1.2,1.2,1.2,1.2]})", 0, 30, 1.2f},
        {"short arrays", R"({"miss_rezult":[3,2],"skill_eff":[1.5],"medal":9})", 9, 30, 1.0f},
        {"array of the wrong kind", R"({"miss_rezult":{"a":1},"skill_eff":[1,"x",1,1,1.3],"medal":9})", 9, 30, 1.3f},
        {"bool as text", R"({"medal":9,"pl_level_open":"yes"})", 9, 30, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Harness::Store store;
        store["Save"] = c.text;
        Harness h(1, &store);
        h.load("Main");
        const Save& s = Data::S->save;
        EXPECT_EQ(s.medal, c.medal);
        EXPECT_EQ(s.miss_rezult.size(), c.missions);
        // An ASSERT, because the next line reads index 4, which a shorter array would not have.
        ASSERT_EQ(s.skill_eff.size(), 5u);
        EXPECT_EQ(s.skill_eff[4], c.eff4);
        // Compared with the damaged text itself, not with the repaired record: the copy must be
        // made before the repaired record takes its place under "Save".
        EXPECT_EQ(store[pref_keys::save_broken], c.text) << "what the player had is kept";
        // The game plays on: a game scene loads and generates its people.
        h.load("Game");
        EXPECT_EQ(Data::S->suspect.size(), 8u);
    }
}

TEST(Save, FieldsThatReadKeepTheirValues) {
    Harness::Store store;
    // Both arrays are too short and medal is of the wrong kind. The elements that are there must
    // stay at their places: [3,2] becomes 3, 2, 0 and so on, and [1.2,1.3] goes on with 1.0 from
    // index 2.
    store["Save"] = R"({"miss_rezult":[3,2],"key":4,"medal":"lots","skill_eff":[1.2,1.3]})";
    Harness h(1, &store);
    h.load("Main");
    const Save& s = Data::S->save;
    EXPECT_EQ(s.miss_rezult[0], 3);
    EXPECT_EQ(s.miss_rezult[1], 2);
    EXPECT_EQ(s.miss_rezult[2], 0);
    EXPECT_EQ(s.key, 4);
    EXPECT_EQ(s.skill_eff[1], 1.3f);
    EXPECT_EQ(s.skill_eff[2], 1.0f);
}

TEST(Save, FlagsStoredAsZeroOrOneReadAsFalseOrTrue) {
    // A text with only the two flags, the verdict expected from reading it, and the flag values
    // expected afterwards.
    struct Case {
        const char* text;
        Save::Read read;
        bool open, start;
    };
    // A number counts as a flag if its value is exactly zero or one, so 1.0 is accepted. The
    // values 2, -1 and 0.5 read as false and mark the record as repaired. In the third case
    // start_message keeps its true, so one bad flag does not pull the other down.
    const Case cases[] = {
        {R"({"pl_level_open":1,"start_message":0})", Save::Read::ok, true, false},
        {R"({"pl_level_open":0,"start_message":1.0})", Save::Read::ok, false, true},
        {R"({"pl_level_open":2,"start_message":true})", Save::Read::repaired, false, true},
        {R"({"pl_level_open":-1,"start_message":0.5})", Save::Read::repaired, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Save fresh, out;
        fresh.skill_eff.assign(5, 1.0f);
        fresh.miss_rezult.assign(30, 0);
        std::string text = c.text;
        // Complete records apart from the flags, so only the flags can make a repair.
        text.insert(1, R"("miss_rezult":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],)"
                       R"("skill_eff":[1,1,1,1,1],"key":0,"medal":0,"review_status":0,"share_status":0,)"
                       R"("inst_status":0,)");
        EXPECT_EQ(Save::From_json(text, fresh, out), c.read);
        EXPECT_EQ(out.pl_level_open, c.open);
        EXPECT_EQ(out.start_message, c.start);
    }
}

// Spaces between the parts of a record change nothing of what is read, near misses included.
TEST(Save, ARecordAsWrittenReadsAsTheSameTextWithSpaces) {
    // One entry less than a full record needs: "3," or "0," in front makes it complete, nothing in
    // front leaves it a mission short, and "0,0," makes it one too long.
    const std::string stars29 = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    const auto record = [&](const std::string& stars, const std::string& eff, const std::string& rest) {
        return R"({"miss_rezult":[)" + stars + R"(],"skill_eff":[)" + eff + R"(],)" + rest + "}";
    };
    // 2147483647 is the largest value of a 32-bit int. One of the near misses below uses
    // 2147483648, the first value that no longer fits.
    const std::string counts = R"("key":3,"medal":2147483647,"review_status":2,"share_status":1,"inst_status":0,)";
    const std::string flags = R"("pl_level_open":true,"start_message":false)";
    // No result is listed with these texts: the test only asks that the compact and the spaced
    // form are read alike. The near misses mostly change one thing each, such as dates in falling
    // order, or 20250229, which is no date since 2025 is not a leap year.
    const std::string texts[] = {
        new_record,
        record("3," + stars29, "1.0,1.1,1.51,1.2000000476837158,1", counts + flags),
        record("4," + stars29, "1.0,1.0,1.0,1.0,1.0", counts + flags),        // a star too many
        record(stars29, "1.0,1.0,1.0,1.0,1.0", counts + flags),               // a mission short
        record("0,0," + stars29, "1.0,1.0,1.0,1.0,1.0", counts + flags),      // a mission more
        record("0," + stars29, "1.0,1.0,1.52,1.0,1.0", counts + flags),       // past the last step
        record("0," + stars29, "1.0,0.5,1.0,1.0,1e0", counts + flags),
        record("0," + stars29, "1.0,1.0,1.0,1.0,01.0", counts + flags),       // not JSON
        record("0," + stars29, "1.0,1.0,1.0,1.0,1.0", R"("key":3,"medal":2147483648,"review_status":3,"share_status":-1,"inst_status":1.0,)" + flags),
        record("0," + stars29, "1.0,1.0,1.0,1.0,1.0", counts + R"("pl_level_open":1,"start_message":0)"),
        record("0," + stars29, "1.0,1.0,1.0,1.0,1.0", counts + R"("start_message":true,"pl_level_open":true)"),
        record("0," + stars29, "1.0,1.0,1.0,1.0,1.0", counts + flags + R"(,"key":5)"),
        record("0," + stars29, "1.0,1.0,1.0,1.0,1.0", counts + flags).substr(1),
        std::string(new_record) + "x",
        // the case of the day's lists: as written, and near misses
        record("0," + stars29, "1.0,1.0,1.0,1.0,1.0", counts + flags + R"(,"daily_date":[20250301,20250302],"daily_rezult":[-1,3],"daily_day":[0,4])"),
        record("0," + stars29, "1.0,1.0,1.0,1.0,1.0", counts + flags + R"(,"daily_date":[20250302,20250301],"daily_rezult":[-1,3],"daily_day":[0,4])"),
        record("0," + stars29, "1.0,1.0,1.0,1.0,1.0", counts + flags + R"(,"daily_date":[20250301],"daily_rezult":[-2],"daily_day":[0])"),
        record("0," + stars29, "1.0,1.0,1.0,1.0,1.0", counts + flags + R"(,"daily_date":[20250301],"daily_rezult":[1,2],"daily_day":[1])"),
        record("0," + stars29, "1.0,1.0,1.0,1.0,1.0", counts + flags + R"(,"daily_date":[20250229],"daily_rezult":[1],"daily_day":[1])"),
        record("0," + stars29, "1.0,1.0,1.0,1.0,1.0", counts + flags + R"(,"daily_date":[],"daily_rezult":[],"daily_day":[-0])"),
        record("0," + stars29, "1.0,1.0,1.0,1.0,1.0", counts + flags + R"(,"daily_date":[])"),
    };
    Save fresh;
    fresh.miss_rezult.assign(30, 0);
    fresh.skill_eff.assign(5, 1.0f);
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // Adds a space after each comma, colon and opening bracket. These characters do not occur
        // inside the strings of the texts, so only the layout changes and not a key or value.
        std::string spaced;
        for (char c : text) {
            spaced += c;
            if (c == ',' || c == ':' || c == '[') spaced += ' ';
        }
        Save quick, general;
        const Save::Read read = Save::From_json(text, fresh, quick);
        // The verdict is compared first and then the fields, also for texts that are repaired or
        // unreadable: how a damaged record is mended must not depend on its spacing.
        EXPECT_EQ(read, Save::From_json(spaced, fresh, general));
        EXPECT_EQ(quick.miss_rezult, general.miss_rezult);
        EXPECT_EQ(quick.skill_eff, general.skill_eff);
        EXPECT_EQ(std::tie(quick.key, quick.medal, quick.review_status, quick.share_status, quick.inst_status,
                           quick.pl_level_open, quick.start_message),
                  std::tie(general.key, general.medal, general.review_status, general.share_status,
                           general.inst_status, general.pl_level_open, general.start_message));
        EXPECT_EQ(std::tie(quick.daily_date, quick.daily_rezult, quick.daily_day),
                  std::tie(general.daily_date, general.daily_rezult, general.daily_day));
    }
    Save out;
    // Two readings that agree could still both be wrong, so one text is also checked against known
    // values. It is picked by position: a text inserted ahead of it in the array would shift it.
    EXPECT_EQ(Save::From_json(texts[1], fresh, out), Save::Read::ok);
    EXPECT_EQ(out.skill_eff[2], 1.51f);
    EXPECT_EQ(out.medal, 2147483647);
}

// Reads one text several times, with another text and another fresh record in between. A result
// remembered from an earlier call must be reused only when both the text and the fresh record are
// the same.
TEST(Save, TheSameTextReadAgainIsTheSameRecordAndOnlyAgainstTheSameFreshOne) {
    const std::string stars = "2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1";
    const std::string text = R"({"miss_rezult":[)" + stars + R"(],"skill_eff":[1.0,1.1,1.0,1.0,1.0],"key":4,"medal":9,)"
                             R"("review_status":0,"share_status":0,"inst_status":0,"pl_level_open":true,"start_message":true})";
    Save fresh;
    fresh.miss_rezult.assign(30, 0);
    fresh.skill_eff.assign(5, 1.0f);
    Save first, again, other, shorter;
    ASSERT_EQ(Save::From_json(text, fresh, first), Save::Read::ok);
    EXPECT_EQ(first.medal, 9);
    EXPECT_EQ(Save::From_json(new_record, fresh, other), Save::Read::ok);  // another text between
    EXPECT_EQ(other.medal, 0);
    EXPECT_EQ(Save::From_json(text, fresh, again), Save::Read::ok);
    EXPECT_TRUE(again == first);
    // A record of another shape reads the same text as a damaged one.
    Save fewer_missions = fresh;
    // With 29 missions expected, the 30 in the text no longer fit: the same text now counts as
    // repaired, and the result has 29 missions.
    fewer_missions.miss_rezult.assign(29, 0);
    EXPECT_EQ(Save::From_json(text, fewer_missions, shorter), Save::Read::repaired);
    EXPECT_EQ(shorter.miss_rezult.size(), 29u);
    // Back to the first fresh record: the repaired reading just before must leave no trace in this
    // one.
    EXPECT_EQ(Save::From_json(text, fresh, again), Save::Read::ok);
    EXPECT_TRUE(again == first);
}

TEST(Save, UnreadableTextFallsBackToTheLastGoodOne) {
    Harness::Store store;
    {
        Harness h(1, &store);
        h.load("Main");
        // Two stores are needed, because the backup runs one behind: storing 120 moves the record
        // with 100 to the backup. The recovery below therefore gives 100 and not 120.
        Data::S->save.medal = 100;
        Data::S->Save_data();
        Data::S->save.medal = 120;
        Data::S->Save_data();
    }
    EXPECT_NE(store[pref_keys::save_backup].find("\"medal\":100"), std::string::npos);
    // Only the record is damaged, and the backup stays good. The escape ends after 01, because the
    // g that follows is not a hexadecimal digit.
    store["Save"] = "\x01garbage";
    Harness h(1, &store);
    h.load("Main");
    EXPECT_EQ(Data::S->save.medal, 100);
    EXPECT_EQ(store[pref_keys::save_broken], "\x01garbage");
    EXPECT_NE(store["Save"].find("\"medal\":100"), std::string::npos) << "the recovered record is stored";
}

TEST(Save, ARefusingStoreLeavesTheGamePlayable) {
    Harness::Store store;
    store["Save"] = R"({"medal":50})";
    Harness h(1, &store);
    // Set before the first scene loads, so the store refuses from its first write on, including
    // any made while the incomplete record is loaded.
    h.backend->refuse = true;
    h.load("Main");
    Data::S->save.medal = 70;
    Data::S->Save_data();
    EXPECT_EQ(store["Save"], R"({"medal":50})") << "the backend kept what it had";
    EXPECT_GT(h.prefs.refused_writes(), 0);
    // The store still holds 50, so finding 70 after the scene change shows that the record was
    // carried over in memory and not read again.
    h.load("Game");  // the record in memory carries on
    EXPECT_EQ(Data::S->save.medal, 70);
    EXPECT_EQ(Data::S->suspect.size(), 8u);
}

// The windows "Progress not saved" open on the canvas.
std::vector<Node*> Refusal_windows() {
    // The name is tested before the title is looked up, so find("title") is only called on an
    // info_win, which is taken to have one. Windows already closed may still be among the
    // children, hence the test for alive(). The title is English, so the callers set "Land" to
    // "en". The nodes belong to the canvas, and the pointers must not be kept across a scene
    // change.
    std::vector<Node*> out;
    for (Node* c : Data::S->canvas->children())
        if (c->alive() && c->name() == "info_win" && c->find("title")->text() == "Progress not saved") out.push_back(c);
    return out;
}

TEST(Save, ARefusingStoreIsToldOnceInThePlayersLanguage) {
    Harness::Store store{{"Land", "en"}};
    Harness h(1, &store);
    h.backend->refuse = true;
    h.load("Main");  // the first start's new record is refused
    EXPECT_TRUE(Refusal_windows().empty()) << "told once the scene is shown";
    // One short step of time is enough for the window to appear. Directly after the load it must
    // not be there yet.
    h.advance(0.05f);
    ASSERT_EQ(Refusal_windows().size(), 1u);
    EXPECT_EQ(Refusal_windows()[0]->find("info")->text(),
              "Progress cannot be saved on this device right now. You can keep playing, but what you earn may be lost "
              "when the game is closed.");
    // Closed first, so that an empty list further down means no second window was opened and not
    // that the first one is still being counted.
    h.press(*Refusal_windows()[0]->find("close"));
    h.engine.app_paused(true);  // refused again
    h.advance(0.05f);
    EXPECT_TRUE(Refusal_windows().empty());
    // A new scene brings a new canvas, so this also checks that the fact of having told the player
    // outlives the scene.
    h.load("Game");
    h.advance(0.5f);
    EXPECT_TRUE(Refusal_windows().empty()) << "once per run";
}

TEST(Save, ARefusalJustBeforeASceneChangeIsToldInTheNextScene) {
    Harness::Store store{{"Land", "en"}};
    Harness h(1, &store);
    h.load("Main");
    h.advance(0.05f);
    EXPECT_TRUE(Refusal_windows().empty()) << "a store that keeps what it is given says nothing";
    h.backend->refuse = true;
    // No time passes between the refused store and the load, so the old scene has no chance to
    // show the window. The news has to be carried over to the next one.
    Data::S->Save_data();
    h.load("Game");
    h.advance(0.05f);
    EXPECT_EQ(Refusal_windows().size(), 1u);
    EXPECT_EQ(Data::S->suspect.size(), 8u) << "the game goes on";
}

TEST(Save, PauseStoresAndResumeDoesNot) {
    Harness h;
    h.load("Main");
    Data::S->save.medal = 33;
    // false is the return to the page. The changed medals must not reach the store through it,
    // which the search for 33 shows.
    h.engine.app_paused(false);
    EXPECT_EQ(h.own_store["Save"].find("\"medal\":33"), std::string::npos);
    h.engine.app_paused(true);
    EXPECT_NE(h.own_store["Save"].find("\"medal\":33"), std::string::npos);
    // A value different from the one stored by the pause, so that finding 34 proves the quit made
    // a store of its own.
    Data::S->save.medal = 34;
    h.engine.app_quit();
    EXPECT_NE(h.own_store["Save"].find("\"medal\":34"), std::string::npos);
}
}  // namespace

namespace {
// Seeded mutations of a real record (bytes flipped, cut, repeated): reading never fails, the
// arrays always have their full length, and what is stored again reads back cleanly.
TEST(Save, MangledTextsAlwaysGiveAUsableRecord) {
    Save fresh;
    fresh.miss_rezult.assign(30, 0);
    fresh.skill_eff.assign(5, 1.0f);
    // The base text is a valid record with a few values set away from their defaults, so that
    // edits also hit numbers with several digits and a fraction.
    Save good = fresh;
    good.medal = 1234;
    good.miss_rezult[3] = 2;
    good.skill_eff[1] = 1.25f;
    const std::string text = good.To_json();
    Seeded_rng rng(99);
    // The array ends with a terminating zero that must not be drawn. The upper bound of range is
    // excluded, so sizeof pieces - 1 as the bound makes the x the last character that can be
    // picked.
    const char pieces[] = "{}[],:\"0123456789.-eEtruefalsn \\x";
    for (int round = 0; round < 3000; ++round) {
        std::string t = text;
        const int edits = rng.range(1, 6);
        for (int e = 0; e < edits && !t.empty(); ++e) {
            const std::size_t at = std::size_t(rng.range(0, int(t.size())));
            // Four equally likely edits: overwrite one character, erase up to seven, repeat up to
            // eleven, or cut the rest off. A cut at position 0 leaves nothing, which is why the
            // loop also tests for an empty text.
            switch (rng.range(0, 4)) {
                case 0: t[at] = pieces[rng.range(0, int(sizeof pieces) - 1)]; break;
                case 1: t.erase(at, std::size_t(rng.range(1, 8))); break;
                // substr returns a copy, so inserting a piece of the text into the text itself is
                // well defined. Near the end the piece is simply shorter.
                case 2: t.insert(at, t.substr(at, std::size_t(rng.range(1, 12)))); break;
                default: t.resize(at); break;
            }
        }
        Save out;
        // The verdict is not checked, since a mangled text may be read as sound, repaired or
        // unreadable. What counts is the record that comes out.
        Save::From_json(t, fresh, out);
        ASSERT_GE(out.miss_rezult.size(), 30u) << t;
        ASSERT_GE(out.skill_eff.size(), 5u) << t;
        Save again;
        // A repaired record has to be fully valid: written out and read again it must need no
        // second repair, and the medals must come through unchanged.
        ASSERT_EQ(Save::From_json(out.To_json(), fresh, again), Save::Read::ok) << t;
        ASSERT_EQ(again.medal, out.medal);
    }
}
}  // namespace
