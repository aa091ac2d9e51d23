// Colours and light stay in sRGB throughout, which spares every pixel two conversions.

uniform sampler2D colorMap;
uniform sampler2D emissionMap;
uniform sampler2D lightmap;
uniform vec3 emission;
uniform vec3 fogColor;

in vec4 tint;
in vec3 inFog;
in vec2 mapUv;
in vec2 lightUv;

out vec4 pixel;

#if LIVE_LIGHTS || NEAR_FADE
in vec3 fromEye;
#endif

#if LIVE_LIGHTS
uniform vec4 lampPlace[MAX_LAMPS];  // from the eye; 1 / range
uniform vec4 lampCone[MAX_LAMPS];   // a plane over directions: 0 at the cone's edge, 1 in its core
uniform vec3 lampLight[MAX_LAMPS];

in vec3 steadyLight;
in vec3 facing;

// Lamps::OnSpeck lights particles alike.
vec3 LampLight() {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < MAX_LAMPS; ++i) {
        vec3 toLamp = lampPlace[i].xyz - fromEye;
        float away = length(toLamp) + 0.0001;
        toLamp /= away;
        float reach = max(1.0 - away * lampPlace[i].w, 0.0);
        float cone = clamp(dot(vec4(toLamp, 1.0), lampCone[i]), 0.0, 1.0);
        sum += lampLight[i] * (reach * reach * cone * max(dot(facing, toLamp), 0.0));
    }
    return sum;
}
#endif

#if DISSOLVING
uniform vec4 dissolve;  // the edge's glow; how much is gone

in vec3 atRest;

const float edgeWidth = 0.09;

// Ragged blotches of about a hand's size, from 0 to 1.
float Blotches(vec3 place) {
    vec3 coarse = sin(place * 21.0 + 2.4 * sin(place.yzx * 11.0));
    vec3 fine = sin(place.zxy * 47.0 + 2.0 * coarse);
    return 0.5 + dot(coarse, vec3(0.125)) + dot(fine, vec3(0.04));
}
#endif

#if NEAR_FADE
uniform vec2 nearFade;  // metres from the eye: gone within the first, whole beyond the second

// An ordered pattern of 4 x 4 pixels, so that a solid surface thins out evenly as it nears the eye, unblended.
const float pattern[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0, 3.0, 11.0, 1.0, 9.0, 15.0, 7.0,
                                    13.0, 5.0);

bool Faded() {
    ivec2 cell = ivec2(gl_FragCoord.xy) & 3;
    float whole = (length(fromEye) - nearFade.x) / (nearFade.y - nearFade.x);
    return whole * 16.0 < pattern[cell.y * 4 + cell.x] + 0.5;
}
#endif

// Less than half a step either way: it breaks up the bands of a dark gradient and leaves flat colours alone.
float Dither() {
    return (fract(dot(gl_FragCoord.xy, vec2(0.75487767, 0.56984029))) - 0.5) * (0.98 / 255.0);
}

void main() {
#if NEAR_FADE
    if (Faded()) discard;
#endif
    vec4 surface = tint;
#if COLOR_MAP
    surface *= texture(colorMap, mapUv);
#endif
#if CUTOUT
    if (surface.a < 0.5) discard;
#endif

    vec3 light = vec3(1.0);
#if LIGHTMAP
    light = textureLod(lightmap, lightUv, 0.0).rgb;
    light *= light;
#endif
#if LIVE_LIGHTS
    light = light * steadyLight + LampLight();
#endif

    vec3 glow = emission;
#if EMISSION_MAP
    glow *= texture(emissionMap, mapUv).rgb;
#endif

#if DISSOLVING
    float left = Blotches(atRest) + edgeWidth - dissolve.w * (1.0 + edgeWidth);
    if (left < 0.0) discard;
    float heat = max(1.0 - left / edgeWidth, 0.0);
    surface.rgb *= 1.0 - heat;
    glow += dissolve.rgb * (1.6 * heat * heat);
#endif

    // A bell curve that really ends, so that nothing is seen to vanish where it is culled. It goes by true
    // distance, and so stays put when the camera turns and is right across triangles of any size.
    float clear = max(1.0 - dot(inFog, inFog), 0.0);
    pixel.rgb = mix(fogColor, surface.rgb * light + glow, clear * clear * clear) + Dither();
#if BLENDED
    pixel.a = surface.a;
#else
    pixel.a = 1.0;
#endif
}
