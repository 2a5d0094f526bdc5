#version 440
// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A soft glow around a rounded rectangle: full colour inside and for "spread" of the way out,
// then fading to nothing at "glow" pixels from its edge.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 color;   // premultiplied
    vec2 area;    // the effect, glow included, in pixels
    float glow;   // how far the glow reaches past the rectangle, in pixels
    float spread; // 0..1: the part of the glow at full colour
    float radius; // the rectangle's corners, in pixels
};

void main() {
    vec2 p = qt_TexCoord0 * area;
    vec2 halfSize = area * 0.5;
    vec2 q = abs(p - halfSize) - (halfSize - vec2(glow + radius));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    float a = 1.0 - smoothstep(spread * glow, glow, d);
    fragColor = color * a * qt_Opacity;
}
