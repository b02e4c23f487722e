// A share button that hands the game's prepared picture "Screen", copied to a new file named
// after the time, with a message and the store link, to the share sheet.
#pragma once

#include <string>

#include "platform/Behaviour.h"

class ShareImage final : public Behaviour {
public:
    bool isFocus = false;
    std::string shareSubject;
    std::string shareMessage;
    bool isProcessing = false;
    std::string screenshotName;

    void OnShareButtonClick();
    void ShareScreenshot();
    Routine ShareScreenshotInAnroid();
    void awake() override;  // takes the focus as the platform last reported it
    void on_shown() override;  // the picture is made ready when the button shows, before any tap
    void on_app_focus(bool focused) override { isFocus = focused; }
};
