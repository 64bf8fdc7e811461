#version 120
// Vertex colour, no lighting; the clip distance feeds the section plane.
uniform vec4 u_clip_plane;
varying vec4 color;
varying float clip_distance;

void main()
{
    color = gl_Color;
    vec4 eye = gl_ModelViewMatrix * gl_Vertex;
    clip_distance = dot(eye, u_clip_plane);
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
}
