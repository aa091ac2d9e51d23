#pragma once

#include "bake/sounds/Track.h"

// The steps of a recipe; docs/sounds.md says what each does. Each is handed the value of its key.

namespace bake::sounds {

/// Runs the keys of a map as steps, in the order written. Those in `others` are the caller's to read.
void RunSteps(Track& track, const Node& steps, std::span<const std::string_view> others = {});

// Sources.cpp and Speech.cpp
void AddNoise(Track& track, const Node& node);
void AddSine(Track& track, const Node& node);
void AddSaw(Track& track, const Node& node);
void AddThroat(Track& track, const Node& node);
void AddGrains(Track& track, const Node& node);
void AddSpeech(Track& track, const Node& node);

// Filters.cpp
void LowPass(Track& track, const Node& node);
void HighPass(Track& track, const Node& node);
void BandPass(Track& track, const Node& node);
void Ring(Track& track, const Node& node);
void ShapeVowels(Track& track, const Node& node);

// Effects.cpp
void Shape(Track& track, const Node& node);
void Strike(Track& track, const Node& node);
void Flutter(Track& track, const Node& node);
void Drive(Track& track, const Node& node);
void Echo(Track& track, const Node& node);
void Reverberate(Track& track, const Node& node);

// Arrangement.cpp
void SetLength(Track& track, const Node& node);
void MixLayers(Track& track, const Node& node);
void ChangeSpeed(Track& track, const Node& node);
void PlayNotes(Track& track, const Node& node);
void LoopByFading(Track& track, const Node& node);
void LoopByWrapping(Track& track, const Node& node);

}  // namespace bake::sounds
