/*
 * Passes requests for ads to the ad SDK and acts on the news that comes back. Show notes the
 * placement before it hands over; Hear logs the news and, when a rewarded ad has finished, grants
 * what the noted placement promises. The news itself names no placement, so _placementName is the
 * only link between the two.
 */
#include "game/services/ADS.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "game/Singleton.h"
#include "game/UI/UIManager.h"
#include "game/services/ADSShow.h"

namespace game {

void ADS::Describe(Type<ADS>& type) { type.FIELD(ADSState).FIELD(_placementName); }

void ADS::OnCreate() {
    if (RegisterOrLeave(*this)) Object().KeepAcrossScenes();
}

void ADS::OnStart() {
    // The listener can outlast this component, so it holds a Ref and drops news that comes after
    // the component has gone.
    Use<AdSdk>().listener = [self = Ref(this)](AdType adType, AdNews news, const std::string& error) {
        if (self) self->Guard([&] { self->Hear(adType, news, error); });
    };
}

void ADS::Show(AdType adType, const std::string& placementName) {
    // Leaves before the placement is noted, so a refused request doesn't overwrite the name of an
    // ad that is still showing.
    if (!Use<AdSdk>().IsLoaded(adType)) return UIManager::instance->ShowNoADSMessage();
    _placementName = placementName;
    Use<AdSdk>().Show(adType, placementName);
}

void ADS::Hear(AdType adType, AdNews news, const std::string& error) {
    const bool rewarded = adType == AdType::rewarded;
    const std::string_view ad = rewarded ? "ADS Rewarded" : "ADS Interstitial";
    switch (news) {
        case AdNews::loaded: return Log("Load Succeeded {}", ad);
        case AdNews::loadFailed: return Log("Load Failed {}: {}", ad, error);
        case AdNews::showFailed: return Log("Show Failed {}: {}", ad, error);
        case AdNews::closed: return Log("Closed {}", ad);
        case AdNews::clicked: return Log("Clicked {}", ad);
        case AdNews::expired: return Log("Expired {}", ad);
        case AdNews::shown:
            // A rewarded ad must also finish before it counts, so here it is only logged. For an
            // interstitial, being shown is already the end.
            if (rewarded) return Log("Show Succeeded {}", ad);
            [[fallthrough]];
        case AdNews::finished:
            Log("Show Finished {}: {}", ad, _placementName);
            if (rewarded) ADSRewarded::Grant(_placementName);
            _placementName.clear();
    }
}

void AdsInitialization::Describe(Type<AdsInitialization>& type) {
    type.FIELD(appKeyAndroid).FIELD(appKey).FIELD(adTypes);
}

void AdsInitialization::OnCreate() {
    Object().KeepAcrossScenes();
    Use<AdSdk>().verbose = true;
}

void AdsInitialization::OnStart() {
    appKey = appKeyAndroid;
    Use<AdSdk>().Initialize(appKey, adTypes, [] { Log("Ads Initialization Finished"); });
    Log("Ads Initialization Started");
}

}  // namespace game
