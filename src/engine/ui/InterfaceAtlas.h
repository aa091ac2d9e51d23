#pragma once

#include <map>
#include <tuple>

#include "engine/graphics/Texture.h"
#include "engine/ui/Placement.h"
#include "engine/ui/text/Font.h"

namespace engine {

/// Keeps the glyphs that have been drawn, at the very sizes they were drawn in, on a few textures.
class GlyphAtlas {
public:
    /// A small glyph is kept in this many horizontal positions within a pixel, to space text evenly.
    static constexpr int shifts = 3;
    static constexpr int largestSize = 256;

    struct Entry {
        std::shared_ptr<const Texture> page;
        Area pixels;  ///< From the pen on the baseline.
        Area uv;      ///< At the corners of `pixels`.
    };

    /// Valid until the next call.
    const Entry& Get(const Asset<Font>& font, Glyph glyph, int size, int shift);

private:
    Entry Add(const GlyphImage& image);
    glm::ivec2 Reserve(glm::ivec2 size);

    std::map<std::tuple<Glyph, int, int, std::string>, Entry, std::less<>> entries;
    std::shared_ptr<Texture> page;  ///< The one being filled, shelf by shelf.
    int pages = 0;
    glm::ivec2 next{0};
    int shelfHeight = 0;
};

}  // namespace engine
