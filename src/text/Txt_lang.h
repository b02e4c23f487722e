// The texts of one language, as a translator writes them: one constant per language file.
#pragma once

#include <array>

// Row counts of the tables that carry text. The tables of `Txt` may have more slots.
inline constexpr int wrd_rows = 48;
inline constexpr int loc_plus_rows = 75;

struct Txt_lang {
    std::array<const char*, wrd_rows> wrd;                 // messages of the game
    std::array<const char*, loc_plus_rows> loc_plus;       // fixed labels of the screens, rules pages
    std::array<const char*, 4> tovask_game_info;           // captions of the other-games panel
    std::array<const char*, 4> emo_title;                  // emotion names, by `emo`
    std::array<const char*, 4> sin_title;                  // flaw names, by `sin`
    std::array<const char*, 4> suspective_info;            // evidence lines, by `suspected`
    std::array<const char*, 4> suspective_pl_info;         // player's note lines, by `suspected_pl`
    std::array<const char*, 5> skill_title;                // skill names, by skill number
    std::array<const char*, 5> skill_info;                 // skill descriptions
    std::array<const char*, 5> skill_up_title;             // upgrade line names (4 is luck)
    std::array<const char*, 5> skill_up_info;              // what an upgrade improves
    std::array<const char*, 1> shop_title;                 // key-shop offers
    std::array<const char*, 1> shop_info;
    std::array<const char*, 13> clue;                      // night tips
    std::array<const char*, 11> icons_title;               // info-icon window titles
    std::array<const char*, 11> icons_info;                // info-icon window texts
};

// One block per language code; Russian is the base.
extern const Txt_lang txt_ru, txt_en, txt_es, txt_fr, txt_de, txt_ind, txt_po, txt_it, txt_tu,
    txt_ua, txt_be, txt_hi, txt_jp, txt_ko, txt_ar, txt_ch;
