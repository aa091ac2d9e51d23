#pragma once

#include <map>

#include "engine/assets/Asset.h"
#include "engine/world/Component.h"

namespace engine {

struct Model;

/// Lays the sections of a long model (`cut` in its recipe) along its object's z, but only those near the
/// camera. Each is a child with the object's tag and layer, and its models go when it does.
class Strip final : public Component {
public:
    static void Describe(Type<Strip>& type);
    void Validate() const override;

private:
    void OnFrame() override;
    void Lay(int place);
    std::string AddressOf(const std::string& whole, int place) const;
    Asset<Model> SectionOf(const std::string& whole, int place) const;

    std::string drawn;  ///< The addresses of whole models; either may be left out.
    std::string solid;
    float friction = 0.9F;
    int first = 0;  ///< The number of the section that lies at the object's origin.
    int count = 0;
    float length = 0.0F;   ///< Of one section.
    float range = 150.0F;  ///< Metres along z within which sections are there.

    std::map<int, Ref<SceneObject>> laid;  ///< By their places, from 0.
};

}  // namespace engine
