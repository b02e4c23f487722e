#include "social/ShareScreen.h"

#include "base/Pref_keys.h"
#include "base/Settings.h"
#include "platform/Engine.h"
#include "platform/Share.h"
#include "text/Txt.h"

// Any value but 1 gives the second text, so the caller lets only 1 and 2 through; with another
// preference shareMessage keeps what it held.
std::string ShareScreen::Message(int land) {
    if (land == 1) return std::string("I'm solving murders in Blackthorn House. Try Lantern Hollow too: ") + settings::other_games[0];
    return std::string("Can you beat my detective score? Then try Inkwell: ") + settings::other_games[1];
}

Share_notes Saved_notes() {
    return {std::string(Txt::loc_plus[78]), std::string(Txt::house[55]), std::string(Txt::house[56]), std::string(Txt::house[57])};
}

void ShareScreen::awake() { isFocus = engine().focused(); }

void ShareScreen::OnShareButtonClick() {
    screenshotName = "Screen.png";
    shareSubject = subject;
    const int land = engine().prefs().get_int(pref_keys::land_share);
    if (land == 1 || land == 2) shareMessage = Message(land);
    ShareScreenshot();
}

void ShareScreen::ShareScreenshot() {
    if (!isProcessing) start_routine(ShareScreenshotInAnroid());
}

// The screen is captured once the button is shown and drawn (a frame, then a quarter second of
// real time for the window to settle), so that the tap itself shares: a browser refuses a share
// sheet or the clipboard to anything that comes after waiting for a capture.
void ShareScreen::on_shown() {
    captured = false;  // what the button shows with may have changed since
    if (!isProcessing) start_routine(Capture());
}

Routine ShareScreen::Capture() {
    co_await wait_frame();
    co_await wait_real_seconds(0.25f);
    if (isProcessing || captured) co_return;  // a tap came first and made it
    if (!node().shown()) co_return;           // hidden meanwhile: its next showing makes it
    screenshotName = "Screen.png";
    engine().share().capture_screen(path_join(engine().app().data_folder(), screenshotName), 1, picture);
    captured = true;
}

Routine ShareScreen::ShareScreenshotInAnroid() {
    isProcessing = true;
    const std::string path = path_join(engine().app().data_folder(), screenshotName);
    Share_sheet& sheet = engine().share();
    if (!captured) sheet.capture_screen(path, 1, picture);  // a tap before the picture was made: the share waits for it
    captured = true;
    sheet.share({path, shareSubject, shareMessage, share_sheet_title, Saved_notes()});
    co_await wait_until([this] { return isFocus; });
    isProcessing = false;
}
