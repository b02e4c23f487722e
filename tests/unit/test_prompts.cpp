// The menu's review, share and install prompts: when each is offered, every answer with its
// keys and status, and the menu's plain review link.
#include "test_menu_support.h"

#include <limits>

#include "base/Settings.h"
#include "menu/Main_screen.h"

namespace {
// Most tests here run the same loop: build a record with Won, start the menu on it with Load,
// press buttons by name, then compare Rec(), the record in memory, with Stored(), the one in the
// store. The two differ while an answer has not been saved yet, so several tests check both.
class Prompts : public Menu_test {
protected:
    // Missions are given by the number the player sees, from 1, while miss_rezult counts from 0:
    // Won({8}) sets miss_rezult[7] to 2. The rest of the record is as Menu_record made it. A
    // number below 1 or past the array would write outside it.
    static Save Won(std::initializer_list<int> missions) {
        Save s = Menu_record();
        for (int m : missions) s.miss_rezult[std::size_t(m - 1)] = 2;
        return s;
    }
    // Which prompts are up, as "share inst review": each one's first panel shown or '-'.
    std::string Up() const {
        // The letters keep fixed places, so share and review without install reads "s-r". The
        // review counts only while its first question is shown; once an answer leads on to another
        // of its panels, its place holds '-'.
        std::string out;
        out += h.shown("share_pan") ? 's' : '-';
        out += h.shown("inst_pan") ? 'i' : '-';
        out += h.shown("review_pan_que") ? 'r' : '-';
        return out;
    }
    std::string Store_page() const { return std::string(settings::store_page) + h.app.application_id(); }
};

TEST_F(Prompts, EachIsOfferedAfterItsMissionAndShareBeforeInstall) {
    struct Case {
        std::initializer_list<int> won;
        int share, inst, review;  // statuses
        const char* up;
    };
    // Statuses 1 and 2 both count as answered. With missions 8, 10 and 17 won and nothing
    // answered, share holds install back while the review shows regardless, giving "s-r"; with
    // share at 1 the install prompt takes its turn, giving "-ir".
    const Case cases[] = {
        {{}, 0, 0, 0, "---"},
        {{1, 2, 3, 4, 5, 6, 7}, 0, 0, 0, "---"},
        {{8}, 0, 0, 0, "s--"},
        {{10}, 0, 0, 0, "--r"},
        {{17}, 0, 0, 0, "-i-"},
        {{8, 10, 17}, 0, 0, 0, "s-r"},   // one of share and install per menu start
        {{8, 10, 17}, 1, 0, 0, "-ir"},   // share answered: install is next
        {{8, 10, 17}, 2, 0, 1, "-i-"},
        {{8, 10, 17}, 2, 1, 0, "--r"},
        {{8, 10, 17}, 1, 2, 2, "---"},
    };
    for (const Case& c : cases) {
        // The record is built anew for each row, so no status of the row before carries over.
        Save s = Won(c.won);
        s.share_status = c.share;
        s.inst_status = c.inst;
        s.review_status = c.review;
        Load(s);
        EXPECT_EQ(Up(), c.up) << "statuses " << c.share << c.inst << c.review;
    }
}

TEST_F(Prompts, APromptOpensWithItsSoundAboveTheMapAfterACampaignGame) {
    Data::miss_open_rezult = true;
    h.load("Main");
    EXPECT_TRUE(h.shown("miss_pan"));
    Load(Won({8}));
    // The flag is set again right before the load it is meant for, because Load above has already
    // started a menu of its own.
    Data::miss_open_rezult = true;
    h.load("Main");
    ASSERT_TRUE(h.shown("miss_pan"));
    ASSERT_TRUE(h.shown("share_pan"));
    EXPECT_EQ(Count("sound_list"), 1);
    const auto& top = Data::S->canvas->children();
    // Gives a child's place on the canvas; later children are drawn over earlier ones. A name that
    // is not there gives the number of children, which would pass as "above", so both panels are
    // first required to be shown.
    const auto at = [&](std::string_view name) {
        return std::find_if(top.begin(), top.end(), [&](Node* n) { return n->name() == name; }) - top.begin();
    };
    EXPECT_GT(at("share_pan"), at("miss_pan")) << "drawn above the map";
}

TEST_F(Prompts, AcceptingTheSharePromptPaysThirtyKeysOnceAndShares) {
    Save s = Won({8});
    s.key = 5;
    Load(s);
    ASSERT_TRUE(h.press("share_pan_share"));
    EXPECT_EQ(Rec().key, 35);
    EXPECT_EQ(Stored().key, 35) << "stored at once";
    EXPECT_EQ(Stored().share_status, 2);
    EXPECT_FALSE(h.shown("share_pan"));
    ASSERT_EQ(Windows("info_win").size(), 1u);
    EXPECT_EQ(Windows("info_win")[0]->find("title")->text(), "Thank you");
    EXPECT_EQ(h.text("shop_iap_key"), "35") << "the key count redrawn";
    // The share sheet is looked at only after a short step of time, whereas the keys and the
    // status are already stored right after the press.
    h.advance(0.1f);
    ASSERT_EQ(h.share.shares.size(), 1u) << "the picture goes to the share sheet";
    EXPECT_EQ(h.share.shares[0].subject, " Can you find the killer?");
    // Load without a record starts the menu again on what is stored, so this sees what a returning
    // player would see.
    Load();
    EXPECT_FALSE(h.shown("share_pan")) << "never offered again";
    EXPECT_EQ(Rec().key, 35);
}

TEST_F(Prompts, DecliningIsKeptWithTheNextSaveAndPaysNothing) {
    Load(Won({8, 10}));
    ASSERT_TRUE(h.press("share_pan_no"));
    EXPECT_EQ(Rec().share_status, 1);
    // A refusal changes only the record in memory, unlike an accepted prompt, whose reward and
    // status are in the store right after the press.
    EXPECT_EQ(Stored().share_status, 0) << "stored with the next save";
    // The review takes two presses to decline: the answer to the question leads to a second panel,
    // and the no on that panel leaves the status at 1.
    ASSERT_TRUE(h.press("review_que_yes"));
    ASSERT_TRUE(h.press("review_store_no"));
    EXPECT_EQ(Rec().review_status, 1);
    EXPECT_FALSE(h.shown("review_pan_review"));
    EXPECT_EQ(Rec().key, 0);
    // Changing the language reloads the menu: the answers are kept.
    h.press("land_btn_open");
    h.press(*h.find("land_list")->children()[0]);
    EXPECT_EQ(Stored().share_status, 1);
    EXPECT_EQ(Stored().review_status, 1);
    EXPECT_EQ(Up(), "---");
}

TEST_F(Prompts, LaterClosesWithoutAnAnswerAndThePromptReturns) {
    Load(Won({8, 10}));
    ASSERT_TRUE(h.press("share_pan_later"));
    ASSERT_TRUE(h.press("review_que_later"));
    EXPECT_EQ(Up(), "---");
    // Later leaves the status at 0, the same as never asked, which is why the next menu start
    // offers both prompts again.
    EXPECT_EQ(Rec().share_status, 0);
    EXPECT_EQ(Rec().review_status, 0);
    Load();
    EXPECT_EQ(Up(), "s-r");
}

TEST_F(Prompts, BothReviewPathsPayFiftyKeysAndOpenTheirLink) {
    struct Case {
        bool likes;
        const char* panel;
        const char* accept;
    };
    for (const Case c : {Case{true, "review_pan_review", "review_store"}, Case{false, "review_pan_email", "review_email"}}) {
        // One harness serves both cases. Without this the first case's link would still be in the
        // list, and the comparison below with a list of exactly one link would fail.
        h.app.opened.clear();
        Load(Won({10}));
        ASSERT_TRUE(h.press(c.likes ? "review_que_yes" : "review_que_no"));
        EXPECT_FALSE(h.shown("review_pan_que"));
        ASSERT_TRUE(h.shown(c.panel));
        // Cleared so that the front of the list is the sound of the accepting press and not of the
        // answer before it.
        h.sounds.clear();
        ASSERT_TRUE(h.press(c.accept));
        EXPECT_EQ(h.sounds.front(), "sound_dash");
        EXPECT_EQ(Stored().key, 50);
        EXPECT_EQ(Stored().review_status, 2);
        EXPECT_FALSE(h.shown("rewiew_and_share"));
        EXPECT_EQ(Windows("info_win").size(), 1u);
        // A player who likes the game is sent to the store page, one who does not to a mail to the
        // support address. The reward of 50 keys and the status 2 are the same either way.
        const std::string link = c.likes ? Store_page() : std::string("mailto:") + settings::support_email;
        EXPECT_EQ(h.app.opened, std::vector<std::string>{link});
        Load();
        EXPECT_FALSE(h.shown("rewiew_and_share")) << "hidden at every later menu start";
    }
}

TEST_F(Prompts, TheEmailPanelEndsWithTheStudiosAddress) {
    Load(Won({10}));
    h.press("review_que_no");
    const std::string txt = h.get("review_pan_email", "prompt_txt").text();
    EXPECT_NE(txt.find(settings::support_email), std::string::npos) << txt;
    // The panel's text carries {0} as the place for the address; finding the address and no {0}
    // shows that it was filled in.
    EXPECT_EQ(txt.find("{0}"), std::string::npos);
}

TEST_F(Prompts, InstallPaysFiftyKeysThenOpensTheStudiosPage) {
    Load(Won({17}));
    ASSERT_TRUE(h.press("inst_pan_install"));
    EXPECT_EQ(Stored().key, 50);
    EXPECT_EQ(Stored().inst_status, 2);
    EXPECT_EQ(h.app.opened, std::vector<std::string>{settings::developer_page});
    EXPECT_FALSE(h.shown("inst_pan"));
    // A press on a button that is no longer offered returns false, so the reward cannot be
    // collected twice from a closed prompt.
    EXPECT_FALSE(h.press("inst_pan_install")) << "answered: no second reward";
    Load();
    EXPECT_FALSE(h.shown("inst_pan"));
    EXPECT_EQ(Rec().key, 50);
}

TEST_F(Prompts, EveryRewardStopsAtTheTopOfTheKeyCount) {
    constexpr int top = std::numeric_limits<int>::max();
    struct Case {
        std::initializer_list<int> won;
        std::vector<const char*> presses;
    };
    const Case cases[] = {{{8}, {"share_pan_share"}},
                          {{17}, {"inst_pan_install"}},
                          {{10}, {"review_que_yes", "review_store"}},
                          {{10}, {"review_que_no", "review_email"}}};
    for (const Case& c : cases) {
        Save s = Won(c.won);
        // Ten below the largest int, so both rewards, 30 and 50 keys, would overflow if simply
        // added: 2147483637 + 30 is 20 past the top. The count must stop at 2147483647 instead, in
        // memory and in the store.
        s.key = top - 10;
        Load(s);
        // The last press of each list is the one that pays; the ones before it only lead to its
        // panel.
        for (const char* p : c.presses) ASSERT_TRUE(h.press(p)) << p;
        EXPECT_EQ(Rec().key, top) << c.presses.back();
        EXPECT_EQ(Stored().key, top) << c.presses.back();
        // The largest int, 2147483647, shortened to billions with two decimals.
        EXPECT_EQ(h.text("shop_iap_key"), "2.15B");
    }
}

TEST_F(Prompts, TheMenusReviewButtonPaysNothing) {
    Load(Won({10}));
    ASSERT_TRUE(h.press("review_btn"));
    // The menu's own button notes its use in a preference and leaves the record's review_status at
    // 0, so it neither earns the keys nor uses up the prompt that does.
    EXPECT_EQ(h.prefs.get_int("Review_done"), 1);
    EXPECT_EQ(Rec().review_status, 0);
    EXPECT_EQ(Rec().key, 0);
    EXPECT_EQ(h.app.opened, std::vector<std::string>{Store_page()});
}

TEST_F(Prompts, ADamagedRecordWithShortStarsOffersNothingAndDoesNotFail) {
    Save s = Menu_record();
    // Only missions 1 to 3 are left. The prompts look at missions 8, 10 and 17, indexes 7, 9 and
    // 16, which now lie past the end and must count as not won.
    s.miss_rezult.resize(3);
    s.miss_rezult[2] = 3;
    Load(s);
    EXPECT_EQ(Up(), "---");
}
}  // namespace
