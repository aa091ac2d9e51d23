#pragma once

#include "engine/renderer/VideoMemory.h"
#include "engine/world/Screen.h"

namespace engine {

/// Where drawing goes: to the screen, or to a render target.
class Framebuffers final : public CameraOutput {
public:
    static constexpr Color black{0, 0, 0, 1};

    Framebuffers(const Screen& hostScreen, VideoMemory& videoMemory)
        : screen(hostScreen), memory(videoMemory) {}

    void UseScreen() const;
    /// These also clear colour and depth, and switch the depth test on.
    void BeginScreen(Color background) const;
    void BeginTarget(const std::shared_ptr<const RenderTarget>& target, Color background);

    /// Onto the screen. Raises a `Fault` if nothing was ever drawn into `source`.
    void CopyFrom(const RenderTarget& source) override;

    Texture ReadScreen() const;

private:
    const Screen& screen;
    VideoMemory& memory;
};

}  // namespace engine
