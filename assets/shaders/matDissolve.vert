#version 300 es
#include "sprite.vert.glsl"
