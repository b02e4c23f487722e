// The sixteen languages: complete tables, placeholders kept, no row left in English or in
// Russian, the first-start detection, the language list and the font rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/Daily.h"
#include "game/Daily_card.h"
#include "game/Data.h"
#include "harness/Harness.h"
#include "platform/native/Folder_files.h"
#include "text/Font_fix.h"
#include "text/Languages.h"
#include "text/Localizate_plus.h"
#include "text/Txt.h"
#include "unit/test_menu_support.h"

namespace {
using Rows = std::vector<std::pair<std::string, std::vector<std::string>>>;  // table name, rows
// Marks a row that is absent or not a string. It is told apart by its text alone, so a real row
// must never have these words.
const std::string missing = "(missing)";

// Every table of a language's data file as the translators wrote it, before the game's reader
// fills gaps from the base: a row left out reads as `missing`.
Rows file_rows(std::string_view code) {
    std::ifstream in(std::string(BH_TEXT_DIR) + "/" + std::string(code) + ".json");
    std::stringstream text;
    text << in.rdbuf();
    const auto j = nlohmann::json::parse(text.str(), nullptr, false);
    Rows t;
    // A file that is absent or broken ends up here too, since the parser returns a discarded value
    // for it. ADD_FAILURE only records the failure, so the caller goes on with an empty list.
    if (!j.is_object()) {
        ADD_FAILURE() << code << ".json is not a JSON object";
        return t;
    }
    // The tables take the order of table_names, not of the file, so one index means the same table
    // in every language. The tests count on it: 0 is wrd, 1 is loc_plus, 14 is icons_title.
    for (std::string_view name : Txt_lang::table_names) {
        const std::string key(name);
        // The entry is added before the table is looked for, so an absent table still keeps its
        // place and the indexes after it do not shift.
        auto& rows = t.emplace_back(key, std::vector<std::string>{}).second;
        if (!j.contains(key) || !j[key].is_object()) {
            ADD_FAILURE() << code << ": no table " << name;
            continue;
        }
        for (const auto& [row, value] : j[key].items()) {
            const std::size_t n = std::stoul(row);
            // The library hands out the keys sorted as text, so "10" comes before "2". Row 10 then
            // grows the table to 11 slots filled with `missing`, and row 2 is put in its place
            // later.
            if (rows.size() <= n) rows.resize(n + 1, missing);
            rows[n] = value.is_string() ? value.get<std::string>() : missing;
        }
    }
    return t;
}

// Each file is read once, so failures found while reading it are reported by the test that asks
// for it first. References stay valid when more languages are added.
const Rows& rows_of(std::string_view code) {
    static std::map<std::string, Rows, std::less<>> cache;
    auto it = cache.find(code);
    if (it == cache.end()) it = cache.emplace(std::string(code), file_rows(code)).first;
    return it->second;
}

// Order does not matter but number does: "{0} of {1}" matches "{1}: {0}", while a row that uses
// {0} twice does not match one that uses it once.
std::multiset<std::string> placeholders(const std::string& s) {
    static const std::regex item(R"(\{[^}]*\})");
    std::multiset<std::string> out;
    for (auto it = std::sregex_iterator(s.begin(), s.end(), item); it != std::sregex_iterator(); ++it) out.insert(it->str());
    return out;
}

// Rows that are meant to be empty. The completeness test holds this both ways: these must be empty
// in each language, and the other rows must not be.
bool empty_row(const std::string& table, std::size_t i) {
    return table == "loc_plus" && (i == 7 || i == 8 || i == 9 || i == 10 || i == 15 || i == 40 || i == 41);
}

// A slot no file fills yet: rows are added in ranges, so a table may have a gap below its last row.
bool unused_slot(const Rows& english, std::size_t table, std::size_t i) { return english[table].second[i] == missing; }

// Placeholders and punctuation only ("{0}: {1}"): the same in many languages.
bool no_words(const std::string& row) {
    static const std::regex placeholder(R"(\{[0-9]+\})");
    const std::string rest = std::regex_replace(row, placeholder, "");
    // A byte beyond ASCII counts as a letter, so a row with text in another script is never taken
    // for bare punctuation. From "{0}: {1}" only ": " is left, which has no words.
    return std::none_of(rest.begin(), rest.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80); });
}

void load_language(std::string_view code) {
    Folder_files disk(BH_TEXT_DIR);
    bool ok = false;
    // The callback writes to a local variable that is read on the next line, so it has to run
    // before Load returns. A failed ASSERT leaves only this helper, and the calling test carries
    // on.
    Txt::Load(disk, std::string(code), [&ok](bool loaded) { ok = loaded; });
    ASSERT_TRUE(ok) << code;
}

TEST(Languages, EveryBlockHasEveryRowWithItsPlaceholders) {
    const Rows& english = rows_of("en");
    for (std::string_view code : languages::codes) {
        SCOPED_TRACE(std::string(code));
        const Rows& t = rows_of(code);
        // The sizes are asserted, not just expected, because the loops below use the same indexes
        // on the English tables.
        ASSERT_EQ(t.size(), english.size());
        for (std::size_t k = 0; k < t.size(); ++k) {
            const auto& [name, rows] = t[k];
            ASSERT_EQ(rows.size(), english[k].second.size()) << name;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                // Numbers kept for rows still to come (each engineer adds rows in a range of
                // their own): no file has them yet.
                if (unused_slot(english, k, i)) {
                    // A row added to a translation but not to English fails here, so English
                    // decides which rows exist.
                    EXPECT_EQ(rows[i], missing) << name << "[" << i << "] is not in English";
                    continue;
                }
                ASSERT_NE(rows[i], missing) << name << "[" << i << "] is missing";
                // Compares two truths, so it catches both a blank row that needs text and text in
                // a row that should be blank.
                EXPECT_EQ(rows[i].empty(), empty_row(name, i)) << name << "[" << i << "]";
                EXPECT_EQ(placeholders(rows[i]), placeholders(english[k].second[i])) << name << "[" << i << "]";
            }
        }
    }
}

TEST(Languages, NoRowIsLeftInEnglish) {
    const Rows& english = rows_of("en");
    for (std::string_view code : languages::codes) {
        if (code == "en") continue;
        const Rows& t = rows_of(code);
        for (std::size_t k = 0; k < t.size(); ++k)
            for (std::size_t i = 0; i < t[k].second.size(); ++i) {
                const std::string name = t[k].first;
                if (empty_row(name, i) || unused_slot(english, k, i) || no_words(english[k].second[i])) continue;
                // The same word in the language: "Innocent" (and "innocent") in French, "Mission" in French and German.
                const bool same_word = name == "house" && ((code == "fr" && (i == 12 || i == 25 || i == 72)) || (code == "de" && i == 25));
                if (same_word) {
                    // The exception is checked as well: once such a row gets another translation
                    // this fails, and the entry above has to go.
                    EXPECT_EQ(t[k].second[i], english[k].second[i]);
                    continue;
                }
                EXPECT_NE(t[k].second[i], english[k].second[i]) << code << " " << name << "[" << i << "]";
            }
    }
}

TEST(Languages, QuotedRowsStandAsWritten) {
    // The codes are the game's own, not the standard ones: "po" is Portuguese, "jp" Japanese, "ch"
    // Chinese, and "be" holds Bengali. The space before the English "Day" is part of the row.
    const std::pair<const char*, const char*> day[] = {
        {"ru", "День {0}"}, {"en", " Day {0}"}, {"es", "Día {0}"},  {"it", "Giorno {0}"}, {"po", "Dia {0}"},
        {"jp", "{0}日目"},   {"ko", "{0}일째"},  {"ch", "第{0}天"}, {"be", "দিন {0}"}};
    for (auto [code, text] : day) EXPECT_EQ(rows_of(code)[0].second[23], text) << code;
    EXPECT_EQ(rows_of("ru")[0].second[15], "День");
}

TEST(Languages, ABuildLeavesNoRussianRow) {
    Prefs prefs(std::make_unique<Memory_backend>());
    prefs.set_string("Land", "de");
    // The data is loaded first and the tables are then filled for the language stored under
    // "Land", so both steps are needed before the tables are looked at.
    load_language("de");
    Txt::Ini_text(prefs);
    const Rows& russian = rows_of("ru");
    // The order must follow table_names, because entry k is compared with table k of the Russian
    // file. A table put in at the wrong place would be held against the wrong rows.
    const std::vector<std::vector<Txt::Row>*> built = {
        &Txt::wrd, &Txt::loc_plus, &Txt::tovask_game_info, &Txt::emo_title, &Txt::sin_title, &Txt::suspective_info,
        &Txt::suspective_pl_info, &Txt::skill_title, &Txt::skill_info, &Txt::skill_up_title, &Txt::skill_up_info,
        &Txt::shop_title, &Txt::shop_info, &Txt::clue, &Txt::icons_title, &Txt::icons_info};
    for (std::size_t k = 0; k < built.size(); ++k)
        for (std::size_t i = 0; i < russian[k].second.size(); ++i) {
            if (empty_row(russian[k].first, i)) continue;
            EXPECT_NE((*built[k])[i], russian[k].second[i]) << russian[k].first << "[" << i << "]";
        }
    EXPECT_EQ(Txt::clue.size(), 13u);
    EXPECT_EQ(Txt::icons_title.size(), 11u);
}

// French sets a space before : ; ! ? and », German and French before %: a space that does not
// break, so a line never begins with the mark.
TEST(Languages, APunctuationMarkStaysOnTheLineOfItsWord) {
    for (std::string_view code : {"fr", "de"})
        for (const auto& [table, rows] : rows_of(code))
            for (std::size_t i = 0; i < rows.size(); ++i)
                for (std::size_t at = rows[i].find(' '); at != std::string::npos; at = rows[i].find(' ', at + 1)) {
                    // Only the plain space is searched for; a no-break space has other bytes and
                    // passes. A space at the end of a row gives '\0' here, which matches none of
                    // the marks.
                    const char next = at + 1 < rows[i].size() ? rows[i][at + 1] : '\0';
                    const bool french_mark = code == "fr" && std::string_view(":;!?").find(next) != std::string_view::npos;
                    // The closing quote takes two bytes in UTF-8, so it cannot be tested through
                    // the single character `next`.
                    const bool closing_quote = code == "fr" && rows[i].compare(at + 1, 2, "\u00bb") == 0;
                    EXPECT_FALSE(next == '%' || french_mark || closing_quote) << code << " " << table << "[" << i << "]: " << rows[i];
                }
}

// Dates in each language's own form: two digits where numbers stand side by side, none
// where a word or a space comes between.
TEST(Languages, ADateIsWrittenAsTheLanguageWritesIt) {
    // The first date has a one-digit month and day and the second has two digits in both, so
    // together they show whether a language pads with zeros.
    struct Case {
        const char* code;
        const char* jan_3;
        const char* nov_24;
    };
    const Case cases[] = {{"en", "2027-01-03", "2027-11-24"}, {"de", "03.01.2027", "24.11.2027"},
                          {"fr", "03/01/2027", "24/11/2027"}, {"jp", "2027年1月3日", "2027年11月24日"},
                          {"ch", "2027年1月3日", "2027年11月24日"}, {"ko", "2027. 1. 3.", "2027. 11. 24."}};
    Prefs prefs(std::make_unique<Memory_backend>());
    for (const Case& c : cases) {
        // Date_text is given the day alone, so the language has to be in place before it is
        // called.
        load_language(c.code);
        prefs.set_string("Land", c.code);
        Txt::Ini_text(prefs);
        EXPECT_EQ(daily::Date_text(*daily::Day_of_iso("2027-01-03")), c.jan_3) << c.code;
        EXPECT_EQ(daily::Date_text(*daily::Day_of_iso("2027-11-24")), c.nov_24) << c.code;
    }
}

TEST(Languages, EachLanguageChangeFillsTheTablesAgainAndOnlyThen) {
    Prefs prefs(std::make_unique<Memory_backend>());
    // Both files are loaded up front, so the loop below does nothing but switch between languages.
    // The order repeats a language, returns to an earlier one and passes through an unknown code.
    load_language("de");
    load_language("en");
    const char* const order[] = {"de", "de", "en", "ru", "ru", "de", "xx", "en"};
    for (const char* code : order) {
        prefs.set_string("Land", code);
        Txt::Ini_text(prefs);
        const std::string shown = std::string(code) == "xx" ? "ru" : code;  // an unknown code shows the base
        EXPECT_EQ(Txt::wrd[wrd_rows::panel_day], rows_of(shown)[0].second[23]) << code;
        EXPECT_EQ(Txt::icons_title[3], rows_of(shown)[14].second[3]) << code;
        EXPECT_NE(Txt::loc_plus[27].find('@'), std::string_view::npos) << code << ": the support address is filled in";
    }
}

TEST(Languages, AShownRowIsNamedByItsPlaceAndComesBackInTheNextLanguage) {
    Prefs prefs(std::make_unique<Memory_backend>());
    load_language("de");
    load_language("en");
    prefs.set_string("Land", "en");
    Txt::Ini_text(prefs);
    // Three kinds of text for the same test: a view of the table's own row, a copy with equal
    // words at another place in memory, and a text made from a row. Only the first can be named by
    // its place.
    const std::string_view english_title = Txt::wrd[wrd_rows::new_kill];
    const std::string same_words(Txt::wrd[wrd_rows::new_kill]);
    const std::string made = Txt::Format(Txt::wrd[wrd_rows::panel_day], {"3"});
    const std::pair<std::string_view, std::string> cases[] = {
        {Txt::wrd[wrd_rows::new_kill], "wrd:41"},
        {Txt::icons_title[3], "icons_title:3"},
        {Txt::icons_info[10], "icons_info:10"},
        {Txt::loc_plus[27], "loc_plus:27"},  // the row with the support address filled in
        {same_words, "=" + same_words},      // the same words, not the row
        {made, "=" + made},
        {std::string_view(), "="},
    };
    // A row is named "table:row" and other text is kept whole after "=", so even an empty text has
    // a name, "=". Going there and back must give the same words.
    for (const auto& [shown, ref] : cases) {
        EXPECT_EQ(Txt::Ref(shown), ref);
        EXPECT_EQ(Txt::Text_of(ref), shown);
    }
    prefs.set_string("Land", "de");
    Txt::Ini_text(prefs);
    // The name follows the language: "wrd:41" was taken from the English row and now gives the
    // German one.
    EXPECT_EQ(Txt::Text_of("wrd:41"), rows_of("de")[0].second[41]);
    EXPECT_EQ(Txt::Ref(Txt::wrd[wrd_rows::new_kill]), "wrd:41");
    // The view was taken before the switch and is read after it, so the English text must still be
    // in memory once the tables hold German.
    EXPECT_EQ(Txt::Ref(english_title), "=" + same_words) << "a row of the last language is kept as its text";
}

TEST(Languages, DetectionOnTheFirstStart) {
    // The region does not change the result: "zh-TW" and "zh-CN" both give "ch". Belarusian goes
    // to Russian, not to the table named "be", and languages without a match, or no language, give
    // English.
    const std::pair<const char*, const char*> cases[] = {
        {"be-BY", "ru"}, {"ru", "ru"},      {"zh-TW", "ch"}, {"zh-Hant-HK", "ch"}, {"zh-CN", "ch"}, {"ja-JP", "jp"},
        {"bn-BD", "en"}, {"hi-IN", "en"},   {"en-GB", "en"}, {"nl-NL", "en"},      {"pt-BR", "po"}, {"uk", "ua"},
        {"id-ID", "ind"}, {"tr-TR", "tu"}, {"ar-EG", "ar"}, {"ko-KR", "ko"},      {"de-AT", "de"}, {"", "en"},
    };
    for (auto [system, code] : cases) {
        // A new harness for each case, since the detected code is stored under "Land" and would
        // count as a choice on the next load. The system language has to be set before the menu
        // loads.
        Harness h;
        h.app.language = system;
        h.load("Main");
        EXPECT_EQ(h.prefs.get_string("Land"), code) << system;
        EXPECT_EQ(h.text("land_txt"), languages::Name(code));
    }
}

TEST(Languages, FirstMenuAlreadySpeaksTheDetectedLanguage) {
    Harness h;
    h.app.language = "de-DE";
    h.load("Main");
    EXPECT_EQ(h.text("miss_pan_open"), rows_of("de")[1].second[11]);
    EXPECT_EQ(h.text("land_txt"), "Deutsche");
}

TEST(Languages, AStoredEmptyCodeIsAChoice) {
    // An empty code that is stored differs from no code at all: detection is skipped although the
    // system says French, and the menu shows the base language, Russian. The store belongs to the
    // test, so it can be looked at after the load.
    Harness::Store store{{"Land", ""}};
    Harness h(1, &store);
    h.app.language = "fr-FR";
    h.load("Main");
    EXPECT_EQ(store["Land"], "");
    EXPECT_EQ(h.text("land_txt"), "Русский");
    EXPECT_EQ(h.text("miss_pan_open"), rows_of("ru")[1].second[11]);
}

TEST(Languages, ChoosingALanguageReloadsTheMenuInIt) {
    Harness h;
    h.load("Main");
    h.press("land_btn_open");
    EXPECT_TRUE(h.shown("land_pan"));
    Node* german = Language_button(h, "Deutsche");
    // Asserted, because the pointer is dereferenced on the next line.
    ASSERT_NE(german, nullptr);
    ASSERT_TRUE(h.press(*german));
    EXPECT_EQ(h.prefs.get_string("Land"), "de");
    EXPECT_FALSE(h.shown("land_pan")) << "a new menu";
    EXPECT_EQ(h.text("land_txt"), "Deutsche");
    EXPECT_EQ(h.text("miss_pan_open"), rows_of("de")[1].second[11]);
    h.press("land_btn_open");
    EXPECT_EQ(h.get("land_list").children().size(), 16u);
}

TEST(Languages, UnknownCodesReadAsRussian) {
    Harness h;
    h.load("Main");
    // Codes are matched exactly, so capitals or a trailing space make a known code unknown. A
    // stored code is not replaced by detection, even when it names no language.
    for (const char* code : {"xx", "EN", "en "}) {
        Data::S->engine().prefs().set_string("Land", code);
        h.load("Main");
        EXPECT_EQ(h.text("land_txt"), "Русский") << code;
        EXPECT_EQ(Txt::wrd[wrd_rows::day], "День");
    }
}

// A label of the template's kind: best fit on, sized by the toolkit.
Node& fixed_label(Harness& h, int row) {
    Scene& s = *h.engine.scene();
    Node& n = s.create(&s.root(), "probe", part_text);
    // Best fit is switched on first, so the test can see whether the component turned it off.
    n.set_best_fit(true);
    s.add<Localizate_plus>(n, row);
    // Runs the start of the component just added, so its effect on the label can be read as soon
    // as the helper returns.
    s.run_pending_starts();
    return n;
}

Node& font_fixed(Harness& h, int size) {
    Scene& s = *h.engine.scene();
    Node& n = s.create(&s.root(), "probe", part_text);
    n.set_best_fit(true);
    s.add<Font_fix>(n, size);
    s.run_pending_starts();
    return n;
}

struct Font_case {
    const char* code;
    const char* text;  // what the label shows
    bool fixed;        // best fit off, size 40
};

TEST(Languages, LongJapaneseAndChineseLabelsGetAFixedSize) {
    // The limit lies between 20 and 21 units, counted in UTF-16: a common character takes one and
    // 𠀀 takes two, so eleven of them make 22 and pass the limit though they are fewer characters.
    const Font_case cases[] = {
        {"jp", "一二三四五六七八九十一二三四五六七八九十", false},    // 20 units
        {"jp", "一二三四五六七八九十一二三四五六七八九十一", true},   // 21 units
        {"ch", "一二三四五六七八九十一二三四五六七八九十一", true},
        {"ko", "一二三四五六七八九十一二三四五六七八九十一", false},  // the rule is for jp and ch only
        {"jp", "𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀", true},                        // 11 characters, 22 units
    };
    for (const auto& c : cases) {
        Harness h;
        h.prefs.set_string("Land", c.code);
        h.load("Main");
        // Set after the menu has loaded, because loading fills the tables, and before the label is
        // made, because the label reads its row when it starts.
        Txt::loc_plus[90] = c.text;  // a free slot stands in for a label's row
        Node& n = fixed_label(h, 90);
        EXPECT_EQ(n.best_fit(), !c.fixed) << c.code << " " << c.text;
        EXPECT_EQ(n.font_size(), c.fixed ? 40 : 0);
        Txt::loc_plus[90] = {};  // the tables are only filled again for another language
    }
}
TEST(Languages, FontFixAppliesToJapaneseAndChineseOnly) {
    // A size of 0 asks for the default, 40, and another size is used as given. In the other
    // languages the label is left alone: best fit stays on and the size stays 0.
    const std::tuple<const char*, int, bool, int> cases[] = {
        {"ch", 0, false, 40}, {"jp", 28, false, 28}, {"ko", 28, true, 0}, {"en", 0, true, 0}};
    for (auto [code, size, best_fit, font] : cases) {
        Harness h;
        h.prefs.set_string("Land", code);
        h.load("Main");
        Node& n = font_fixed(h, size);
        EXPECT_EQ(n.best_fit(), best_fit) << code;
        EXPECT_EQ(n.font_size(), font) << code;
    }
}

TEST(Languages, ThePageFollowsTheLanguage) {
    Harness h;
    h.keep_batches = true;
    h.prefs.set_string("Land", "ar");
    h.load("Main");
    // The page gets the standard language code, not the game's own: "jp" goes out as "ja" below,
    // while "ar" is the same in both. The second load must send the language again.
    EXPECT_NE(h.last_batch.find(R"([7,"ar",1])"), std::string::npos);
    h.prefs.set_string("Land", "jp");
    h.load("Main");
    EXPECT_NE(h.last_batch.find(R"([7,"ja",0])"), std::string::npos);
}
}  // namespace

namespace {
TEST(Languages, TheListMarksTheLanguageInUse) {
    Harness h;
    h.prefs.set_string("Land", "fr");
    h.load("Main");
    h.press("land_btn_open");
    int marked = 0;
    // A button in another colour than white counts as marked, so this does not depend on which
    // colour the mark has. The count catches both a missing mark and a second one.
    for (Node* b : h.get("land_list").children())
        if (!(b->color() == colors::white)) {
            ++marked;
            EXPECT_EQ(b->text(), "Français");
        }
    EXPECT_EQ(marked, 1);
}
}  // namespace
