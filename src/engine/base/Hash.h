#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// A fast 64-bit checksum, for noticing change and damage. It is no defence against forgery.
class Hasher {
public:
    Hasher& Add(std::string_view bytes);

    template <class T>
    Hasher& AddBits(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        return Add({reinterpret_cast<const char*>(&value), sizeof(T)});
    }

    std::uint64_t Result() const { return state; }

    /// Sixteen lower-case digits.
    std::string Hex() const;

private:
    std::uint64_t state = 0x243F6A8885A308D3U;
};

}  // namespace engine
