/*
 * Shares a prepared picture with a text and the store link. A click fills the subject and message,
 * then a routine copies the picture's bytes into the data folder and gives the sheet that file's
 * path. isProcessing stays set until on_app_focus has isFocus true, so clicks in between start no
 * second routine.
 */
#include "social/ShareImage.h"

#include "base/Settings.h"
#include "platform/Engine.h"
#include "platform/Share.h"
#include "social/ShareScreen.h"
#include "text/Txt.h"

void ShareImage::awake() { isFocus = engine().focused(); }

void ShareImage::OnShareButtonClick() {
    screenshotName = "Screen";
    shareSubject = std::string(Txt::wrd[0]);
    shareMessage = std::string(Txt::wrd[1]) + "\n " + settings::store_page + engine().app().application_id();
    ShareScreenshot();
}

void ShareImage::ShareScreenshot() {
    if (!isProcessing) start_routine(ShareScreenshotInAnroid());
}

Routine ShareImage::ShareScreenshotInAnroid() {
    isProcessing = true;
    co_await wait_frame();
    Share_sheet& sheet = engine().share();
    const std::string bytes = sheet.read_asset(screenshotName);
    const std::string path = path_join(engine().app().data_folder(), local_stamp(engine().app().local_time()) + ".png");
    sheet.write_file(path, bytes);
    sheet.share({path, shareSubject, shareMessage, share_sheet_title, Saved_note()});
    co_await wait_until([this] { return isFocus; });
    isProcessing = false;
}
