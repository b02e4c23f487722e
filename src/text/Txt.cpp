#include "text/Txt.h"

#include <utility>

#include "game/Pref_keys.h"
#include "game/Settings.h"
#include "platform/Prefs.h"

namespace {
// The codes with a block of their own, in the order the stored code is compared with them.
const std::pair<std::string_view, const Txt_lang*> blocks[] = {
    {"en", &txt_en}, {"es", &txt_es}, {"fr", &txt_fr}, {"de", &txt_de}, {"ind", &txt_ind},
    {"po", &txt_po}, {"it", &txt_it}, {"tu", &txt_tu}, {"ua", &txt_ua}, {"be", &txt_be},
    {"hi", &txt_hi}, {"jp", &txt_jp}, {"ko", &txt_ko}, {"ar", &txt_ar}, {"ch", &txt_ch},
};

// Row 27 of the labels carries the support address; it is filled in once per build.
std::string support_row;

template <std::size_t N>
void put(std::vector<Txt::Row>& table, const std::array<const char*, N>& rows, std::size_t slots = N) {
    table.assign(slots, Txt::Row{});
    for (std::size_t i = 0; i < N; ++i) table[i] = rows[i] ? Txt::Row(rows[i]) : Txt::Row{};
}
}  // namespace

const Txt_lang* Txt::Block(std::string_view code) {
    for (const auto& [c, block] : blocks)
        if (c == code) return block;
    return nullptr;
}

void Txt::Fill(const Txt_lang& lang) {
    put(wrd, lang.wrd, 100);
    put(loc_plus, lang.loc_plus, 100);
    support_row = Format(loc_plus[27], {settings::support_email});
    loc_plus[27] = support_row;
    put(tovask_game_info, lang.tovask_game_info);
    put(emo_title, lang.emo_title);
    put(sin_title, lang.sin_title);
    put(suspective_info, lang.suspective_info);
    put(suspective_pl_info, lang.suspective_pl_info);
    put(skill_title, lang.skill_title);
    put(skill_info, lang.skill_info);
    put(skill_up_title, lang.skill_up_title);
    put(skill_up_info, lang.skill_up_info);
    put(shop_title, lang.shop_title);
    put(shop_info, lang.shop_info);
    put(clue, lang.clue);
    put(icons_title, lang.icons_title);
    put(icons_info, lang.icons_info);
}

void Txt::Ini_ru() { Fill(txt_ru); }

void Txt::Ini_text(const Prefs& prefs) {
    Ini_ru();
    if (const Txt_lang* block = Block(prefs.get_string(pref_keys::land_code))) Fill(*block);
}

std::string Txt::Format(std::string_view row, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(row.size() + 16);
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i] == '{') {
            std::size_t j = i + 1;
            std::size_t n = 0;
            while (j < row.size() && row[j] >= '0' && row[j] <= '9' && j - i < 4) n = n * 10 + std::size_t(row[j++] - '0');
            if (j > i + 1 && j < row.size() && row[j] == '}' && n < args.size()) {
                out += *(args.begin() + n);
                i = j;
                continue;
            }
        }
        out += row[i];
    }
    return out;
}
