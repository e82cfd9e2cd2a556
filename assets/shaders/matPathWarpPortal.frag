#version 300 es
// The warp portal of a backdrop: its picture twists about its centre, more towards the middle, to and
// fro with _AnimTime (which the backdrop runs through 0..pi), with rings of light running outwards.
#include "sprite.frag.glsl"

uniform float _AnimTime; // default 0

void main() {
    vec2 p = v_Local - 0.5;
    float r = length(p) * 2.0;
    float twist = (1.0 - clamp(r, 0.0, 1.0)) * 1.2 * sin(_AnimTime * 2.0);
    float c = cos(twist), s = sin(twist);
    vec2 turned = vec2(p.x * c - p.y * s, p.x * s + p.y * c) + 0.5;
    vec4 art = SampleArt(_MainTex, UvAtLocal(turned));
    vec4 tint = Tint();
    float rings = 1.0 + 0.25 * step(0.6, sin(r * 18.0 - _AnimTime * 8.0));
    o_Color = Premultiply(vec4(art.rgb * tint.rgb * rings, art.a * tint.a));
}
