// The text tables of the game, rebuilt in the stored language at every scene start.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "text/Txt_lang.h"

class Prefs;

class Txt {
public:
    using Row = std::string_view;  // rows point into the language blocks, which live for the whole run

    static inline std::vector<Row> wrd;                 // 100 slots, rows 0..47 hold text
    static inline std::vector<Row> loc_plus;            // 100 slots, rows 0..74 hold text
    static inline std::vector<Row> tovask_game_info;
    static inline std::vector<Row> emo_title;
    static inline std::vector<Row> sin_title;
    static inline std::vector<Row> suspective_info;
    static inline std::vector<Row> suspective_pl_info;
    static inline std::vector<Row> skill_title;
    static inline std::vector<Row> skill_info;
    static inline std::vector<Row> skill_up_title;
    static inline std::vector<Row> skill_up_info;
    static inline std::vector<Row> shop_title;
    static inline std::vector<Row> shop_info;
    static inline std::vector<Row> clue;
    static inline std::vector<Row> icons_title;
    static inline std::vector<Row> icons_info;

    // Russian first, then the block of the code stored under "Land", compared exactly.
    static void Ini_text(const Prefs& prefs);
    static void Ini_ru();

    // The language block for a code, nullptr when the code has none (Russian is used then).
    static const Txt_lang* Block(std::string_view code);

    // Fills "{0}", "{1}", ... with the arguments; anything else is copied as it stands.
    static std::string Format(std::string_view row, std::initializer_list<std::string_view> args);

private:
    static void Fill(const Txt_lang& lang);
};
