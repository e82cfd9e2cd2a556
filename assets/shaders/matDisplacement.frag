#version 300 es
// A heat shimmer over a picture (a captured screen, mostly): each part of it is pushed about by a small,
// slowly drifting noise.
#include "sprite.frag.glsl"

void main() {
    vec2 drift = vec2(Noise(v_Local * 14.0 + vec2(u_Time * 0.9, 0.0)), Noise(v_Local * 14.0 + vec2(0.0, u_Time * 0.7) + 31.0)) - 0.5;
    vec4 art = SampleArt(_MainTex, v_TexCoord + drift * 0.012);
    vec4 tint = Tint();
    o_Color = Premultiply(vec4(art.rgb * tint.rgb, art.a * tint.a));
}
