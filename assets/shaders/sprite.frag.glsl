// What every sprite material's fragment stage starts from.
//
// Art is drawn at the window's resolution, so an art pixel covers a fractional number of screen pixels
// (2.91 at 1080p). Nearest sampling would make some art pixels three screen pixels wide and others two,
// and make them crawl as a sprite moves. Instead each sample is moved to the centre of its art pixel, except
// within half a screen pixel of the seam between two art pixels, where the hardware's linear filter blends
// the two: every art pixel keeps its true size and edges stay sharp to one screen pixel. A shader with the
// grid's variant (ON_GRID) is drawn that way only where an art pixel covers whole screen pixels, edges on
// theirs and unturned; there every sample already lies in the middle of its art pixel, and the card samples
// the main texture nearest.
precision highp float;

uniform sampler2D _MainTex;
uniform vec4 _Color; // default 1 1 1 1
uniform float u_Time;

in vec2 v_TexCoord;
in vec4 v_Color;
in vec2 v_Local;
in vec2 v_World;

out vec4 o_Color;

vec2 CrispUv(sampler2D inTexture, vec2 inUv) {
    vec2 size = vec2(textureSize(inTexture, 0));
    vec2 texel = inUv * size;
    vec2 seam = floor(texel + 0.5);
    vec2 perPixel = max(fwidth(texel), vec2(1e-5));
    texel = seam + clamp((texel - seam) / perPixel, -0.5, 0.5);
    return texel / size;
}

// The art at a texture coordinate as it is stored, premultiplied.
vec4 SampleTexel(sampler2D inTexture, vec2 inUv) {
#ifdef ON_GRID
    return texture(inTexture, inUv);
#else
    return texture(inTexture, CrispUv(inTexture, inUv));
#endif
}

// Straight-alpha colour of the art at a texture coordinate (textures are stored premultiplied).
vec4 SampleArt(sampler2D inTexture, vec2 inUv) {
    vec4 p = SampleTexel(inTexture, inUv);
    return p.a > 0.0 ? vec4(p.rgb / p.a, p.a) : vec4(0.0);
}

vec4 Premultiply(vec4 inColor) {
    float a = clamp(inColor.a, 0.0, 1.0);
    return vec4(clamp(inColor.rgb, 0.0, 1.0) * a, a);
}

float Luminance(vec3 inColor) {
    return dot(inColor, vec3(0.299, 0.587, 0.114));
}

// The renderer's colour times the material's.
vec4 Tint() {
    return v_Color * _Color;
}

// A smooth value noise in 0..1, for effects that need grain without a texture.
float Hash(vec2 inPoint) {
    return fract(sin(dot(inPoint, vec2(127.1, 311.7))) * 43758.5453);
}

float Noise(vec2 inPoint) {
    vec2 cell = floor(inPoint);
    vec2 f = fract(inPoint);
    vec2 w = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), w.x),
               mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + vec2(1.0, 1.0)), w.x), w.y);
}

// The texture coordinate of a place within the sprite's own picture (v_Local terms), for effects that
// bend or move the picture: texture coordinates and local ones change together across the quad.
vec2 UvAtLocal(vec2 inLocal) {
    vec2 uvPerLocal = vec2(length(vec2(dFdx(v_TexCoord.x), dFdy(v_TexCoord.x))) /
                               max(length(vec2(dFdx(v_Local.x), dFdy(v_Local.x))), 1e-6),
                           length(vec2(dFdx(v_TexCoord.y), dFdy(v_TexCoord.y))) /
                               max(length(vec2(dFdx(v_Local.y), dFdy(v_Local.y))), 1e-6));
    return v_TexCoord + (clamp(inLocal, 0.0, 1.0) - v_Local) * uvPerLocal;
}

// Turns a colour's hue by an angle in radians about the grey axis, keeping its brightness.
vec3 RotateHue(vec3 inColor, float inAngle) {
    const vec3 axis = vec3(0.57735);
    float c = cos(inAngle);
    return inColor * c + cross(axis, inColor) * sin(inAngle) + axis * dot(axis, inColor) * (1.0 - c);
}
