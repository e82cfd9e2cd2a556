#version 300 es
// The picture's shape in the renderer's colour, solid: the flash of a hit or of a button.
#include "sprite.frag.glsl"

void main() {
    vec4 tint = Tint();
    o_Color = Premultiply(vec4(tint.rgb, SampleArt(_MainTex, v_TexCoord).a * tint.a));
}
