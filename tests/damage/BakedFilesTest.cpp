// Each kind of file that the bake writes and the game loads, damaged in many ways and handed to the game's
// own loader. A damaged file may be refused with a `Fault`; it may not crash, hang, or take unbounded memory.

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "damage/Mutator.h"
#include "engine/Engine.h"
#include "engine/animation/Clip.h"
#include "engine/animation/Rig.h"
#include "engine/animation/StateMachine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Preloads.h"
#include "engine/assets/SceneFile.h"
#include "engine/audio/Sound.h"
#include "engine/graphics/Material.h"
#include "engine/navigation/NavigationMesh.h"
#include "engine/scenery/Scenery.h"
#include "engine/ui/text/Font.h"
#include "game/Game.h"
#include "game/SoundScripts/SoundEvents.h"
#include "game/core/Inventory/Item.h"
#include "support/Stage.h"

namespace engine {
namespace {

/// Loads as `Assets` does, then uses the result as the game would at once.
template <class T>
void Load(const AssetFile& file) {
    if constexpr (requires { T::Parse(file); }) {
        [[maybe_unused]] const T loaded = T::Parse(file);
        if constexpr (std::same_as<T, Font>) {
            for (const char32_t code : {U'A', U'ж', U'7', U'?'}) {
                loaded.Advance({code, true, true});
                loaded.Render({code, true, true}, 24, 0.5F);
            }
        } else if constexpr (std::same_as<T, Scenery>) {
            for (const LightSet& set : loaded.sets) {
                set.LightAt(Vec3(0));
                for (const SceneryChunk& chunk : loaded.chunks) set.VertexLight(chunk);
            }
        } else if constexpr (std::same_as<T, SceneFile>) {
            SceneObject root(file.world);
            BuildObjects(loaded.objects, root);
        } else if constexpr (std::same_as<T, Template>) {
            SceneObject root(file.world);
            BuildObjects({&loaded.object, 1}, root);
        }
    } else {
        [[maybe_unused]] const T loaded = ReadAs<T>(Node::Parse(file.bytes, file.name), {&file.world});
        if constexpr (std::same_as<T, Preloads>) {
            file.world.Use<Assets>().Preload(loaded.objects);
            file.world.Use<Assets>().Preload(loaded.scenery);
        }
    }
}

std::string DamageBytes(Mutator& mutator, std::string_view original) {
    return mutator.Damage(original, false);
}
std::string DamageText(Mutator& mutator, std::string_view original) { return mutator.Damage(original, true); }

/// Damages a binary glTF model's description, its JSON, and then sets its lengths right again, so that the
/// damage reaches the reading of the description rather than stopping at a length that no longer fits.
std::string DamageDescription(Mutator& mutator, std::string_view original) {
    constexpr std::size_t header = 12;
    constexpr std::size_t chunkHeader = 8;
    std::uint32_t length = 0;
    std::memcpy(&length, &original[header], sizeof(length));
    std::string description = mutator.Damage(original.substr(header + chunkHeader, length), true);
    description.resize((description.size() + 3) / 4 * 4, ' ');
    const std::string_view rest = original.substr(header + chunkHeader + length);

    std::string bytes(original.substr(0, header + chunkHeader));
    bytes += description;
    bytes += rest;
    const auto put = [&](std::size_t at, std::size_t value) {
        const auto word = static_cast<std::uint32_t>(value);
        std::memcpy(&bytes[at], &word, sizeof(word));
    };
    put(header - 4, bytes.size());
    put(header, description.size());
    return bytes;
}

struct Kind {
    std::string_view name;
    std::string_view folder;
    void (*load)(const AssetFile& file);
    std::string (*damage)(Mutator& mutator, std::string_view original);
    int cases;  ///< Of each file, in a run of the tests; see `DamageCases`.
};

template <class T>
constexpr Kind KindOf(std::string (*damage)(Mutator&, std::string_view), int cases,
                      std::string_view name = T::kind.folder) {
    return {name, T::kind.folder, Load<T>, damage, cases};
}

std::ostream& operator<<(std::ostream& out, const Kind& kind) { return out << kind.name; }

/// Every kind of file in the baked content that the game parses.
const std::vector<Kind> kinds{
    KindOf<Model>(DamageBytes, 300),       KindOf<Model>(DamageDescription, 300, "modelDescriptions"),
    KindOf<Texture>(DamageBytes, 300),     KindOf<Sound>(DamageBytes, 400),
    KindOf<Font>(DamageBytes, 150),        KindOf<NavigationMesh>(DamageBytes, 400),
    KindOf<Scenery>(DamageText, 300),      KindOf<Preloads>(DamageText, 400),
    KindOf<SceneFile>(DamageText, 150),    KindOf<Template>(DamageText, 300),
    KindOf<Material>(DamageText, 400),     KindOf<Clip>(DamageText, 400),
    KindOf<StateMachine>(DamageText, 300), KindOf<Rig>(DamageText, 300),
    KindOf<game::Item>(DamageText, 400),   KindOf<game::SoundBank>(DamageText, 300),
};

/// A few files of a kind: of a quarter and of half the largest size, so that a run stays short.
std::vector<std::string> Samples(const Path& content, std::string_view folder) {
    std::vector<std::pair<std::uintmax_t, std::string>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content / folder)) {
        if (entry.is_regular_file())
            files.emplace_back(entry.file_size(), entry.path().lexically_relative(content).string());
    }
    std::ranges::sort(files);
    std::vector<std::string> chosen;
    for (const std::size_t rank : {files.size() / 4, files.size() / 2}) {
        if (rank < files.size() && (chosen.empty() || chosen.back() != files[rank].second))
            chosen.push_back(files[rank].second);
    }
    return chosen;
}

class BakedFiles : public ::testing::TestWithParam<Kind> {
protected:
    BakedFiles() {
        AddEngine(world, {.content = {ContentFolder::Baked(content)}});
        game::AddGame(world);
    }

    LogRecord log;
    Path content = ProgramFolder() / "content";
    World world{1};
};

TEST_P(BakedFiles, AreRefusedOrLoadedWhenDamaged) {
    const Kind& kind = GetParam();
    const std::vector<std::string> files = Samples(content, kind.folder);
    ASSERT_FALSE(files.empty()) << "no baked " << kind.folder;
    Mutator mutator(DamageSeed(kind.name));
    for (const std::string& file : files) {
        const std::string original = *ReadFile(content / file);
        const std::string address = Path(file.substr(kind.folder.size() + 1)).replace_extension();
        const auto load = [&](const std::string& bytes) { kind.load({address, file, bytes, world}); };
        ASSERT_NO_THROW(load(original)) << file;

        int refused = 0;
        const int cases = DamageCases(kind.cases);
        for (int i = 0; i < cases; ++i) {
            const std::string damaged = kind.damage(mutator, original);
            try {
                load(damaged);
            } catch (const Fault& fault) {
                ++refused;
            } catch (const std::exception& error) {
                ADD_FAILURE() << file << ", damaged copy " << i << ": " << typeid(error).name() << ": "
                              << error.what();
            }
        }
        // Some damage must be noticed, or the loader never looked at the bytes. A font is read lazily, and
        // refuses least.
        EXPECT_GT(refused, cases / 20) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BakedFiles, ::testing::ValuesIn(kinds), ::testing::PrintToStringParamName());

}  // namespace
}  // namespace engine
