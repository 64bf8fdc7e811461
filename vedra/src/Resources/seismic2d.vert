#version 120
uniform vec4 u_clip_plane;
varying vec2 fragmentTextureCoords;
varying float clip_distance;

void main()
{
    fragmentTextureCoords = gl_MultiTexCoord0.st;
    vec4 eye = gl_ModelViewMatrix * gl_Vertex;
    clip_distance = dot(eye, u_clip_plane);
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
}
