#include "engine/graphics/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

#include "engine/base/Errors.h"

namespace engine {
namespace {

constexpr int channels = 4;

}  // namespace

Texture Texture::Parse(const AssetFile& file) {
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
