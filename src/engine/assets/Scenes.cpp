#include "engine/assets/Scenes.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

SceneObject& BuildCopy(const Asset<Template>& original, SceneObject& parent) {
    const std::size_t index = parent.Children().size();
    try {
        BuildObjects({&original->object, 1}, parent);
    } catch (const Fault&) {
        if (parent.Children().size() > index) parent.Children()[index]->Discard();
        throw;
    }
    SceneObject& copy = *parent.Children()[index];
    copy.SetName(original.Address());
    return copy;
}

}  // namespace

SceneLoad Scenes::Request(std::string address) {
    SceneLoad& load = pending.emplace();
    load.state = std::make_shared<SceneLoad::State>();
    load.state->address = std::move(address);
    load.done = {load.state, &load.state->done};
    return load;
}

void Scenes::OnFrameBegin() {
    if (!pending) return;
    const std::shared_ptr<SceneLoad::State> request = pending->state;
    pending.reset();
    bool loaded = true;
    try {
        LoadNow(request->address);
    } catch (const Fault& fault) {
        LogError("{}", fault.what());
        loaded = false;
    }
    request->done = true;
    if (request->handler) std::exchange(request->handler, {})(request->address, loaded);
}

void Scenes::LoadNow(const std::string& address) {
    // Held until the new scene has replaced the old one, which drops what nothing holds: the scene's objects
    // hold what they use, but the other parts are only taken on its first frame.
    const auto preloads = Preloads::Fetch(world, address, preloaded);
    // Built aside first, so that a mistake leaves the running scene alone and shared assets stay loaded.
    SceneObject next(world);
    BuildObjects(world.Use<Assets>().Get<SceneFile>(address)->objects, next);
    current = address;
    ++changes;
    world.ReplaceScene(next);
}

void Scenes::AlsoPreload(Preloads::Part part) {
    if (std::ranges::find(preloaded, part) == preloaded.end()) preloaded.push_back(part);
}

SceneObject& Scenes::Spawn(const Asset<Template>& original, SceneObject& parent) {
    SceneObject& copy = BuildCopy(original, parent);
    copy.Wake();
    return copy;
}

SceneObject& Scenes::Spawn(const Asset<Template>& original, Vec3 position, Quat rotation) {
    SceneObject& copy = BuildCopy(original, world.Root());
    copy.SetLocalPosition(position);
    copy.SetLocalRotation(rotation);
    copy.Wake();
    return copy;
}

}  // namespace engine
