/*
 * Reads a font from memory through FreeType, measures its glyphs and renders them to coverage
 * bytes. Copies of a Font share one Face, which the last of them frees. Render is const yet
 * changes that face's pixel size and glyph slot, so two threads must not use copies at the same
 * time.
 */
#include "engine/ui/text/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include "engine/base/Errors.h"

namespace engine {
namespace {

constexpr float boldness = 0.035F;  // of the font size, added to every stroke
constexpr float outlineUnits = 64;  // to a pixel
// In 16.16 fixed point: x gains about 0.21 of y, so points on the baseline stay where they are.
constexpr FT_Matrix slant{0x10000, 0x3600, 0, 0x10000};

}  // namespace

struct Font::Face {
    explicit Face(std::string fileBytes) : bytes(std::move(fileBytes)) {}
    // A copy would release the same library twice.
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    // Takes the face along, as a FreeType library destroys the faces opened from it.
    ~Face() { FT_Done_FreeType(freeType); }

    std::string bytes;  ///< FreeType reads from these for as long as the face lives.
    FT_Library freeType = nullptr;
    FT_Face handle = nullptr;
};

Font Font::Parse(const AssetFile& file) {
    Font font;
    font.face = std::make_shared<Face>(file.bytes);
    Face& face = *font.face;
    // The order matters: each test needs what the one before it has set up. Fonts made of bitmaps
    // alone are refused, as Render works on outlines.
    if (FT_Init_FreeType(&face.freeType) != 0 ||
        FT_New_Memory_Face(face.freeType, reinterpret_cast<const FT_Byte*>(face.bytes.data()),
                           static_cast<FT_Long>(face.bytes.size()), 0, &face.handle) != 0 ||
        !FT_IS_SCALABLE(face.handle))
        throw Fault("{} is not a TrueType font", file.name);
    return font;
}

bool Font::Has(char32_t code) const { return FT_Get_Char_Index(face->handle, code) != 0; }

float Font::Advance(Glyph glyph) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(face->handle, FT_Get_Char_Index(face->handle, glyph.code), FT_LOAD_NO_SCALE, &advance);
    // An advance of 1024 in a face of 2048 units gives 0.5, or 0.535 in bold. It does not depend
    // on the size that Render last set.
    return static_cast<float>(advance) / face->handle->units_per_EM + (glyph.bold ? boldness : 0);
}

GlyphImage Font::Render(Glyph glyph, int pixels, float shift) const {
    // Light hinting sharpens the horizontal strokes and leaves the widths as they were measured.
    if (FT_Set_Pixel_Sizes(face->handle, 0, static_cast<FT_UInt>(pixels)) != 0 ||
        FT_Load_Char(face->handle, glyph.code, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        return {};

    FT_GlyphSlot slot = face->handle->glyph;
    // At 20 pixels this is 44 units, about 0.7 of a pixel, which agrees with what Advance adds for
    // bold. Only the width grows.
    const auto stroke = static_cast<FT_Pos>(boldness * outlineUnits * static_cast<float>(pixels));
    if (glyph.bold) FT_Outline_EmboldenXY(&slot->outline, stroke, 0);
    if (glyph.italic) FT_Outline_Transform(&slot->outline, &slant);
    FT_Outline_Translate(&slot->outline, static_cast<FT_Pos>(shift * outlineUnits), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) return {};

    GlyphImage image{{slot->bitmap.width, slot->bitmap.rows}, {slot->bitmap_left, slot->bitmap_top}};
    const std::uint8_t* row = slot->bitmap.buffer;
    // Rows in the bitmap may be padded, so the step is the pitch while only the visible width is
    // copied.
    for (int y = 0; y < image.size.y; ++y, row += slot->bitmap.pitch)
        image.coverage.insert(image.coverage.end(), row, row + image.size.x);
    return image;
}

}  // namespace engine
