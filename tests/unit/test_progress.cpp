// Progress moved to another browser or phone: the file and the transfer code carry every field
// of the record, a bad file or code changes nothing, and more progress is replaced only when
// the player says so.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Pref_keys.h"
#include "game/Daily.h"
#include "game/Progress.h"
#include "unit/game_fixture.h"
#include "unit/test_menu_support.h"

namespace {
using ordered_json = nlohmann::ordered_json;

// Every field of the record moved away from a new record's value, found from the record's own
// JSON: a field added to the record is in here without a word of this test changing.
Save Every_field_changed() {
    // Works on the JSON form so that fields are found by type instead of by name, then reads the
    // result back through From_json, as a stored record would be.
    const Save fresh = Menu_record();
    ordered_json j = ordered_json::parse(fresh.To_json());
    int n = 0;
    for (auto& [key, v] : j.items()) {
        ++n;
        if (v.is_boolean()) {
            v = !v.get<bool>();
        } else if (v.is_number_integer()) {
            // Adds 1 when n is even and 2 when it is odd, so neighbouring integer fields move by
            // different amounts and a mix-up between them is more likely to show.
            v = v.get<long long>() + 1 + n % 2;
        } else if (v.is_array() && v.empty()) {
            // Lists a new record has empty hold what only a game puts there.
            const std::map<std::string, ordered_json> played = {
                {"daily_date", {20250317, 20250318, 20250401}}, {"daily_rezult", {3, 2, 0}}, {"daily_day", {4, 5, 7}}};
            EXPECT_TRUE(played.count(key)) << key << ": a new list of the record; give it entries here";
            if (played.count(key)) v = played.at(key);
        } else if (v.is_array()) {
            // Stars run through 0 to 3: with n = 1 the first four are 1, 0, 3, 2. Floats stay
            // between 1.00 and 1.51, the range that 51 steps of 0.01 reach: the first four are
            // 1.03, 1.16, 1.29 and 1.42, then the pattern repeats.
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (v[i].is_number_integer()) v[i] = (i * 7 + std::size_t(n)) % 4;  // stars reach 3
                else if (v[i].is_number_float()) v[i] = 1.0 + double((i * 13 + 3) % 52) / 100.0;
            }
        } else if (v.is_string()) {
            v = v.get<std::string>() + "x";
        }
    }
    Save out;
    EXPECT_EQ(Save::From_json(j.dump(), fresh, out), Save::Read::ok) << j.dump();
    // Guards the helper itself. A field of a type that no branch handles, or one that From_json
    // sets back, would still equal the new record and would make the transfer tests pass without
    // testing it.
    ordered_json got = ordered_json::parse(out.To_json()), was = ordered_json::parse(fresh.To_json());
    for (const auto& [key, v] : got.items()) EXPECT_NE(v, was[key]) << key << " is not changed by the test";
    return out;
}

// A failed read is reported but does not stop the test, and the caller's comparison then shows
// what differs.
Save Read_back(const std::string& text) {
    Save out;
    EXPECT_EQ(Save::From_json(text, Menu_record(), out), Save::Read::ok) << text;
    return out;
}

Save Played_record() {
    Save s = Menu_record();
    // Gives the first seven missions 1, 2, 3, 1, 2, 3, 1 stars, 13 in all, the number that the
    // menu tests expect in their messages.
    for (int i = 0; i < 7; ++i) s.miss_rezult[std::size_t(i)] = 1 + i % 3;
    // Each addition of 0.01f rounds, so the sum may differ from 1.12f in its last bits. The round
    // trip must still give a record that compares equal.
    for (int i = 0; i < 12; ++i) s.skill_eff[1] += 0.01f;  // as the upgrade panel adds them
    s.skill_eff[4] = 1.25f;                                 // as another writer put it
    s.medal = 347;
    s.key = 4;
    s.share_status = 2;
    s.pl_level_open = true;
    s.start_message = true;
    // The three daily lists run in parallel: entry i of each belongs to the same day. The dates
    // leave out the 13th and the last result is negative, so a gap and a value below zero have to
    // be carried too.
    s.daily_date = {20250310, 20250311, 20250312, 20250314};  // a case of the day on four days
    s.daily_rezult = {3, 2, 0, -1};
    s.daily_day = {3, 5, 7, 0};
    s.game_num = 19;
    s.game_paid = 18;
    s.game_spend = 40;
    return s;
}

Save Full_record() {
    Save s = Menu_record();
    s.miss_rezult.assign(30, 3);
    // Each of the five effects gets 51 steps, 255 upgrades in all, the number shown later in the
    // question about replacing progress.
    for (float& f : s.skill_eff)
        for (int i = 0; i < 51; ++i) f += 0.01f;
    s.medal = s.key = INT_MAX;
    s.review_status = s.share_status = s.inst_status = 2;
    s.pl_level_open = s.start_message = true;
    // Counts in day numbers and turns each into a date key, so month ends need no care. The end
    // day is excluded, which gives 365 entries.
    for (int day = daily::Day_of({2025, 1, 1}); day < daily::Day_of({2026, 1, 1}); ++day) {  // a year of cases
        s.daily_date.push_back(daily::Key(day));
        s.daily_rezult.push_back(3);
        s.daily_day.push_back(4);
    }
    s.game_num = s.game_paid = 400;
    return s;
}

// Counts what a player has to type: the dashes just group the code.
std::size_t Symbols(const std::string& code) {
    std::size_t n = 0;
    for (char c : code) n += c != '-';
    return n;
}

TEST(Transfer_code, CarriesEveryFieldOfTheRecord) {
    const std::vector<std::pair<const char*, Save>> records = {
        {"new", Menu_record()}, {"every field changed", Every_field_changed()}, {"played", Played_record()}, {"full", Full_record()}};
    for (const auto& [what, s] : records) {
        const std::string code = progress::Code(s, Menu_record());
        // The code is read against the same new player's record that it was written against. The
        // assertion stops the test before an empty result is dereferenced.
        const auto text = progress::Code_record(code, Menu_record());
        ASSERT_TRUE(text) << what << ": " << code;
        EXPECT_EQ(Read_back(*text), s) << what << ": " << code;
        EXPECT_EQ(Read_back(progress::File_text(s)), s) << what;
        std::printf("  transfer code of a %s record: %zu symbols, %s\n", what, Symbols(code), code.c_str());
    }
    // Short enough to type from one screen into another.
    Save no_dates = Played_record();
    // All three lists are emptied together, since they must keep the same length.
    no_dates.daily_date = no_dates.daily_rezult = no_dates.daily_day = {};
    EXPECT_LE(Symbols(progress::Code(no_dates, Menu_record())), 30u);
    EXPECT_LE(Symbols(progress::Code(Played_record(), Menu_record())), 44u);
}

TEST(Transfer_code, IsReadAsTyped) {
    const std::string code = progress::Code(Played_record(), Menu_record());
    std::string loose;  // lower case, spaces for dashes, O for 0 and L for 1
    // The cast is needed because std::tolower is undefined for negative char values.
    for (char c : code)
        loose += c == '-' ? ' ' : c == '0' ? 'o' : c == '1' ? 'L' : char(std::tolower(static_cast<unsigned char>(c)));
    // Spaces in front and a line break at the end are added as well, as a pasted code may have
    // them.
    const auto text = progress::Code_record("  " + loose + "\n", Menu_record());
    ASSERT_TRUE(text);
    EXPECT_EQ(Read_back(*text), Played_record());
}

TEST(Transfer_code, RefusesEverySlip) {
    const std::string code = progress::Code(Played_record(), Menu_record());
    // The 32 symbols of a code. I, L, O and U are not among them, which is why a typed O or L can
    // be read as 0 or 1 without doubt.
    const std::string symbols = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    int tried = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i] == '-') continue;
        for (char c : symbols) {  // one symbol wrong
            if (c == code[i]) continue;
            std::string bad = code;
            bad[i] = c;
            EXPECT_FALSE(progress::Code_record(bad, Menu_record())) << bad;
            ++tried;
        }
        // Steps over a dash, so the last symbol of one group is also swapped with the first of the
        // next. Equal neighbours are left out below, because swapping them gives the same, valid
        // code.
        std::size_t j = i + 1;
        if (j < code.size() && code[j] == '-') ++j;
        if (j < code.size() && code[j] != code[i]) {  // two neighbours swapped
            std::string bad = code;
            std::swap(bad[i], bad[j]);
            EXPECT_FALSE(progress::Code_record(bad, Menu_record())) << bad;
        }
    }
    // Shows that the loops really ran: each symbol has 31 wrong values, so more than 500 tries
    // need at least 17 symbols (17 x 31 = 527).
    EXPECT_GT(tried, 500);
    // Covers wrong lengths at both ends, a letter outside the alphabet, text that is not ASCII and
    // a very long input. An added "0" is tried as well as a "7", since a zero at the end could
    // otherwise pass as padding.
    const std::string not_codes[] = {"", "-", "AB", code.substr(0, code.size() - 1), code + "0", code + "7", "U" + code,
                                     code.substr(1), "M12-7K3Q9", "ЖЖЖЖ", std::string(5000, '0'), code + "!"};
    for (const std::string& bad : not_codes) EXPECT_FALSE(progress::Code_record(bad, Menu_record())) << bad;
}

TEST(Transfer_code, ARecordWithMoreProgressIsNoticed) {
    const Save now = Played_record();
    Save same = now, more = now;
    more.miss_rezult[10] = 1;
    more.medal += 1;
    // The first argument is the record that would be replaced, the second the one that would take
    // its place. An equal record, or one with more, loses nothing.
    EXPECT_FALSE(progress::Loses_progress(now, same));
    EXPECT_FALSE(progress::Loses_progress(now, more));
    EXPECT_FALSE(progress::Loses_progress(Menu_record(), now));
    // Each call changes a fresh copy of the played record, so the cases below do not build on one
    // another.
    const auto less = [&now](auto change) {
        Save s = now;
        change(s);
        return progress::Loses_progress(now, s);
    };
    EXPECT_TRUE(less([](Save& s) { s.miss_rezult[2] = 2; }));  // fewer stars on one mission, more elsewhere
    // One upgrade step less counts as a loss although 500 medals are gained: a gain in one field
    // does not make up for a loss in another.
    EXPECT_TRUE(less([](Save& s) { s.skill_eff[1] -= 0.01f; s.medal += 500; }));
    EXPECT_TRUE(less([](Save& s) { s.medal -= 1; }));
    EXPECT_TRUE(less([](Save& s) { s.key = 0; }));
    EXPECT_TRUE(less([](Save& s) { s.pl_level_open = false; }));
    EXPECT_FALSE(less([](Save& s) { s.share_status = 0; }));  // an offer again is no loss
    EXPECT_TRUE(less([](Save& s) {  // a case of the day played here only
        // The same entry is taken out of all three lists to keep them in step. The 900 extra
        // medals must not hide the lost day.
        s.daily_date.erase(s.daily_date.begin() + 1);
        s.daily_rezult.erase(s.daily_rezult.begin() + 1);
        s.daily_day.erase(s.daily_day.begin() + 1);
        s.medal += 900;
    }));
    const progress::Tally t = progress::Count(now);
    EXPECT_EQ(t.stars, 1 + 2 + 3 + 1 + 2 + 3 + 1);
    // Upgrades are the hundredths above 1.0: about 1.12 gives 12 and 1.25 gives 25. The first is a
    // sum of rounded floats, so a count that cut off the fraction could come out one short.
    EXPECT_EQ(t.upgrades, 12 + 25);
    EXPECT_EQ(t.medals, 347);
    EXPECT_EQ(t.keys, 4);
}

// The menu's part: the rules book's contents page leads to the file and the code.
class Progress_menu : public Menu_test {
protected:
    void Open_book() {
        h.press("rules_btn");
        // A failed ASSERT leaves just this helper and not the test that called it.
        ASSERT_TRUE(h.shown("progress_save_btn"));
    }
    // Reads the newest info window, which Windows puts last. It gives an empty text if there is
    // none or if it is no longer shown, so an old message cannot be taken for a new one.
    std::string Info() const {
        auto wins = Windows("info_win");
        return wins.empty() || !wins.back()->shown() ? std::string() : wins.back()->find("info")->text();
    }
    void Close_info() {
        auto wins = Windows("info_win");
        ASSERT_FALSE(wins.empty());
        h.press(*wins.back()->find("close"));
    }
};

TEST_F(Progress_menu, AFileSavedInOneBrowserLoadsInAFreshOne) {
    Load(Played_record());
    Open_book();
    h.press("progress_save_btn");
    ASSERT_EQ(h.device.saved.size(), 1u);
    EXPECT_EQ(h.device.saved[0].name, "blackthorn-house-progress.json");
    // The file is the stored text itself, character for character.
    EXPECT_EQ(h.device.saved[0].text, store.at("Save"));

    Harness::Store other{{"Land", "en"}};
    Harness fresh(2, &other);
    // From here on Data::S is the scene of the second harness, and h serves only for the file it
    // saved.
    fresh.load("Main");
    fresh.press("rules_btn");
    fresh.press("progress_load_btn");
    fresh.device.answer(h.device.saved[0].text);
    EXPECT_EQ(Data::S->save, Played_record()) << "a new record has nothing to lose: taken without a question";
    Save stored;
    // Stored() reads the fixture's store, so the record of the other browser has to be parsed
    // here.
    EXPECT_EQ(Save::From_json(other.at("Save"), Menu_record(), stored), Save::Read::ok);
    EXPECT_EQ(stored, Played_record());
    EXPECT_EQ(fresh.text("shop_iap_medal"), "347") << "the menu shows the record it now has";
    EXPECT_TRUE(fresh.shown("info_win"));
    EXPECT_EQ(fresh.get("info_win").find("info")->text(), "Progress loaded: 13 stars, 347 medals, 4 keys.");
}

TEST_F(Progress_menu, ACodeShownOnOnePhoneIsEnteredOnAnother) {
    Load(Played_record());
    Open_book();
    h.press("progress_code_btn");
    ASSERT_TRUE(h.shown("progress_pan"));
    const std::string code = h.text("progress_code");
    EXPECT_EQ(code, progress::Code(Played_record(), Menu_record()));
    h.press("progress_copy");
    EXPECT_EQ(h.device.copied, std::vector<std::string>{code});
    EXPECT_EQ(h.text("progress_copy"), "COPIED");

    Harness::Store other{{"Land", "en"}};
    Harness phone(2, &other);
    phone.load("Main");
    phone.press("rules_btn");
    phone.press("progress_code_btn");
    EXPECT_TRUE(phone.type("progress_input", code));
    phone.press("progress_enter_btn");
    EXPECT_EQ(Data::S->save, Played_record());
    // Comparing the stored texts shows that the short code gives the second phone the same record
    // as the first, down to its JSON.
    EXPECT_EQ(other.at("Save"), store.at("Save"));
}

TEST_F(Progress_menu, MoreProgressHereIsReplacedOnlyWhenThePlayerSaysSo) {
    Save here = Full_record();
    // The full record holds INT_MAX in both fields. Smaller numbers keep the expected question
    // readable and are still more than the played record has.
    here.medal = 900;
    here.key = 12;
    Load(here);
    const Harness::Store before = store;
    Save there = Played_record();
    Open_book();
    h.press("progress_load_btn");
    h.device.answer(progress::File_text(there));
    ASSERT_TRUE(h.shown("progress_ask"));
    // The numbers follow from the records: 30 x 3 = 90 stars and 5 x 51 = 255 upgrades here,
    // against 13 stars and 12 + 25 = 37 upgrades in the file.
    EXPECT_EQ(h.text("progress_ask_info"),
              "The progress here is further along in places.\nHere: 90 stars, 255 upgrades, 900 medals, 12 keys.\n"
              "To load: 13 stars, 37 upgrades, 347 medals, 4 keys.\nReplace the progress here?");
    h.press("progress_ask_no");
    EXPECT_FALSE(h.shown("progress_ask"));
    EXPECT_EQ(Rec(), here);
    // The whole store is compared, so a backup written before the player's answer would fail here
    // too.
    EXPECT_EQ(store, before) << "nothing stored";

    h.press("progress_load_btn");
    h.device.answer(progress::File_text(there));
    h.press("progress_ask_yes");
    EXPECT_EQ(Rec(), there);
    EXPECT_EQ(Stored(), there);
    EXPECT_EQ(store.at(pref_keys::save_backup), before.at("Save")) << "the record it replaced is the backup";
}

TEST_F(Progress_menu, ABadFileOrCodeChangesNothingAndTheGameGoesOn) {
    Load(Played_record());
    // Set after Load and before the copy below, so the final comparison covers this entry as well.
    store[pref_keys::game] = "{}";  // whatever else is stored stays as it is too
    const Harness::Store before = store;
    Open_book();
    // Besides text that is not JSON, these hold valid JSON of the wrong shape, an object with none
    // of the record's fields, very deep nesting, and a known field whose number has 70000 digits.
    const std::string files[] = {"", "not a record", "[1,2,3]", R"({"name":"someone else's save"})", "\xff\xfe{\x00}",
                                 std::string(100000, '{'), "{\"medal\":" + std::string(70000, '1') + "}"};
    for (const std::string& file : files) {
        h.press("progress_load_btn");
        h.device.answer(file);
        EXPECT_EQ(Info(), "This file holds no progress of this game. Nothing was changed.") << file.substr(0, 40);
        Close_info();
    }
    h.press("progress_load_btn");
    // No value at all, as distinct from the empty file tried above, but the player gets the same
    // message.
    h.device.answer(std::nullopt);  // a file that could not be read
    EXPECT_EQ(Info(), "This file holds no progress of this game. Nothing was changed.");
    Close_info();

    h.press("progress_code_btn");
    const std::string good = progress::Code(Full_record(), Menu_record());
    for (const std::string& code : {std::string(), std::string("nonsense"), good.substr(0, good.size() - 2), std::string("M12-7K3Q9")}) {
        h.type("progress_input", code);
        h.press("progress_enter_btn");
        EXPECT_EQ(Info(), "This code is not valid. Check it and enter it again. Nothing was changed.") << code;
        Close_info();
        EXPECT_TRUE(h.shown("progress_pan")) << "the code can be mended";
    }
    EXPECT_EQ(Rec(), Played_record());
    EXPECT_EQ(store, before);
    h.press("progress_close");
    h.press("wiki_close");
    // The code panel and the book are closed first, and the results of both presses are checked,
    // so the menu must still react after the refusals.
    EXPECT_TRUE(h.press("miss_pan_open"));
    EXPECT_TRUE(h.press(*h.get("miss_proxy[0]").find("button"))) << "a game starts as before";
}

TEST_F(Progress_menu, ADamagedFileKeepsWhatReadsAndIsKeptAside) {
    Load(Menu_record());
    std::string file = progress::File_text(Played_record());
    // The 11 characters replaced are exactly "medal":347 with its quotes. This relies on the file
    // text having no space after the colon: if nothing were found, replace would throw.
    file.replace(file.find("\"medal\":347"), 11, "\"medal\":\"lots\"");
    Open_book();
    h.press("progress_load_btn");
    h.device.answer(file);
    Save want = Played_record();
    // The unreadable field takes the new record's value while its neighbours keep theirs. The
    // record here is new as well, so no question comes before the file is taken.
    want.medal = 0;
    EXPECT_EQ(Rec(), want) << "only the damaged field starts anew";
    EXPECT_EQ(store.at(pref_keys::save_broken), file);
    EXPECT_EQ(Info(), "Progress loaded: 13 stars, 0 medals, 4 keys. Part of it could not be read and starts anew.");
}

// The browser is asked to keep the game's storage when the first game is won, not at later wins.
class Keep_storage : public Game_test {};

TEST_F(Keep_storage, AtTheFirstWinOnly) {
    for (int game = 0; game < 2; ++game) {
        Start(0);
        // The device counts requests over both games: 0 before the first win, 1 before the second,
        // and still 1 after it.
        EXPECT_EQ(h.device.keep_asked, game);
        // A win needs the killers in prison, so each person listed in crim_massiv is put there
        // before the game is judged.
        for (int k : D().crim_massiv) P(k).prison = true;
        I().Exam_win_lose();
        ASSERT_TRUE(h.shown("rez_win"));
        EXPECT_EQ(h.device.keep_asked, 1);
        h.press("rez_win_leave");
    }
}
}  // namespace
