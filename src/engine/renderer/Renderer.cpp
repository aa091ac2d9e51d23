/*
 * Draws each frame in a fixed order: it readies the scene, collects the overlays, paints the
 * camera's view and lays the flat overlay over it. `Renderer` only forwards to `Parts`, whose
 * painters, framebuffers and gatherer share one `VideoMemory`. `Through` wraps both the real
 * drawing and the warming ahead, so that each runs with the camera's target bound. The gatherer
 * lives until the count of scene changes moves on.
 */
#include "engine/renderer/Renderer.h"

#include <chrono>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/assets/Preloads.h"
#include "engine/assets/Scenes.h"
#include "engine/base/Heap.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Environment.h"
#include "engine/graphics/Graphics.h"
#include "engine/particles/ParticlesModule.h"
#include "engine/renderer/Framebuffers.h"
#include "engine/renderer/ListPainter.h"
#include "engine/renderer/ParticleGatherer.h"
#include "engine/renderer/Regroup.h"
#include "engine/renderer/SceneGatherer.h"
#include "engine/renderer/Sky.h"
#include "engine/renderer/WarmUp.h"
#include "engine/world/Screen.h"
#include "engine/world/World.h"

namespace engine {
namespace {

// Checked before each thing is taken, so the last one may run past it.
constexpr std::chrono::milliseconds warmingPerFrame{8};

/// All of clip space, with a texture of the size that surfaces have.
DrawList MakeYardstick() {
    constexpr int size = 256;
    Texture texture = Texture::Filled(size, size, Texel(255));
    texture.mipmaps = false;
    DrawList list;
    list.AddQuad(std::make_shared<const Texture>(std::move(texture)),
                 {{{{-1, -1, 0}, {0, 1}}, {{-1, 1, 0}, {0, 0}}, {{1, 1, 0}, {1, 0}}, {{1, -1, 0}, {1, 1}}}});
    return list;
}

}  // namespace

// The order of the members matters: `graphics` and `framebuffers` are made from `world`, and the
// framebuffers, painters and gatherer refer to `memory`, so it is made before them and destroyed
// after them.
class Renderer::Parts {
public:
    explicit Parts(World& shown) : world(shown) {}

    void WarmUp();
    void Draw();
    void DrawYardstick();

    World& world;
    const Graphics& graphics = world.Use<Graphics>();
    DrawStats stats;
    VideoMemory memory;
    Framebuffers framebuffers{world.Use<Screen>(), memory};

private:
    void Prepare();
    /// Uploads what is not in view yet and warms its shaders, a little in each of a scene's first frames.
    void WarmAhead();
    const Environment& CurrentEnvironment() const;
    /// Has `draw` fill the camera's target, with its listeners told around it.
    void Through(Camera& camera, FunctionRef<void(const View&)> draw);
    void DrawScene(const View& view);
    void DrawOverlay();

    SurfacePainter surfaces{memory, stats};
    ListPainter lists{memory, stats};
    Sky sky;
    const Environment clearAir;
    const DrawList yardstick = MakeYardstick();

    std::optional<SceneGatherer> scene;
    // What `Scenes::Changes` gave when `scene` was made; another value means that the gatherer is
    // out of date.
    int sceneChanges = 0;
    // Empty between frames, and kept as a member so that its storage is used again.
    std::vector<Piece> pieces;
    DrawList onScreen;
    DrawList regrouped;
    DrawList inWorld;
    DrawList particles;
};

void Renderer::Parts::WarmUp() {
    framebuffers.BeginScreen(Framebuffers::black);
    WarmUsualSurfaces(surfaces);
    sky.Warm(surfaces);
    WarmParticles(lists);
    WarmUsualLists(lists);
    // The lists are warmed a second time without the depth test, the state in which `DrawOverlay`
    // paints them.
    glDisable(GL_DEPTH_TEST);
    WarmUsualLists(lists);
}

void Renderer::Parts::Prepare() {
    const int changes = world.Use<Scenes>().Changes();
    // A scene's first frame skips the warming, since it has the gathering to do.
    if (scene && changes == sceneChanges) return WarmAhead();
    memory.DropOrphans();
    // `emplace` destroys the old gatherer before it makes the new one. If that throws, `scene` is
    // left empty and the next frame tries again.
    scene.emplace(world, memory);
    sceneChanges = changes;
}

void Renderer::Parts::WarmAhead() {
    Camera* camera = graphics.cameras.Latest();
    if (!camera || !scene->HasUnwarmed()) return;
    const auto end = std::chrono::steady_clock::now() + warmingPerFrame;
    // Goes through the camera as a real frame does, so in a frame that warms, the camera's
    // listeners are told twice.
    Through(*camera, [&](const View& /*view*/) {
        while (scene->HasUnwarmed() && std::chrono::steady_clock::now() < end) {
            for (const Piece& piece : scene->TakeUnwarmed()) surfaces.Warm(piece);
        }
    });
}

void Renderer::Parts::Draw() {
    Prepare();
    // Reset only after `Prepare`, so that warming does not count towards the frame.
    stats = {};
    onScreen.Clear();
    inWorld.Clear();
    // Filled before the camera's view is drawn, because `DrawScene` paints `inWorld` as its last
    // step. Without a camera that list is not drawn at all.
    for (const Graphics::Overlay& fill : graphics.overlays) fill(onScreen, inWorld);

    if (Camera* camera = graphics.cameras.Latest()) {
        Through(*camera, [&](const View& view) { DrawScene(view); });
    } else {
        framebuffers.BeginScreen(Framebuffers::black);
    }
    DrawOverlay();
    memory.DropOrphans();
}

void Renderer::Parts::DrawYardstick() {
    framebuffers.UseScreen();
    glDisable(GL_DEPTH_TEST);
    // The quad's corners run from -1 to 1 and are in clip space already, hence the identity.
    lists.PaintUnblended(yardstick, Mat4(1));
}

const Environment& Renderer::Parts::CurrentEnvironment() const {
    const Environment* environment = graphics.environments.Latest();
    return environment ? *environment : clearAir;
}

void Renderer::Parts::Through(Camera& camera, FunctionRef<void(const View&)> draw) {
    const SceneObject& object = camera.Object();
    object.Tell<CameraListener>([](CameraListener& listener) { listener.OnBeforeRender(); });

    // A copy, so the target lives until the end even if a listener gives the camera another one.
    const std::shared_ptr<RenderTarget> target = camera.target;
    // Made after `OnBeforeRender`, so that what listeners change on the camera still counts for
    // this picture.
    const View view(camera, CurrentEnvironment());
    // With an environment the background is its fog, so that far things fade into it without an
    // edge.
    const Color background = graphics.environments.Latest() ? Color(view.fogColor, 1) : camera.background;
    target ? framebuffers.BeginTarget(target, background) : framebuffers.BeginScreen(background);
    draw(view);

    object.Tell<CameraListener>([](CameraListener& listener) { listener.OnAfterRender(); });
    if (!target) return;
    // Nothing here copies the target to the screen. That is left to the listeners of `OnOutput`;
    // without one the screen stays black.
    framebuffers.BeginScreen(Framebuffers::black);
    object.Tell<CameraListener>([&](CameraListener& listener) { listener.OnOutput(*target, framebuffers); });
}

void Renderer::Parts::DrawScene(const View& view) {
    const Environment& environment = CurrentEnvironment();
    const Lamps lamps(graphics, view.eye);
    // Comes first, since it also updates the light that `Probes` hands out below.
    scene->AddVisible(pieces, environment, view, lamps);
    sky.AddPieces(pieces, environment, FindSun(graphics), view.eye);
    surfaces.Paint(pieces, view, lamps);
    // Emptied at once, because `AddVisible` appends, and because pieces share ownership of
    // lightmaps and bone rows that would otherwise be held until the next frame.
    pieces.clear();

    View::Enter(Tier::world);
    particles.Clear();
    // Each particle where it is, as a thing that moves would be lit there.
    const LightSet* probes = scene->Probes();
    // Worked out once, as without probes it is the same for every particle.
    const Vec3 open = ObjectLight::InTheOpen(graphics, environment).OnSpeck();
    GatherParticles(particles, world.Use<Effects>(), view, [&](Vec3 place) {
        return (probes ? ObjectLight{probes->LightAt(place)}.OnSpeck() : open) +
               lamps.OnSpeck(place - view.eye);
    });
    lists.PaintPremultiplied(particles, view.EyeToClip(Tier::world));
    // `EyeToClip` takes places relative to the eye, while this list holds places in the world.
    // With the eye at x = 10, a corner at x = 12 is moved to 2 first.
    lists.Paint(inWorld, glm::translate(view.EyeToClip(Tier::world), -view.eye));
}

void Renderer::Parts::DrawOverlay() {
    const Vec2 size = world.Use<Screen>().Size();
    // Pixels count from the lower left: on a screen 800 wide, x = 0, 400 and 800 become -1, 0 and
    // 1.
    Mat4 pixelsToClip = glm::ortho(0.0F, size.x, 0.0F, size.y);
    // Flattens depth to 0, so that no corner is clipped for its z.
    pixelsToClip[2].z = 0;
    glDisable(GL_DEPTH_TEST);
    Regroup(onScreen, regrouped);
    lists.Paint(regrouped, pixelsToClip);
}

Renderer::Renderer(World& world) : parts(std::make_unique<Parts>(world)) {
    // The scenery, read beside the objects, is ready for the first picture.
    world.Use<Scenes>().AlsoPreload(&Preloads::scenery);
}
// Defined here because `unique_ptr` needs the whole of `Parts` to delete it.
Renderer::~Renderer() = default;

void Renderer::WarmUp() {
    parts->WarmUp();
    WarmHeap();
}

DrawStats Renderer::Draw() {
    parts->Draw();
    return parts->stats;
}

void Renderer::DrawYardstick() { parts->DrawYardstick(); }
void Renderer::Finish() { glFinish(); }
Texture Renderer::ReadScreen() { return parts->framebuffers.ReadScreen(); }
int Renderer::ResidentCount() const { return parts->memory.Count(); }

std::size_t Renderer::ResidentBytes() const { return parts->memory.Bytes(); }

}  // namespace engine
