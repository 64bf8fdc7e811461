#version 120
// A texture projected onto a surface through textureProjection.
uniform vec4 u_clip_plane;
uniform float u_z_bias;
uniform float u_z_bias_multiplier;
uniform mat4 textureProjection;
varying vec4 color;
varying vec2 texCoord;
varying float clip_distance;

void main()
{
    vec3 n = normalize(gl_NormalMatrix * gl_Normal);
    float k = abs(dot(n, vec3(0.0, 0.0, 1.0)));
    color = gl_Color * vec4(k, k, k, 1.0);
    vec4 q = textureProjection * gl_Vertex;
    texCoord = vec2((q.x / q.w + 1.0) / 2.0, (q.y / q.w + 1.0) / 2.0);
    vec4 eye = gl_ModelViewMatrix * gl_Vertex;
    clip_distance = dot(eye, u_clip_plane);
    vec4 position = gl_ModelViewProjectionMatrix * gl_Vertex;
    position.z -= u_z_bias * u_z_bias_multiplier;
    gl_Position = position;
}
