#version 440
// A glass panel's backdrop: the picture behind it, taken small, softened by nine bilinear reads
// around each point (each read already averages four texels), and cut to the panel's rounded
// corners.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 texel;   // one texel of the small picture, in texture coordinates
    vec2 area;    // the panel, in pixels
    float radius; // its corners, in pixels
};
layout(binding = 1) uniform sampler2D source;

float insideRoundedRect(vec2 p) {
    vec2 halfSize = area * 0.5;
    vec2 q = abs(p - halfSize) - (halfSize - vec2(radius));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    return clamp(0.5 - d, 0.0, 1.0);
}

void main() {
    vec2 uv = qt_TexCoord0;
    vec2 o = texel * 1.5;
    vec4 c = texture(source, uv) * 4.0;
    c += (texture(source, uv + vec2(o.x, 0.0)) + texture(source, uv - vec2(o.x, 0.0))
          + texture(source, uv + vec2(0.0, o.y)) + texture(source, uv - vec2(0.0, o.y))) * 2.0;
    c += texture(source, uv + o) + texture(source, uv - o)
         + texture(source, uv + vec2(o.x, -o.y)) + texture(source, uv + vec2(-o.x, o.y));
    fragColor = c / 16.0 * insideRoundedRect(uv * area) * qt_Opacity;
}
