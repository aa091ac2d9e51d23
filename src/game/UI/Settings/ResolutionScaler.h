#pragma once

#include <memory>

#include "engine/graphics/Camera.h"
#include "game/Prelude.h"

namespace game {

/// While enabled, has its object's camera draw a small picture and stretches that into sharp blocks.
class ResolutionScaler : public Component, public CameraListener {
public:
    static void Describe(Type<ResolutionScaler>& type);

    /// Makes the small picture anew for the current `scale`, and releases the old one.
    void CreateTexture();

    float scale = 1.0F;  ///< Screen pixels to a block's side, 1 to 12.

private:
    void OnStart() override { CreateTexture(); }
    void OnBeforeRender() override { camera->target = texture; }
    void OnAfterRender() override { camera->target = nullptr; }
    void OnOutput(RenderTarget& source, CameraOutput& destination) override;

    Vec2 TextureSize() const { return texture ? Vec2(texture->width, texture->height) : Vec2(0); }

    Ref<Camera> camera;
    std::shared_ptr<RenderTarget> texture;
};

}  // namespace game
