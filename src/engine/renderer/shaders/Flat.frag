uniform sampler2D colorMap;

in vec4 tint;
in vec2 mapUv;

out vec4 pixel;

void main() {
#if PREMULTIPLIED
    vec4 texel = texture(colorMap, mapUv);
    pixel = tint * vec4(texel.rgb * texel.a, texel.a);
#elif COLOR_MAP
    pixel = tint * texture(colorMap, mapUv);
#else
    pixel = tint;
#endif
}
