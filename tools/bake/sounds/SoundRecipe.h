#pragma once

#include <map>
#include <string>

#include "bake/frame/Job.h"
#include "engine/audio/Sound.h"

namespace bake::sounds {

/// The clips of one recipe file, by their addresses, which begin with the file's own. The same file and
/// address give the same samples. Raises a `ContentError` for a mistake, for clipping and for silence.
std::map<std::string, Sound> Synthesise(const Node& file, std::string_view address);
/// The same, and raises a `ContentError` for a clip out of its place in the mix (see `CheckMix`). The game's
/// sounds are baked so.
std::map<std::string, Sound> SynthesiseForTheMix(const Node& file, std::string_view address);

void BakeSounds(Job& job);

}  // namespace bake::sounds
