#include "engine/ui/InterfaceAtlas.h"

namespace engine {
namespace {

constexpr int pageSide = 1024;  // a page is sent to the graphics card whole for every new glyph or picture
constexpr int margin = 1;       // lets a turned or scaled glyph fade out instead of into its neighbour
constexpr float texel = 1.0F / pageSide;

}  // namespace

const InterfaceAtlas::Entry& InterfaceAtlas::Get(const Asset<Font>& font, Glyph glyph, int size, int shift) {
    const auto key = std::tie(glyph, size, shift, font.Address());
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;
    Entry entry = Add(font->Render(glyph, size, static_cast<float>(shift) / shifts));
    return glyphs.emplace(key, std::move(entry)).first->second;
}

const InterfaceAtlas::Entry& InterfaceAtlas::Picture(const std::shared_ptr<const Texture>& picture) {
    const glm::ivec2 size(picture->width, picture->height);
    if (picture->format != TextureFormat::rgba ||
        glm::any(glm::greaterThan(size, glm::ivec2(largestPicture))) ||
        glm::any(glm::lessThan(size, glm::ivec2(1)))) {
        unpacked = {picture, {}, {Vec2(0), Vec2(1)}};
        return unpacked;
    }
    // The same address may be a new picture once the old one is gone.
    const auto found = pictures.find(picture.get());
    if (found != pictures.end() && found->second.picture.lock() == picture &&
        found->second.revision == picture->revision)
        return found->second.entry;
    Entry entry = Add(*picture);
    return pictures.insert_or_assign(picture.get(), Kept{picture, picture->revision, std::move(entry)})
        .first->second.entry;
}

const InterfaceAtlas::Entry& InterfaceAtlas::Blank() {
    if (!page) Reserve({0, 0});
    return blank;
}

InterfaceAtlas::Entry InterfaceAtlas::Add(const GlyphImage& image) {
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
    return {page,
            {lowerLeft, lowerLeft + Vec2(size)},
            {Vec2(place.x, place.y + size.y) * texel, Vec2(place.x + size.x, place.y) * texel}};
}

InterfaceAtlas::Entry InterfaceAtlas::Add(const Texture& picture) {
    const glm::ivec2 size(picture.width, picture.height);
    const glm::ivec2 place = Reserve(size + 2 * margin) + margin;
    for (int y = -margin; y < size.y + margin; ++y) {
        for (int x = -margin; x < size.x + margin; ++x)
            page->At(place.x + x, place.y + y) =
                picture.At(std::clamp(x, 0, size.x - 1), std::clamp(y, 0, size.y - 1));
    }
    ++page->revision;
    return {page, {}, {Vec2(place) * texel, Vec2(place + size) * texel}};
}

glm::ivec2 InterfaceAtlas::Reserve(glm::ivec2 size) {
    if (next.x + size.x > pageSide) next = {0, next.y + std::exchange(shelfHeight, 0)};
    if (!page || next.y + size.y > pageSide) {
        // What is drawn from now on moves to the new page, so that the next frame draws from it alone: unless
        // this frame has filled a page already, and what it shows would not fit on one. A draw list keeps the
        // old pages alive for as long as it needs them.
        if (pageFrame != frame) {
            glyphs.clear();
            pictures.clear();
        }
        pageFrame = frame;
        page = std::make_shared<Texture>(Texture::Filled(pageSide, pageSide, {255, 255, 255, 0}));
        page->mipmaps = false;
        // Each page begins with the blank, a white texel in the middle of white ones.
        constexpr int blankSide = 3;
        for (int y = 0; y < blankSide; ++y) {
            for (int x = 0; x < blankSide; ++x) page->At(x, y).a = 255;
        }
        const Vec2 middle = Vec2(blankSide * 0.5F) * texel;
        blank = {page, {}, {middle, middle}};
        next = {blankSide, 0};
        shelfHeight = blankSide;
    }
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(next, {next.x + size.x, next.y});
}

}  // namespace engine
