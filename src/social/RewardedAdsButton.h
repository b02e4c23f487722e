// One reward button of the result window: pressable only while a rewarded video is ready,
// shows it on the press, and is removed once the video has been watched to the end. A video
// skipped, stopped or not to be had pays nothing: the button says why and asks for the next
// one, and is pressable again once that one is ready.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "base/Settings.h"
#include "platform/Ads.h"
#include "platform/Behaviour.h"

class Node;

class RewardedAdsButton final : public Behaviour, public Ads_listener {
public:
    // Given at creation: a button made while the scene runs is created at once. `note` is the
    // label that says why no video can be watched (several buttons may share one).
    RewardedAdsButton(Node& button, std::function<void()> rewarded, Node* note = nullptr)
        : _showAdButton(&button), _noteText(note), on_rewarded(std::move(rewarded)) {}

    Node* _showAdButton = nullptr;
    Node* _noteText = nullptr;
    std::string _androidAdUnitId = settings::ads_android_rewarded_unit;
    std::string _iOSAdUnitId = settings::ads_ios_rewarded_unit;
    std::string _adUnitId;
    // What the layout ties to a watched video (the result window's reward); called once at most.
    std::function<void()> on_rewarded;

    // A load that fails is asked again after this many seconds, doubled each time up to a minute.
    static constexpr float retry_first_seconds = 5.0f;
    static constexpr float retry_last_seconds = 60.0f;

    void awake() override { Ident(); }
    void start() override;
    void on_destroy() override;

    void Ident();
    Routine LoadAdRewarded();
    void LoadAd();
    void ShowAd();

    void On_ad_loaded(std::string_view unit) override;
    void On_ad_load_failed(std::string_view unit, std::string_view error, std::string_view message) override;
    void On_ad_show_failed(std::string_view unit, std::string_view error, std::string_view message) override;
    void On_ad_show_start(std::string_view) override {}
    void On_ad_show_click(std::string_view) override {}
    void On_ad_show_complete(std::string_view unit, Ad_end end) override;
    void On_ad_unloaded(std::string_view unit) override;

private:
    void Say(int row);  // a row of the house table on the note; -1 clears it
    Routine Load_after(float seconds);

    bool handler_added_ = false;  // ShowAd is on the button once, however often a video loads
    bool rewarded_ = false;
    bool showing_ = false;        // a show was asked for and has not ended
    bool retry_waiting_ = false;  // a load is asked again when its wait is over
    bool missed_ = false;         // the player was told why: the next ready video is told too
    float retry_seconds_ = retry_first_seconds;
};
