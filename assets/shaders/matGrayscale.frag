#version 300 es
// Stone and ice: the art's brightness alone, tinted by the renderer's colour (blue for the frozen).
#include "sprite.frag.glsl"

void main() {
    vec4 art = SampleArt(_MainTex, v_TexCoord);
    vec4 tint = Tint();
    o_Color = Premultiply(vec4(vec3(Luminance(art.rgb)) * tint.rgb, art.a * tint.a));
}
