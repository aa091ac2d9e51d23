/*
 * Records the link that opened the game, whether it was there at the start or arrives later; both
 * ways end in OnDeepLinkActivated.
 */
#include "game/services/ProcessDeepLinkManager.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "game/Singleton.h"

namespace game {

void ProcessDeepLinkManager::Describe(Type<ProcessDeepLinkManager>& type) {
    type.FIELD(deeplinkURL).OPERATION(OnDeepLinkActivated);
}

void ProcessDeepLinkManager::OnCreate() {
    // When registration fails, no listener is added and the object is not kept.
    if (!RegisterOrLeave(*this)) return;
    auto& application = Use<Application>();
    application.ListenForDeepLinks(*this, [this](const std::string& url) { OnDeepLinkActivated(url); });
    if (application.StartDeepLink().empty()) {
        // A start without a link leaves this word rather than an empty text.
        deeplinkURL = "None";
    } else {
        OnDeepLinkActivated(application.StartDeepLink());
    }
    Object().KeepAcrossScenes();
}

void ProcessDeepLinkManager::OnDeepLinkActivated(const std::string& url) {
    deeplinkURL = url;
    Log("Deep Link Activated: {}", url);
}

}  // namespace game
