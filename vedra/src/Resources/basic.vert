#version 150 compatibility
#extension GL_ARB_geometry_shader4 : enable
precision highp float;
// Lit by light source 0 as a directional light, from either side.
out vec4 v_colorVS;

void main()
{
    vec3 n = normalize(gl_NormalMatrix * gl_Normal);
    vec3 light = normalize(gl_LightSource[0].position.xyz);
    v_colorVS = gl_Color * abs(dot(n, light));
    gl_Position = ftransform();
}
