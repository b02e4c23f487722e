// The texts of one language as its data file (src/text/lang/CODE.json) holds them: seventeen
// tables of rows, each row a string under its row number.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Txt_lang {
    static constexpr std::size_t table_quan = 17;
    // The tables in the order of `Txt`'s declaration; these are the keys of the data files.
    static constexpr std::array<std::string_view, table_quan> table_names = {
        "wrd",         "loc_plus",       "tovask_game_info", "emo_title",      "sin_title", "suspective_info",
        "suspective_pl_info", "skill_title", "skill_info",  "skill_up_title", "skill_up_info", "shop_title",
        "shop_info",   "clue",           "icons_title",      "icons_info", "house"};

    std::array<std::vector<std::string>, table_quan> tables;

    // The base language, built into the program from its data file: it cannot fail to load.
    static const Txt_lang& Base();

    // A language's file, read against the base: its tables have the base's rows; a row the file
    // leaves out, or leaves empty, keeps the base's text, so no label is ever blank. Nothing when
    // the text is not such a file (broken, truncated, a table missing or of the wrong kind).
    static std::optional<Txt_lang> Parse(std::string_view json, const Txt_lang* base);
};
