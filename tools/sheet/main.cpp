/*
 * Draws models from several sides into one PNG of square cells and prints their sizes. The names
 * given are expanded into addresses, and a small scene with a camera on a crane and a single stand
 * is written to a temporary folder and loaded. Each model in turn is put on that stand; for each
 * shot the crane is turned, and the picture is drawn, read back and copied into the next cell.
 * With a clip, a skeleton on the stand is posed before each drawing.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/display/Display.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/renderer/Renderer.h"

namespace {

using namespace engine;

constexpr const char* usage = R"(usage: sheet FILE.png [--clip CLIP] ADDRESS...
Draws baked models from the front right, the right, the back left and above, and prints their sizes.
An address may be a family or a folder, such as "Forest".
With a clip, draws six moments of it from the front right, and below them from the right.
)";

constexpr int cell = 256;
// Rotations of the crane, in the order that the usage text gives. A clip uses only the first two,
// so those must stay the front right and the right.
constexpr std::array<Vec3, 4> views{{{18, 215, 0}, {0, 270, 0}, {18, 35, 0}, {89, 0, 0}}};
constexpr int viewCount = static_cast<int>(views.size());
constexpr int moments = 6;

// The light turns with the camera, and the model is scaled to a ball of radius 1.
constexpr std::string_view studio = R"(
- name: Crane
  Environment: {fogColor: "#59616e", ambientSky: "#8a8f99", ambientGround: "#55524e"}
  children:
    - {name: Camera, position: [0, 0, -5], Camera: {fieldOfView: 13.2}}
    - {name: Sun, rotation: [35, 35, 0], Light: {kind: directional, intensity: 0.65}}
)";

// A folder under the models becomes the addresses of the files below it. Any other name is passed
// on as it is, even one that ends in " Collider".
std::vector<std::string> Addresses(const Path& models, std::span<char*> names) {
    std::vector<std::string> addresses;
    for (const char* name : names) {
        if (!std::filesystem::is_directory(models / name)) {
            addresses.emplace_back(name);
            continue;
        }
        // The set sorts the names, as a directory walk has no fixed order, and merges files that
        // differ only in their extension.
        std::set<std::string> members;
        for (const auto& file : std::filesystem::recursive_directory_iterator(models / name)) {
            if (file.is_regular_file())
                members.insert(file.path().lexically_relative(models).replace_extension());
        }
        std::ranges::copy_if(members, std::back_inserter(addresses),
                             [](const std::string& member) { return !member.ends_with(" Collider"); });
    }
    return addresses;
}

/// The first rig that has the model's bones.
std::string RigFor(World& world, const Path& baked, const std::string& address) {
    auto& assets = world.Use<Assets>();
    const Asset<Model> model = assets.Get<Model>(address);
    for (const auto& file : std::filesystem::recursive_directory_iterator(baked / "rigs")) {
        if (!file.is_regular_file()) continue;
        std::string rig = file.path().lexically_relative(baked / "rigs").replace_extension();
        // The names must agree in number and order too, not just as a set.
        if (std::ranges::equal(model->joints, assets.Get<Rig>(rig)->bones, {}, &Model::Joint::name,
                               &Rig::Bone::name))
            return rig;
    }
    throw Fault("\"{}\" has no rig", address);
}

void Show(World& world, const std::string& address) {
    const Asset<Model> model = world.Use<Assets>().Get<Model>(address);
    const Vec3 size = model->bounds.Size();
    fmt::print("{}: {} triangles, {} meshes, {:.2f} x {:.2f} x {:.2f} m\n", address, model->TriangleCount(),
               model->meshes.size(), size.x, size.y, size.z);
    // Makes the diagonal of the bounds 2 long: a model of 2 x 1 x 2 m has a diagonal of 3 and is
    // scaled by 2/3.
    const float scale = 2 / glm::length(size);
    SceneObject& stand = *world.FindByName("Model");
    stand.Find<MeshRenderer>()->SetModel(model);
    stand.SetLocalScale(Vec3(scale));
    // The centre is scaled as well, because the position applies to the model after its scale.
    stand.SetLocalPosition(-model->bounds.Center() * scale);
}

void Paste(Texture& sheet, const Texture& picture, int column, int row) {
    for (int y = 0; y < cell; ++y) {
        for (int x = 0; x < cell; ++x) sheet.At(column * cell + x, row * cell + y) = picture.At(x, y);
    }
}

struct Shot {
    Vec3 view;
    float time = 0;
};

// Views are the outer loop, so with a clip the six moments of one view fill a row. Without one,
// each view gives a single shot at time 0.
std::vector<Shot> ShotsOf(const Clip* clip) {
    std::vector<Shot> shots;
    for (const Vec3 view : std::span(views).first(clip ? 2 : views.size())) {
        for (int i = 0; i < (clip ? moments : 1); ++i) {
            // The end of a loop is its beginning.
            const float steps = clip && clip->loop ? moments : moments - 1;
            // A looping clip of 1.2 s is shown at 0, 0.2 and so on up to 1.0; one that does not
            // loop, at 0, 0.24 and so on up to 1.2.
            shots.push_back({view, clip ? clip->length * static_cast<float>(i) / steps : 0});
        }
    }
    return shots;
}

void DrawSheet(const Path& output, const char* clipAddress, std::span<char*> names) {
    const Path baked = ProgramFolder() / "content";
    const std::vector<std::string> addresses = Addresses(baked / "models", names);
    const TemporaryFolder scenes;

    const Display display = Display::Offscreen(cell, cell);
    World world(1);
    // The temporary folder counts as content, so that the scene written to it further down can be
    // loaded by name.
    AddEngine(world, {.content = {ContentFolder::Loose(scenes.Location()), ContentFolder::Loose(baked)},
                      .screenWidth = cell,
                      .screenHeight = cell});
    const Asset<Clip> clip = clipAddress ? world.Use<Assets>().Get<Clip>(clipAddress) : Asset<Clip>();
    // The rig is chosen by the first address alone and serves the whole sheet. The text stops
    // short of the last component's braces, which the format string below adds.
    const std::string stand =
        clip ? fmt::format("Skeleton: {{rig: {}}}, SkinnedRenderer", RigFor(world, baked, addresses.at(0)))
             : "MeshRenderer";
    WriteFile(scenes.Location() / "scenes/Studio.yaml",
              fmt::format("{}- {{name: Model, {}: {{}}}}", studio, stand));
    world.Use<Scenes>().LoadNow("Studio");
    Renderer renderer(world);

    const std::vector<Shot> shots = ShotsOf(clip.Get());
    const int count = static_cast<int>(addresses.size() * shots.size());
    // More than four models stand two to a row: five give 20 shots, 8 across, and (20 + 7) / 8
    // makes 3 rows.
    const int across = clip ? moments : viewCount * (addresses.size() > 4 ? 2 : 1);
    Texture sheet = Texture::Filled(across * cell, (count + across - 1) / across * cell, {0, 0, 0, 255});
    int slot = 0;
    for (const std::string& address : addresses) {
        Show(world, address);
        for (const auto& [view, time] : shots) {
            world.FindByName("Crane")->SetLocalRotation(FromEuler(view));
            if (clip) world.FindByType<Skeleton>()->Show(std::array{ClipSample{clip.Get(), time}});
            renderer.Draw();
            Paste(sheet, renderer.ReadScreen(), slot % across, slot / across);
            ++slot;
        }
    }
    // Comes after the last shot, so a failure on the way writes no sheet.
    WriteFile(output, sheet.ToPng());
}

}  // namespace

int main(int count, char** arguments) {
    const std::span words(arguments, static_cast<std::size_t>(count));
    const bool withClip = words.size() > 2 && std::string_view(words[2]) == "--clip";
    const std::size_t firstName = withClip ? 4 : 2;
    // With --clip this also ensures that words[3] exists, and in both forms that at least one
    // address follows.
    if (words.size() <= firstName) {
        std::fputs(usage, stderr);
        return EXIT_FAILURE;
    }
    try {
        DrawSheet(std::filesystem::absolute(words[1]), withClip ? words[3] : nullptr,
                  words.subspan(firstName));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sheet: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
