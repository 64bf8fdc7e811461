#version 120
uniform vec4 u_clip_plane;
uniform float u_z_bias;
uniform float u_z_bias_multiplier;
varying vec4 color;
varying vec2 texCoord;
varying float clip_distance;

void main()
{
    color = gl_Color;
    texCoord = gl_MultiTexCoord0.st;
    vec4 eye = gl_ModelViewMatrix * gl_Vertex;
    clip_distance = dot(eye, u_clip_plane);
    vec4 position = gl_ModelViewProjectionMatrix * gl_Vertex;
    position.z -= u_z_bias * u_z_bias_multiplier;
    gl_Position = position;
}
