#pragma once

#include <cstdint>

namespace engine {

enum class Filter : std::uint8_t { smooth, point };

/// A picture that a camera draws into instead of the screen: 8 bits a channel, 24 of depth, no antialiasing.
/// Hold it in a `std::shared_ptr`; its video memory is released once the last holder has let go.
struct RenderTarget {
    const int width;
    const int height;
    Filter filter = Filter::smooth;  ///< How it is stretched when it is copied.
};

/// Where a camera's finished picture is handed on to.
class CameraOutput {
public:
    virtual ~CameraOutput() = default;

    /// Stretches `source` over all of it.
    virtual void CopyFrom(const RenderTarget& source) = 0;
};

}  // namespace engine
