#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/world/Services.h"

namespace engine {

/// Flags, which `AdSdk::Initialize` takes added up.
enum class AdType : std::uint8_t { interstitial = 1, rewarded = 4 };

/// Only a rewarded ad is ever `finished`: watched to its end.
enum class AdNews : std::uint8_t {
    loaded,
    loadFailed,
    shown,
    showFailed,
    closed,
    clicked,
    expired,
    finished
};

/// Where an ad network would stand. There is none: every load and every showing fails.
class AdSdk final : public Service {
public:
    /// At the start of the next frame calls `onFinished`, and then tries to load an ad of each type.
    void Initialize(const std::string& appKey, int adTypes, std::function<void()> onFinished);

    bool IsLoaded(AdType /*type*/) const { return false; }
    void Show(AdType type, const std::string& placement) const;

    /// `error` is empty unless something failed.
    std::function<void(AdType type, AdNews news, const std::string& error)> listener;
    bool verbose = false;

private:
    void OnFrameBegin() override;
    void Tell(AdType type, AdNews news, const std::string& error) const;

    int wantedTypes = 0;
    std::function<void()> finish;
};

}  // namespace engine
