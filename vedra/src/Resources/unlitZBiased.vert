#version 120
// Unlit, pulled towards the viewer by the z bias so that lines and contours
// lying on a surface are drawn in front of it.
uniform vec4 u_clip_plane;
uniform float u_z_bias;
uniform float u_z_bias_multiplier;
varying vec4 color;
varying float clip_distance;

void main()
{
    color = gl_Color;
    vec4 eye = gl_ModelViewMatrix * gl_Vertex;
    clip_distance = dot(eye, u_clip_plane);
    vec4 position = gl_ModelViewProjectionMatrix * gl_Vertex;
    position.z -= u_z_bias * u_z_bias_multiplier;
    gl_Position = position;
}
