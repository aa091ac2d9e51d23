/*
 * Splits the shown canvases by whether they have a world size. Each call filters a fresh copy, so
 * the shown list itself is never reordered.
 */
#include "engine/ui/Canvases.h"

#include <algorithm>

namespace engine {

std::vector<const Canvas*> Canvases::OnScreen() const {
    std::vector<const Canvas*> canvases = shown;
    std::erase_if(canvases, [](const Canvas* canvas) { return canvas->worldSize.has_value(); });
    // Stable, so canvases of equal order stay in the order they were added.
    std::ranges::stable_sort(canvases, {}, &Canvas::order);
    return canvases;
}

std::vector<const Canvas*> Canvases::InWorld() const {
    std::vector<const Canvas*> canvases = shown;
    std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->worldSize; });
    return canvases;
}

}  // namespace engine
