#version 440
// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A glass panel's backdrop: the small picture behind it, already blurred across and down
// (blurpass.frag), stretched over the panel by the bilinear read and cut to its rounded corners.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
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
    fragColor = texture(source, uv) * insideRoundedRect(uv * area) * qt_Opacity;
}
