#pragma once

#include <gmock/gmock.h>

#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "support/Stage.h"

namespace engine {

/// Has fields of several types to animate, and writes down the events that it hears.
struct Puppet : Component {
    static void Describe(Type<Puppet>& type) {
        type.FIELD(amount).FIELD(color).FIELD(word).FIELD(lit).OPERATION(Note).OPERATION(Hide);
    }

    void Note(const std::string& text) { notes += text; }
    void Hide() { Object().SetActive(false); }

    float amount = 7;
    Color color{1};
    std::string word = "rest";
    bool lit = false;
    std::string notes;
};

class AnimationStage : public Stage {
protected:
    AnimationStage() {
        AddAnimation(world);
        world.classes.COMPONENT(Puppet);
        frameSeconds = 0.125F;
    }

    void WriteClip(const std::string& name, std::string_view yaml) const {
        Write("clips/" + name + ".yaml", yaml);
    }

    /// The scene of one object, "Doll", with a `Puppet`, the given component and a child "Arm".
    static std::string DollWith(std::string_view component) {
        return fmt::format("- {{name: Doll, Puppet: {{}}, {}, children: [{{name: Arm}}]}}", component);
    }

    Puppet& Doll() const { return Get<Puppet>("Doll"); }

    /// What baking would say.
    std::string MistakeIn(std::string_view component) {
        SceneObject root(world);
        return FailureOf([&] { BuildObjects(Node::Parse(DollWith(component), "scene").items, root, true); });
    }
};

}  // namespace engine
