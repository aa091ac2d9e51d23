#pragma once

#include "engine/platform/AdSdk.h"
#include "game/Prelude.h"

namespace game {

/// The ad service, kept for the whole run. The game is free of ads: nothing sets `ADSState`.
class ADS : public Component {
public:
    static inline Ref<ADS> instance;
    static void Describe(Type<ADS>& type);

    /// Shows an ad, or tells the player that there is none.
    void Show(AdType adType, const std::string& placementName);

    bool ADSState = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void Hear(AdType adType, AdNews news, const std::string& error);

    /// Of the ad that is showing.
    std::string _placementName;  // NOLINT(readability-identifier-naming)
};

/// Starts the ad SDK. Every copy does so again.
class AdsInitialization : public Component {
public:
    static void Describe(Type<AdsInitialization>& type);

private:
    void OnCreate() override;
    void OnStart() override;

    std::string appKeyAndroid;
    std::string appKey;
    int adTypes = static_cast<int>(AdType::interstitial) | static_cast<int>(AdType::rewarded);
};

}  // namespace game
