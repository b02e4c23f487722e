// Rewarded videos: the service's start, a reward button's life (waiting, loading, ready,
// showing, used or stuck) and the reward it raises, paid once and stored at once.
#include "unit/game_fixture.h"

#include "base/Settings.h"
#include "social/AdsInitializer.h"
#include "social/RewardedAdsButton.h"

namespace {
// Adverts are followed through the list of requests in `h.ads`, where `show` tells a video being
// shown from one being loaded. The list keeps growing when a test starts several games, so old
// requests stay in it. The id helpers return 0 when nothing matches.
class Adverts : public Game_test {
protected:
    // A won own game with its result window up and the reward buttons built.
    void Won(float difficulty = 1.0f) {
        Start_own(8, 1, difficulty, false);
        // The drawn roles are wiped and person 3 made the only killer, so using skill 4 on that
        // person wins whatever the seed dealt. The log is cleared last, which lets tests compare
        // the advert lines exactly.
        Blank_people();
        Make_killers({3});
        I().Open_sus_info(&P(3));
        h.press("sus_win_skill[4]");
        ASSERT_TRUE(h.shown("rez_win"));
        h.app.logged.clear();
    }
    // The load request of the button named, once its routine has asked.
    int Load_id(std::string_view unit = "Rewarded_Android") const {
        // Both reward buttons ask for the same unit, so this gives the oldest matching load, not
        // that of a particular button.
        for (const auto& r : h.ads.requests)
            if (!r.show && r.unit == unit) return r.id;
        return 0;
    }
    std::vector<int> Load_ids() const {
        std::vector<int> out;
        for (const auto& r : h.ads.requests)
            if (!r.show) out.push_back(r.id);
        return out;
    }
    // Throws once the button has been used and removed; tests for its absence go through h.find
    // instead.
    Node& X2() const { return h.get("rez_win_x2_ad"); }
    // Makes every button's video ready and returns the request id that belongs to `button`.
    int Ready(Node& button) {
        // Passes the one-second wait, then answers the loads one by one. The first answer after
        // which the button turns interactable is taken as its own, so the button must not be ready
        // beforehand.
        h.advance(1.1f);
        int mine = 0;
        for (int id : Load_ids()) {
            h.ad_event(id, Ad_event::loaded);
            if (button.interactable() && mine == 0) mine = id;
        }
        return mine;
    }
    // Reads the record back from the store rather than from the running game, so it proves that a
    // gain was really written. With no record stored, `at` throws.
    Save Stored() const {
        Save out;
        Save::From_json(store.at("Save"), Save{}, out);
        return out;
    }
    int Last_show() const { return h.ads.last(true) ? h.ads.last(true)->id : 0; }
};

// Each Start loads the game scene again and adds one entry to `started`. A system that is neither
// iPhone nor Android gets the Android id, hence the repeated last entry.
TEST_F(Adverts, TheServiceStartsWithTheIdOfThePhoneSystem) {
    h.app.device_os = Device_os::iphone;
    Start(0);
    h.app.device_os = Device_os::android;
    Start(0);
    h.app.device_os = Device_os::other;
    Start(0);
    const std::string ios = std::string(settings::ads_ios_game_id) + " test";
    const std::string android = std::string(settings::ads_android_game_id) + " test";
    EXPECT_EQ(h.ads.started, (std::vector<std::string>{ios, android, android}));
}

TEST_F(Adverts, AButtonWaitsASecondThenLoadsAndIsPressableOnlyOnceReady) {
    Won();
    EXPECT_FALSE(X2().interactable());
    EXPECT_FALSE(h.press(X2()));
    // 0.9 and then 0.2 seconds fall on either side of the one-second wait: no request at 0.9, both
    // at 1.1.
    h.advance(0.9f);
    EXPECT_EQ(h.ads.count(false), 0) << "waiting: nothing asked yet";
    h.advance(0.2f);
    // The refund button belongs to a lost game: hidden after a win, it never starts.
    ASSERT_EQ(h.ads.count(false), 2) << "one load per shown reward button";
    EXPECT_EQ(h.app.logged, "Loading Ad: Rewarded_Android\nLoading Ad: Rewarded_Android\n");
    EXPECT_FALSE(X2().interactable()) << "loading";
    for (int id : Load_ids()) h.ad_event(id, Ad_event::loaded);
    EXPECT_TRUE(X2().interactable()) << "ready";
    EXPECT_TRUE(h.get("rez_win_x3_but").interactable());
}

TEST_F(Adverts, TheIphoneUsesItsOwnAdvertUnit) {
    // Set before the game starts, so the buttons are built for this system.
    h.app.device_os = Device_os::iphone;
    Won();
    h.advance(1.1f);
    EXPECT_EQ(h.ads.count(false), 2);
    EXPECT_NE(Load_id("Rewarded_iOS"), 0);
    EXPECT_EQ(Load_id("Rewarded_Android"), 0);
}

TEST_F(Adverts, ALoadThatFailsOrNamesAnotherUnitLeavesTheButtonUnpressable) {
    Won();
    h.advance(1.1f);
    const std::vector<int> ids = Load_ids();
    ASSERT_EQ(ids.size(), 2u);
    for (int id : ids) {
        // The service answers with another unit's name: not this button's video.
        h.engine.deliver([&] { h.ads.deliver(id, Ad_event::loaded, "Interstitial_Android", {}, {}); });
    }
    EXPECT_FALSE(X2().interactable());
    EXPECT_EQ(h.text("rez_win_ad_note"), "") << "nothing to say about another unit";
    for (int id : ids) h.ad_event(id, Ad_event::load_failed, "NO_FILL", "no advert to show");
    EXPECT_FALSE(X2().interactable());
    EXPECT_FALSE(h.get("rez_win_x3_but").interactable());
    EXPECT_NE(h.app.logged.find("Ad Loaded: Interstitial_Android\n"), std::string::npos);
    EXPECT_NE(h.app.logged.find("Error loading Ad Unit Rewarded_Android: NO_FILL - no advert to show\n"), std::string::npos);
    EXPECT_EQ(D().rez_medals, 40);
}

TEST_F(Adverts, AFailedLoadSaysSoAndIsAskedAgainLaterUntilAVideoComes) {
    Won();
    h.advance(1.1f);
    ASSERT_EQ(h.ads.count(false), 2);
    for (int id : Load_ids()) h.ad_event(id, Ad_event::load_failed, "NO_FILL", "none");
    EXPECT_EQ(h.text("rez_win_ad_note"), "No video to watch right now.");
    // Each button asks again after 5 seconds, then 10, then 20: the waits double.
    const auto asks_after = [&](float seconds) {
        const int before = h.ads.count(false);
        h.advance(seconds - 0.1f);
        const int early = h.ads.count(false) - before;
        h.advance(0.2f);
        const int now = h.ads.count(false) - before;
        for (std::size_t i = h.ads.requests.size() - std::size_t(now); i < h.ads.requests.size(); ++i)
            if (!h.ads.requests[i].show) h.ad_event(h.ads.requests[i].id, Ad_event::load_failed, "NO_FILL", "none");
        return std::pair{early, now};
    };
    EXPECT_EQ(asks_after(5.0f), std::pair(0, 2));
    EXPECT_EQ(asks_after(10.0f), std::pair(0, 2));
    EXPECT_EQ(asks_after(20.0f), std::pair(0, 2));
    EXPECT_FALSE(X2().interactable());
    // The next ask finds a video: pressable, and the note says a video is there again.
    h.advance(40.1f);
    const Scripted_ads::Request* next = h.ads.last(false);
    ASSERT_NE(next, nullptr);
    h.ad_event(next->id, Ad_event::loaded);
    EXPECT_EQ(h.text("rez_win_ad_note"), "Another video is ready.");
    EXPECT_EQ(int(X2().interactable()) + int(h.get("rez_win_x3_but").interactable()), 1) << "the one whose video came";
    EXPECT_EQ(D().rez_medals, 40) << "nothing paid for a video never shown";
}

TEST_F(Adverts, AServiceThatLimitsVideosSaysToComeBackLater) {
    Won();
    h.advance(1.1f);
    h.ad_event(Load_ids()[0], Ad_event::load_failed, "frequencyCapped", "too many videos");
    EXPECT_EQ(h.text("rez_win_ad_note"), "No more videos for a while. Try again later.");
}

TEST_F(Adverts, ACompletedVideoDoublesTheMedalsOnceAndStoresTheGain) {
    Won();
    Ready(X2());
    const int medals_before = D().save.medal;
    EXPECT_TRUE(h.press(X2()));
    EXPECT_FALSE(h.press(X2())) << "a double press shows one video";
    EXPECT_EQ(h.ads.count(true), 1);
    EXPECT_FALSE(X2().interactable()) << "showing";
    const int show = Last_show();
    h.ad_event(show, Ad_event::show_start);
    h.ad_event(show, Ad_event::show_click);
    EXPECT_EQ(D().rez_medals, 40) << "nothing before the end";
    h.ad_event(show, Ad_event::show_complete, "completed");
    EXPECT_EQ(h.text("rez_win_medals"), "80");
    EXPECT_EQ(h.find("rez_win_x2_ad"), nullptr) << "used: the button is gone";
    EXPECT_TRUE(h.shown("rez_win_x2_but")) << "its place stays";
    EXPECT_NE(h.app.logged.find("Rewarded Ad Completed\n"), std::string::npos);
    EXPECT_EQ(h.ads.count(false), 3) << "a new video is asked for";
    // The reward was stored with the verdict, the gain is at once; leaving pays neither again.
    EXPECT_EQ(Stored().medal, medals_before + 40);
    h.ad_event(show, Ad_event::show_complete, "completed");  // a repeated notification
    EXPECT_EQ(D().rez_medals, 80);
    h.press("rez_win_leave");
    EXPECT_EQ(Stored().medal, medals_before + 40);
}

// After a skip or a failure the button says why, asks for the next video and is pressable
// again once it is ready; only a video watched to the end pays, and it pays once.
TEST_F(Adverts, ASkippedOrFailedVideoPaysNothingSaysWhyAndComesBackWithTheNextVideo) {
    struct Case {
        const char* how;
        const char* note;
    };
    for (const Case c : {Case{"skipped", "Video skipped: nothing was added."},
                         Case{"failed", "The video could not be played to the end: nothing was added."},
                         Case{"other", "The video could not be played to the end: nothing was added."}}) {
        SCOPED_TRACE(c.how);
        Won();
        Ready(X2());
        const int medals_before = D().save.medal;
        ASSERT_TRUE(h.press(X2()));
        const int show = Last_show();
        const int loads = h.ads.count(false);
        if (std::string_view(c.how) == "failed")
            h.ad_event(show, Ad_event::show_failed, "VIDEO_PLAYER_ERROR", "could not play");
        else
            h.ad_event(show, Ad_event::show_complete, c.how);
        Node* x2 = h.find("rez_win_x2_ad");
        ASSERT_NE(x2, nullptr) << "still on screen";
        EXPECT_TRUE(x2->shown());
        EXPECT_FALSE(x2->interactable()) << "no video yet";
        EXPECT_EQ(h.text("rez_win_ad_note"), c.note);
        EXPECT_EQ(D().rez_medals, 40);
        EXPECT_EQ(h.text("rez_win_medals"), "40");
        ASSERT_EQ(h.ads.count(false), loads + 1) << "the next video is asked for at once";
        // A late or repeated end of the same show changes nothing and pays nothing.
        h.ad_event(show, Ad_event::show_complete, "completed");
        EXPECT_EQ(D().rez_medals, 40);
        EXPECT_NE(h.find("rez_win_x2_ad"), nullptr);
        if (std::string_view(c.how) == "failed") {
            EXPECT_NE(h.app.logged.find("Error showing Ad Unit Rewarded_Android: VIDEO_PLAYER_ERROR - could not play\n"), std::string::npos);
        }
        // The next video is ready: the same button offers it, and watching it to the end pays.
        h.ad_event(h.ads.last(false)->id, Ad_event::loaded);
        EXPECT_TRUE(X2().interactable());
        EXPECT_EQ(h.text("rez_win_ad_note"), "Another video is ready.");
        ASSERT_TRUE(h.press(X2()));
        h.ad_event(Last_show(), Ad_event::show_complete, "completed");
        EXPECT_EQ(D().rez_medals, 80);
        EXPECT_EQ(h.find("rez_win_x2_ad"), nullptr);
        EXPECT_EQ(h.text("rez_win_ad_note"), "") << "nothing left to explain";
        EXPECT_EQ(Stored().medal, medals_before + 40) << "paid and stored once";
    }
}

TEST_F(Adverts, TheNoteIsInThePlayersLanguage) {
    h.prefs.set_string("Land", "de");
    Won();
    Ready(X2());
    ASSERT_TRUE(h.press(X2()));
    h.ad_event(Last_show(), Ad_event::show_complete, "skipped");
    EXPECT_EQ(h.text("rez_win_ad_note"), std::string(Txt::house[110]));
    EXPECT_EQ(h.text("rez_win_ad_note"), "Video übersprungen: Es wurde nichts hinzugefügt.");
}

TEST_F(Adverts, ALostGamesRefundButtonSaysWhyToo) {
    Start_own(8, 1, 1.0f, false);
    Blank_people();
    Make_killers({3});
    D().medal_spend = 30;
    I().Lose();
    Node& refund = h.get("rez_win_refund_but");
    Ready(refund);
    ASSERT_TRUE(h.press(refund));
    h.ad_event(Last_show(), Ad_event::show_complete, "skipped");
    EXPECT_EQ(h.text("rez_win_ad_note"), "Video skipped: nothing was added.");
    EXPECT_EQ(h.text("rez_win_medals"), "3");
}

// Two shows are open at once, so a reward must be matched by both button and unit. The x2 show
// ends under a foreign unit and pays nothing; the key show then turns 2 keys into 6 and leaves the
// 40 medals alone.
TEST_F(Adverts, AnotherButtonsVideoRaisesOnlyItsOwnReward) {
    Won();
    Ready(X2());
    Node& keys = h.get("rez_win_x3_but");
    ASSERT_TRUE(h.press(X2()));
    const int show = Last_show();
    ASSERT_TRUE(h.press(keys));
    const int key_show = Last_show();
    // The x2 button's show ends as completed for another unit's name: ignored.
    h.engine.deliver([&] { h.ads.deliver(show, Ad_event::show_complete, "Interstitial_Android", "completed", {}); });
    EXPECT_EQ(D().rez_medals, 40);
    h.ad_event(key_show, Ad_event::show_complete, "completed");
    EXPECT_EQ(D().rez_keys, 6) << "two keys tripled";
    EXPECT_EQ(D().rez_medals, 40);
    EXPECT_EQ(h.find("rez_win_x3_but"), nullptr);
    EXPECT_NE(h.find("rez_win_x2_ad"), nullptr);
}

// A service with one advert at a time: the advert both buttons were told of goes to the one
// pressed; the other waits, with nothing to say, until the service offers the next.
TEST_F(Adverts, AnAdvertTakenByTheOtherButtonLeavesThisOneWaitingForTheNext) {
    Won();
    const int x2_load = Ready(X2());
    Node& keys = h.get("rez_win_x3_but");
    ASSERT_TRUE(keys.interactable());
    int keys_load = 0;
    for (int id : Load_ids())
        if (id != x2_load) keys_load = id;
    ASSERT_TRUE(h.press(X2()));
    h.ad_event(keys_load, Ad_event::unloaded);
    EXPECT_FALSE(keys.interactable());
    EXPECT_FALSE(h.press(keys));
    EXPECT_EQ(h.ads.count(true), 1);
    EXPECT_EQ(h.text("rez_win_ad_note"), "");
    // The shown button hears nothing of it: an unloaded notice for it while it shows is ignored.
    h.ad_event(x2_load, Ad_event::unloaded);
    h.ad_event(Last_show(), Ad_event::show_complete, "completed");
    EXPECT_EQ(D().rez_medals, 80);
    h.ad_event(keys_load, Ad_event::loaded);
    EXPECT_TRUE(keys.interactable()) << "the next advert came";
}

TEST_F(Adverts, AnswersAfterTheSceneIsGoneReachNobody) {
    Won();
    h.advance(1.1f);
    // The ids are collected while the loads are still unanswered; leaving then replaces the scene
    // and its buttons. A button still listening would write "Ad Loaded" to the log, so its absence
    // shows that the late answers found no receiver.
    const std::vector<int> ids = Load_ids();
    h.press("rez_win_leave");
    ASSERT_EQ(h.engine.scene()->name(), "Main");
    for (int id : ids) h.ad_event(id, Ad_event::loaded);
    EXPECT_EQ(h.app.logged.find("Ad Loaded"), std::string::npos);
}
}  // namespace
