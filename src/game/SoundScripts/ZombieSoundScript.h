#pragma once

#include "game/Enemies/Zombie.h"
#include "game/SoundScripts/Occlusion.h"

namespace game {

/// Muffles all the sounds of the zombie on its object while that is behind a wall.
class ZombieSoundScript final : public Occludable {
public:
    static void Describe(Type<ZombieSoundScript>& type);

    /// A clip calls this when a foot drags, between the steps that the zombie sounds itself.
    void Walk();

    Ref<Zombie> ZombieClass;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<AudioSource> dragSound;  ///< Its place is also where the line to the camera starts.
    List<Ref<AudioSource>> sources;
    bool occluded = false;
    float untilNextLook = 0.0F;

    // The zombie chooses its own voice and knows its own state, so these change nothing.
    bool Male = false;
    bool isagressive = false;
    bool biting = false;
    bool isdead = false;
};

}  // namespace game
