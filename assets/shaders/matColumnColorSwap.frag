#version 300 es
// The cave columns: each art colour is looked up by its red value in _SwapTex (256 by 1) and replaced by
// what is written there, unless that texel is clear; then the column is lit by a flickering torch at
// _WorldLightPos (world units, z towards the camera negative), brighter the nearer it stands.
#include "sprite.frag.glsl"

uniform sampler2D _SwapTex;
uniform vec4 _WorldLightPos; // default 0 0 -0.35 0

void main() {
    vec4 art = SampleArt(_MainTex, v_TexCoord);
    vec4 tint = Tint();
    vec3 rgb = art.rgb;
    ivec2 size = textureSize(_SwapTex, 0);
    if (size.x >= 256) {
        vec4 swap = texelFetch(_SwapTex, ivec2(int(art.r * 255.0 + 0.5), 0), 0);
        if (swap.a > 0.0) rgb = swap.rgb / swap.a;
    }
    float distance = length(vec3(v_World, 0.0) - _WorldLightPos.xyz);
    float light = clamp(1.25 - distance * 0.55, 0.45, 1.2);
    o_Color = Premultiply(vec4(rgb * light * tint.rgb, art.a * tint.a));
}
