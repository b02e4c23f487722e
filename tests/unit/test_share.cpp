// The two share buttons: one share at a time, the files they write, the texts they post, and
// the wait until the player is back.
#include "test_menu_support.h"

#include "base/Settings.h"
#include "social/ShareImage.h"
#include "social/ShareScreen.h"
#include "text/Txt.h"

namespace {
class Sharing : public Menu_test {
protected:
    void SetUp() override {
        h.app.folder = "/data";
        h.app.clock = 1798147805;  // 2026-12-24 21:30:05 on the local clock
        Save s = Menu_record();
        s.miss_rezult[7] = 1;
        Load(s);
    }
    // Looked up anew on each call, because loading the menu again creates a new button. A
    // reference taken before a Load must not be used after it.
    ShareImage& Image() const { return *h.get("share_pan_share").get<ShareImage>(); }
    // Drains after the report so that its effects are in place before the next check.
    void Focus(bool on) {
        h.engine.app_focus(on);
        h.drain();
    }
};

TEST_F(Sharing, TheFileNameFollowsTheLocalClock) {
    EXPECT_EQ(local_stamp(1798147805), "2026-12-24-213005");
    EXPECT_EQ(local_stamp(0), "1970-01-01-000000");
    // 2000 is divisible by 400, so it has a leap day although it is a century year.
    EXPECT_EQ(local_stamp(951782400), "2000-02-29-000000");
    // Times before 1970 must round down to the previous day, not toward zero.
    EXPECT_EQ(local_stamp(-1), "1969-12-31-235959");
    EXPECT_EQ(path_join("/data", "a.png"), "/data/a.png");
    EXPECT_EQ(path_join("/", "Screen.png"), "/Screen.png");
    // Exactly one slash joins the parts, whether neither, one or both of them bring their own.
    EXPECT_EQ(path_join("/data/", "/a.png"), "/data/a.png");
}

TEST_F(Sharing, ThePreparedPictureIsCopiedToANewFileAndSharedWithinTheTap) {
    EXPECT_EQ(h.share.prepared, std::vector<std::string>{"Screen"}) << "made ready when the prompt showed";
    ShareImage& s = Image();
    // No frame is advanced between this press and the checks on the write and the share, so both
    // must happen inside the call itself.
    s.OnShareButtonClick();
    EXPECT_TRUE(s.isProcessing);
    // A browser opens its sheet or writes the clipboard only within the tap: no wait before.
    ASSERT_EQ(h.share.writes.size(), 1u);
    EXPECT_EQ(h.share.writes[0].path, "/data/2026-12-24-213005.png");
    // The file holds the bytes of the prepared picture unchanged.
    EXPECT_EQ(h.share.writes[0].bytes, h.share.screen_asset);
    ASSERT_EQ(h.share.shares.size(), 1u);
    const Share_post& p = h.share.shares[0];
    EXPECT_EQ(p.path, "/data/2026-12-24-213005.png");
    EXPECT_EQ(p.subject, " Can you find the killer?");
    EXPECT_EQ(p.message, std::string(" Can you find the killer in the new detective game on your phone?\n ") + settings::store_page +
                             h.app.application_id());
    EXPECT_EQ(p.title, "Share your high score");
    // One note for each outcome of two independent steps, saving the picture and copying the text,
    // so the player is told which of them worked.
    EXPECT_EQ(p.notes.both, std::string(Txt::loc_plus[78]));
    EXPECT_EQ(p.notes.picture_only, "The picture is saved, but the text could not be copied.");
    EXPECT_EQ(p.notes.text_only, "The text is copied, but the picture could not be saved.");
    EXPECT_EQ(p.notes.neither, "The picture could not be saved and the text could not be copied.");
    // The development environment opens no sheet and has the focus: the share is over.
    h.advance(1.0f / 60);
    EXPECT_FALSE(s.isProcessing);
}

TEST_F(Sharing, APressWhileAShareRunsIsIgnoredUntilThePlayerIsBack) {
    ShareImage& s = Image();
    // With the focus gone the first share stays open; otherwise it would be over after one frame
    // and the later presses would start new ones.
    Focus(false);
    s.OnShareButtonClick();
    // Presses are tried in the same frame and again half a second later, and neither may start a
    // share.
    s.OnShareButtonClick();
    h.advance(0.5f);
    s.OnShareButtonClick();
    h.advance(0.5f);
    EXPECT_EQ(h.share.shares.size(), 1u) << "one routine only";
    EXPECT_TRUE(s.isProcessing) << "waits for the focus";
    Focus(true);
    h.advance(1.0f / 60);
    EXPECT_FALSE(s.isProcessing);
    // A second share in the same second writes the same name again.
    s.OnShareButtonClick();
    h.advance(0.1f);
    ASSERT_EQ(h.share.writes.size(), 2u);
    // The stamp counts whole seconds and the test clock moves only when it is set by hand. More
    // than a second of frames has passed here, yet the name is the same.
    EXPECT_EQ(h.share.writes[1].path, h.share.writes[0].path);
    h.app.clock += 1;
    h.advance(0.1f);
    s.OnShareButtonClick();
    h.advance(0.1f);
    ASSERT_EQ(h.share.writes.size(), 3u);
    EXPECT_EQ(h.share.writes[2].path, "/data/2026-12-24-213006.png");
}

TEST_F(Sharing, AButtonMadeAfterAFocusReportStartsFromIt) {
    Focus(false);
    Load();  // a new menu: its share button is new
    // The new button was not there when the focus was lost, so it has to take the current state
    // from the engine instead of waiting for a report. The second half repeats this with the focus
    // back, which rules out a fixed starting value.
    EXPECT_FALSE(Image().isFocus);
    Focus(true);
    Load();
    EXPECT_TRUE(Image().isFocus);
}

class Screen_sharing : public Sharing {
protected:
    // Each call creates another node with the same name, so a test calls it once and keeps the
    // reference.
    ShareScreen& Screen() {
        Node& n = h.engine.scene()->create(&h.engine.scene()->root(), "share_screen", part_button);
        return h.engine.scene()->add<ShareScreen>(n);
    }
};

TEST_F(Screen_sharing, TheScreenIsCapturedWhenTheButtonShowsAndATapSharesItAtOnce) {
    ShareScreen& s = Screen();
    h.engine.time_scale = 0;  // a game time factor does not slow the waits
    // Nothing at 0.2 seconds and one picture at 0.3 place the delay between the two. With the time
    // scale at 0, a wait in game time would never end.
    h.advance(0.2f);
    EXPECT_TRUE(h.share.captures.empty()) << "the screen is drawn and settles first";
    h.advance(0.1f);
    ASSERT_EQ(h.share.captures, std::vector<std::string>{"/data/Screen.png x1"});
    EXPECT_TRUE(h.share.shares.empty());
    s.OnShareButtonClick();
    ASSERT_EQ(h.share.shares.size(), 1u) << "within the tap";
    EXPECT_EQ(h.share.captures.size(), 1u) << "the picture made before";
    EXPECT_EQ(h.share.shares[0].path, "/data/Screen.png");
    EXPECT_EQ(h.share.shares[0].subject, ShareScreen::subject);
    EXPECT_EQ(h.share.shares[0].message, "") << "\"land\" unset: no text";
    h.advance(0.1f);
    EXPECT_FALSE(s.isProcessing);
    // Shown again: a new picture into the same file.
    h.engine.scene()->find("share_screen")->set_active(false);
    h.drain();
    // The node is inactive at this point, so the lookup has to find inactive nodes as well.
    h.engine.scene()->find("share_screen")->set_active(true);
    h.advance(0.5f);
    ASSERT_EQ(h.share.captures.size(), 2u);
    EXPECT_EQ(h.share.captures[1], h.share.captures[0]) << "the same file, overwritten";
    h.engine.time_scale = 1;
}

TEST_F(Screen_sharing, ATapBeforeThePictureIsMadeCapturesAndSharesAtOnce) {
    ShareScreen& s = Screen();
    // Pressed before any frame has run, so no picture exists yet and the press has to make one
    // itself.
    s.OnShareButtonClick();
    EXPECT_EQ(h.share.captures, std::vector<std::string>{"/data/Screen.png x1"});
    ASSERT_EQ(h.share.shares.size(), 1u);
    // Runs well past the 0.3 seconds in which the capture on showing is due, so a second picture
    // would have been made by now.
    h.advance(1.0f);
    EXPECT_EQ(h.share.captures.size(), 1u) << "no second picture once shared";
    EXPECT_FALSE(s.isProcessing);
}

TEST_F(Screen_sharing, ThePreferenceLandPicksTheMessage) {
    ShareScreen& s = Screen();
    // The full second lets each share end before the next press. Without it that press could be
    // ignored, and back() would return the message of the share before.
    const auto share_with = [&](int land) {
        h.prefs.set_int("land", land);
        s.OnShareButtonClick();
        h.advance(1.0f);
        return h.share.shares.back().message;
    };
    EXPECT_EQ(share_with(1), ShareScreen::Message(1));
    EXPECT_EQ(share_with(2), ShareScreen::Message(2));
    // Depends on the order of the calls: the message kept is the one chosen by the call with 2
    // just above.
    EXPECT_EQ(share_with(7), ShareScreen::Message(2)) << "any other value keeps the message";
    EXPECT_NE(ShareScreen::Message(1).find(settings::other_games[0]), std::string::npos);
}
}  // namespace
