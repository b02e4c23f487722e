/*
 * Loads a video advertisement, enables a button once it is ready and pays a reward when the video
 * has run to its end. Ident picks the unit id for the device, so it must run before the load,
 * which start delays by one second. The ads service answers through the On_ad callbacks.
 */
#include "social/RewardedAdsButton.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Scene.h"

void RewardedAdsButton::Ident() {
    _adUnitId = engine().app().os() == Device_os::iphone ? _iOSAdUnitId : _androidAdUnitId;
    if (_showAdButton) _showAdButton->set_interactable(false);
}

void RewardedAdsButton::start() { start_routine(LoadAdRewarded()); }

Routine RewardedAdsButton::LoadAdRewarded() {
    co_await wait_seconds(1.0f);
    LoadAd();
}

void RewardedAdsButton::LoadAd() {
    engine().app().log("Loading Ad: " + _adUnitId);
    engine().ads().load(_adUnitId, *this);
}

void RewardedAdsButton::On_ad_loaded(std::string_view unit) {
    engine().app().log("Ad Loaded: " + std::string(unit));
    if (unit != _adUnitId || !_showAdButton) return;
    // A load can succeed more than once, but the handler must be added once, or one press would
    // call ShowAd twice.
    if (!handler_added_) {
        _showAdButton->on_press([this] { ShowAd(); });
        handler_added_ = true;
    }
    _showAdButton->set_interactable(true);
}

void RewardedAdsButton::ShowAd() {
    if (!_showAdButton || !_showAdButton->interactable()) return;  // one video per ready state
    _showAdButton->set_interactable(false);
    engine().ads().show(_adUnitId, *this);
}

void RewardedAdsButton::On_ad_show_complete(std::string_view unit, Ad_end end) {
    // Only a completed video pays. rewarded_ is set before on_rewarded is called, so a repeated
    // completion pays nothing.
    if (unit != _adUnitId || end != Ad_end::completed || rewarded_) return;
    engine().app().log("Rewarded Ad Completed");
    rewarded_ = true;
    if (on_rewarded) on_rewarded();
    // The next video is asked for before the button goes: once it is gone it hears nothing.
    LoadAd();
    if (_showAdButton) scene().destroy(*_showAdButton);
}

void RewardedAdsButton::On_ad_load_failed(std::string_view unit, std::string_view error, std::string_view message) {
    engine().app().log("Error loading Ad Unit " + std::string(unit) + ": " + std::string(error) + " - " + std::string(message));
}

void RewardedAdsButton::On_ad_show_failed(std::string_view unit, std::string_view error, std::string_view message) {
    engine().app().log("Error showing Ad Unit " + std::string(unit) + ": " + std::string(error) + " - " + std::string(message));
}

void RewardedAdsButton::on_destroy() {
    // The ads service was given this object as its listener and the press handler holds this, so
    // both ties are cut before the object goes.
    engine().ads().forget(*this);
    if (_showAdButton) _showAdButton->clear_press_handlers();
}
