#pragma once

#include "game/Prelude.h"

namespace game {

/// Where a level asks for ads. While they are off, an interstitial is nothing and a reward is given at once.
class ADSShow : public Component {
public:
    static inline Ref<ADSShow> instance;
    static void Describe(Type<ADSShow>& type);

    void ShowInterstitial(const std::string& placementName);
    void ShowRewarded(const std::string& placementName);

private:
    void OnCreate() override;
};

/// Hands out what a rewarded ad promises.
class ADSRewarded : public Component {
public:
    static inline Ref<ADSRewarded> instance;
    static void Describe(Type<ADSRewarded>& type);

    /// Does nothing for a placement without a reward.
    static void Grant(std::string_view placementName);

    void OpenWeaponsCase();
    void RevivePlayer();

private:
    void OnCreate() override;

    List<Ref<SceneObject>> rewardedObjects;  ///< The first is the weapons case.
};

}  // namespace game
