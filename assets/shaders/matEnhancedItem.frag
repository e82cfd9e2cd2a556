#version 300 es
// A plated item: its greys (the metal) take the plating's two colours, bright metal the primary, shaded
// metal the secondary, while coloured parts (gems, wood, cloth) keep their own. The renderer's colour is
// no tint here: its red and green say which columns of _ColorMap hold this plating's primary and
// secondary colour.
#include "sprite.frag.glsl"

uniform sampler2D _ColorMap;

vec3 MapColumn(float inChannel) {
    ivec2 size = textureSize(_ColorMap, 0);
    int column = clamp(int(inChannel * 256.0), 0, size.x - 1);
    return texelFetch(_ColorMap, ivec2(column, 0), 0).rgb;
}

void main() {
    vec4 art = SampleArt(_MainTex, v_TexCoord);
    vec3 primary = MapColumn(v_Color.r);
    vec3 secondary = MapColumn(v_Color.g);
    float light = Luminance(art.rgb);
    float saturation = max(art.r, max(art.g, art.b)) - min(art.r, min(art.g, art.b));
    float metal = 1.0 - smoothstep(0.12, 0.25, saturation);
    vec3 plated = light < 0.5 ? mix(secondary * 0.35, secondary, light * 2.0)
                              : mix(primary, min(primary + 0.35, 1.0), (light - 0.5) * 2.0);
    vec3 rgb = mix(art.rgb, plated, metal);
    o_Color = Premultiply(vec4(rgb * _Color.rgb, art.a * v_Color.a * _Color.a));
}
