// Starts the advertising service when the screen is built.
#pragma once

#include <string>

#include "platform/Behaviour.h"

class AdsInitializer final : public Behaviour {
public:
    std::string _androidGameId;
    std::string _iOSGameId;
    bool _testMode = false;
    std::string _gameId;

    void awake() override { InitializeAds(); }
    void InitializeAds();
};
