#version 300 es
// Liquid in a bottle: the picture shows up to a level (_LiquidOffsetY, a fraction of its height) whose
// surface rocks in a slow wave of _WaveStrength, with a lighter line along the surface.
#include "sprite.frag.glsl"

uniform float _WaveStrength; // default 0.02
uniform float _LiquidOffsetY; // default 0.6

void main() {
    vec4 art = SampleArt(_MainTex, v_TexCoord);
    vec4 tint = Tint();
    float surface = _LiquidOffsetY + sin(v_Local.x * 9.0 + u_Time * 2.5) * _WaveStrength +
                    sin(v_Local.x * 4.0 - u_Time * 1.7) * _WaveStrength * 0.5;
    float below = surface - v_Local.y;
    if (below < 0.0) discard;
    float perPixel = max(fwidth(v_Local.y), 1e-4);
    vec3 rgb = art.rgb * tint.rgb;
    rgb = mix(rgb, min(rgb + 0.35, 1.0), step(below, perPixel * 1.5));  // the bright skin of the liquid
    o_Color = Premultiply(vec4(rgb, art.a * tint.a));
}
