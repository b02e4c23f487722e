// The other-games panel: two different games drawn each time it is shown, with at most 15
// draws a slot and game 0 when they all collide; a slot opens its own game's page.
#include "test_menu_support.h"

#include <set>

#include "base/Settings.h"
#include "social/App_pan.h"
#include "text/Txt.h"

namespace {
class Other_games : public Menu_test {
protected:
    void SetUp() override { Load(); }
    App_pan& Open_panel() {
        EXPECT_TRUE(h.press("app_pan_open"));
        const auto wins = Windows("app_pan");
        EXPECT_EQ(wins.size(), 1u);
        return *wins.back()->get<App_pan>();
    }
    void Reshow(App_pan& p) {
        p.node().set_active(false);
        p.node().set_active(true);
        h.drain();
    }
};

TEST_F(Other_games, ThePanelShowsTwoDifferentGamesWithTheirPictureAndLine) {
    App_pan& p = Open_panel();
    EXPECT_EQ(Count("sound_list_long"), 1);
    ASSERT_EQ(p.game_num.size(), 2u);
    EXPECT_NE(p.game_num[0], p.game_num[1]);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto g = std::size_t(p.game_num[i]);
        EXPECT_EQ(p.game_im[i]->picture(), "games/game_" + std::to_string(g));
        EXPECT_EQ(p.game_txt[i]->text(), Txt::tovask_game_info[g]);
        EXPECT_FALSE(p.game_txt[i]->text().empty());
    }
}

TEST_F(Other_games, EveryGameAppearsInBothSlotsAndEveryPairIsAsLikely) {
    App_pan& p = Open_panel();
    std::map<std::pair<int, int>, int> pairs;
    const int showings = 12000;
    for (int n = 0; n < showings; ++n) {
        Reshow(p);
        ASSERT_NE(p.game_num[0], p.game_num[1]);
        ++pairs[{p.game_num[0], p.game_num[1]}];
    }
    // 12 ordered pairs of four games, 1000 each expected; a fair draw stays well inside 15%.
    EXPECT_EQ(pairs.size(), 12u);
    for (const auto& [pair, count] : pairs) EXPECT_NEAR(count, showings / 12, showings / 12 * 0.15) << pair.first << "," << pair.second;
}

TEST_F(Other_games, ScriptedDrawsRetryACollisionAndFallBackToGameZero) {
    App_pan& p = Open_panel();
    h.script();
    // Slot 0 takes game 2; slot 1 draws 2 twice, then 3.
    for (int g : {2, 2, 2, 3}) h.scripted.push_int(g);
    Reshow(p);
    EXPECT_EQ(p.game_num, (std::vector<int>{2, 3}));
    EXPECT_EQ(h.scripted.left(), 0u);
    // With one picture the second slot's 15 draws all collide: game 0 again.
    p.game_sprites.resize(1);
    for (int i = 0; i < 16; ++i) h.scripted.push_int(0);
    Reshow(p);
    EXPECT_EQ(p.game_num, (std::vector<int>{0, 0}));
    EXPECT_EQ(h.scripted.left(), 0u) << "one draw for slot 0, fifteen for slot 1";
    EXPECT_EQ(h.scripted.fault(), "");
    EXPECT_EQ(p.game_im[1]->picture(), "games/game_0");
    h.unscript();
}

TEST_F(Other_games, ASlotOpensTheGameItShowsAndCloseRemovesThePanel) {
    App_pan& p = Open_panel();
    h.sounds.clear();
    ASSERT_TRUE(h.press("app_pan_game[1]"));
    EXPECT_EQ(h.sounds, std::vector<std::string>{"sound_dash"});
    EXPECT_EQ(h.app.opened, std::vector<std::string>{settings::other_games[std::size_t(p.game_num[1])]});
    h.sounds.clear();
    ASSERT_TRUE(h.press("app_pan_close"));
    EXPECT_EQ(h.sounds, std::vector<std::string>{"sound_list"});
    EXPECT_TRUE(Windows("app_pan").empty());
    EXPECT_TRUE(h.press("other_games_btn")) << "the menu's own button is unaffected";
    EXPECT_EQ(h.app.opened.back(), settings::developer_page);
}
}  // namespace
