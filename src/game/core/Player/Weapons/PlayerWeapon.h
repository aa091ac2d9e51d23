#pragma once

#include "game/Prelude.h"

namespace game {

/// On the hand model of a weapon, where the events of its clips reach it.
class PlayerWeapon : public Component {
public:
    enum class Weapons : std::uint8_t {
        empty,
        axe,
        crowbar,
        electricBaton,
        pistol,
        revolver,
        shotgun,
        chainsaw
    };

    static void Describe(Type<PlayerWeapon>& type);

    /// Ends every attack clip, and so sets the pace of attacks.
    void AttackStateFalse();

    Weapons thisWeapon = Weapons::empty;

private:
    void OnEnable() override;
};

}  // namespace game
