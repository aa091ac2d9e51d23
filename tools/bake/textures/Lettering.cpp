/*
 * Turns text into a shape that can be placed like any other. Text splits the text into lines,
 * measures them with one Pen at the full size, and draws them with a second at a size that fits
 * the width. The letters land on a plane of ink finer than the sheet, and the returned shape reads
 * its distances from that ink. Pen holds the FreeType state, in which each loaded letter replaces
 * the last.
 */
#include <ft2build.h>
#include FT_FREETYPE_H

#include <ranges>

#include "bake/textures/Shapes.h"
#include "engine/base/Text.h"

namespace bake::shape {
namespace {

enum class Typeface : std::uint8_t { bold, regular, typewriter };
// In the order of Typeface, whose values are the indices here.
constexpr std::array fontFiles{
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf",
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf",
    "/usr/share/fonts/truetype/cmu/cmuntb.ttf",
};

// The values count the half widths by which a line is moved left of its anchor: 0, 1 or 2.
enum class Align : std::uint8_t { left, center, right };

/// Letters are drawn this much finer than the texture, so that they stay sharp when they are turned.
constexpr float fineness = 2;
/// FreeType counts in 64ths of a pixel.
constexpr float subpixels = 64;

struct TextOptions {
    static void Describe(Type<TextOptions>& type) {
        type.FIELD(say).FIELD(at).FIELD(size).FIELD(font).FIELD(align).FIELD(width).FIELD(spacing).FIELD(
            leading);
    }

    std::string say;
    std::optional<Vec2> at;
    float size = 16;
    Typeface font = Typeface::bold;
    Align align = Align::center;
    std::optional<float> width;
    float spacing = 0;
    float leading = 1.2F;
};

/// A font at one size. It has a library of its own, as jobs run side by side.
class Pen {
public:
    Pen(std::string fontFile, float pixels, float letterSpacing)
        : bytes(std::move(fontFile)), spacing(letterSpacing) {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0) throw Fault("FreeType does not start");
        // Held at once, so that the library is closed even if the font fails to open below.
        library.reset(opened);
        const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
        // FreeType does not copy the font's bytes, so they must outlive the face. `bytes` is
        // declared before `library` and is thus destroyed after it. With a resolution of 0,
        // FreeType assumes 72 dots per inch, which makes a point one pixel.
        if (FT_New_Memory_Face(opened, data, static_cast<FT_Long>(bytes.size()), 0, &face) != 0 ||
            FT_Set_Char_Size(face, 0, std::lround(pixels * subpixels), 0, 0) != 0)
            throw Fault("the font cannot be used at this size");
    }

    float CapitalHeight() { return static_cast<float>(Load(U'H').bitmap_top); }

    // Advance adds the spacing after each letter, so starting below 0 takes off the one after the
    // last. An empty line comes out as minus the spacing.
    float Width(std::u32string_view line) {
        float width = -spacing;
        for (const char32_t letter : line) width += Advance(Load(letter));
        return width;
    }

    void Draw(std::u32string_view line, Vec2 baseline, Shades& ink) {
        for (const char32_t letter : line) {
            const FT_GlyphSlotRec& glyph = Load(letter);
            // Only the drawn corner is rounded. The baseline keeps its fractions, so rounding
            // errors do not add up along a line. FreeType measures `bitmap_top` upwards, while
            // rows here run downwards.
            const Pixel corner = Pixel(glm::round(baseline)) + Pixel(glyph.bitmap_left, -glyph.bitmap_top);
            Shades(Pixel(glyph.bitmap.width, glyph.bitmap.rows), false)
                .ForEach([&](Pixel at, float& /*unused*/) {
                    const Pixel to = corner + at;
                    if (to != glm::clamp(to, Pixel(0), ink.size - 1))
                        throw Fault("the text does not fit; give it a 'width'");
                    // Where letters overlap the stronger ink stays, so a letter's blank margin
                    // cannot wipe out its neighbour.
                    ink[to] = std::max(
                        ink[to],
                        static_cast<float>(glyph.bitmap.buffer[at.y * glyph.bitmap.pitch + at.x]) / 255);
                });
            baseline.x += Advance(glyph);
        }
    }

private:
    // The result refers to the face's only slot and holds until the next call. Index 0 is
    // FreeType's sign for a missing letter. Without hinting, widths grow nearly in proportion to
    // size, which suits measuring at one size and drawing at another.
    const FT_GlyphSlotRec& Load(char32_t letter) {
        const FT_UInt index = FT_Get_Char_Index(face, letter);
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0)
            throw Fault("the font has no U+{:04X}", static_cast<unsigned>(letter));
        return *face->glyph;
    }

    float Advance(const FT_GlyphSlotRec& glyph) const {
        return static_cast<float>(glyph.advance.x) / subpixels + spacing;
    }

    std::string bytes;
    float spacing;
    std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> library{nullptr, FT_Done_FreeType};
    FT_Face face = nullptr;  ///< Owned by the library.
};

}  // namespace

Shape Text(const Node& node, const Sheet& sheet) {
    const auto options = ReadAs<TextOptions>(node);
    const std::string font = sheet.job.ReadSystemFile(fontFiles.at(static_cast<std::size_t>(options.font)));
    const std::u32string text = DecodeUtf8(node.At("say").Text());
    std::vector<std::u32string_view> lines;
    // Two line breaks in a row leave an empty line, which still takes its height.
    for (const auto line : std::views::split(text, U'\n')) lines.emplace_back(line.begin(), line.end());

    const float fine = sheet.scale * fineness;
    Pen measure(font, options.size * fine, options.spacing * fine);
    float shrink = 1;
    for (const std::u32string_view line : lines) {
        // The widest line decides for all, and text that fits is not enlarged. A line of 125 units
        // in a width of 100 shrinks everything to 0.8. The lower bound of 1 keeps empty lines from
        // dividing by 0 or less.
        if (options.width)
            shrink = std::min(shrink, *options.width * fine / std::max(1.0F, measure.Width(line)));
    }
    Pen pen(font, options.size * fine * shrink, options.spacing * fine * shrink);
    const float lineHeight = options.size * fine * shrink * options.leading;

    Shades ink(Pixel(Vec2(sheet.size) * fineness), false);
    Vec2 anchor = options.at.value_or(sheet.Units() / 2.0F) * fine;
    anchor.y += (pen.CapitalHeight() - lineHeight * static_cast<float>(std::ssize(lines) - 1)) / 2;
    for (const std::u32string_view line : lines) {
        pen.Draw(line, anchor - Vec2(pen.Width(line) * static_cast<float>(options.align) / 2, 0), ink);
        anchor.y += lineHeight;
    }
    return {[ink = std::move(ink), fine, scale = sheet.scale](Vec2 at) {
        // The outline runs where the ink is half full. Full ink gives half a texture pixel inside
        // and no ink half a pixel outside, so this is a true distance only close to the edge.
        return (0.5F - ink.Sample(at * fine)) / scale;
    }};
}

}  // namespace bake::shape
