/*
 * Keeps a record of opened links and passes deep links on to listeners whose owners still live.
 */
#include "engine/platform/Application.h"

namespace engine {

std::string_view Application::Version() { return APPLICATION_VERSION; }

void Application::OpenLink(const std::string& url) {
    openedLinks.push_back(url);
    if (options.openLink) options.openLink(url);
}

void Application::ListenForDeepLinks(Component& owner, DeepLinkHandler handler) {
    // Listeners of dead owners are dropped only when another registers, so ActivateDeepLink must
    // still check each owner.
    std::erase_if(deepLinkListeners, [](const DeepLinkListener& listener) { return !listener.owner; });
    deepLinkListeners.push_back({owner, std::move(handler)});
}

void Application::ActivateDeepLink(const std::string& url) {
    // A copy, because a handler may add listeners.
    for (const DeepLinkListener& listener : std::vector(deepLinkListeners)) {
        if (listener.owner) listener.owner->Guard([&] { listener.handler(url); });
    }
}

}  // namespace engine
