#pragma once

#include "game/Prelude.h"

namespace game {

/// Keeps the last link through which the game was opened. It lasts for the whole run.
class ProcessDeepLinkManager : public Component {
public:
    static inline Ref<ProcessDeepLinkManager> instance;
    static void Describe(Type<ProcessDeepLinkManager>& type);

    void OnDeepLinkActivated(const std::string& url);

    std::string deeplinkURL;

private:
    void OnCreate() override;
};

}  // namespace game
