#version 120
// Head-light diffuse: the colour fades with the angle between the normal and
// the view direction, whichever side faces the viewer.
uniform vec4 u_clip_plane;
uniform float u_z_bias;
uniform float u_z_bias_multiplier;
varying vec4 color;
varying float clip_distance;

void main()
{
    vec3 n = normalize(gl_NormalMatrix * gl_Normal);
    float k = abs(dot(n, vec3(0.0, 0.0, 1.0)));
    color = gl_Color * vec4(k, k, k, 1.0);
    vec4 eye = gl_ModelViewMatrix * gl_Vertex;
    clip_distance = dot(eye, u_clip_plane);
    vec4 position = gl_ModelViewProjectionMatrix * gl_Vertex;
    position.z -= u_z_bias * u_z_bias_multiplier;
    gl_Position = position;
}
