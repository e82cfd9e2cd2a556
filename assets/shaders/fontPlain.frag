#version 300 es
// Plain text: the glyph page's coverage in the text colour, exactly.
#include "sprite.frag.glsl"

void main() {
    vec4 tint = Tint();
    o_Color = Premultiply(vec4(tint.rgb, SampleArt(_MainTex, v_TexCoord).a * tint.a));
}
