#pragma once

#include <map>
#include <tuple>

#include "engine/graphics/Texture.h"
#include "engine/ui/Placement.h"
#include "engine/ui/text/Font.h"

namespace engine {

/// Keeps the glyphs that have been drawn, at the very sizes they were drawn in, and the small pictures, on a
/// few shared textures: what lies on one is drawn in one call, whatever mixture of text and pictures it is.
class InterfaceAtlas {
public:
    /// A small glyph is kept in this many horizontal positions within a pixel, to space text evenly.
    static constexpr int shifts = 3;
    static constexpr int largestSize = 256;
    /// A picture larger than this on either side, or one in blocks, is drawn from its own texture.
    static constexpr int largestPicture = 256;

    struct Entry {
        std::shared_ptr<const Texture> page;
        Area pixels;  ///< Of a glyph, from the pen on the baseline.
        Area uv;      ///< At the corners of `pixels`; of a picture, at its upper left and its lower right.
    };

    /// Valid until the next call.
    const Entry& Get(const Asset<Font>& font, Glyph glyph, int size, int shift);
    /// Where a picture's texture coordinates, from 0 to 1, are to be found: `MapUv` takes them there.
    const Entry& Picture(const std::shared_ptr<const Texture>& picture);
    /// A patch of opaque white, for what has no picture to draw.
    const Entry& Blank();

    static Vec2 MapUv(const Entry& entry, Vec2 uv) { return glm::mix(entry.uv.min, entry.uv.max, uv); }

    /// Before a frame's canvases are painted.
    void NextFrame() { ++frame; }

private:
    struct Kept {
        std::weak_ptr<const Texture> picture;
        int revision;
        Entry entry;
    };

    Entry Add(const GlyphImage& image);
    /// Copies the picture with a border of its edges' texels, so that filtering stops at its edges.
    Entry Add(const Texture& picture);
    glm::ivec2 Reserve(glm::ivec2 size);

    std::map<std::tuple<Glyph, int, int, std::string>, Entry, std::less<>> glyphs;
    std::map<const Texture*, Kept> pictures;
    Entry blank;
    Entry unpacked;                 ///< A picture that keeps its own texture.
    std::shared_ptr<Texture> page;  ///< The one being filled, shelf by shelf.
    int frame = 0;
    int pageFrame = -1;  ///< When `page` was begun.
    glm::ivec2 next{0};
    int shelfHeight = 0;
};

}  // namespace engine
