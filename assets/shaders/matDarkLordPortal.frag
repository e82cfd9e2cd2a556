#version 300 es
// The dark lord's portal: a disc of slowly turning swirls in the material's colour, drawn over whatever
// picture the renderer holds (a plain white square does). _PortalOffsetX and _PortalOffsetY drift the
// swirl; the edge of the disc glows.
#include "sprite.frag.glsl"

uniform float _PortalOffsetX; // default 0
uniform float _PortalOffsetY; // default 0

void main() {
    vec4 tint = Tint();
    vec2 p = v_Local - 0.5;
    float r = length(p) * 2.0;
    float perPixel = max(fwidth(r), 1e-4);
    float disc = 1.0 - smoothstep(1.0 - perPixel, 1.0, r);
    if (disc <= 0.0) discard;
    float angle = atan(p.y, p.x);
    vec2 swirl = vec2(angle * 2.0 / 3.14159 + r * 2.5 + _PortalOffsetX * 6.0, r * 5.0 - u_Time * 0.6 + _PortalOffsetY * 6.0);
    // Once round the disc the swirl's first coordinate has grown by 4; blending toward the pattern one
    // turn back as the angle comes round keeps the swirl seamless where the angle wraps.
    float turn = (angle + 3.14159265) / 6.2831853;
    vec2 back = swirl - vec2(4.0, 0.0);
    float pattern = mix(Noise(swirl * 3.0), Noise(back * 3.0), turn) * 0.65 +
                    mix(Noise(swirl * 7.0), Noise(back * 7.0), turn) * 0.35;
    float shade = 0.45 + 0.75 * pattern + smoothstep(0.7, 1.0, r) * 0.5;
    // Pixel-art bands rather than a smooth gradient.
    shade = floor(shade * 5.0) / 5.0;
    o_Color = Premultiply(vec4(tint.rgb * shade, tint.a * disc));
}
