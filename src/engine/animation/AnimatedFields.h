#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/world/FieldPath.h"

namespace engine {

/// The fields that the clips of one object move. The clips must outlive this.
class AnimatedFields {
public:
    /// Looks up the clip's fields, unless it is known already. What a new field holds now is its rest value.
    void Bind(SceneObject& owner, const Clip& clip);

    /// Sets the fields that the samples animate, and returns to rest those that only the last call animated.
    void Apply(SceneObject& owner, std::span<const ClipSample> samples);

    /// Leaves every field as it stands, and lets the next `Apply` start afresh.
    void Release();

    /// For baking: fails at a track whose field does not exist or cannot hold its keys.
    static void Check(SceneObject& owner, const Clip& clip);

private:
    enum class Kind : std::uint8_t { position, rotation, scale, numbers, stepped };

    /// Blended numbers, a rotation being a quaternion, or the written value of a stepped field.
    struct Setting {
        Vec4 numbers{0};
        const Node* step = nullptr;  ///< None for the rest value.
    };

    struct Field {
        std::string text;
        FieldPath path;
        Kind kind = Kind::stepped;
        Ref<SceneObject> object;  ///< Of a position, rotation or scale, which are set without reflection.
        Value restValue;
        Setting rest;
        Setting value;  ///< Being blended.
        const Node* shownStep = nullptr;
        bool animated = false;
        bool displaced = false;  ///< It is not at rest.
    };

    struct Binding {
        const Clip* clip;
        std::vector<const Track*> tracks;  ///< By field; none where the clip has no track.
    };

    static Field MakeField(const Node& path, const Reader& reader);
    static Setting Sample(const Field& field, const Track& track, float time);
    static Setting Mix(Kind kind, const Setting& from, const Setting& to, float weight);
    static void Write(Field& field);
    void BlendField(std::size_t index, std::span<const ClipSample> samples);

    std::vector<Field> fields;
    std::vector<Binding> bindings;
};

}  // namespace engine
