#include "engine/ui/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr int pageSide = 512;  // a page is sent to the graphics card whole for every new glyph
constexpr int mostPages = 12;
constexpr int margin = 1;  // lets a turned or scaled glyph fade out instead of into its neighbour

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Get(const Asset<Font>& font, Glyph glyph, int size, int shift) {
    const auto key = std::tie(glyph, size, shift, font.Address());
    if (const auto found = entries.find(key); found != entries.end()) return found->second;
    Entry entry = Add(font->Render(glyph, size, static_cast<float>(shift) / shifts));
    return entries.emplace(key, std::move(entry)).first->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphImage& image) {
    const glm::ivec2 size = image.size + 2 * margin;
    if (size.x > pageSide || size.y > pageSide) return {};

    const glm::ivec2 place = Reserve(size);
    auto coverage = image.coverage.begin();
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x)
            page->At(place.x + margin + x, place.y + margin + y).a = *coverage++;
    }
    ++page->revision;

    const Vec2 lowerLeft(image.corner.x - margin, image.corner.y + margin - size.y);
    constexpr float texel = 1.0F / pageSide;
    return {page,
            {lowerLeft, lowerLeft + Vec2(size)},
            {Vec2(place.x, place.y + size.y) * texel, Vec2(place.x + size.x, place.y) * texel}};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    if (next.x + size.x > pageSide) next = {0, next.y + std::exchange(shelfHeight, 0)};
    if (!page || next.y + size.y > pageSide) {
        // A draw list keeps the old pages alive for as long as it needs them.
        if (pages++ % mostPages == 0) entries.clear();
        page = std::make_shared<Texture>(Texture::Filled(pageSide, pageSide, {255, 255, 255, 0}));
        page->mipmaps = false;
        next = {0, 0};
        shelfHeight = 0;
    }
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(next, {next.x + size.x, next.y});
}

}  // namespace engine
