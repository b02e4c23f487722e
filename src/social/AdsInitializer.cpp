#include "social/AdsInitializer.h"

#include "platform/Engine.h"

void AdsInitializer::InitializeAds() {
    _gameId = engine().app().os() == Device_os::iphone ? _iOSGameId : _androidGameId;
    // Nothing waits for the answer: a service that fails to start only means no videos.
    engine().ads().initialize(_gameId, _testMode);
}
