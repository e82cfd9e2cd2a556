#version 300 es
// A glow over a silhouette: art at least as bright as _Threshold shines in the renderer's colour, the rest
// is clear. Moving the threshold from 1 to 0 spreads the glow from the brightest pixels over the whole
// figure; from 0 to 1 it draws back into them.
#include "sprite.frag.glsl"

uniform float _Threshold; // default 0

void main() {
    vec4 art = SampleArt(_MainTex, v_TexCoord);
    vec4 tint = Tint();
    float shines = step(_Threshold - 0.0001, Luminance(art.rgb));
    o_Color = Premultiply(vec4(tint.rgb, art.a * tint.a * shines));
}
