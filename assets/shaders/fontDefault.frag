#version 300 es
// Text in the outlined face: the glyph page carries white letters with their dark outline baked around
// them. The text colour tints the letters; the outline stays dark and follows only the text's alpha.
#include "sprite.frag.glsl"

void main() {
    vec4 glyph = SampleArt(_MainTex, v_TexCoord);
    vec4 tint = Tint();
    o_Color = Premultiply(vec4(glyph.rgb * tint.rgb, glyph.a * tint.a));
}
