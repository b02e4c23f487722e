// A share button that captures the screen as it is drawn into "Screen.png" and hands it to the
// share sheet with a fixed subject and a message chosen by the preference "land".
#pragma once

#include <string>

#include "platform/Behaviour.h"
#include "platform/Share.h"

class ShareScreen final : public Behaviour {
public:
    bool isFocus = false;
    std::string shareSubject;
    std::string shareMessage;
    bool isProcessing = false;
    std::string screenshotName;
    const Node* picture = nullptr;  // what the picture shows: the whole screen when none

    // The fixed texts: each message invites to another of the studio's games and ends with its link.
    static constexpr const char* subject = "Blackthorn House";
    static std::string Message(int land);

    void OnShareButtonClick();
    void ShareScreenshot();
    Routine ShareScreenshotInAnroid();
    Routine Capture();  // the screen (or `picture`) as it is drawn, into the file the next share sends
    void awake() override;  // takes the focus as the platform last reported it
    void on_shown() override;  // the picture is made when the button shows, before any tap
    void on_app_focus(bool focused) override { isFocus = focused; }

private:
    bool captured = false;
};

// The sheet's title on the platforms that show one.
inline constexpr const char* share_sheet_title = "Share your high score";

// What the player is told where the picture is saved and the text copied instead of shared,
// for each outcome.
Share_notes Saved_notes();
