#include "engine/graphics/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

#include "engine/base/Errors.h"

namespace engine {
namespace {

constexpr int channels = 4;

/// Twice the side of the bake's largest picture, a lightmap, and few enough texels to decode at once.
constexpr std::uint32_t longestSide = 4096;

std::uint32_t BigEndianWord(std::string_view bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < sizeof(word); ++i)
        word = word << 8U | static_cast<std::uint8_t>(bytes[at + i]);
    return word;
}

/// The decoder believes the sizes that a file gives, and makes room for them before it reads on. So a file
/// whose chunks run past its end, or that claims a larger picture than any of the game's, is refused before
/// it starts.
bool ClaimsOnlyWhatItHolds(std::string_view bytes) {
    constexpr std::string_view signature{"\x89PNG\r\n\x1a\n", 8};
    constexpr std::size_t framing = 12;  // a chunk's length, type and checksum
    if (!bytes.starts_with(signature)) return false;
    for (std::size_t at = signature.size(); at + framing <= bytes.size();) {
        const std::uint32_t length = BigEndianWord(bytes, at);
        if (length > bytes.size() - at - framing) return false;
        const std::string_view type = bytes.substr(at + 4, 4);
        if (type == "IHDR" && (length < 8 || BigEndianWord(bytes, at + 8) > longestSide ||
                               BigEndianWord(bytes, at + 12) > longestSide)) {
            return false;
        }
        if (type == "IEND") return true;
        at += framing + length;
    }
    return false;
}

}  // namespace

Texture Texture::Parse(const AssetFile& file) {
    if (!ClaimsOnlyWhatItHolds(file.bytes)) {
        throw Fault("{} is not a PNG picture of at most {} x {} with all its parts", file.name, longestSide,
                    longestSide);
    }
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.bytes.data()),
                              static_cast<int>(file.bytes.size()), &width, &height, nullptr, channels),
        stbi_image_free);
    if (!decoded) throw Fault("{} is not a PNG picture", file.name);

    Texture texture = Filled(width, height, Texel(0));
    std::memcpy(texture.texels.data(), decoded.get(), texture.texels.size() * sizeof(Texel));
    return texture;
}

Texture Texture::Filled(int width, int height, Texel texel) {
    return {width, height, std::vector(static_cast<std::size_t>(width * height), texel)};
}

std::string Texture::ToPng() const {
    std::string bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (stbi_write_png_to_func(append, &bytes, width, height, channels, texels.data(), 0) == 0) {
        throw Fault("a picture of {}x{} cannot be written as PNG", width, height);
    }
    return bytes;
}

}  // namespace engine
