#version 300 es
// The plain sprite: the art tinted by the renderer's colour. Two effects ride on it. A scrolling overlay of
// diagonal light bands marks tempered creatures and those holding essence (strength and scroll speed), and
// a flash draws the whole picture in the renderer's colour (the flash tween moves its strength 0..1).
// A draw without either is made by a program without them, one in white without the tint, and where every
// art pixel covers whole screen pixels the art is sampled nearest, which shows the same pixels as crisp
// sampling for less.
// variant OVERLAY if _OverlayTexStrength
// variant FLASH if _FlashStrength
// variant TINT if tinted
// variant ON_GRID if on-grid
// plain writes _MainTex
#include "sprite.frag.glsl"

uniform float _OverlayTexStrength; // default 0
uniform float _TexScrollSpeed; // default 0
uniform float _FlashStrength; // default 0

void main() {
#if !defined(OVERLAY) && !defined(FLASH) && !defined(TINT)
    // In white, the art's straight colour multiplied back by its alpha is the stored texel.
    o_Color = SampleTexel(_MainTex, v_TexCoord);
#else
    vec4 art = SampleArt(_MainTex, v_TexCoord);
    vec4 tint = Tint();
    vec3 rgb = art.rgb * tint.rgb;
#ifdef OVERLAY
    if (_OverlayTexStrength > 0.0) {
        // Bands in world space, so that a creature's pieces share one pattern.
        vec2 p = v_World * 100.0 / 6.0;
        float band = Noise(vec2(p.x + p.y - u_Time * _TexScrollSpeed, (p.x - p.y) * 0.15));
        rgb += smoothstep(0.55, 0.9, band) * _OverlayTexStrength * tint.rgb;
    }
#endif
#ifdef FLASH
    rgb = mix(rgb, tint.rgb, clamp(_FlashStrength, 0.0, 1.0));
#endif
    o_Color = Premultiply(vec4(rgb, art.a * tint.a));
#endif
}
