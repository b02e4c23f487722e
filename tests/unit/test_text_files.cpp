// The text tables as data files: what the reader accepts, and a language whose file cannot be
// had or read, which leaves the game in the language it had (the base on a first start).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

#include <nlohmann/json.hpp>

#include "harness/Harness.h"
#include "text/Languages.h"
#include "text/Txt.h"

namespace {
// A small file with every table: `wrd` and `loc_plus` get the given rows, `clue` the given
// value, and `extra` is added at the end of the object.
std::string table_file(std::string_view wrd = R"("15":"Tag")", std::string_view clue = "{}", std::string_view extra = "") {
    // The text is put together by hand, since many cases need JSON that a library would refuse to
    // write. Walking table_names gives each table the reader expects, so a case breaks just the
    // part it passes in.
    std::string s = "{";
    for (std::string_view name : Txt_lang::table_names) {
        // Only the opening brace is there before the first table, so a size above 1 means an
        // earlier table needs a comma after it.
        if (s.size() > 1) s += ",";
        s += "\"" + std::string(name) + "\":";
        // The rows for wrd get their braces here, while clue is put in as it comes, so a case can
        // give it a value that is no object, such as ["a"].
        if (name == "wrd") s += "{" + std::string(wrd) + "}";
        else if (name == "loc_plus") s += R"({"11":"ERMITTLUNGEN"})";
        else if (name == "clue") s += clue;
        else s += "{}";
    }
    // The extra text stands inside the object and must bring its own leading comma, as in ,"n":0.
    // Without one the file is refused for the missing comma and not for what the case is about.
    return s + std::string(extra) + "}";
}

TEST(TextFiles, TheReaderTakesGoodFilesAndRefusesBrokenOnes) {
    const Txt_lang& base = Txt_lang::Base();
    const std::string good = table_file();
    struct Case {
        const char* what;
        std::string text;
        bool accepted;
    };
    // Row 999 is skipped and row 1000 refuses the file, so the two cases pin the edge between an
    // unknown row and a bad number. The missing-table case cuts the text before loc_plus and
    // closes the brace again: it stays valid JSON with wrd alone, and only the absent tables can
    // refuse it.
    const Case cases[] = {
        {"a good file", good, true},
        {"rows and tables the game does not know are skipped",
         table_file(R"("15":"Tag","999":"later")", "{}", R"(,"new_table":{"0":"x"})"), true},
        {"empty", "", false},
        {"not JSON", "<html>404</html>", false},
        {"truncated", good.substr(0, good.size() / 2), false},
        {"an array", "[]", false},
        {"a table missing", good.substr(0, good.find(R"(,"loc_plus")")) + "}", false},
        {"a table of the wrong kind", table_file(R"("15":"Tag")", R"(["a"])"), false},
        {"a row that is not text", table_file(R"("15":15)"), false},
        {"a row number that is not a number", table_file(R"("15":"Tag","x1":"y")"), false},
        {"a row number out of range", table_file(R"("15":"Tag","1000":"y")"), false},
    };
    for (const auto& c : cases) {
        const std::optional<Txt_lang> lang = Txt_lang::Parse(c.text, &base);
        EXPECT_EQ(lang.has_value(), c.accepted) << c.what;
        // A refused text gives no value, so there are no tables to look into.
        if (!lang) continue;
        EXPECT_EQ(lang->tables[0][15], "Tag") << c.what;
        EXPECT_EQ(lang->tables[1][11], "ERMITTLUNGEN") << c.what;
        // An accepted file has as many rows in each table as the base, whatever it brought itself:
        // the skipped row 999 must not make wrd longer.
        for (std::size_t t = 0; t < Txt_lang::table_quan; ++t)
            EXPECT_EQ(lang->tables[t].size(), base.tables[t].size()) << c.what << " " << Txt_lang::table_names[t];
    }
}

// The reader takes the file in one pass; what JSON allows in a string and around the tables
// reads as any JSON reader would read it, and anything else refuses the file.
TEST(TextFiles, TheReaderReadsStrictJson) {
    const Txt_lang& base = Txt_lang::Base();
    struct Case {
        const char* what;
        std::string text;
        std::optional<std::string> row15;  // the text of wrd row 15, or the file is refused
    };
    // The surrogate pair counts as 0x10000 + 0x3D * 0x400 + 0x10E = 0x1F50E. Of the broken bytes,
    // C3 needs a continuation byte and gets a bracket, C0 AF spells a slash in two bytes, and ED
    // A0 80 spells U+D800. The blanks case writes its own opening brace, so substr(1) drops the
    // one from table_file.
    const Case cases[] = {
        {"escapes", table_file(R"("15":"a\"b\\c\/d\n\t\u00e9\u20AC")"), "a\"b\\c/d\n\t\u00e9\u20ac"},
        {"a pair of surrogates", table_file(R"("15":"\ud83d\udd0e")"), "\U0001F50E"},
        {"UTF-8 as it stands", table_file(R"("15":"Время 時間 🔎")"), "Время 時間 🔎"},
        {"blanks between everything", " \n\t{\r\n" + table_file(R"( "15" : "Tag" )").substr(1) + " \n", "Tag"},
        {"a byte order mark", "\xEF\xBB\xBF" + table_file(), "Tag"},
        {"an unknown table of any kind is passed over",
         table_file(R"("15":"Tag")", "{}", R"(,"later":[1,-2.5e+3,true,false,null,{"a":[[]],"b":{}},"x"],"n":0)"), "Tag"},
        {"a row given twice: the last one", table_file(R"("15":"one","15":"two")"), "two"},
        {"given twice, the last one empty: the base's", table_file(R"("15":"one","15":"")"), "День"},
        {"a table given twice: the last one", table_file(R"("15":"one")", "{}", R"(,"wrd":{"15":"two"})"), "two"},
        {"an unknown escape", table_file(R"("15":"a\qb")"), std::nullopt},
        {"a short \\u escape", table_file(R"("15":"\u00e")"), std::nullopt},
        {"half a pair", table_file(R"("15":"\ud83d")"), std::nullopt},
        {"the second half alone", table_file(R"("15":"\udd0e")"), std::nullopt},
        {"a line break in a string", table_file("\"15\":\"a\nb\""), std::nullopt},
        {"broken UTF-8", table_file("\"15\":\"a\xC3(\""), std::nullopt},
        {"an overlong form", table_file("\"15\":\"\xC0\xAF\""), std::nullopt},
        {"a surrogate written as UTF-8", table_file("\"15\":\"\xED\xA0\x80\""), std::nullopt},
        {"text after the object", table_file() + "x", std::nullopt},
        {"a second object", table_file() + "{}", std::nullopt},
        {"a trailing comma", table_file(R"("15":"Tag",)"), std::nullopt},
        {"a key without quotes", table_file(R"(15:"Tag")"), std::nullopt},
        {"single quotes", table_file(R"('15':'Tag')"), std::nullopt},
        {"a bad number in an unknown table", table_file(R"("15":"Tag")", "{}", R"(,"n":01)"), std::nullopt},
        {"a bad word in an unknown table", table_file(R"("15":"Tag")", "{}", R"(,"n":nul)"), std::nullopt},
        {"an unknown table left open", table_file(R"("15":"Tag")", "{}", R"(,"n":[1,{"a":2})"), std::nullopt},
        {"a row in an array", table_file(R"("15":["Tag"])"), std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<Txt_lang> lang = Txt_lang::Parse(c.text, &base);
        // This has to be an ASSERT: if a text that should be refused were accepted, the comparison
        // below would read an empty row15.
        ASSERT_EQ(lang.has_value(), c.row15.has_value()) << c.what;
        if (lang) {
            EXPECT_EQ(lang->tables[0][15], *c.row15) << c.what;
        }
    }
}

// Nesting far deeper than any file has neither crashes the reader nor passes as a table.
TEST(TextFiles, DeepNestingIsReadWithoutRunningOutOfStack) {
    // The brackets are never closed, so this text must be refused, and by an ordinary return. A
    // reader that called itself once for each level could use up the stack before it came to the
    // end.
    const std::string deep(200000, '[');
    EXPECT_FALSE(Txt_lang::Parse(table_file(R"("15":"Tag")", "{}", ",\"n\":" + deep), &Txt_lang::Base()));
    // The same depth with every bracket closed is valid JSON under an unknown name, so it is
    // passed over and the file accepted. Depth alone is no reason to refuse.
    const std::string closed = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_TRUE(Txt_lang::Parse(table_file(R"("15":"Tag")", "{}", ",\"n\":" + closed), &Txt_lang::Base()));
}

// Every language file of the game reads to the same tables as a full JSON document gives.
TEST(TextFiles, EveryLanguageFileReadsAsAJsonDocumentHoldsIt) {
    for (std::string_view code : languages::codes) {
        SCOPED_TRACE(std::string(code));
        // Binary mode keeps the bytes as they are on disk, without any line-end conversion on the
        // way to the reader.
        std::ifstream in(std::string(BH_TEXT_DIR) + "/" + std::string(code) + ".json", std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that cannot be opened gives an empty text. Stopping here names the language
        // through the trace, before the JSON library throws on the empty input.
        ASSERT_FALSE(text.empty());
        // No base is passed, so the tables hold what the file itself gives and a base text cannot
        // hide a row that was read wrongly.
        const std::optional<Txt_lang> lang = Txt_lang::Parse(text, nullptr);
        ASSERT_TRUE(lang);
        const auto doc = nlohmann::json::parse(text);
        for (std::size_t t = 0; t < Txt_lang::table_quan; ++t) {
            const auto& table = doc.at(std::string(Txt_lang::table_names[t]));
            // The expected size is the highest row number plus one, but at least 100 for the first
            // two tables. A highest key of 42 gives 100 rows in wrd and 43 in a later table.
            std::size_t rows = t < 2 ? 100 : 0;
            for (const auto& [key, value] : table.items()) rows = std::max(rows, std::size_t(std::stoul(key)) + 1);
            ASSERT_EQ(lang->tables[t].size(), rows) << Txt_lang::table_names[t];
            for (const auto& [key, value] : table.items())
                EXPECT_EQ(lang->tables[t][std::stoul(key)], value.get<std::string>()) << Txt_lang::table_names[t] << " " << key;
        }
    }
}

TEST(TextFiles, ARowLeftOutOrEmptyKeepsTheBaseText) {
    const Txt_lang& base = Txt_lang::Base();
    const std::optional<Txt_lang> lang = Txt_lang::Parse(table_file(R"("15":"")"), &base);
    ASSERT_TRUE(lang);
    EXPECT_EQ(lang->tables[0][15], "День") << "an empty row";
    EXPECT_EQ(lang->tables[0][16], base.tables[0][16]) << "a row left out";
    // Without this the check above would also pass if the row were empty in both.
    EXPECT_FALSE(lang->tables[0][16].empty());
}

// Each test starts as the application does: only the base is loaded.
class TextFilesGame : public ::testing::Test {
protected:
    // Loaded languages are kept in Txt and outlive a Harness. Forgetting them before a test makes
    // it ask for its files again, and forgetting them afterwards keeps its tables out of the next
    // one.
    void SetUp() override { Txt::Forget_languages(); }
    void TearDown() override { Txt::Forget_languages(); }

    static Node* button_for(Harness& h, std::string_view name) {
        // The buttons are found by the language name they show, not by position. The result is
        // null when no button matches, and the callers dereference it at once, so the name must be
        // in the list.
        for (Node* b : h.get("land_list").children())
            if (b->text() == name) return b;
        return nullptr;
    }
    static std::string ru(std::size_t row) { return std::string(Txt_lang::Base().tables[1][row]); }
};

TEST_F(TextFilesGame, AChangeWhoseTableFailsLeavesTheGameAsItWas) {
    const std::pair<const char*, std::optional<std::string>> failures[] = {
        {"missing", std::nullopt}, {"not JSON", "<!doctype html>"}, {"truncated", table_file().substr(0, 60)}};
    for (const auto& [what, text] : failures) {
        SCOPED_TRACE(what);
        // SetUp runs once for the whole test, so each failure needs its own clean start: the pass
        // before has loaded English.
        Txt::Forget_languages();
        Harness h;
        h.prefs.set_string("Land", "en");
        h.load("Main");
        const std::string english = h.text("miss_pan_open");
        ASSERT_EQ(english, "INVESTIGATIONS");
        Scripted_files files;
        // In the "missing" case the name is left out of texts, and the request finds no file at
        // all.
        if (text) files.texts["de.json"] = *text;
        // The scripted files come in after Main has loaded in English, so the list of asked names
        // holds just what the menu asks for.
        h.engine.set_files(&files);
        h.press("land_btn_open");
        // Sounds made while the menu opened are dropped, so the list below must hold the error
        // sound and nothing else.
        h.sounds.clear();
        ASSERT_TRUE(h.press(*button_for(h, "Deutsche")));
        h.drain();
        EXPECT_EQ(files.asked, std::vector<std::string>{"de.json"});
        EXPECT_EQ(h.prefs.get_string("Land"), "en");
        EXPECT_EQ(h.sounds, std::vector<std::string>{"sound_error"});
        EXPECT_TRUE(h.shown("land_pan")) << "the same menu, not a new one";
        EXPECT_EQ(h.text("land_txt"), "English");
        // Loading the scene again shows that no part of the failed change stayed behind in the
        // shared texts.
        h.load("Main");
        EXPECT_EQ(h.text("miss_pan_open"), english) << "later scenes too";
    }
}

TEST_F(TextFilesGame, AFirstStartWithoutTheDetectedTableSpeaksTheBase) {
    Harness h;
    Scripted_files files;
    // Nothing is put into texts, so the German table cannot be had. The files must be set before
    // Main loads, because the detected language is asked for on that load.
    h.engine.set_files(&files);
    h.app.language = "de-DE";
    h.keep_batches = true;
    h.load("Main");
    EXPECT_EQ(h.prefs.get_string("Land"), "de") << "the detection is stored all the same";
    EXPECT_EQ(h.text("miss_pan_open"), ru(11));
    EXPECT_FALSE(h.text("miss_pan_open").empty());
    EXPECT_EQ(Txt::wrd[wrd_rows::day], "День");
    EXPECT_EQ(h.last_batch.find(R"([7,"de")"), std::string::npos) << "the page keeps the base's language";
}

TEST_F(TextFilesGame, TheTableArrivesBeforeTheMenuChangesAndTheLastChoiceWins) {
    Harness h;
    h.prefs.set_string("Land", "en");
    h.load("Main");
    Scripted_files files;
    for (const char* code : {"de", "fr"}) files.texts[Txt::File_name(code)] = table_file();
    // With hold set the answers wait until finish(), so both choices are made while neither table
    // is there. Both files have the same text, and the stored code and the name in the menu tell
    // which choice won.
    files.hold = true;
    h.engine.set_files(&files);
    h.press("land_btn_open");
    ASSERT_TRUE(h.press(*button_for(h, "Deutsche")));
    ASSERT_TRUE(h.press(*button_for(h, "Français")));
    EXPECT_EQ(h.prefs.get_string("Land"), "en") << "nothing changes while the tables are on their way";
    EXPECT_TRUE(h.shown("land_pan"));
    files.finish();
    h.drain();
    EXPECT_EQ(h.prefs.get_string("Land"), "fr");
    EXPECT_EQ(h.text("land_txt"), "Français");
    // The word comes from the scripted table, so it shows that the texts changed along with the
    // stored code.
    EXPECT_EQ(h.text("miss_pan_open"), "ERMITTLUNGEN");
    EXPECT_FALSE(h.shown("land_pan"));
}

TEST_F(TextFilesGame, RussianAndUnknownCodesNeedNoFile) {
    Harness h;
    Scripted_files files;
    h.engine.set_files(&files);
    h.prefs.set_string("Land", "en");
    h.load("Main");
    h.press("land_btn_open");
    ASSERT_TRUE(h.press(*button_for(h, "Русский")));
    EXPECT_EQ(h.prefs.get_string("Land"), "ru");
    EXPECT_EQ(h.text("miss_pan_open"), ru(11));
    // English is the language at the start, and with the scripted files already set its table may
    // be asked for. A request for ru.json would fail this check.
    EXPECT_TRUE(files.asked.empty() || files.asked == std::vector<std::string>{"en.json"});
}
}  // namespace
