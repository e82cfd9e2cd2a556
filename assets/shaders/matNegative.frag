#version 300 es
// The picture in inverted colours, as a creature in the ground flashes when it strikes.
#include "sprite.frag.glsl"

void main() {
    vec4 art = SampleArt(_MainTex, v_TexCoord);
    vec4 tint = Tint();
    o_Color = Premultiply(vec4((1.0 - art.rgb) * tint.rgb, art.a * tint.a));
}
