#pragma once

#include "bake/Prelude.h"
#include "engine/assets/ContentFolder.h"

namespace bake {

/// Builds each scene, template and described asset among `files` as the game would, and returns the mistakes.
/// A template that something uses is checked where it is used, since it may name things outside itself.
std::vector<std::string> CheckContent(const std::vector<ContentFolder>& content,
                                      const std::vector<std::string>& files);

}  // namespace bake
