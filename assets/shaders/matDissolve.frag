#version 300 es
// Dissolving: the picture shows where a grain of noise lies below _Cutoff, so 1 shows it whole and 0 not
// at all; the grain drifts with _NoiseOffset, and the edge of what remains burns in the renderer's colour
// brightened. Noise is taken per art pixel, so the picture crumbles in whole pixels.
#include "sprite.frag.glsl"

uniform float _Cutoff; // default 1
uniform float _NoiseOffset; // default 0

void main() {
    vec4 art = SampleArt(_MainTex, v_TexCoord);
    vec4 tint = Tint();
    vec2 artPixel = floor(v_TexCoord * vec2(textureSize(_MainTex, 0)));
    float grain = Noise(artPixel * 0.35 + vec2(0.0, _NoiseOffset * 6.0)) * 0.8 + Hash(artPixel) * 0.2;
    if (grain >= _Cutoff) discard;
    float edge = step(_Cutoff - 0.08, grain) * step(0.001, _Cutoff) * step(_Cutoff, 0.999);
    vec3 rgb = mix(art.rgb * tint.rgb, min(tint.rgb * 1.5 + 0.3, 1.0), edge);
    o_Color = Premultiply(vec4(rgb, art.a * tint.a));
}
