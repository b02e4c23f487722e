#include "social/ShareImage.h"

#include "base/Settings.h"
#include "platform/Engine.h"
#include "platform/Share.h"
#include "social/ShareScreen.h"
#include "text/Txt.h"

void ShareImage::awake() { isFocus = engine().focused(); }

void ShareImage::OnShareButtonClick() {
    screenshotName = "Screen";
    shareSubject = std::string(Txt::wrd[wrd_rows::share_subject]);
    shareMessage =
        std::string(Txt::wrd[wrd_rows::share_message]) + "\n " + settings::store_page + engine().app().application_id();
    ShareScreenshot();
}

void ShareImage::ShareScreenshot() {
    if (!isProcessing) start_routine(ShareScreenshotInAnroid());
}

void ShareImage::on_shown() { engine().share().prepare_asset("Screen"); }

// Everything up to the share happens within the tap: a browser refuses a share sheet or the
// clipboard to anything that comes after a wait.
Routine ShareImage::ShareScreenshotInAnroid() {
    isProcessing = true;
    Share_sheet& sheet = engine().share();
    const std::string bytes = sheet.read_asset(screenshotName);
    const std::string path = path_join(engine().app().data_folder(), local_stamp(engine().app().local_time()) + ".png");
    sheet.write_file(path, bytes);
    sheet.share({path, shareSubject, shareMessage, share_sheet_title, Saved_notes()});
    co_await wait_until([this] { return isFocus; });
    isProcessing = false;
}
