/*
 * Maps the game's own language codes to menu names and page tags, and device languages to those
 * codes. Name and Page_tag share one lookup, while Detect uses a separate table, because the same
 * letters can differ in meaning: the device tag "be" leads to Russian, but the stored code "be" is
 * Bengali.
 */
#include "text/Languages.h"

#include <cctype>
#include <string>
#include <utility>

namespace languages {
namespace {
struct Entry {
    std::string_view code, name, tag;
};
const Entry entries[] = {
    {"ru", "Русский", "ru"},    {"en", "English", "en"},    {"es", "Español", "es"},    {"fr", "Français", "fr"},
    {"de", "Deutsche", "de"},   {"ind", "Indonesia", "id"}, {"po", "Português", "pt"},  {"it", "Italiano", "it"},
    {"tu", "Türkçe", "tr"},     {"ua", "Українська", "uk"}, {"be", "বাংলা", "bn"},       {"hi", "हिन्दी", "hi"},
    {"jp", "日本", "ja"},        {"ko", "한국인", "ko"},       {"ar", "العربية", "ar"},    {"ch", "中国人", "zh-Hans"},
};

const Entry& entry(std::string_view code) {
    for (const Entry& e : entries)
        if (e.code == code) return e;
    // Unknown codes fall back to the first entry, so Russian has to stay at the top of the table.
    return entries[0];
}

// Device languages, tested top to bottom, by their primary subtag; Bengali and Hindi are
// reached only through the menu.
const std::pair<std::string_view, std::string_view> detection[] = {
    {"ru", "ru"}, {"be", "ru"}, {"zh", "ch"}, {"ja", "jp"}, {"es", "es"}, {"de", "de"}, {"fr", "fr"},
    {"ko", "ko"}, {"uk", "ua"}, {"it", "it"}, {"id", "ind"}, {"in", "ind"}, {"ar", "ar"}, {"pt", "po"},
    {"tr", "tu"},
};
}  // namespace

std::string_view Name(std::string_view code) { return entry(code).name; }
std::string_view Page_tag(std::string_view code) { return entry(code).tag; }
bool Right_to_left(std::string_view code) { return code == "ar"; }

// Only the part before the first '-' or '_' counts, in lower case: "pt-BR" becomes "pt" and gives
// "po". An empty or unlisted language gives "en", unlike the Russian fallback of entry().
std::string_view Detect(std::string_view system_language) {
    std::string primary;
    for (char c : system_language) {
        if (c == '-' || c == '_') break;
        primary += char(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const auto& [tag, code] : detection)
        if (primary == tag) return code;
    return "en";
}

}  // namespace languages
