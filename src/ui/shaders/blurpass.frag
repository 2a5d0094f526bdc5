#version 440
// SPDX-FileCopyrightText: 2026 Brelta developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One pass of the glass's blur over the small picture behind a panel: a nine-texel Gaussian along
// one axis (binomial weights), read at texel centres so that it does not depend on the texture's
// filtering. Run once across and once down.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 direction; // one texel along the pass's axis, in texture coordinates (the other component 0)
};
layout(binding = 1) uniform sampler2D source;

void main() {
    vec2 uv = qt_TexCoord0;
    vec4 c = texture(source, uv) * 70.0;
    c += (texture(source, uv + direction) + texture(source, uv - direction)) * 56.0;
    c += (texture(source, uv + 2.0 * direction) + texture(source, uv - 2.0 * direction)) * 28.0;
    c += (texture(source, uv + 3.0 * direction) + texture(source, uv - 3.0 * direction)) * 8.0;
    c += texture(source, uv + 4.0 * direction) + texture(source, uv - 4.0 * direction);
    fragColor = c / 256.0 * qt_Opacity;
}
