/*
 * Answers requests for ads with failures. Initialize stores the callback and the types for the
 * next OnFrameBegin, while Show reports at once.
 */
#include "engine/platform/AdSdk.h"

#include <utility>

#include "engine/base/Log.h"

namespace engine {

void AdSdk::Initialize(const std::string& appKey, int adTypes, std::function<void()> onFinished) {
    if (verbose) Log("Ads: starting {} a key", appKey.empty() ? "without" : "with");
    wantedTypes = adTypes;
    finish = std::move(onFinished);
}

void AdSdk::Show(AdType type, const std::string& placement) const {
    Tell(type, AdNews::showFailed, fmt::format("no ad is loaded for {}", placement));
}

void AdSdk::OnFrameBegin() {
    if (!finish) return;
    // Emptied before the call, so that the callback may initialize anew. The types are read after
    // it: 5 stands for both, 1 + 4.
    std::exchange(finish, nullptr)();
    for (const AdType type : {AdType::interstitial, AdType::rewarded}) {
        if ((wantedTypes & static_cast<int>(type)) != 0) Tell(type, AdNews::loadFailed, "no ad network");
    }
}

void AdSdk::Tell(AdType type, AdNews news, const std::string& error) const {
    if (listener) listener(type, news, error);
}

}  // namespace engine
