#version 300 es
// A camouflaged figure: all but invisible, a pale outline that ripples. The renderer's alpha is ignored
// (camouflage sets it to 0 to hide the tint); _Speed sets how fast the ripples run, _AnimTime carries them.
#include "sprite.frag.glsl"

uniform float _Speed; // default 10
uniform float _AnimTime; // default 0

void main() {
    vec4 art = SampleArt(_MainTex, v_TexCoord);
    float ripple = 0.5 + 0.5 * sin(v_World.y * 100.0 * 0.35 + _AnimTime * 2.0 * max(_Speed, 0.0) * 0.1);
    // Only the outline shows: art pixels next to clear ones.
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    float around = min(min(SampleArt(_MainTex, v_TexCoord + vec2(texel.x, 0.0)).a,
                           SampleArt(_MainTex, v_TexCoord - vec2(texel.x, 0.0)).a),
                       min(SampleArt(_MainTex, v_TexCoord + vec2(0.0, texel.y)).a,
                           SampleArt(_MainTex, v_TexCoord - vec2(0.0, texel.y)).a));
    float outline = art.a * (1.0 - around);
    float alpha = art.a * 0.08 + outline * (0.2 + 0.3 * ripple);
    o_Color = Premultiply(vec4(mix(art.rgb, vec3(1.0), 0.7), alpha * _Color.a));
}
