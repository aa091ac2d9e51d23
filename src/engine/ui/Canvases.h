#pragma once

#include <vector>

#include "engine/ui/Canvas.h"

namespace engine {

/// The canvases that are shown.
class Canvases final : public Service {
public:
    void Add(const Canvas& canvas) { shown.push_back(&canvas); }
    void Remove(const Canvas& canvas) { std::erase(shown, &canvas); }

    /// From the bottom up.
    std::vector<const Canvas*> OnScreen() const;
    std::vector<const Canvas*> InWorld() const;

private:
    std::vector<const Canvas*> shown;
};

}  // namespace engine
