/*
 * Looks up baked light at a position by blending probes that are stored as texels of one picture.
 * `Validate` ties the picture's size to the counts, and `At` relies on that to stay within it.
 * `Contains` lets a caller choose between grids, since `At` itself clamps a position into the box.
 */
#include "engine/scenery/ProbeGrid.h"

#include "engine/assets/Assets.h"
#include "engine/scenery/StoredLight.h"

namespace engine {

Vec3 Probe::Toward(Vec3 normal) const {
    // The squares of a unit normal add up to 1: (0.6, 0, -0.8) takes 0.36 of side 0 and 0.64 of
    // side 5.
    const Vec3 weight = normal * normal;
    return weight.x * sides[normal.x < 0 ? 1 : 0] + weight.y * sides[normal.y < 0 ? 3 : 2] +
           weight.z * sides[normal.z < 0 ? 5 : 4];
}

void ProbeGrid::Describe(Type<ProbeGrid>& type) {
    type.FIELD(origin).FIELD(spacing).FIELD(countX).FIELD(countY).FIELD(countZ).FIELD(picture);
}

void ProbeGrid::Validate() const {
    if (spacing <= 0 || std::min({countX, countY, countZ}) < 1 ||
        picture->width != std::int64_t{countX} * Probe::sideCount ||
        picture->height != std::int64_t{countY} * countZ) {
        throw Fault("\"{}\" does not fit its grid of probes", picture.Address());
    }
}

bool ProbeGrid::Contains(Vec3 position) const {
    const Vec3 cell = (position - origin) / spacing;
    return cell == glm::clamp(cell, Vec3(0), Vec3(countX, countY, countZ) - 1.0F);
}

Probe ProbeGrid::At(Vec3 position) const {
    const glm::ivec3 last = glm::ivec3(countX, countY, countZ) - 1;
    Vec3 cell = (position - origin) / spacing;
    // `fmax` turns a NaN into 0, so none reaches the conversion to int.
    for (int i = 0; i < 3; ++i) cell[i] = std::fmin(std::fmax(cell[i], 0.0F), static_cast<float>(last[i]));

    const Texture& texels = *picture;
    Probe blend;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::ivec3 step(corner & 1, (corner >> 1) & 1, corner >> 2);
        const glm::ivec3 at = glm::min(glm::ivec3(cell) + step, last);
        // A cell of 2.25 gives 0.75 to probe 2 and 0.25 to probe 3. At the last probe the fraction
        // is 0, so the repeated neighbour adds nothing.
        const Vec3 share = glm::mix(1.0F - glm::fract(cell), glm::fract(cell), Vec3(step));
        int column = at.x;
        for (Vec3& side : blend.sides) {
            side += share.x * share.y * share.z * DecodeLight(texels.At(column, at.y * countZ + at.z));
            column += countX;
        }
    }
    return blend;
}

}  // namespace engine
