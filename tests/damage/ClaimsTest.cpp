// Files that claim more than they hold, each a fault that the damage tests found once. Under the sanitizers
// an allocation of the claimed size would be reported (see Memory.cpp); everywhere the file must be refused.

#include <gmock/gmock.h>

#include "engine/graphics/Texture.h"
#include "support/Stage.h"

namespace engine {
namespace {

// Stores the word low byte first, whatever the machine's own order: 4097 (0x1001) becomes 01 10 00
// 00. It overwrites four bytes in place and never grows the string, so `at` + 4 must not pass the
// end.
void PutWord(std::string& bytes, std::size_t at, std::uint32_t word) {
    for (std::size_t i = 0; i < sizeof(word); ++i) bytes[at + i] = static_cast<char>(word >> (8 * i));
}

TEST(Claims, ATextureThatClaimsMoreThanItHoldsIsRefusedBeforeAnythingIsMadeRoomFor) {
    World world(1);
    Texture blocks{8, 4};
    blocks.format = TextureFormat::etc2;
    // A block of 4 x 4 texels takes 8 bytes, and a smaller level still fills a whole block: 8 x 4
    // is two blocks, 16 bytes, then 4 x 2, 2 x 1 and 1 x 1 take 8 each.
    blocks.levels = {std::string(16, '\x11'), std::string(8, '\x22'), std::string(8, '\x33'),
                     std::string(8, '\x44')};
    // Offsets in the encoded header. The damages below also write byte 4, the format, and byte 5,
    // the number of levels, so all of them must follow a change of the layout.
    constexpr std::size_t width = 8;
    constexpr std::size_t height = 12;
    const std::vector<std::pair<std::string, std::function<void(std::string&)>>> damages{
        {"a picture of 16384 x 16384",
         [&](std::string& bytes) {
             PutWord(bytes, width, 1 << 14);
             PutWord(bytes, height, 1 << 14);
         }},
        {"a picture of 4097 x 1",
         [&](std::string& bytes) {
             PutWord(bytes, width, 4097);
             PutWord(bytes, height, 1);
         }},
        {"a picture of 0 x 4", [&](std::string& bytes) { PutWord(bytes, width, 0); }},
        {"more levels than halvings", [&](std::string& bytes) { bytes[5] = 5; }},
        {"levels of plain texels", [&](std::string& bytes) { bytes[4] = 0; }},
        {"an unknown format", [&](std::string& bytes) { bytes[4] = 9; }},
        {"twice the size", [&](std::string& bytes) { PutWord(bytes, width, 16); }},
        {"a missing level", [&](std::string& bytes) { bytes.resize(bytes.size() - 8); }},
        {"more after the end", [&](std::string& bytes) { bytes += "more"; }},
        {"only the start", [&](std::string& bytes) { bytes.resize(10); }},
    };
    const std::string good = blocks.Encode();
    // The undamaged file has to load first, or the refusals below could come from a bad sample and
    // prove nothing.
    const Texture loaded = Texture::Parse({"Good", "Good.tex", good, world});
    EXPECT_EQ(loaded.levels, blocks.levels);
    EXPECT_TRUE(loaded.mipmaps);
    const Texture plain =
        Texture::Parse({"Plain", "Plain.tex", Texture::Filled(2, 3, Texel(9)).Encode(), world});
    EXPECT_EQ(plain.texels, Texture::Filled(2, 3, Texel(9)).texels);
    // Each damage gets a fresh copy, so that faults do not add up. The same message is expected
    // whatever the fault, so `claim` tells which one slipped through.
    for (const auto& [claim, damage] : damages) {
        std::string bytes = good;
        damage(bytes);
        EXPECT_THAT(FailureOf([&] {
                        Texture::Parse({"Claims", "Claims.tex", bytes, world});
                    }),
                    ::testing::HasSubstr("at most 4096 x 4096"))
            << claim;
    }
}

}  // namespace
}  // namespace engine
