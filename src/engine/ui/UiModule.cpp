/*
 * Hooks the interface into a world: its services, the overlay that paints the canvases, and the
 * component classes.
 */
#include "engine/ui/UiModule.h"

#include "engine/assets/Assets.h"
#include "engine/graphics/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Fade.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Grips.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {

void AddUi(World& world) {
    const Canvases& canvases = world.services.Add<Canvases>();
    world.services.Add<Grips>(world);
    // The overlay owns the atlas, so glyphs and pictures can be kept from frame to frame, but only
    // refers to the canvases, which must outlive it.
    world.Use<Graphics>().overlays.emplace_back(
        [&canvases, atlas = InterfaceAtlas()](DrawList& onScreen, DrawList& inWorld) mutable {
            // Once for both loops, as the canvases in the world and on the screen share the atlas.
            atlas.NextFrame();
            for (const Canvas* canvas : canvases.InWorld()) Painter(*canvas, inWorld, atlas).Paint();
            for (const Canvas* canvas : canvases.OnScreen()) Painter(*canvas, onScreen, atlas).Paint();
        });

    world.classes.COMPONENT(Canvas).COMPONENT(Rect).COMPONENT(Grid).COMPONENT(Fade);
    world.classes.COMPONENT(Image).COMPONENT(Label);
    world.classes.COMPONENT(TouchArea).COMPONENT(Button).COMPONENT(Toggle).COMPONENT(Slider).COMPONENT(
        ScrollView);
}

}  // namespace engine
