#pragma once

namespace bake {

class Job;

/// Copies the font that a recipe names out of its package.
void BakeFont(Job& job);

}  // namespace bake
