// The triangles of a draw list.

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform mat4 toClip;

out vec4 tint;
out vec2 mapUv;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    tint = color;
    mapUv = uv;
}
