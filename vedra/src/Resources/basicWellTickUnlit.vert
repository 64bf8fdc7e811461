#version 120
// A well tick sticks out sideways in clip space by tickLength.
uniform vec4 u_clip_plane;
uniform vec4 tickColour;
attribute float tickLength;
varying vec4 color;
varying float clip_distance;

void main()
{
    color = tickColour;
    vec4 eye = gl_ModelViewMatrix * gl_Vertex;
    clip_distance = dot(eye, u_clip_plane);
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex + vec4(tickLength, 0.0, 0.0, 0.0);
}
