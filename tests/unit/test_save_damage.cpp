// Records written by hand, by an old version or by a fault: what the menu shows and what is
// stored after each, and what is kept aside under "Save_broken".
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/Data.h"
#include "base/Pref_keys.h"
#include "game/Save.h"
#include "game/Save_text.h"
#include "harness/Harness.h"

namespace {
using Fields = std::vector<std::pair<std::string, std::string>>;

// The record of the table, as stored: 55 medals, 7 keys, three stars for mission 1 and
// poll... search at 125%. `changes` replaces raw values, `extra` adds members at the end.
std::string Record(const Fields& changes = {}, const std::string& extra = "") {
    // One 3 and 29 zeros make 30 entries, the length the tests assert for miss_rezult, so the
    // default record needs no mending.
    std::string stars = "[3";
    for (int i = 1; i < 30; ++i) stars += ",0";
    stars += "]";
    Fields fields = {{"miss_rezult", stars},    {"skill_eff", "[1,1.25,1,1,1]"}, {"key", "7"},
                     {"medal", "55"},           {"review_status", "0"},          {"share_status", "0"},
                     {"inst_status", "0"},      {"pl_level_open", "true"},       {"start_message", "true"}};
    // Values go in as raw JSON text without quoting, which lets a case store something that is not
    // valid JSON. A name that is not in the list above matches nothing and leaves the record
    // unchanged.
    for (const auto& [k, v] : changes)
        for (auto& f : fields)
            if (f.first == k) f.second = v;
    std::string out = "{";
    // The opening brace alone has size 1, so the first member gets no comma and the later ones do.
    for (const auto& [k, v] : fields) out += (out.size() > 1 ? "," : "") + ("\"" + k + "\":") + v;
    if (!extra.empty()) out += "," + extra;
    return out + "}";
}

// Replaces entry 1, the one that Row::search is compared with. The other entries stay 1, which
// keeps the check on skill_eff[0] valid for every row.
std::string Effs(const char* second) { return std::string("[1,") + second + ",1,1,1]"; }

struct Row {
    std::string what;
    std::string text;
    // Compared as the text on screen, so a large count is given in its shortened form: 2147483647
    // is "2.15B".
    const char* medals;  // shown on the menu
    const char* keys;
    // Compared with skill_eff[1] for exact equality, without a tolerance, so the literal must be
    // the very float that the text parses to.
    float search;        // the search line's factor afterwards
    int stars;           // mission 1
    // Also decides what is expected of "Save": rewritten with the mended record when true, byte
    // for byte the same when false.
    bool kept_aside;     // the text is under "Save_broken"
};

// A value that cannot be used falls back alone: 0 for a count or the stars, 1 for the factor,
// while its neighbours keep theirs. Damage outside the known fields changes no value, but the text
// is still kept aside. Limits come in pairs where possible: medal 2147483647 is accepted and
// 2147483648 gives 0.
std::vector<Row> Rows() {
    // A reader that recursed once for each bracket would need 100000 stack frames here. The text
    // is well formed, so beside the record it counts as sound, and only as the value of medal is
    // it damage.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    std::string ok_stars = "[3", long_stars;
    for (int i = 1; i < 30; ++i) ok_stars += ",0";
    // ok_stars has no closing bracket yet, so this adds two entries to its 30 and closes the array
    // at 32. The row expects the first 30 to be kept, with mission 1 still at 3.
    long_stars = ok_stars + ",3,3]";
    return {
        {"the record as the game writes it", Record(), "55", "7", 1.25f, 3, false},
        {"the top of the count", Record({{"medal", "2147483647"}}), "2.15B", "7", 1.25f, 3, false},
        {"beyond the top of the count", Record({{"medal", "2147483648"}}), "0", "7", 1.25f, 3, true},
        {"huge", Record({{"medal", "1e308"}}), "0", "7", 1.25f, 3, true},
        {"overflowing number", Record({{"key", "1e999"}}), "55", "0", 1.25f, 3, true},
        {"negative count", Record({{"medal", "-5"}}), "0", "7", 1.25f, 3, true},
        {"wrapped count", Record({{"key", "-2147483648"}}), "55", "0", 1.25f, 3, true},
        {"huge factor", Record({{"skill_eff", Effs("1e308")}}), "55", "7", 1.0f, 3, true},
        {"factor below a new record's", Record({{"skill_eff", Effs("0.5")}}), "55", "7", 1.0f, 3, true},
        {"the fifty-first step", Record({{"skill_eff", Effs("1.5099995")}}), "55", "7", 1.5099995f, 3, false},
        {"factor past the last step", Record({{"skill_eff", Effs("1.52")}}), "55", "7", 1.0f, 3, true},
        {"stars no game gives", Record({{"miss_rezult", "[4]"}}), "55", "7", 1.25f, 0, true},
        {"status no prompt has", Record({{"share_status", "3"}}), "55", "7", 1.25f, 3, true},
        {"NaN as text", Record({{"medal", "\"NaN\""}}), "0", "7", 1.25f, 3, true},
        {"bare NaN", Record({{"skill_eff", Effs("NaN")}}), "55", "7", 1.0f, 3, true},
        {"Infinity", Record({{"medal", "Infinity"}}), "0", "7", 1.25f, 3, true},
        {"number as text", Record({{"medal", "\"55\""}}), "0", "7", 1.25f, 3, true},
        {"count in an array", Record({{"medal", "[55]"}}), "0", "7", 1.25f, 3, true},
        {"count as an object", Record({{"key", "{\"n\":7}"}}), "55", "0", 1.25f, 3, true},
        {"count as null", Record({{"medal", "null"}}), "0", "7", 1.25f, 3, true},
        {"array as a number", Record({{"miss_rezult", "3"}}), "55", "7", 1.25f, 0, true},
        {"array too long", Record({{"miss_rezult", long_stars}}), "55", "7", 1.25f, 3, true},
        {"array too short", Record({{"skill_eff", "[1,1.25]"}}), "55", "7", 1.25f, 3, true},
        {"array empty", Record({{"skill_eff", "[]"}}), "55", "7", 1.0f, 3, true},
        {"escaped lone high surrogate", Record({}, R"("note":"\ud800")"), "55", "7", 1.25f, 3, true},
        {"escaped lone low surrogate", Record({}, R"("note":"x\udc00y")"), "55", "7", 1.25f, 3, true},
        {"high surrogate before a letter", Record({}, R"("note":"\ud83dA")"), "55", "7", 1.25f, 3, true},
        {"raw lone surrogate", Record({}, "\"note\":\"\xED\xA0\x80\""), "55", "7", 1.25f, 3, true},
        {"raw lone surrogate in a key", Record({}, "\"\xED\xB0\x80\":1"), "55", "7", 1.25f, 3, true},
        {"bytes that are not UTF-8", Record({}, "\"note\":\"\xFF\xC0\""), "55", "7", 1.25f, 3, true},
        {"a surrogate pair is a character", Record({}, R"("note":"\ud83d\ude00")"), "55", "7", 1.25f, 3, false},
        {"a control character in a string", Record({}, "\"note\":\"a\tb\""), "55", "7", 1.25f, 3, true},
        {"deep nesting beside the record", Record({}, "\"deep\":" + deep), "55", "7", 1.25f, 3, false},
        {"deep nesting in a field", Record({{"medal", deep}}), "0", "7", 1.25f, 3, true},
        {"a broken member beside the record", Record({}, "\"x\":tru"), "55", "7", 1.25f, 3, true},
        {"a broken member before the record", "{\"x\":[1,,2]," + Record().substr(1), "55", "7", 1.25f, 3, true},
        {"cut short", Record().substr(0, Record().find(",\"start_message\"")), "55", "7", 1.25f, 3, true},
        {"text after the record", Record() + "xyz", "55", "7", 1.25f, 3, true},
        {"text after a zero byte, where JSON readers stop", Record() + std::string("\0xyz", 4), "55", "7", 1.25f, 3, false},
        {"a key written with escapes", Record({}, R"("\u006bey":9,"m\u0065dal":[1])"), "0", "9", 1.25f, 3, true},
        {"a key with a character no name has", Record({}, R"("k\u00e9y":9)"), "55", "7", 1.25f, 3, false},
        {"a 5 MB text", Record({}, "\"junk\":\"" + std::string(5 << 20, 'a')), "55", "7", 1.25f, 3, true},
    };
}

TEST(Save_damage, EachRecordShowsAndStoresWhatCouldBeRead) {
    for (const Row& r : Rows()) {
        // Names the row in each failure message, since all rows share the same checks.
        SCOPED_TRACE(r.what);
        Harness::Store store{{"Land", "en"}, {"Save", r.text}};
        // The harness works on this store through the pointer, so what the game writes while
        // loading can be checked in it below.
        Harness h(1, &store);
        h.load("Main");
        EXPECT_EQ(h.text("shop_iap_medal"), r.medals);
        EXPECT_EQ(h.text("shop_iap_key"), r.keys);
        const Save& s = Data::S->save;
        // The sizes are asserted because the entries are indexed below. A failed ASSERT leaves the
        // whole test, so the rows after it do not run.
        ASSERT_EQ(s.miss_rezult.size(), 30u);
        ASSERT_EQ(s.skill_eff.size(), 5u);
        EXPECT_EQ(s.skill_eff[1], r.search);
        EXPECT_EQ(s.miss_rezult[0], r.stars);
        // Fields the damage did not reach keep their values.
        EXPECT_TRUE(s.pl_level_open);
        EXPECT_EQ(s.skill_eff[0], 1.0f);
        // For a sound record the key must be absent, not just empty.
        EXPECT_EQ(store.count(pref_keys::save_broken), r.kept_aside ? 1u : 0u);
        if (r.kept_aside) {
            EXPECT_EQ(store[pref_keys::save_broken], r.text) << "kept as it was";
            EXPECT_EQ(store["Save"], s.To_json()) << "the mended record is stored at once";
        } else {
            EXPECT_EQ(store["Save"], r.text) << "a sound record is not rewritten";
        }
        // The stored record reads back cleanly, and the next start shows the same.
        Save again;
        // Has to be ok for mended and untouched rows alike; otherwise the next start would find
        // damage again and could replace the text kept aside.
        EXPECT_EQ(Save::From_json(store["Save"], s, again), Save::Read::ok);
        Harness next(1, &store);
        next.load("Main");
        EXPECT_EQ(next.text("shop_iap_medal"), r.medals);
    }
}

TEST(Save_damage, ATextTooBigForTheStoreIsKeptAsFarAsItFits) {
    // 3 MB of damaged text beside 4 MB of something else, in a store of 6 MB: at most 2 MB of
    // the text fits beside the rest once the mended record has replaced it.
    const std::string text = Record({}, "\"junk\":\"" + std::string(3 << 20, 'b') + "\xC3\xA9");
    // The unclosed string makes the text damaged, while its medal count is intact and still
    // expected on the menu.
    Harness::Store store{{"Land", "en"}, {"Save", text}, {"other", std::string(4 << 20, 'o')}};
    Harness h(1, &store);
    // Set before the load, because reading, mending and storing all happen there.
    h.backend->quota = 6 << 20;
    h.load("Main");
    EXPECT_EQ(h.text("shop_iap_medal"), "55");
    const std::string& kept = store[pref_keys::save_broken];
    // Compares only as many bytes as were kept, so an empty result would pass too; the lower bound
    // below rules that out.
    EXPECT_EQ(text.compare(0, kept.size(), kept), 0) << "the start of the text";
    // 6 MB less the 4 MB under "other" leaves 2 MB, which the mended record, the other entries and
    // the kept text have to share.
    EXPECT_LE(kept.size(), std::size_t(2 << 20));
    // The 1024 bytes of slack cover the mended record and the small entries that take their part
    // of the 2 MB.
    EXPECT_GT(kept.size(), std::size_t(2 << 20) - 1024) << "as much as fits";
    EXPECT_EQ(store["Save"], Data::S->save.To_json());
    EXPECT_EQ(store["other"].size(), std::size_t(4 << 20)) << "nothing else is touched";
}

TEST(Save_damage, AHugeTextIsKeptWholeOnceTheMendedRecordMakesRoom) {
    const std::string text = Record({}, "\"junk\":\"" + std::string(5 << 20, 'c'));
    Harness::Store store{{"Land", "en"}, {"Save", text}};
    Harness h(1, &store);
    // While "Save" still holds the damaged text, a full copy would need over 10 MB. It fits only
    // after the short mended record has replaced the original; the extra 4096 bytes hold that
    // record and the small entries.
    h.backend->quota = (5 << 20) + 4096;  // room for the text once, not twice
    h.load("Main");
    EXPECT_EQ(h.text("shop_iap_medal"), "55");
    EXPECT_EQ(store[pref_keys::save_broken], text);
}

TEST(Save_damage, ACutNeverSplitsACharacter) {
    const std::string t = "ab\xC3\xA9\xF0\x9F\x98\x80";  // a, b, e acute (2 bytes), a face (4 bytes)
    // Indexed by the byte limit n. The two-byte character fills bytes 2 and 3, so a limit of 3
    // falls back to 2; the face fills bytes 4 to 7, so 5, 6 and 7 fall back to 4. A limit of 9 is
    // past the end and gives all 8 bytes.
    const std::size_t expect[] = {0, 1, 2, 2, 4, 4, 4, 4, 8, 8};
    for (std::size_t n = 0; n < std::size(expect); ++n) EXPECT_EQ(save_text::Cut_at_character(t, n).size(), expect[n]) << n;
}

TEST(Save_damage, MendingKeepsEveryGoodCharacter) {
    struct Case {
        const char* in;
        const char* out;
        bool changed;
    };
    const Case cases[] = {
        {R"({"a":"\ud83d\ude00 \u00e9 \n"})", R"({"a":"\ud83d\ude00 \u00e9 \n"})", false},
        {"{\"a\":\"\xC3\xA9\xE2\x82\xAC\"}", "{\"a\":\"\xC3\xA9\xE2\x82\xAC\"}", false},
        {R"({"a":"\ud800"})", R"({"a":"\uFFFD"})", true},
        {R"({"a":"\ud800\ud800\udc00"})", R"({"a":"\uFFFD\ud800\udc00"})", true},
        {R"({"a":"\x"})", "{\"a\":\"\xEF\xBF\xBDx\"}", true},
        {"{\"a\":\"\xED\xA0\x80\"}", "{\"a\":\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"}", true},
        {"{\"a\":\"\x01\"}", R"({"a":"\u0001"})", true},
        {"{\"a\":\"\xC0\xAF\"}", "{\"a\":\"\xEF\xBF\xBD\xEF\xBF\xBD\"}", true},  // an overlong slash
    };
    for (const Case& c : cases) {
        std::string out;
        // The result reports whether anything was changed; out is filled in both cases, so
        // unchanged text must come back identical.
        EXPECT_EQ(save_text::Mend_characters(c.in, out), c.changed) << c.in;
        EXPECT_EQ(out, c.out) << c.in;
    }
}
}  // namespace
