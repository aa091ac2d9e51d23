#pragma once

#include "game/Prelude.h"

namespace game {

/// Says which store this build is made for. It lasts for the whole run.
class StoreInfo : public Component {
public:
    enum class Store : std::uint8_t { googlePlay, ruStore, appStore };

    static inline Ref<StoreInfo> instance;
    static void Describe(Type<StoreInfo>& type);

    Store storeName = Store::googlePlay;

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace game
