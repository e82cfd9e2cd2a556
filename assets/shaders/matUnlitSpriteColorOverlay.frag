#version 300 es
// The default material of sprite effects and of the skin pieces of people. Untinted (_OverlayStrength 0)
// the renderer's colour multiplies the art as usual; tinted (1) the art takes the colour's hue and keeps
// its own light and shade, like an overlay blend. Art brighter than _LuminanceCutoff keeps its own colour
// either way, so the white heart of a spark stays white; skin pieces set the cutoff to 1 to tint it all.
// A dark tint also dims the art's light by as much (black leaves a black shape, heart and all), while a
// full colour keeps the overlay and the cutoff exactly as above.
#include "sprite.frag.glsl"

uniform float _OverlayStrength; // default 0
uniform float _LuminanceCutoff; // default 0.95

void main() {
    vec4 art = SampleArt(_MainTex, v_TexCoord);
    vec4 tint = Tint();
    float light = Luminance(art.rgb);
    float strength = clamp(_OverlayStrength, 0.0, 1.0);
    // How much of the way to white the tint lets the light go: its brightest channel.
    float reach = mix(1.0, max(tint.r, max(tint.g, tint.b)), strength);
    vec3 overlay = mix(2.0 * light * tint.rgb, mix(tint.rgb, vec3(1.0), (2.0 * light - 1.0) * reach), step(0.5, light));
    vec3 tinted = mix(art.rgb * tint.rgb, overlay, strength);
    vec3 rgb = light > _LuminanceCutoff + (1.0 - reach) ? art.rgb : tinted;
    o_Color = Premultiply(vec4(rgb, art.a * tint.a));
}
