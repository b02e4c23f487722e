// The sixteen languages: complete tables, placeholders kept, no row left in English or in
// Russian, the first-start detection, the language list and the font rules.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "game/Data.h"
#include "harness/Harness.h"
#include "text/Font_fix.h"
#include "text/Languages.h"
#include "text/Localizate_plus.h"
#include "text/Txt.h"

namespace {
// Every table of a block, with its name, as one list of rows.
std::vector<std::pair<std::string, std::vector<const char*>>> tables(const Txt_lang& l) {
    std::vector<std::pair<std::string, std::vector<const char*>>> t;
    auto add = [&t](const char* name, const auto& rows) { t.emplace_back(name, std::vector<const char*>(rows.begin(), rows.end())); };
    add("wrd", l.wrd);
    add("loc_plus", l.loc_plus);
    add("tovask_game_info", l.tovask_game_info);
    add("emo_title", l.emo_title);
    add("sin_title", l.sin_title);
    add("suspective_info", l.suspective_info);
    add("suspective_pl_info", l.suspective_pl_info);
    add("skill_title", l.skill_title);
    add("skill_info", l.skill_info);
    add("skill_up_title", l.skill_up_title);
    add("skill_up_info", l.skill_up_info);
    add("shop_title", l.shop_title);
    add("shop_info", l.shop_info);
    add("clue", l.clue);
    add("icons_title", l.icons_title);
    add("icons_info", l.icons_info);
    return t;
}

std::multiset<std::string> placeholders(const char* row) {
    static const std::regex item(R"(\{[^}]*\})");
    std::multiset<std::string> out;
    const std::string s = row ? row : "";
    for (auto it = std::sregex_iterator(s.begin(), s.end(), item); it != std::sregex_iterator(); ++it) out.insert(it->str());
    return out;
}

const Txt_lang& block(std::string_view code) { return code == "ru" ? txt_ru : *Txt::Block(code); }
bool empty_row(const std::string& table, std::size_t i) {
    return table == "loc_plus" && (i == 7 || i == 8 || i == 9 || i == 10 || i == 15 || i == 40 || i == 41);
}

TEST(Languages, EveryBlockHasEveryRowWithItsPlaceholders) {
    const auto english = tables(txt_en);
    for (std::string_view code : languages::codes) {
        SCOPED_TRACE(std::string(code));
        const auto t = tables(block(code));
        ASSERT_EQ(t.size(), english.size());
        for (std::size_t k = 0; k < t.size(); ++k) {
            const auto& [name, rows] = t[k];
            ASSERT_EQ(rows.size(), english[k].second.size()) << name;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                ASSERT_NE(rows[i], nullptr) << name << "[" << i << "] is missing";
                EXPECT_EQ(std::string(rows[i]).empty(), empty_row(name, i)) << name << "[" << i << "]";
                EXPECT_EQ(placeholders(rows[i]), placeholders(english[k].second[i])) << name << "[" << i << "]";
            }
        }
    }
}

TEST(Languages, NoRowIsLeftInEnglish) {
    const auto english = tables(txt_en);
    for (std::string_view code : languages::codes) {
        if (code == "en") continue;
        const auto t = tables(block(code));
        for (std::size_t k = 0; k < t.size(); ++k)
            for (std::size_t i = 0; i < t[k].second.size(); ++i) {
                const std::string name = t[k].first;
                if (empty_row(name, i)) continue;
                // Shown in English in those languages on purpose.
                const bool cjk_yes_no = (code == "jp" || code == "ko" || code == "ch") && name == "loc_plus" && (i == 1 || i == 2);
                const bool bengali_day = code == "be" && name == "wrd" && i == 23;
                if (cjk_yes_no || bengali_day) {
                    EXPECT_STREQ(t[k].second[i], english[k].second[i]);
                    continue;
                }
                EXPECT_STRNE(t[k].second[i], english[k].second[i]) << code << " " << name << "[" << i << "]";
            }
    }
}

TEST(Languages, QuotedRowsStandAsWritten) {
    EXPECT_STREQ(txt_ru.wrd[15], "День");
    EXPECT_STREQ(txt_ru.wrd[23], "День {0}");
    EXPECT_STREQ(txt_en.wrd[23], " Day {0}");
    EXPECT_STREQ(txt_es.wrd[23], "Día de la {0}");
    EXPECT_STREQ(txt_it.wrd[23], "il Giorno {0}");
    EXPECT_STREQ(txt_po.wrd[23], "Dia de {0}");
    EXPECT_STREQ(txt_jp.wrd[23], "日{0}");
    EXPECT_STREQ(txt_ko.wrd[23], "일{0}");
    EXPECT_STREQ(txt_ch.wrd[23], "天{0}");
    EXPECT_STREQ(txt_be.wrd[23], " Day {0}");
}

TEST(Languages, ABuildLeavesNoRussianRow) {
    Prefs prefs(std::make_unique<Memory_backend>());
    prefs.set_string("Land", "de");
    Txt::Ini_text(prefs);
    const auto russian = tables(txt_ru);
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

TEST(Languages, DetectionOnTheFirstStart) {
    const std::pair<const char*, const char*> cases[] = {
        {"be-BY", "ru"}, {"ru", "ru"},      {"zh-TW", "ch"}, {"zh-Hant-HK", "ch"}, {"zh-CN", "ch"}, {"ja-JP", "jp"},
        {"bn-BD", "en"}, {"hi-IN", "en"},   {"en-GB", "en"}, {"nl-NL", "en"},      {"pt-BR", "po"}, {"uk", "ua"},
        {"id-ID", "ind"}, {"tr-TR", "tu"}, {"ar-EG", "ar"}, {"ko-KR", "ko"},      {"de-AT", "de"}, {"", "en"},
    };
    for (auto [system, code] : cases) {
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
    EXPECT_EQ(h.text("miss_pan_open"), txt_de.loc_plus[11]);
    EXPECT_EQ(h.text("land_txt"), "Deutsche");
}

TEST(Languages, AStoredEmptyCodeIsAChoice) {
    Harness::Store store{{"Land", ""}};
    Harness h(1, &store);
    h.app.language = "fr-FR";
    h.load("Main");
    EXPECT_EQ(store["Land"], "");
    EXPECT_EQ(h.text("land_txt"), "Русский");
    EXPECT_EQ(h.text("miss_pan_open"), txt_ru.loc_plus[11]);
}

TEST(Languages, ChoosingALanguageReloadsTheMenuInIt) {
    Harness h;
    h.load("Main");
    h.press("land_btn_open");
    EXPECT_TRUE(h.shown("land_pan"));
    Node* german = nullptr;
    for (Node* b : h.get("land_list").children())
        if (b->text() == "Deutsche") german = b;
    ASSERT_NE(german, nullptr);
    ASSERT_TRUE(h.press(*german));
    EXPECT_EQ(h.prefs.get_string("Land"), "de");
    EXPECT_FALSE(h.shown("land_pan")) << "a new menu";
    EXPECT_EQ(h.text("land_txt"), "Deutsche");
    EXPECT_EQ(h.text("miss_pan_open"), txt_de.loc_plus[11]);
    h.press("land_btn_open");
    EXPECT_EQ(h.get("land_list").children().size(), 16u);
}

TEST(Languages, UnknownCodesReadAsRussian) {
    Harness h;
    h.load("Main");
    for (const char* code : {"xx", "EN", "en "}) {
        Data::S->engine().prefs().set_string("Land", code);
        h.load("Main");
        EXPECT_EQ(h.text("land_txt"), "Русский") << code;
        EXPECT_EQ(Txt::wrd[15], "День");
    }
}

// A label of the template's kind: best fit on, sized by the toolkit.
Node& fixed_label(Harness& h, int row) {
    Scene& s = *h.engine.scene();
    Node& n = s.create(&s.root(), "probe", part_text);
    n.set_best_fit(true);
    s.add<Localizate_plus>(n, row);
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
        Txt::loc_plus[90] = c.text;  // a free slot stands in for a label's row
        Node& n = fixed_label(h, 90);
        EXPECT_EQ(n.best_fit(), !c.fixed) << c.code << " " << c.text;
        EXPECT_EQ(n.font_size(), c.fixed ? 40 : 0);
    }
}
TEST(Languages, FontFixAppliesToJapaneseAndChineseOnly) {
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
    for (Node* b : h.get("land_list").children())
        if (!(b->color() == colors::white)) {
            ++marked;
            EXPECT_EQ(b->text(), "Français");
        }
    EXPECT_EQ(marked, 1);
}
}  // namespace
