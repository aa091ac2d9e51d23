#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"

namespace engine {

/// A character in one of its styles.
struct Glyph {
    char32_t code = 0;
    bool bold = false;
    bool italic = false;

    friend auto operator<=>(const Glyph&, const Glyph&) = default;
};

/// A glyph in pixels.
struct GlyphImage {
    glm::ivec2 size{0};
    glm::ivec2 corner{0};                ///< Its upper left, from the pen on the baseline; y is up.
    std::vector<std::uint8_t> coverage;  ///< Row by row from the top.
};

/// A TrueType font. Bold and italic are made from its one face.
class Font {
public:
    static constexpr AssetKind kind{"fonts", ".ttf"};
    static Font Parse(const AssetFile& file);

    bool Has(char32_t code) const;

    /// How far the glyph moves the pen, as a share of the font size.
    float Advance(Glyph glyph) const;

    /// At a font size of `pixels`, moved right by the fraction `shift` of a pixel.
    GlyphImage Render(Glyph glyph, int pixels, float shift) const;

private:
    struct Face;

    std::shared_ptr<Face> face;
};

}  // namespace engine
