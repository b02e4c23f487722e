// The key shop's offer window and the exchange of medals and keys.
#include "test_menu_support.h"

#include <limits>

#include "menu/Shop_iap_main.h"
#include "menu/Shop_pan.h"
#include "text/Txt.h"

namespace {
// Drives the loaded Main menu by pressing named buttons, then compares the record in memory, the
// record text in the store and the sounds played. A test loads its record first, since loading
// also clears the sound list, and clears that list again after opening a window so that only the
// action under test is heard. Unlocking the own game writes the record to the store at once, while
// an exchange of medals and keys changes only the record in memory until something else saves it.
class Shop : public Menu_test {
protected:
    // Needs one open offer window: the count is checked by a non-fatal expectation, and the last
    // element is then used as it is.
    Node& Offer() {
        auto w = Windows("shop_pan");
        EXPECT_EQ(w.size(), 1u);
        return *w.back();
    }
    // Returns void because ASSERT_TRUE leaves by a plain return; a failure here ends this helper
    // but not the test that called it.
    void Open_offer(int keys) {
        Save s = Menu_record();
        s.key = keys;
        Load(s);
        ASSERT_TRUE(h.press("pl_game_btn"));
        h.advance(0.02f);
    }
};

TEST_F(Shop, TheOfferWindowShowsTheOffer) {
    Open_offer(42);
    Node& win = Offer();
    EXPECT_EQ(win.find("title")->text(), "OWN GAME");
    EXPECT_EQ(win.find("info")->text(), Txt::shop_info[0]);
    EXPECT_EQ(win.find("price")->text(), "150");
    EXPECT_EQ(win.find("pl_valut")->text(), "42");
    EXPECT_EQ(win.find("buy_txt")->text(), "BUY");
    // Load cleared the list before the press, so this one sound is the window opening.
    EXPECT_EQ(h.sounds, std::vector<std::string>{"sound_list"});
}

TEST_F(Shop, TooFewKeysBuyNothing) {
    // One key short of the price of 150, the closest refusal.
    Open_offer(149);
    h.sounds.clear();
    // A copy of the whole stored text, so a change to any field of the stored record would show,
    // not just to the key count.
    const std::string before = store.at("Save");
    ASSERT_TRUE(h.press(*Offer().find("buy")));
    EXPECT_EQ(Windows("shop_pan").size(), 1u) << "the window stays";
    EXPECT_EQ(Rec().key, 149);
    EXPECT_FALSE(Rec().pl_level_open);
    EXPECT_EQ(store.at("Save"), before);
    EXPECT_EQ(h.sounds, std::vector<std::string>{"sound_error"});
}

TEST_F(Shop, EnoughKeysUnlockTheOwnGame) {
    // Exactly the price: 150 - 150 leaves 0, so the comparison with the price has to include
    // equality.
    Open_offer(150);
    h.sounds.clear();
    ASSERT_TRUE(h.press(*Offer().find("buy")));
    h.advance(0.02f);
    EXPECT_TRUE(Windows("shop_pan").empty());
    EXPECT_EQ(Rec().key, 0);
    EXPECT_TRUE(Rec().pl_level_open);
    EXPECT_TRUE(Stored().pl_level_open);
    EXPECT_EQ(Stored().key, 0);
    EXPECT_EQ(h.sounds, (std::vector<std::string>{"sound_money", "sound_list"}));
    for (const char* label : {"shop_iap_key", "convert_pan_key", "miss_pan_key"}) {
        Node* n = h.find(label);  // a panel not opened yet is not built
        if (n) {
            EXPECT_EQ(n->text(), "0") << label;
        }
    }
    EXPECT_FALSE(h.shown("pl_game_but_price")) << "the button no longer shows a price";
    // The same button that opened the offer now opens the game panel, because the record says the
    // level is open.
    ASSERT_TRUE(h.press("pl_game_btn"));
    EXPECT_TRUE(h.shown("pl_game_pan"));
}

TEST_F(Shop, TheCloseButtonLeavesEverythingAsItWas) {
    // Far more keys than the price, so an unchanged count shows that closing is not a purchase.
    Open_offer(500);
    h.sounds.clear();
    ASSERT_TRUE(h.press(*Offer().find("shop_pan_close")));
    h.advance(0.02f);
    EXPECT_TRUE(Windows("shop_pan").empty());
    EXPECT_EQ(Rec().key, 500);
    EXPECT_FALSE(Rec().pl_level_open);
    EXPECT_EQ(h.sounds, std::vector<std::string>{"sound_list"});
}

TEST_F(Shop, OffersThatDoNotExistOpenNothing) {
    Load();
    // One below the first index, one just past the only offer, and one far beyond.
    for (int n : {-1, 1, 7}) Data::S->Shop(n);
    EXPECT_TRUE(Windows("shop_pan").empty());
}

TEST_F(Shop, ExchangeAtTheFixedRates) {
    // With buy_key true, medals are turned into keys; with false, keys are turned into medals.
    struct Case {
        int medal, key;
        bool buy_key;
        int medal_after, key_after;
        const char* sound;
    };
    // Buying takes 50 medals for 5 keys, selling takes 10 keys for 50 medals: 120 medals and 3
    // keys become 70 and 8. 49 medals or 9 keys are one short and change nothing. In the last two
    // rows adding 50 medals or 5 keys would pass the largest int.
    const Case cases[] = {
        {49, 0, true, 49, 0, "sound_error"},  {50, 0, true, 0, 5, "sound_money"},   {120, 3, true, 70, 8, "sound_money"},
        {0, 10, false, 50, 0, "sound_money"}, {0, 9, false, 0, 9, "sound_error"},  {7, 25, false, 57, 15, "sound_money"},
        // A damaged record with counts at the top of the range: refused rather than wrapped.
        {std::numeric_limits<int>::max() - 10, 10, false, std::numeric_limits<int>::max() - 10, 10, "sound_error"},
        {50, std::numeric_limits<int>::max(), true, 50, std::numeric_limits<int>::max(), "sound_error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.medal) + " medals, " + std::to_string(c.key) + " keys, " + (c.buy_key ? "buy" : "sell"));
        Save s = Menu_record();
        s.medal = c.medal;
        s.key = c.key;
        Load(s);
        // Taken after the load and before the exchange, as the baseline for the last check of the
        // round.
        const std::string stored = store.at("Save");
        ASSERT_TRUE(h.press("convert_open"));
        EXPECT_TRUE(h.shown("convert_pan"));
        h.sounds.clear();
        ASSERT_TRUE(h.press(c.buy_key ? "convert_buy_key" : "convert_sell_key"));
        EXPECT_EQ(Rec().medal, c.medal_after);
        EXPECT_EQ(Rec().key, c.key_after);
        EXPECT_EQ(h.sounds, std::vector<std::string>{c.sound});
        // Expected through Data::Num, as the labels show compact text and the top-of-range counts
        // would not appear in full.
        EXPECT_EQ(h.text("convert_pan_medal"), Data::Num(c.medal_after));
        EXPECT_EQ(h.text("shop_iap_key"), Data::Num(c.key_after));
        EXPECT_EQ(store.at("Save"), stored) << "stored with the next save, not now";
    }
}

// 10 keys sell for 50 medals, and those 50 medals buy only 5 keys back.
TEST_F(Shop, SellingAndBuyingBackCostsFiveKeys) {
    Save s = Menu_record();
    s.medal = 0;
    s.key = 10;
    Load(s);
    h.press("convert_open");
    h.press("convert_sell_key");
    h.press("convert_buy_key");
    EXPECT_EQ(Rec().key, 5);
    EXPECT_EQ(Rec().medal, 0);
    h.press("convert_close");
    EXPECT_FALSE(h.shown("convert_pan"));
    EXPECT_EQ(h.text("shop_iap_key"), "5");
    EXPECT_EQ(h.text("shop_iap_medal"), "0");
}

TEST_F(Shop, ThePanelShowsTheRecordWheneverTheMenuIsShown) {
    Save s = Menu_record();
    s.medal = 2500;
    s.key = 31;
    Load(s);
    EXPECT_EQ(Shop_iap_main::S, h.get("shop_iap_main").get<Shop_iap_main>());
    EXPECT_EQ(h.text("shop_iap_medal"), "2.5K");
    EXPECT_EQ(h.text("shop_iap_key"), "31");
}
}  // namespace

namespace {
// An exchange is stored with the next save; choosing a language reloads the menu, which must not
// undo it.
TEST_F(Shop, AnExchangeSurvivesALanguageChange) {
    Save s = Menu_record();
    s.medal = 100;
    Load(s);
    ASSERT_TRUE(h.press("convert_open"));
    ASSERT_TRUE(h.press("convert_buy_key"));
    // Fatal, because the checks after the reload mean nothing unless the exchange has happened.
    ASSERT_EQ(Rec().medal, 50);
    ASSERT_TRUE(h.press("land_btn_open"));
    Node* german = Language_button(h, "Deutsche");
    ASSERT_NE(german, nullptr);
    ASSERT_TRUE(h.press(*german));
    EXPECT_EQ(h.prefs.get_string("Land"), "de");
    EXPECT_EQ(Rec().medal, 50);
    EXPECT_EQ(Rec().key, 5);
    // The exchange alone leaves the store untouched, so finding 50 medals here shows that choosing
    // a language saved the record before the menu was loaded again.
    EXPECT_EQ(Stored().medal, 50);
    EXPECT_EQ(Stored().key, 5);
}
}  // namespace
