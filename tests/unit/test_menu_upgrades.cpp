// Skill upgrades: the rows of a new record, a purchase and a refusal, the limit at the
// fifty-first step, the stored purchase, and the medal counts that follow it.
#include "test_menu_support.h"

#include "menu/Up_skill_menu.h"
#include "text/Txt.h"

namespace {
// Opens the skill panel on a chosen record and buys steps on its five lines, numbered 0 to 4. A
// step takes the line's price in medals and adds about 0.01 to a float factor that is shown as a
// percentage, and a line stays on sale while its factor is at most 1.5. Because the factor is a
// float, repeated steps drift slightly from the decimal value, which is what allows a fifty-first
// step. Purchases go to the store at once, and the medal labels of the panels already built follow
// them.
class Upgrades : public Menu_test {
protected:
    void Open(const Save& s) {
        Load(s);
        ASSERT_TRUE(h.press("up_skill_open"));
    }
    std::string Eff(int i) const { return h.text("skill_eff_txt[" + std::to_string(i) + "]"); }
    bool Buyable(int i) const { return h.shown("plus_but[" + std::to_string(i) + "]"); }
    // Tells whether the button could be pressed, not whether the step was bought: with too few
    // medals it is still true, and it turns false once the button is hidden.
    bool Buy(int i) { return h.press("plus_but[" + std::to_string(i) + "]"); }
};

TEST_F(Upgrades, ANewRecordShowsEveryLineAtItsStart) {
    Open(Menu_record());
    EXPECT_TRUE(h.shown("up_skill_pan"));
    EXPECT_EQ(h.sounds, std::vector<std::string>{"sound_list"});
    const char* prices[] = {"25", "30", "20", "30", "50"};
    const char* titles[] = {"Poll", "Search", "Observation ", "Experts", "Luck"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Eff(i), "100%");
        EXPECT_EQ(h.text("skill_price_txt[" + std::to_string(i) + "]"), prices[i]);
        EXPECT_EQ(h.text("skill_title_txt[" + std::to_string(i) + "]"), titles[i]);
        EXPECT_TRUE(Buyable(i));
    }
    EXPECT_EQ(h.text("up_skill_about"), " Upgrade your Detective Skills to increase their effectiveness.");
}

TEST_F(Upgrades, TwentyMedalsBuyOneObservationStepAndNoPoll) {
    Save s = Menu_record();
    // Exactly the price of the Observation line, so its step leaves 0 medals for the Poll line,
    // which costs 25.
    s.medal = 20;
    Open(s);
    h.sounds.clear();
    ASSERT_TRUE(Buy(2));
    EXPECT_EQ(Rec().medal, 0);
    EXPECT_EQ(Eff(2), "101%");
    EXPECT_FLOAT_EQ(Rec().skill_eff[2], 1.01f);
    // The press goes through although the purchase is refused; the refusal shows in the unchanged
    // record and the error sound.
    ASSERT_TRUE(Buy(0));
    EXPECT_EQ(Rec().medal, 0);
    EXPECT_EQ(Eff(0), "100%");
    // Compared exactly, unlike the bought factor above, since a refused step must not touch the
    // value.
    EXPECT_EQ(Rec().skill_eff[0], 1.0f);
    EXPECT_EQ(h.sounds, (std::vector<std::string>{"sound_money", "sound_error"}));
}

TEST_F(Upgrades, EachLineTakesFiftyOneSteps) {
    Save s = Menu_record();
    // One step on every line costs 25 + 30 + 20 + 30 + 50 = 155 medals, so 51 steps on all five
    // cost 7905 and should leave nothing.
    s.medal = 51 * 155;
    Open(s);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        for (int step = 0; step < 50; ++step) ASSERT_TRUE(Buy(i));
        EXPECT_EQ(Eff(i), "150%");
        EXPECT_TRUE(Buyable(i)) << "50 steps give 1.4999995, still within the limit";
        // The fifty-first step starts just under 1.5 and ends near 1.51, past the limit, which
        // hides the button.
        ASSERT_TRUE(Buy(i));
        EXPECT_EQ(Eff(i), "151%");
        EXPECT_FALSE(Buyable(i));
        EXPECT_FALSE(Buy(i));
        EXPECT_GT(Rec().skill_eff[std::size_t(i)], 1.5f);
    }
    EXPECT_EQ(Rec().medal, 0) << "all five lines cost 51 x 155 medals";
}

TEST_F(Upgrades, StoredFactorsAreShownAsPercent) {
    struct Case {
        float eff;
        const char* shown;
        bool buyable;
    };
    // The text is rounded but the limit is tested on the factor itself: 1.4999995 and 1.5 both
    // read 150% and can still be raised, while 1.51 cannot.
    const Case cases[] = {{1.0f, "100%", true}, {1.25f, "125%", true}, {1.4999995f, "150%", true},
                          {1.5f, "150%", true}, {1.51f, "151%", false},
                          // No purchase reaches these: they read as a new record's factor.
                          {3.0f, "100%", true}, {0.5f, "100%", true}};
    for (const Case& c : cases) {
        Save s = Menu_record();
        s.skill_eff[1] = c.eff;
        Open(s);
        EXPECT_EQ(Eff(1), c.shown) << c.eff;
        EXPECT_EQ(Buyable(1), c.buyable) << c.eff;
    }
}

TEST_F(Upgrades, APurchaseIsStoredAtOnce) {
    Save s = Menu_record();
    s.medal = 60;
    Open(s);
    ASSERT_TRUE(Buy(4));
    const Save stored = Stored();
    // The Luck line costs 50, so 60 medals leave 10.
    EXPECT_EQ(stored.medal, 10);
    EXPECT_FLOAT_EQ(stored.skill_eff[4], 1.01f);
    // Looks at the raw text: the float nearest 1.01 is 1.0099999904..., so the factor has to be
    // written in its short form to be found here.
    EXPECT_NE(store.at("Save").find("1.01"), std::string::npos);

    // A new visit reads it back.
    Harness again(2, &store);
    // The two harnesses share only the store, so what this one shows must have been written by the
    // purchase.
    again.load("Main");
    again.press("up_skill_open");
    EXPECT_EQ(again.text("skill_eff_txt[4]"), "101%");
    EXPECT_EQ(again.text("up_skill_medal"), "10");
}

TEST_F(Upgrades, EveryMedalCountFollowsAPurchase) {
    Save s = Menu_record();
    s.medal = 1000;
    Load(s);
    // Opening the map builds its medal label, which the loop below reads along with the other two.
    ASSERT_TRUE(h.press("miss_pan_open"));
    ASSERT_TRUE(h.press("miss_pan_skills")) << "the upgrades open from the map too";
    ASSERT_TRUE(Buy(3));
    for (const char* label : {"miss_pan_medal", "up_skill_medal", "shop_iap_medal"})
        EXPECT_EQ(h.text(label), "970") << label;
    ASSERT_TRUE(h.press("up_skill_close"));
    EXPECT_TRUE(h.shown("miss_pan")) << "back on the map";
    EXPECT_EQ(h.find("convert_pan_medal"), nullptr) << "a panel never opened is not built";
    ASSERT_TRUE(h.press("convert_open"));
    EXPECT_EQ(h.text("convert_pan_medal"), "970") << "and shows the count when it opens";
}

TEST_F(Upgrades, InfoExplainsTheLine) {
    Open(Menu_record());
    Node& row = h.get("up_skill_row[4]");
    ASSERT_TRUE(h.press(*row.find("skill_about")));
    const auto wins = Windows("info_win");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]->find("title")->text(), "Luck");
    EXPECT_EQ(wins[0]->find("info")->text(), Txt::skill_up_info[4]);
}

TEST_F(Upgrades, ALineThatDoesNotExistBuysNothing) {
    Save s = Menu_record();
    s.medal = 500;
    Open(s);
    auto* menu = h.get("up_skill_pan").get<Up_skill_menu>();
    ASSERT_NE(menu, nullptr);
    h.sounds.clear();
    // No button carries these numbers, so the methods are called directly; 5 is the first index
    // past the last line.
    for (int n : {-1, 5, 30}) {
        menu->Plus_eff(n);
        menu->Info(n);
    }
    h.drain();
    EXPECT_TRUE(h.sounds.empty());
    EXPECT_EQ(Rec().medal, 500);
    EXPECT_TRUE(Windows("info_win").empty());
}
}  // namespace
