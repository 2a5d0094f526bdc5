#version 440
// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture drawn straight from its texture, fitted to the item ("cover" crops, otherwise it fits
// inside) and cut to rounded corners: no offscreen layer per picture. A layer's picture (RoundedMask)
// is the same with the picture as large as the item.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 area;      // the item, in pixels
    vec2 pictureSize; // the decoded picture, in pixels
    float radius;   // the corners, in pixels
    float cover;    // 1: crop to fill; 0: fit inside
};
layout(binding = 1) uniform sampler2D source;

void main() {
    vec2 p = qt_TexCoord0 * area;
    vec2 pic = max(pictureSize, vec2(1.0));
    vec2 ratio = area / pic;
    float s = cover > 0.5 ? max(ratio.x, ratio.y) : min(ratio.x, ratio.y);
    vec2 drawn = pic * s;
    vec2 uv = (p - (area - drawn) * 0.5) / drawn;
    // Outside the fitted picture (only when it fits inside) nothing is drawn.
    vec2 inside = step(vec2(0.0), uv) * step(uv, vec2(1.0));
    vec2 halfSize = area * 0.5;
    vec2 q = abs(p - halfSize) - (halfSize - vec2(radius));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    fragColor = texture(source, clamp(uv, 0.0, 1.0)) * (inside.x * inside.y)
                * clamp(0.5 - d, 0.0, 1.0) * qt_Opacity;
}
