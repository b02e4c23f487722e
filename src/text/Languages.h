// The sixteen interface languages: their codes, the names the menu shows, the code picked
// from the device's language on the first start, and the page's language tag and direction.
#pragma once

#include <string_view>

namespace languages {

// The codes in the order of the menu's language list.
inline constexpr std::string_view codes[] = {"ru", "en", "es", "fr", "de", "ind", "po", "it",
                                             "tu", "ua", "be", "hi", "jp", "ko", "ar", "ch"};

// The name shown for a stored code; any other string is shown as Russian.
std::string_view Name(std::string_view code);

// The code stored on the first start for a device language tag ("pt-BR", "zh-Hant", "be").
std::string_view Detect(std::string_view system_language);

// BCP 47 tag for the page (so that the browser picks the right glyphs) and the direction.
std::string_view Page_tag(std::string_view code);
bool Right_to_left(std::string_view code);

}  // namespace languages
