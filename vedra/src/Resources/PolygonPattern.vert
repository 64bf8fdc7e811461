#version 120
// Lithology patterns are laid on polygons by object-linear coordinates of
// texture unit 1's planes.
uniform vec4 u_clip_plane;
varying vec4 color;
varying float clip_distance;
varying vec4 screenTexCoords;

void main()
{
    color = gl_Color;
    vec4 eye = gl_ModelViewMatrix * gl_Vertex;
    clip_distance = dot(eye, u_clip_plane);
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
    gl_TexCoord[0].s = dot(gl_Vertex, gl_ObjectPlaneS[1]);
    gl_TexCoord[0].t = dot(gl_Vertex, gl_ObjectPlaneT[1]);
    screenTexCoords = vec4(gl_Position.x, gl_Position.y, 0.0, 1.0);
}
