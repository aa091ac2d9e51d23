/*
 * Answers ray queries against the shadow-casting pieces with Embree. The constructor hands their
 * meshes to a scene and commits it; after that `Cast` finds the nearest hit and `IsBlocked` only
 * whether there is one. Both keep their ray and context on the stack and leave the tracer
 * unchanged.
 */
#include "bake/scenery/Tracer.h"

#include <embree3/rtcore.h>

namespace bake {
namespace {

RTCDevice OpenDevice() {
    // One thread builds the same tree every time, so that ties between surfaces fall the same way.
    RTCDevice device = rtcNewDevice("threads=1");
    if (!device) throw Fault("the ray tracer does not start on this machine");
    return device;
}

// Fields left out are zero, so a ray starts right at its origin, and callers must lift that off
// the surface. The full mask lets it meet geometry of any mask.
RTCRay RayOf(Vec3 origin, Vec3 direction, float distance) {
    return {.org_x = origin.x,
            .org_y = origin.y,
            .org_z = origin.z,
            .dir_x = direction.x,
            .dir_y = direction.y,
            .dir_z = direction.z,
            .tfar = distance,
            .mask = ~0U};
}

}  // namespace

Tracer::Tracer(const std::vector<Piece>& pieces)
    : device(OpenDevice(), rtcReleaseDevice), scene(rtcNewScene(device.get()), rtcReleaseScene) {
    // Robust mode keeps rays from slipping through the edges between neighbouring triangles.
    rtcSetSceneFlags(scene.get(), RTC_SCENE_FLAG_ROBUST);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].finish.castsShadow) continue;
        const Mesh& mesh = pieces[i].mesh;
        RTCGeometry geometry = rtcNewGeometry(device.get(), RTC_GEOMETRY_TYPE_TRIANGLE);
        // Embree reads the mesh's own memory here rather than a copy, so a vector that reallocates
        // would leave it with dangling pointers.
        rtcSetSharedGeometryBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3,
                                   mesh.vertices.data(), offsetof(Vertex, position), sizeof(Vertex),
                                   mesh.vertices.size());
        rtcSetSharedGeometryBuffer(geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, mesh.indices.data(),
                                   0, 3 * sizeof(std::uint32_t), mesh.TriangleCount());
        rtcCommitGeometry(geometry);
        // The ID is the index in `pieces`, so a hit leads back to its piece even after gaps: if
        // piece 1 casts no shadow, pieces 0 and 2 keep IDs 0 and 2.
        rtcAttachGeometryByID(scene.get(), geometry, static_cast<unsigned>(i));
        // The scene holds its own reference from here on.
        rtcReleaseGeometry(geometry);
    }
    rtcCommitScene(scene.get());
    // Embree's calls above return no error codes; the device keeps the error until it is asked.
    if (rtcGetDeviceError(device.get()) != RTC_ERROR_NONE)
        throw Fault("the ray tracer cannot take this scene");
}

std::optional<RayHit> Tracer::Cast(Vec3 origin, Vec3 direction) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRayHit query{RayOf(origin, direction, std::numeric_limits<float>::infinity()),
                    {.geomID = RTC_INVALID_GEOMETRY_ID}};
    rtcIntersect1(scene.get(), &context, &query);
    const RTCHit& hit = query.hit;
    if (hit.geomID == RTC_INVALID_GEOMETRY_ID) return std::nullopt;
    // `u` and `v` weigh corners 1 and 2, and corner 0 gets the rest: 0.2 and 0.3 give (0.5, 0.2,
    // 0.3). `Ng` is not of length 1, but only its sign along the ray matters.
    return RayHit{hit.geomID, hit.primID, Vec3(1 - hit.u - hit.v, hit.u, hit.v), query.ray.tfar,
                  glm::dot(Vec3(hit.Ng_x, hit.Ng_y, hit.Ng_z), direction) > 0};
}

bool Tracer::IsBlocked(Vec3 origin, Vec3 direction, float distance) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRay ray = RayOf(origin, direction, distance);
    rtcOccluded1(scene.get(), &context, &ray);
    // Embree sets `tfar` to minus infinity on a hit and otherwise leaves the distance as it was.
    return ray.tfar < 0;
}

}  // namespace bake
