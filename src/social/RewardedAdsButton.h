// One reward button of the result window: pressable only while a rewarded video is ready,
// shows it on the press, and is removed once the video has been watched to the end.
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
    // Given at creation: a button made while the scene runs is created at once.
    RewardedAdsButton(Node& button, std::function<void()> rewarded)
        : _showAdButton(&button), on_rewarded(std::move(rewarded)) {}

    Node* _showAdButton = nullptr;
    std::string _androidAdUnitId = settings::ads_android_rewarded_unit;
    std::string _iOSAdUnitId = settings::ads_ios_rewarded_unit;
    std::string _adUnitId;
    // What the layout ties to a watched video (the result window's reward); called once at most.
    std::function<void()> on_rewarded;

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

private:
    bool handler_added_ = false;  // ShowAd is on the button once, however often a video loads
    bool rewarded_ = false;
};
