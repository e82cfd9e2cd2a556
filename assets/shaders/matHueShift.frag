#version 300 es
// Turns the art's hues by the hue of the colour _HueShift: red leaves them as they are, green turns them a
// third of the way round, blue two thirds. The backdrop cycles that colour to make the light wander.
#include "sprite.frag.glsl"

uniform vec4 _HueShift; // default 1 0 0 1

void main() {
    vec4 art = SampleArt(_MainTex, v_TexCoord);
    vec4 tint = Tint();
    // The hue of the shift colour as an angle, red at 0.
    vec3 c = _HueShift.rgb;
    float angle = atan(sqrt(3.0) * (c.g - c.b), 2.0 * c.r - c.g - c.b);
    o_Color = Premultiply(vec4(RotateHue(art.rgb, angle) * tint.rgb, art.a * tint.a));
}
