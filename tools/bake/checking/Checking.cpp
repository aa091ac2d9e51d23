/*
 * Parses or builds hand-written assets from a list of baked files and gathers the mistakes as text
 * instead of stopping at the first. CheckContent sets up one world with the engine and the game
 * added, notes which templates other files name, then goes through the table of kinds and hands
 * each file to the check for its kind. Both passes run their work through Attempt, which turns a
 * thrown error into an entry in the shared list, so a broken file does not hide the mistakes in
 * the next one.
 */
#include "bake/checking/Checking.h"

#include <set>

#include "engine/Engine.h"
#include "engine/animation/Rig.h"
#include "engine/animation/StateMachine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SceneFile.h"
#include "engine/graphics/Material.h"
#include "game/Game.h"
#include "game/SoundScripts/SoundEvents.h"
#include "game/core/Inventory/Item.h"

namespace bake {
namespace {

using Mistakes = std::vector<std::string>;

void CheckObjects(std::span<const Node> objects, World& world, Mistakes& mistakes) {
    SceneObject root(world);
    std::ranges::copy(engine::CheckObjects(objects, root), std::back_inserter(mistakes));
}

void CheckScene(const AssetFile& file, Mistakes& mistakes) {
    CheckObjects(SceneFile::Parse(file).objects, file.world, mistakes);
}

void CheckTemplate(const AssetFile& file, Mistakes& mistakes) {
    const Template parsed = Template::Parse(file);
    // A span of one lets the template's single object go through the same check as a scene's list.
    CheckObjects({&parsed.object, 1}, file.world, mistakes);
}

template <class T>
void CheckAsset(const AssetFile& file, Mistakes& /*mistakes*/) {
    // A type with its own Parse for a file uses that, and the rest go through ReadAs. The result
    // is dropped either way: a mistake shows only as an exception, which Attempt catches.
    if constexpr (requires { T::Parse(file); }) {
        T::Parse(file);
    } else {
        ReadAs<T>(Node::Parse(file.bytes, file.name), {.world = &file.world, .checking = true});
    }
}

struct Kind {
    AssetKind files;
    void (*check)(const AssetFile& file, Mistakes& mistakes);
};

template <class T>
constexpr Kind asset{T::kind, CheckAsset<T>};

/// Every kind of asset that is written by hand.
constexpr std::array kinds{
    asset<Material>,
    Kind{SceneFile::kind, CheckScene},
    Kind{Template::kind, CheckTemplate},
    asset<Clip>,
    asset<StateMachine>,
    asset<Rig>,
    asset<game::Item>,
    asset<game::SoundBank>,
};

std::optional<std::string> AddressOf(const std::string& file, const AssetKind& kind) {
    // For the folder "templates" and the extension ".yaml", "templates/Props/Crate.yaml" gives
    // "Props/Crate". The slash in the test keeps out a folder whose name merely begins the same
    // way.
    if (!file.starts_with(fmt::format("{}/", kind.folder)) || !file.ends_with(kind.extension))
        return std::nullopt;
    return Path(file.substr(kind.folder.size() + 1)).replace_extension();
}

void CollectTemplates(const Node& node, std::set<std::string>& used) {
    // The name is spelled as it would be in the list of files, so that the two can be compared:
    // "Props/Crate" becomes "templates/Props/Crate.yaml".
    if (node.key == "template" && node.IsScalar()) used.insert(fmt::format("templates/{}.yaml", node.text));
    for (const Node& item : node.items) CollectTemplates(item, used);
}

void Attempt(const std::string& name, Mistakes& mistakes, FunctionRef<void()> work) {
    try {
        // The text of a ContentError is used as it stands, while that of a Fault gets the file's
        // name in front.
        work();
    } catch (const ContentError& error) {
        mistakes.emplace_back(error.what());
    } catch (const Fault& fault) {
        mistakes.push_back(fmt::format("{}: {}", name, fault.what()));
    }
}

}  // namespace

Mistakes CheckContent(const std::vector<ContentFolder>& content, const std::vector<std::string>& files) {
    World world(0);
    AddEngine(world, {.content = content});
    game::AddGame(world);

    // The files to check lie in the first folder, so `content` must not be empty.
    const ContentFolder& folder = content.front();
    Mistakes mistakes;
    std::set<std::string> used;
    for (const std::string& file : files) {
        if (!AddressOf(file, SceneFile::kind) && !AddressOf(file, Template::kind)) continue;
        const std::string name = folder.NameForErrors(file);
        Attempt(name, mistakes, [&] {
            // Gathered for one file at a time so that a template's mention of itself can be
            // dropped. Otherwise it would count as used, and the pass below would skip it.
            std::set<std::string> named;
            CollectTemplates(Node::Parse(folder.Read(file), name), named);
            named.erase(file);
            used.merge(named);
        });
    }
    // Starts only when `used` is complete, since a template may be named by a file that comes
    // after it in the list.
    for (const Kind& kind : kinds) {
        for (const std::string& file : files) {
            const std::optional<std::string> address = AddressOf(file, kind.files);
            if (!address || used.contains(file)) continue;
            const std::string name = folder.NameForErrors(file);
            Attempt(name, mistakes, [&] {
                kind.check({*address, name, folder.Read(file), world}, mistakes);
            });
        }
    }
    return mistakes;
}

}  // namespace bake
