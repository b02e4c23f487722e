// The key terms of the game read the same in every row of a language: a new row cannot call
// the killer, a flaw or the own game by another word than the rows before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "text/Languages.h"

namespace {
using json = nlohmann::json;

// A file that cannot be opened leaves the text empty, and with exceptions off the parser answers
// empty or broken text with a discarded value instead of throwing. Such a value is not an object,
// which is how the first test notices it.
json read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str(), nullptr, false);
}

const json& glossary() {
    static const json g = read(std::string(BH_TEXT_DIR) + "/../glossary.json");
    return g;
}

// Reads a language's file on the first call and keeps it. The map never moves its entries, so the
// English reference a test holds stays good while other languages are added.
const json& language(std::string_view code) {
    static std::map<std::string, json, std::less<>> files;
    auto it = files.find(code);
    if (it == files.end()) it = files.emplace(std::string(code), read(std::string(BH_TEXT_DIR) + "/" + std::string(code) + ".json")).first;
    return it->second;
}

// A letter of any script: an ASCII letter or digit, or any byte of a character beyond ASCII.
bool letter(char c) { return (c & 0x80) || std::isalnum(static_cast<unsigned char>(c)); }

// `word` stands in `text` with no letter right before or after it.
bool has_word(const std::string& text, const std::string& word) {
    // The search goes on one byte after a hit that fails. For "sin" in "using sin" the hit at 1
    // has a letter before it, and the next one, at 6, stands alone.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool starts = at == 0 || !letter(text[at - 1]);
        // The length is compared first, so a word at the very end of the text never reads past it.
        const bool ends = at + word.size() >= text.size() || !letter(text[at + word.size()]);
        if (starts && ends) return true;
    }
    return false;
}

std::string lower_ascii(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Hands `f` a row's place and text, the place written as "table:row", for example "wrd:41". The
// glossary's "except" lists must use the same form. Values that are not strings are passed over.
template <class F>
void each_row(const json& file, F f) {
    for (const auto& [table, rows] : file.items())
        for (const auto& [row, text] : rows.items())
            if (text.is_string()) f(table + ":" + row, std::string(text));
}
}  // namespace

TEST(Glossary, EveryLanguageHasItsWords) {
    ASSERT_TRUE(glossary().is_object()) << "glossary.json does not read";
    for (std::string_view code : languages::codes) {
        ASSERT_TRUE(glossary()["languages"].contains(std::string(code))) << code;
        const json& words = glossary()["languages"][std::string(code)];
        // Only the presence of the term is checked here. An empty list of words passes, and then
        // fails the next test wherever an English row uses the term.
        for (const auto& [term, about] : glossary()["terms"].items()) EXPECT_TRUE(words.contains(term)) << code << ": " << term;
    }
}

TEST(Glossary, ARowWithAKeyTermUsesTheLanguagesWordForIt) {
    const json& english = language("en");
    for (std::string_view code : languages::codes) {
        const json& file = language(code);
        const json& words = glossary()["languages"][std::string(code)];
        for (const auto& [term, about] : glossary()["terms"].items()) {
            // The marks are looked up in a lower-cased row, so the glossary has to give them in
            // lower case.
            const std::vector<std::string> marks = about["english"].get<std::vector<std::string>>();
            const std::set<std::string> except = about.value("except", std::set<std::string>{});
            const std::vector<std::string> stems = words.value(term, std::vector<std::string>{});
            each_row(english, [&](const std::string& where, const std::string& text) {
                const std::string low = lower_ascii(text);
                if (except.count(where) || std::none_of(marks.begin(), marks.end(), [&](const std::string& m) { return has_word(low, m); }))
                    return;
                const std::size_t colon = where.find(':');
                const json& row = file[where.substr(0, colon)][where.substr(colon + 1)];
                const std::string theirs = row.is_string() ? row.get<std::string>() : std::string();
                // A stem counts anywhere in the row, inside a longer word too, so that inflected
                // forms pass: "Mörder" is found in "Mörders". Upper and lower case must match.
                EXPECT_TRUE(std::any_of(stems.begin(), stems.end(), [&](const std::string& s) { return theirs.find(s) != std::string::npos; }))
                    << code << " " << where << " should say \"" << term << "\" with one of the glossary's words: " << theirs;
            });
        }
    }
}

TEST(Glossary, NoRowUsesADriftedWord) {
    for (std::string_view code : languages::codes) {
        const json& words = glossary()["languages"][std::string(code)];
        const std::vector<std::string> parts = words.value("not", std::vector<std::string>{});
        const std::vector<std::string> whole = words.value("not_words", std::vector<std::string>{});
        each_row(language(code), [&](const std::string& where, const std::string& text) {
            // The "not" entries are forbidden even as part of a word, the "not_words" entries only
            // when they stand alone. Either list may be left out.
            for (const std::string& w : parts) EXPECT_EQ(text.find(w), std::string::npos) << code << " " << where << " uses \"" << w << "\": " << text;
            for (const std::string& w : whole) EXPECT_FALSE(has_word(text, w)) << code << " " << where << " uses \"" << w << "\": " << text;
        });
    }
}
