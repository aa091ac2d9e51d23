/*
 * Checks how small pictures are copied onto shared pages, so that they can be drawn with one
 * texture. Pictures are numbered by position, and Seen follows an entry's coordinates back to a
 * texel of its page, which shows misplaced or overwritten copies. Entries are kept between
 * requests until a picture's revision changes or a full page makes way for a new one in a later
 * frame.
 */
#include "engine/ui/InterfaceAtlas.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::shared_ptr<Texture> Numbered(int width, int height) {
    // Each texel tells where it is.
    auto picture = std::make_shared<Texture>(Texture::Filled(width, height, Texel(0)));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture->At(x, y) = Texel(x, y, 100 + x % 7, 200);
    }
    return picture;
}

/// The page's texel at a texture coordinate of the picture: texel (x, y) is at ((x + 0.5) / width, ...).
Texel Seen(const InterfaceAtlas::Entry& entry, Vec2 uv) {
    // For a picture 5 wide, u 0.5 is 2.5 texels from its left edge on the page, so it falls in
    // column 2.
    const Vec2 onPage = InterfaceAtlas::MapUv(entry, uv) * Vec2(entry.page->width, entry.page->height);
    return entry.page->At(static_cast<int>(std::floor(onPage.x)), static_cast<int>(std::floor(onPage.y)));
}

TEST(InterfaceAtlas, SmallPicturesShareAPageWithTheBlankAndKeepTheirEdges) {
    InterfaceAtlas atlas;
    const auto picture = Numbered(5, 3);
    const InterfaceAtlas::Entry entry = atlas.Picture(picture);
    ASSERT_NE(entry.page, picture);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(Seen(entry, (Vec2(x, y) + 0.5F) / Vec2(5, 3)), picture->At(x, y)) << x << ", " << y;
    }
    // Just beyond its edges lie copies of them, so that filtering there sees nothing of a neighbour.
    EXPECT_EQ(Seen(entry, {-0.1F, -0.1F}), picture->At(0, 0));
    // 1.1 of 5 columns is 5.5, one texel past the last column, 4. Likewise 1.1 of 3 rows is 3.3,
    // past row 2.
    EXPECT_EQ(Seen(entry, {1.1F, 0.5F}), picture->At(4, 1));
    EXPECT_EQ(Seen(entry, {0.5F, 1.1F}), picture->At(2, 2));

    // 256 is the greatest width that still shares a page; 257 does not.
    const auto other = Numbered(256, 40);
    const InterfaceAtlas::Entry second = atlas.Picture(other);
    EXPECT_EQ(second.page, entry.page);
    EXPECT_EQ(Seen(second, {0.999F, 0.999F}), other->At(255, 39));
    EXPECT_EQ(Seen(entry, {0.5F, 0.5F}), picture->At(2, 1)) << "the first is untouched";
    EXPECT_EQ(atlas.Picture(picture).uv.min, entry.uv.min) << "kept, not copied again";

    // The blank is white and on the same page, so plain boxes need no change of texture.
    const InterfaceAtlas::Entry blank = atlas.Blank();
    EXPECT_EQ(blank.page, entry.page);
    EXPECT_EQ(Seen(blank, {0.5F, 0.5F}), Texel(255));
}

TEST(InterfaceAtlas, AChangedPictureIsCopiedAgain) {
    InterfaceAtlas atlas;
    const auto picture = Numbered(4, 4);
    const Vec2 first = atlas.Picture(picture).uv.min;
    picture->At(1, 1) = Texel(9, 9, 9, 9);
    // Whoever writes texels must raise the revision, by which the atlas learns that its copy is
    // stale.
    ++picture->revision;
    const InterfaceAtlas::Entry again = atlas.Picture(picture);
    EXPECT_NE(again.uv.min, first);
    EXPECT_EQ(Seen(again, {1.5F / 4, 1.5F / 4}), Texel(9, 9, 9, 9));
}

TEST(InterfaceAtlas, LargeOrCompressedPicturesKeepTheirOwnTexture) {
    InterfaceAtlas atlas;
    auto compressed = Numbered(4, 4);
    compressed->format = TextureFormat::etc2;
    for (const std::shared_ptr<Texture>& picture : {Numbered(257, 4), Numbered(4, 300), compressed}) {
        const InterfaceAtlas::Entry entry = atlas.Picture(picture);
        EXPECT_EQ(entry.page, picture);
        // The page is the picture itself here, so coordinates must pass unchanged.
        EXPECT_EQ(InterfaceAtlas::MapUv(entry, {0.25F, 0.75F}), Vec2(0.25F, 0.75F));
    }
}

TEST(InterfaceAtlas, WhatAFrameDrawsMovesToTheNewPageWhenOneIsFull) {
    InterfaceAtlas atlas;
    std::vector<std::shared_ptr<Texture>> pictures{Numbered(250, 250)};
    const auto first = atlas.Picture(pictures.front()).page;
    // With their borders, this many fill it.
    const int fit = (first->width - 3) / 252 * (first->height / 252);
    for (int i = 1; i < fit; ++i) {
        pictures.push_back(Numbered(250, 250));
        EXPECT_EQ(atlas.Picture(pictures.back()).page, first);
    }

    // Only from the next frame on may the full page be given up.
    atlas.NextFrame();
    const auto second = atlas.Picture(Numbered(250, 250)).page;
    EXPECT_NE(second, first);
    EXPECT_EQ(atlas.Blank().page, second);
    EXPECT_EQ(Seen(atlas.Blank(), {0, 0}), Texel(255));
    // The blank and the first picture were on the old page; asking for them again copies them to
    // the new one.
    const InterfaceAtlas::Entry moved = atlas.Picture(pictures.front());
    EXPECT_EQ(moved.page, second);
    EXPECT_EQ(Seen(moved, {0.5F, 0.5F}), pictures.front()->At(125, 125));

    // More than a page in one frame: what is on the second stays there.
    for (std::size_t i = 1; i < pictures.size(); ++i) atlas.Picture(pictures[i]);
    // With the extra picture, one more is wanted than fits, so the last must go elsewhere without
    // driving out what this frame has already placed.
    EXPECT_NE(atlas.Picture(pictures.back()).page, second);
    EXPECT_EQ(atlas.Picture(pictures.front()).page, second);
}

}  // namespace
}  // namespace engine
