#version 300 es
// The glass over a relic's bottle: a soft shine down the bottle's left side and a band of light that
// sweeps across now and then, both only where the picture is solid. _TexRectX/Y/Width/Height give the
// picture's rectangle in its texture's pixels (bottom-left origin); without them the quad is the picture.
#include "sprite.frag.glsl"

uniform float _TexRectX; // default 0
uniform float _TexRectY; // default 0
uniform float _TexRectWidth; // default 0
uniform float _TexRectHeight; // default 0

void main() {
    vec4 art = SampleArt(_MainTex, v_TexCoord);
    vec4 tint = Tint();
    vec2 local = v_Local;
    if (_TexRectWidth > 0.0 && _TexRectHeight > 0.0) {
        vec2 pixel = v_TexCoord * vec2(textureSize(_MainTex, 0));
        local = (pixel - vec2(_TexRectX, _TexRectY)) / vec2(_TexRectWidth, _TexRectHeight);
    }
    float side = (1.0 - smoothstep(0.18, 0.32, local.x)) * smoothstep(0.1, 0.25, local.x) *
                 smoothstep(0.15, 0.35, local.y) * (1.0 - smoothstep(0.75, 0.9, local.y));
    float sweep = fract(u_Time * 0.2) * 3.0 - 1.0;
    float band = 1.0 - smoothstep(0.0, 0.08, abs(local.x + local.y * 0.6 - sweep));
    float shine = max(side * 0.45, band * 0.6);
    o_Color = Premultiply(vec4(vec3(1.0), art.a * tint.a * shine));
}
