#pragma once

#include <vector>

#include "engine/platform/PlatformModule.h"
#include "engine/world/Component.h"

namespace engine {

/// The running program, between the game and its host: each writes what the other reads.
class Application final : public Service {
public:
    using DeepLinkHandler = std::function<void(const std::string& url)>;

    explicit Application(PlatformOptions hostOptions) : options(std::move(hostOptions)) {}

    /// Such as "1.2.0".
    static std::string_view Version();

    /// An ISO 639 code, such as "en" or "ru".
    const std::string& SystemLanguage() const { return options.systemLanguage; }

    /// The host stops after the current frame.
    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    /// Hands a link to the system's browser.
    void OpenLink(const std::string& url);
    const std::vector<std::string>& OpenedLinks() const { return openedLinks; }

    /// Empty if the program was started without one.
    const std::string& StartDeepLink() const { return options.deepLink; }
    /// `handler` hears of later links, as a callback of `owner` and for as long as that lives.
    void ListenForDeepLinks(Component& owner, DeepLinkHandler handler);
    /// For hosts: the running program was opened through a link.
    void ActivateDeepLink(const std::string& url);

    int targetFrameRate = 60;  ///< Frames a second at most; no cap unless positive.
    bool verticalSync = false;
    bool internetReachable = true;  ///< Nothing here uses the network, so only tests switch it off.

private:
    struct DeepLinkListener {
        Ref<Component> owner;
        DeepLinkHandler handler;
    };

    PlatformOptions options;
    std::vector<std::string> openedLinks;
    std::vector<DeepLinkListener> deepLinkListeners;
    bool quitRequested = false;
};

}  // namespace engine
