#include "bake/scenery/Surfaces.h"

#include "bake/scenery/Filters.h"
#include "engine/base/Parallel.h"

namespace bake {
namespace {

/// The first round only gives the second something to bounce.
constexpr std::array gatherRays{5, 24};
constexpr int gatherBlurPasses = 4;
/// A site that sees the backs of surfaces with more than this share of its rays lies inside something.
constexpr float buriedShare = 0.5F;
constexpr std::size_t sitesPerBatch = 512;

void ForEachSite(const Atlas& atlas, FunctionRef<void(std::size_t index, const Site& site)> visit) {
    const std::size_t count = atlas.sites.size();
    ParallelFor(count / sitesPerBatch + 1, [&](std::size_t batch) {
        for (std::size_t i = batch * sitesPerBatch; i < std::min((batch + 1) * sitesPerBatch, count); ++i) {
            if (atlas.sites[i].IsUsed()) visit(i, atlas.sites[i]);
        }
    });
}

/// Vertices are not blurred, and all use the same rays, so that those in one place agree.
Pattern PatternOf(const Atlas& atlas, std::size_t site) {
    const int index = static_cast<int>(site);
    return site < atlas.TexelCount() ? Pattern({index % atlas.size.x, index / atlas.size.x}) : Pattern();
}

Vec3 LampLight(const Lighting& lighting, const Site& site, const Pattern& pattern) {
    Vec3 sum(0);
    for (const Lamp& lamp : lighting.lamps) {
        const Beam beam = BeamOf(lamp, site.position);
        const Vec3 light = beam.color * std::max(glm::dot(site.normal, beam.toLamp), 0.0F);
        if (light != Vec3(0)) sum += light * lighting.Visibility(lamp, beam, site.position, pattern);
    }
    return sum;
}

/// The mean of what the site sees; none if it is buried.
std::optional<Vec3> Gather(const Lighting& lighting, const Site& site, const Pattern& pattern, int rays) {
    const glm::mat3 frame = FrameAround(site.normal);
    Vec3 sum(0);
    float inside = 0;
    for (int ray = 0; ray < rays; ++ray) {
        Vec3 direction = frame * OnDome(pattern.At(ray, rays));
        // A smoothed normal leans some rays into their own triangle.
        if (glm::dot(direction, site.facing) < 0) direction = glm::reflect(direction, site.facing);
        const Lighting::Seen seen = lighting.Look(site.position, direction);
        sum += seen.light;
        if (seen.inside) ++inside;
    }
    if (inside > buriedShare * static_cast<float>(rays)) return std::nullopt;
    return sum / static_cast<float>(rays);
}

}  // namespace

void LightSurfaces(Lighting& lighting) {
    const Atlas& atlas = lighting.atlas;
    const Blur blur(atlas, lighting.tracer);
    LightValues direct(atlas.sites.size(), Vec3(0));
    ForEachSite(atlas, [&](std::size_t i, const Site& site) {
        direct[i] = LampLight(lighting, site, PatternOf(atlas, i));
    });

    lighting.surfaces = direct;
    for (const int rays : gatherRays) {
        LightValues light(direct.size(), lighting.scene.ground);
        Soundness sound(direct.size());
        ForEachSite(atlas, [&](std::size_t i, const Site& site) {
            const std::optional<Vec3> gathered = Gather(lighting, site, PatternOf(atlas, i), rays);
            sound[i] = gathered.has_value();
            if (gathered) light[i] = *gathered;
        });
        blur.Apply(light, sound, gatherBlurPasses);
        for (std::size_t i = 0; i < light.size(); ++i) light[i] += direct[i];
        // Once more, lightly, for the steps along the edges of shadows.
        blur.Apply(light, sound, 1);
        FillGaps(light, sound, atlas, lighting.scene.pieces);
        lighting.surfaces = std::move(light);
    }
    StitchSeams(lighting.surfaces, atlas, lighting.scene.pieces);
}

}  // namespace bake
