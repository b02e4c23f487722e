#include "social/RewardedAdsButton.h"

#include <algorithm>
#include <string>

#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Scene.h"
#include "text/Txt.h"

namespace {
// Rows of the house table the note shows.
constexpr int note_skipped = 110;
constexpr int note_not_played = 111;
constexpr int note_no_video = 112;
constexpr int note_ready_again = 113;
constexpr int note_later = 114;
}  // namespace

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

Routine RewardedAdsButton::Load_after(float seconds) {
    co_await wait_seconds(seconds);
    retry_waiting_ = false;
    LoadAd();
}

void RewardedAdsButton::Say(int row) {
    if (!_noteText) return;
    const bool on = row >= 0 && std::size_t(row) < Txt::house.size();
    // The label stays in place, empty when there is nothing to say: the page reads out its
    // changes, which it can only do for a label already there.
    _noteText->set_text(on ? std::string(Txt::house[std::size_t(row)]) : std::string());
}

void RewardedAdsButton::On_ad_loaded(std::string_view unit) {
    engine().app().log("Ad Loaded: " + std::string(unit));
    if (unit != _adUnitId || !_showAdButton || showing_ || rewarded_) return;
    if (!handler_added_) {
        _showAdButton->on_press([this] { ShowAd(); });
        handler_added_ = true;
    }
    retry_seconds_ = retry_first_seconds;
    _showAdButton->set_interactable(true);
    if (missed_) Say(note_ready_again);
}

void RewardedAdsButton::ShowAd() {
    if (!_showAdButton || !_showAdButton->interactable()) return;  // one video per ready state
    _showAdButton->set_interactable(false);
    showing_ = true;
    engine().ads().show(_adUnitId, *this);
}

void RewardedAdsButton::On_ad_show_complete(std::string_view unit, Ad_end end) {
    if (unit != _adUnitId || !showing_ || rewarded_) return;
    showing_ = false;
    if (end != Ad_end::completed) {
        // Nothing is paid for a video not watched to its end; the next one is asked for.
        missed_ = true;
        Say(end == Ad_end::skipped ? note_skipped : note_not_played);
        LoadAd();
        return;
    }
    engine().app().log("Rewarded Ad Completed");
    rewarded_ = true;
    Say(-1);
    if (on_rewarded) on_rewarded();
    // The next video is asked for before the button goes: once it is gone it hears nothing.
    LoadAd();
    if (_showAdButton) scene().destroy(*_showAdButton);
}

void RewardedAdsButton::On_ad_load_failed(std::string_view unit, std::string_view error, std::string_view message) {
    engine().app().log("Error loading Ad Unit " + std::string(unit) + ": " + std::string(error) + " - " + std::string(message));
    if (unit != _adUnitId || rewarded_ || showing_) return;
    if (_showAdButton) _showAdButton->set_interactable(false);
    missed_ = true;
    Say(error == "frequencyCapped" ? note_later : note_no_video);
    // Asked again after a while, waiting longer each time the service has none.
    if (retry_waiting_) return;
    retry_waiting_ = true;
    start_routine(Load_after(retry_seconds_));
    retry_seconds_ = std::min(retry_seconds_ * 2.0f, retry_last_seconds);
}

void RewardedAdsButton::On_ad_show_failed(std::string_view unit, std::string_view error, std::string_view message) {
    engine().app().log("Error showing Ad Unit " + std::string(unit) + ": " + std::string(error) + " - " + std::string(message));
    if (unit != _adUnitId || !showing_ || rewarded_) return;
    showing_ = false;
    missed_ = true;
    Say(note_not_played);
    LoadAd();
}

void RewardedAdsButton::On_ad_unloaded(std::string_view unit) {
    // Another button took the one advert there was: wait for the next "loaded".
    if (unit != _adUnitId || showing_ || rewarded_ || !_showAdButton) return;
    _showAdButton->set_interactable(false);
}

void RewardedAdsButton::on_destroy() {
    // The ads service was given this object as its listener and the press handler holds this, so
    // both ties are cut before the object goes.
    engine().ads().forget(*this);
    if (_showAdButton) _showAdButton->clear_press_handlers();
}
