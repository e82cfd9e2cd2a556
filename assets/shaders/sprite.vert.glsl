// The vertex stage every sprite material shares: world position through the camera, the rest passed on.
uniform mat4 u_ViewProjection;

layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_TexCoord;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_Local;

out vec2 v_TexCoord;
out vec4 v_Color;
out vec2 v_Local;
out vec2 v_World;

void main() {
    v_TexCoord = a_TexCoord;
    v_Color = a_Color;
    v_Local = a_Local;
    v_World = a_Position;
    gl_Position = u_ViewProjection * vec4(a_Position, 0.0, 1.0);
}
