/*
 * Blends the tracks of several clips into the fields of an object, and returns a field to its rest
 * value once no clip moves it. Bind ties each track to a field by the text of its path, so that
 * clips with the same path share one field. Apply binds the clips, blends each field from the
 * samples in their order, and only then writes. Values made of numbers are blended as a Vec4;
 * others are stepped, switching from key to key.
 */
#include "engine/animation/AnimatedFields.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Text.h"
#include "engine/world/Reflect.h"

namespace engine {
namespace {

Vec4 Pack(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
// Quat takes w first, while the packed form keeps it last.
Quat Unpack(Vec4 numbers) { return {numbers.w, numbers.x, numbers.y, numbers.z}; }

std::optional<Vec4> NumbersOf(const Value& value) {
    if (const auto* held = std::get_if<int>(&value)) return Vec4(*held, 0, 0, 0);
    if (const auto* held = std::get_if<float>(&value)) return Vec4(*held, 0, 0, 0);
    if (const auto* held = std::get_if<Vec2>(&value)) return Vec4(*held, 0, 0);
    if (const auto* held = std::get_if<Vec3>(&value)) return Vec4(*held, 0);
    if (const auto* held = std::get_if<Vec4>(&value)) return *held;
    return std::nullopt;
}

// The model only decides the type. Whole numbers are rounded: halfway between 2 and 5 is 3.5,
// which is written as 4.
Value ValueLike(const Value& model, Vec4 numbers) {
    if (std::holds_alternative<int>(model)) return static_cast<int>(std::lround(numbers.x));
    if (std::holds_alternative<float>(model)) return numbers.x;
    if (std::holds_alternative<Vec2>(model)) return Vec2(numbers);
    if (std::holds_alternative<Vec3>(model)) return Vec3(numbers);
    return numbers;
}

}  // namespace

AnimatedFields::Field AnimatedFields::MakeField(const Node& path, const Reader& reader) {
    Field field{.text = path.text};
    field.path.Read(path, reader);
    // Read when a clip first needs the field; this is what the field goes back to when the clips
    // let go of it.
    path.Blame([&] { field.restValue = field.path.Get(); });
    const std::optional<Vec4> numbers = NumbersOf(field.restValue);
    // Without numbers the field keeps the kind it was made with and is assigned from the text of
    // its keys.
    if (!numbers) return field;
    field.kind = Kind::numbers;
    field.rest.numbers = *numbers;

    constexpr std::array<std::pair<std::string_view, Kind>, 3> poseFields{
        {{"localPosition", Kind::position}, {"localRotation", Kind::rotation}, {"scale", Kind::scale}}};
    // A field found here is written through the object's setters instead of through its path.
    for (const auto& [name, kind] : poseFields) {
        if (SceneObject* object = field.path.ObjectWithField(name)) {
            field.kind = kind;
            field.object = object;
        }
    }
    // Rotations are blended as quaternions, so the one at rest is taken from the object and not
    // from the numbers read above.
    if (field.kind == Kind::rotation) field.rest.numbers = Pack(field.object->LocalRotation());
    return field;
}

void AnimatedFields::Check(SceneObject& owner, const Clip& clip) {
    for (const Track& track : clip.tracks) {
        const Field field = MakeField(track.path, {&owner.GetWorld(), &owner, true});
        for (const Track::Key& key : track.keys) {
            if (field.kind == Kind::stepped) {
                key.value.Blame([&] { field.path.CheckAssign(key.value); });
                continue;
            }
            // Visited only for the type of the rest value: a key that cannot be read as that type
            // fails here.
            std::visit(
                [&]<class T>(const T& /*model*/) {
                    if constexpr (Plain<T>) ReadAs<T>(key.value);
                },
                field.restValue);
        }
    }
}

void AnimatedFields::Bind(SceneObject& owner, const Clip& clip) {
    // A clip is known by its address, and its tracks are kept by theirs, so it must stay in place
    // for as long as it is bound.
    if (std::ranges::find(bindings, &clip, &Binding::clip) != bindings.end()) return;
    // Listed first, so that a mistake is raised once and not at every frame.
    Binding& binding = bindings.emplace_back(Binding{&clip});
    for (const Track& track : clip.tracks) {
        const auto index = static_cast<std::size_t>(std::ranges::find(fields, track.path.text, &Field::text) -
                                                    fields.begin());
        if (index == fields.size()) fields.push_back(MakeField(track.path, {&owner.GetWorld(), &owner}));
        // Tracks stand at the index of their field. A list is not lengthened when a later clip
        // adds fields: if the first clip brought two and the second a third, the first list still
        // has two entries, and BlendField takes index 2 as no track.
        binding.tracks.resize(fields.size());
        binding.tracks[index] = &track;
    }
}

void AnimatedFields::Apply(SceneObject& owner, std::span<const ClipSample> samples) {
    // All clips are bound before anything is written, so that the rest value of a new field is
    // read before this frame changes it.
    for (const ClipSample& sample : samples) Bind(owner, *sample.clip);
    for (std::size_t i = 0; i < fields.size(); ++i) BlendField(i, samples);
    // Those that return to rest go first: one may be a part of another that is still animated.
    for (Field& field : fields) {
        // Happens once: Write clears the mark, and from then on the field is free for others to
        // set.
        if (field.displaced && !field.animated) Write(field);
    }
    for (Field& field : fields) {
        if (field.animated) Write(field);
    }
}

// After this, a field that no clip moves stays as it was last shown instead of going back to rest,
// and a step is assigned anew even if it is the one shown last.
void AnimatedFields::Release() {
    for (Field& field : fields) {
        field.displaced = false;
        field.shownStep = nullptr;
    }
}

void AnimatedFields::BlendField(std::size_t index, std::span<const ClipSample> samples) {
    Field& field = fields[index];
    field.value = field.rest;
    field.animated = false;
    Setting below;
    for (const ClipSample& sample : samples) {
        // A clip without a track for this field pulls towards what lay below its layer. Say the
        // field rests at 0 and the first clip, which opens the layer, sets 10 in full. A second
        // clip without a track at weight 0.25 then gives 7.5 in the same layer, but leaves 10 if
        // it opens a layer of its own.
        if (sample.opensLayer) below = field.value;
        // Apply has bound the clip of each sample, so the search finds an entry.
        const auto& tracks = std::ranges::find(bindings, sample.clip, &Binding::clip)->tracks;
        const Track* track = index < tracks.size() ? tracks[index] : nullptr;
        field.animated = field.animated || track;
        field.value =
            Mix(field.kind, field.value, track ? Sample(field, *track, sample.time) : below, sample.weight);
    }
}

AnimatedFields::Setting AnimatedFields::Sample(const Field& field, const Track& track, float time) {
    if (field.kind == Kind::stepped) return {.step = &track.KeyAt(time).value};
    // Keys are interpolated as angles, so that two of them can make a whole turn.
    const Vec4 numbers = track.Sample(time);
    // Angles become a quaternion only after the keys are interpolated, in the form that Mix
    // expects.
    return {field.kind == Kind::rotation ? Pack(FromEuler(Vec3(numbers))) : numbers};
}

AnimatedFields::Setting AnimatedFields::Mix(Kind kind, const Setting& from, const Setting& to, float weight) {
    // There is nothing between two steps, so the later sample takes over whatever its weight.
    if (weight >= 1 || kind == Kind::stepped) return to;
    if (kind == Kind::rotation) return {Pack(Blend(Unpack(from.numbers), Unpack(to.numbers), weight))};
    return {glm::mix(from.numbers, to.numbers, weight)};
}

void AnimatedFields::Write(Field& field) {
    // Set before the check for a target, so that a return to rest is not tried again at every
    // frame when the target is gone.
    field.displaced = field.animated;
    if (!field.path.HasTarget()) return;
    const auto [numbers, step] = field.value;
    switch (field.kind) {
        case Kind::position: return field.object->SetLocalPosition(Vec3(numbers));
        case Kind::rotation: return field.object->SetLocalRotation(Unpack(numbers));
        case Kind::scale: return field.object->SetLocalScale(Vec3(numbers));
        case Kind::numbers: return field.path.Set(ValueLike(field.restValue, numbers));
        case Kind::stepped: break;
    }
    // Compared by address, so that a step is assigned when another key takes over and not at every
    // frame.
    if (std::exchange(field.shownStep, step) == step) return;
    const bool isText = std::holds_alternative<std::string>(field.restValue);
    // A null step stands for rest, whose value is turned back into text because a stepped field is
    // assigned from a node.
    field.path.Assign(step ? *step : Node::Scalar(ToText(field.restValue), isText));
}

}  // namespace engine
