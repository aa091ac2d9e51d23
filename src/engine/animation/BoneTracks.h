#pragma once

#include "engine/animation/Clip.h"

namespace engine {

/// Reads the `bones` of a clip. With `mirrorDelay`, a bone on one side lends its tracks to the other.
std::vector<BoneTrack> ReadBoneTracks(const Node& written, Ease usualEase, std::optional<float> mirrorDelay);

/// Once the clip's length is known: closes the tracks of a loop, and measures how far they stray from rest.
void FinishBoneTracks(Clip& clip);

}  // namespace engine
