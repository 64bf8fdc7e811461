#version 120
// The colour-map index travels in the t of texture coordinate 0.
uniform vec4 u_clip_plane;
varying float clip_distance;
varying float colourMapIndex;

void main()
{
    colourMapIndex = gl_MultiTexCoord0.t;
    vec4 eye = gl_ModelViewMatrix * gl_Vertex;
    clip_distance = dot(eye, u_clip_plane);
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
}
