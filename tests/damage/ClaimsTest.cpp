// Files that claim more than they hold, each a fault that the damage tests found once. Under the sanitizers
// an allocation of the claimed size would be reported (see Memory.cpp); everywhere the file must be refused.

#include <gmock/gmock.h>

#include "engine/graphics/Texture.h"
#include "support/Stage.h"

namespace engine {
namespace {

void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t word) {
    for (std::size_t i = 0; i < sizeof(word); ++i) bytes[at + i] = static_cast<char>(word >> (24 - 8 * i));
}

TEST(Claims, APictureThatClaimsMoreThanItHoldsIsRefusedBeforeItIsDecoded) {
    World world(1);
    const std::string good = Texture::Filled(2, 3, Texel(9)).ToPng();
    const std::size_t header = good.find("IHDR") + 4;
    const std::size_t data = good.find("IDAT") - 4;
    const std::vector<std::pair<std::string, std::function<void(std::string&)>>> damages{
        {"a picture of 16384 x 16384",
         [&](std::string& bytes) {
             PutBigEndian(bytes, header, 1 << 14);
             PutBigEndian(bytes, header + 4, 1 << 14);
         }},
        {"a picture of 4097 x 1",
         [&](std::string& bytes) {
             PutBigEndian(bytes, header, 4097);
             PutBigEndian(bytes, header + 4, 1);
         }},
        {"data of 2 GB", [&](std::string& bytes) { PutBigEndian(bytes, data, 0x7ffffff0); }},
        {"no end", [&](std::string& bytes) { bytes.resize(bytes.rfind("IEND") - 4); }},
    };
    const Texture loaded = Texture::Parse({"Good", "Good.png", good, world});
    EXPECT_EQ(loaded.width * loaded.height, 6);
    for (const auto& [claim, damage] : damages) {
        std::string bytes = good;
        damage(bytes);
        EXPECT_THAT(FailureOf([&] {
                        Texture::Parse({"Claims", "Claims.png", bytes, world});
                    }),
                    ::testing::HasSubstr("at most 4096 x 4096"))
            << claim;
    }
}

}  // namespace
}  // namespace engine
