#version 300 es
// The inside of a path portal (and the cracks over the lord's prison): the picture's own shape shows the
// texture _PortalTex, repeated (1 + _TextureShrink) times across it, scrolled by _PortalOffsetX and
// _PortalOffsetY and rippled by _WaveStrength. Where the portal texture is clear the picture shows.
#include "sprite.frag.glsl"

uniform sampler2D _PortalTex;
uniform float _WaveStrength; // default 0
uniform float _TextureShrink; // default 0
uniform float _PortalOffsetX; // default 0
uniform float _PortalOffsetY; // default 0

void main() {
    vec4 art = SampleArt(_MainTex, v_TexCoord);
    vec4 tint = Tint();
    vec2 p = (v_Local - 0.5) * (1.0 + _TextureShrink) + 0.5;
    p += vec2(sin(v_Local.y * 12.0 + u_Time * 2.0), cos(v_Local.x * 12.0 + u_Time * 1.6)) * _WaveStrength;
    p += vec2(_PortalOffsetX, _PortalOffsetY);
    vec4 portal = SampleArt(_PortalTex, fract(p));
    vec3 rgb = mix(art.rgb, portal.rgb, portal.a) * tint.rgb;
    o_Color = Premultiply(vec4(rgb, art.a * tint.a));
}
