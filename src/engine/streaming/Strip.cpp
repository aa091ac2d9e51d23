/*
 * Keeps the sections of a long model that are near the camera and drops the rest, judged by
 * distance along the object's own z. In each frame `OnFrame` first removes what is too far, then
 * lays the nearest absent section if the shared turn is free. `laid` notes each place that was
 * tried, with an empty reference if loading failed.
 */
#include "engine/streaming/Strip.h"

#include "engine/assets/Assets.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/MeshCollider.h"
#include "engine/streaming/Streaming.h"

namespace engine {
namespace {

template <class T>
T& AddTo(SceneObject& object, std::string_view className) {
    // The cast is unchecked, so `className` must name the class `T`.
    return static_cast<T&>(object.AddComponent(object.GetWorld().classes.At(className)));
}

}  // namespace

void Strip::Describe(Type<Strip>& type) {
    type.FIELD(drawn).FIELD(solid).FIELD(friction).FIELD(first).FIELD(count).FIELD(length).FIELD(range);
}

void Strip::Validate() const {
    if (length <= 0) throw Fault("'length' must be above 0");
    for (const std::string& whole : {drawn, solid}) {
        bool found = whole.empty();
        // One section is enough, since a model may have gaps; an empty address passes at once.
        for (int place = 0; place < count && !found; ++place)
            found = Use<Assets>().Has<Model>(AddressOf(whole, place));
        if (!found) throw Fault("\"{}\" has no section from {} to {}", whole, first, first + count - 1);
    }
}

void Strip::OnFrame() {
    auto& streaming = Use<Streaming>();
    const std::optional<Vec3> viewpoint = streaming.Viewpoint();
    if (!viewpoint) return;
    const float along = Object().WorldPose().Unapply(*viewpoint).z;
    const auto distanceTo = [&](int place) {
        // Distance to the section's nearer end, negative inside it: with length 10, place 2 spans
        // 20 to 30, so 33 gives 3 and 24 gives -4.
        return std::abs((static_cast<float>(place) + 0.5F) * length - along) - length / 2;
    };

    std::erase_if(laid, [&](const auto& entry) {
        const auto& [place, section] = entry;
        // A section goes half a length later than it comes, so that a camera at the edge does not
        // lay and drop it by turns. Erasing the note also lets a failed place be tried again.
        if (distanceTo(place) < range + length / 2) return false;
        if (section) section->Destroy();
        return true;
    });

    std::optional<int> nearest;
    for (int place = 0; place < count; ++place) {
        if (distanceTo(place) < (nearest ? distanceTo(*nearest) : range) && !laid.contains(place))
            nearest = place;
    }
    // `TakeTurn` is asked last, because asking uses up the frame's turn.
    if (nearest && streaming.TakeTurn()) Lay(*nearest);
}

void Strip::Lay(int place) {
    // Noted first, so that a section that cannot be loaded is not tried in every frame.
    Ref<SceneObject>& note = laid[place];
    // Both models are loaded before the child is made, so a fault here leaves no half-built
    // section.
    const Asset<Model> shown = SectionOf(drawn, place);
    const Asset<Model> felt = SectionOf(solid, place);

    SceneObject& section = Object().AddChild(fmt::format("Section {}", first + place));
    note = section;
    section.SetTag(Object().Tag());
    section.SetLayer(Object().Layer());
    section.SetLocalPosition(axis::forward * (static_cast<float>(place) * length));
    if (shown) AddTo<MeshRenderer>(section, "MeshRenderer").SetModel(shown);
    if (felt) {
        auto& collider = AddTo<MeshCollider>(section, "MeshCollider");
        collider.SetModel(felt);
        collider.SetFriction(friction);
    }
    section.Wake();
}

std::string Strip::AddressOf(const std::string& whole, int place) const {
    return fmt::format("{}/{}", whole, first + place);
}

Asset<Model> Strip::SectionOf(const std::string& whole, int place) const {
    // Where a model has no triangles it has no section.
    const std::string address = AddressOf(whole, place);
    auto& assets = Use<Assets>();
    return !whole.empty() && assets.Has<Model>(address) ? assets.Take<Model>(address) : Asset<Model>();
}

}  // namespace engine
