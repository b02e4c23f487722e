#include "text/Txt.h"

#include <memory>
#include <utility>

#include "base/Pref_keys.h"
#include "base/Settings.h"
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

// Rows as views, measured once per language: a scene start only copies them.
struct Views {
    std::vector<Txt::Row> wrd, loc_plus, tovask_game_info, emo_title, sin_title, suspective_info, suspective_pl_info,
        skill_title, skill_info, skill_up_title, skill_up_info, shop_title, shop_info, clue, icons_title, icons_info;
};

template <std::size_t N>
std::vector<Txt::Row> views(const std::array<const char*, N>& rows, std::size_t slots = N) {
    std::vector<Txt::Row> table(slots);
    for (std::size_t i = 0; i < N; ++i) table[i] = rows[i] ? Txt::Row(rows[i]) : Txt::Row{};
    return table;
}

const Views& views_of(const Txt_lang& lang) {
    static std::vector<std::pair<const Txt_lang*, std::unique_ptr<Views>>> cache;
    for (const auto& [l, v] : cache)
        if (l == &lang) return *v;
    auto v = std::make_unique<Views>(Views{
        views(lang.wrd, 100), views(lang.loc_plus, 100), views(lang.tovask_game_info), views(lang.emo_title),
        views(lang.sin_title), views(lang.suspective_info), views(lang.suspective_pl_info), views(lang.skill_title),
        views(lang.skill_info), views(lang.skill_up_title), views(lang.skill_up_info), views(lang.shop_title),
        views(lang.shop_info), views(lang.clue), views(lang.icons_title), views(lang.icons_info)});
    cache.emplace_back(&lang, std::move(v));
    return *cache.back().second;
}
}  // namespace

const Txt_lang* Txt::Block(std::string_view code) {
    for (const auto& [c, block] : blocks)
        if (c == code) return block;
    return nullptr;
}

void Txt::Fill(const Txt_lang& lang) {
    const Views& v = views_of(lang);
    wrd = v.wrd;
    loc_plus = v.loc_plus;
    support_row = Format(loc_plus[27], {settings::support_email});
    loc_plus[27] = support_row;
    tovask_game_info = v.tovask_game_info;
    emo_title = v.emo_title;
    sin_title = v.sin_title;
    suspective_info = v.suspective_info;
    suspective_pl_info = v.suspective_pl_info;
    skill_title = v.skill_title;
    skill_info = v.skill_info;
    skill_up_title = v.skill_up_title;
    skill_up_info = v.skill_up_info;
    shop_title = v.shop_title;
    shop_info = v.shop_info;
    clue = v.clue;
    icons_title = v.icons_title;
    icons_info = v.icons_info;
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
