uniform sampler2D colorMap;

in vec4 tint;
in vec2 mapUv;

out vec4 pixel;

void main() {
#if COLOR_MAP
    pixel = tint * texture(colorMap, mapUv);
#else
    pixel = tint;
#endif
}
