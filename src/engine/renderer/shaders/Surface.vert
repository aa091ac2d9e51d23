// Every triangle of the world. Shaders.h says what each of the switches means.
// Positions are taken relative to the eye, which keeps them exact kilometres from the origin.

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;
layout(location = 4) in vec2 lightmapUv;
layout(location = 5) in vec3 storedLight;
layout(location = 6) in vec3 influence;  // two bones, each / 255, and the share of the second

#if INSTANCES > 1
#define INSTANCE gl_InstanceID
#else
#define INSTANCE 0
#endif
#define SIDE(number) lightCube[6 * INSTANCE + number]

uniform mat4 eyeToClip;
uniform mat4 modelToEye[INSTANCES];
uniform mat3 normalToWorld[INSTANCES];
uniform float swelling;  // along the normals, for each metre from the eye
uniform float fogScale;  // 1 / the distance at which the fog hides everything
uniform vec4 materialColor;
uniform vec4 uvTransform;  // tiling, offset
uniform vec3 lightCube[6 * INSTANCES];  // on faces that look along +x, -x, +y, -y, +z, -z
uniform vec3 sunLight;
uniform vec3 toSun;

out vec4 tint;
out vec3 inFog;  // from the eye, in fog distances
out vec2 mapUv;
out vec2 lightUv;
#if LIVE_LIGHTS
out vec3 steadyLight;
out vec3 facing;
#endif
#if LIVE_LIGHTS || NEAR_FADE
out vec3 fromEye;
#endif

#if DISSOLVING
out vec3 atRest;
#endif

#if SKINNED
uniform vec4 boneRows[3 * MOST_BONES];

mat3x4 Bone(float number) {
    int row = 3 * int(number * 255.0 + 0.5);
    return mat3x4(boneRows[row], boneRows[row + 1], boneRows[row + 2]);
}
#endif

vec3 LightFrom(vec3 direction) {
    vec3 along = max(direction, 0.0);
    vec3 against = min(direction, 0.0);
    along *= along;
    against *= against;
    return along.x * SIDE(0) + against.x * SIDE(1) + along.y * SIDE(2) +
           against.y * SIDE(3) + along.z * SIDE(4) + against.z * SIDE(5) +
           sunLight * max(dot(direction, toSun), 0.0);
}

void main() {
#if SKINNED
    mat3x4 bend = Bone(influence.x) * (1.0 - influence.z) + Bone(influence.y) * influence.z;
    vec3 point = vec4(position, 1.0) * bend;
    vec3 outwards = vec4(normal, 0.0) * bend;
#else
    vec3 point = position;
    vec3 outwards = normal;
#endif
#if DISSOLVING
    atRest = position;
#endif

    vec3 direction = normalize(normalToWorld[INSTANCE] * outwards);
    vec4 placed = modelToEye[INSTANCE] * vec4(point, 1.0);
#if BLENDED
    if (swelling > 0.0) placed.xyz += direction * (swelling * length(placed.xyz));
#endif
    gl_Position = eyeToClip * placed;
    inFog = placed.xyz * fogScale;
    mapUv = uv * uvTransform.xy + uvTransform.zw;
    lightUv = lightmapUv;
    tint = color * materialColor;

#if LIGHTMAP
    vec3 light = vec3(BRIGHTEST_LIGHT);
#elif VERTEX_LIGHT
    vec3 light = storedLight * storedLight * BRIGHTEST_LIGHT;
#else
    vec3 light = LightFrom(direction);
#endif

#if LIVE_LIGHTS || NEAR_FADE
    fromEye = placed.xyz;
#endif
#if LIVE_LIGHTS
    steadyLight = light;
    facing = direction;
#else
    tint.rgb *= light;
#endif
}
