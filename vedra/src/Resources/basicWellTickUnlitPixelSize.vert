#version 120
// A well tick sticks out sideways on screen by tickLength pixels: the pixel
// scale factor at the tick's position turns pixels into eye units.
uniform vec4 u_clip_plane;
uniform vec4 osg_viewport;
uniform mat4 osg_viewMatrix;
uniform mat4 osg_modelMatrix;
uniform float u_zExaggeration;
uniform vec4 tickColour;
attribute float tickLength;
varying vec4 color;
varying float clip_distance;

float pixelScale(vec3 position)
{
    mat4 translate = mat4(1.0);
    translate[3] = vec4(position, 1.0);
    mat4 inverseExaggeration = mat4(1.0);
    if (u_zExaggeration != 0.0)
        inverseExaggeration[2][2] = 1.0 / u_zExaggeration;
    mat4 M = osg_viewMatrix * osg_modelMatrix * translate * inverseExaggeration;
    mat4 P = gl_ProjectionMatrix;
    float w = osg_viewport.z;
    float h = osg_viewport.w;
    float P00 = P[0][0] * w / 2.0;
    float Q0 = P[2][0] * w / 2.0 + P[2][3] * w / 2.0;
    vec3 A = vec3(M[0][0] * P00 + M[0][2] * Q0, M[1][0] * P00 + M[1][2] * Q0, M[2][0] * P00 + M[2][2] * Q0);
    float P11 = P[1][1] * h / 2.0;
    float Q1 = P[2][1] * h / 2.0 + P[2][3] * h / 2.0;
    vec3 B = vec3(M[0][1] * P11 + M[0][2] * Q1, M[1][1] * P11 + M[1][2] * Q1, M[2][1] * P11 + M[2][2] * Q1);
    return (M[3][2] * P[2][3] + M[3][3] * P[3][3]) * 2.08 * 0.7071067811 / sqrt(dot(A, A) + dot(B, B));
}

void main()
{
    float f = pixelScale(gl_Vertex.xyz + vec3(tickLength / 2.0, 0.0, 0.0));
    vec4 eye = gl_ModelViewMatrix * gl_Vertex;
    clip_distance = dot(eye, u_clip_plane);
    eye += vec4(tickLength * f / 2.0, 0.0, 0.0, 0.0);
    gl_Position = gl_ProjectionMatrix * eye;
    color = tickColour;
}
