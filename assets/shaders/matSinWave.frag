#version 300 es
// Sways a picture sideways in a travelling sine wave: rows shift by _Amplitude (in texture widths), the
// wave has _Frequency crests across the picture's height and moves at _Speed.
#include "sprite.frag.glsl"

uniform float _Frequency; // default 18
uniform float _Amplitude; // default 0.01
uniform float _Speed; // default 1

void main() {
    vec2 uv = v_TexCoord;
    uv.x += sin(v_Local.y * _Frequency + u_Time * _Speed) * _Amplitude;
    vec4 art = SampleArt(_MainTex, uv);
    vec4 tint = Tint();
    o_Color = Premultiply(vec4(art.rgb * tint.rgb, art.a * tint.a));
}
