#version 120
#extension GL_ARB_draw_instanced : enable
#extension GL_EXT_gpu_shader4 : enable
// Sphere impostors whose size stays constant on screen.
uniform sampler1D markerSizes;
uniform sampler1D markerColours;
uniform sampler1D markerPos;
uniform int numMarkers;
uniform vec3 bbMin;
uniform vec3 bbMax;
uniform float maxMarkserSize;
uniform vec4 u_clip_plane;
uniform float u_zExaggeration;
uniform vec4 osg_viewport;
uniform mat4 osg_viewMatrix;
uniform mat4 osg_modelMatrix;
varying vec4 color;
varying vec2 uv;
varying vec3 spherePosition;
varying float sphereRadius;
varying float clip_distance;

// The scale that keeps a size constant on screen at a position, as an
// auto-scaling transform computes it.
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
    float at = (float(gl_InstanceIDARB) + 0.5) / float(numMarkers);
    vec3 position = bbMin + texture1D(markerPos, at).xyz * (bbMax - bbMin);
    color = texture1D(markerColours, at);
    spherePosition = (gl_ModelViewMatrix * vec4(position, 1.0)).xyz;
    sphereRadius = texture1D(markerSizes, at).r * maxMarkserSize * 0.5 * pixelScale(position);
    uv = gl_Vertex.xy;
    vec4 eye = vec4(spherePosition + gl_Vertex.xyz * sphereRadius, 1.0);
    clip_distance = dot(eye, u_clip_plane);
    gl_Position = gl_ProjectionMatrix * eye;
}
