/*
 * Shares a capture of the running screen. A click picks the texts, then a routine captures into
 * the data folder, pauses and passes the path to the sheet; isProcessing blocks a second run until
 * the app has focus.
 */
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

std::string Saved_note() { return std::string(Txt::loc_plus[78]); }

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

Routine ShareScreen::ShareScreenshotInAnroid() {
    isProcessing = true;
    co_await wait_frame();
    co_await wait_real_seconds(0.25f);
    const std::string path = path_join(engine().app().data_folder(), screenshotName);
    Share_sheet& sheet = engine().share();
    sheet.capture_screen(path, 1);
    // The sheet gets only a path, so the picture has to be in the file by then; this pause leaves
    // the capture time for that.
    co_await wait_real_seconds(0.25f);
    sheet.share({path, shareSubject, shareMessage, share_sheet_title, Saved_note()});
    co_await wait_until([this] { return isFocus; });
    isProcessing = false;
}
