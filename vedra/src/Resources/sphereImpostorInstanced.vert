#version 120
#extension GL_ARB_draw_instanced : enable
#extension GL_EXT_gpu_shader4 : enable
// One camera-facing square per marker, sized and placed from the marker
// textures, on which the fragment stage draws a sphere.
uniform sampler1D markerSizes;
uniform sampler1D markerColours;
uniform sampler1D markerPos;
uniform int numMarkers;
uniform vec3 bbMin;
uniform vec3 bbMax;
uniform float maxMarkserSize;
uniform vec4 u_clip_plane;
varying vec4 color;
varying vec2 uv;
varying vec3 spherePosition;
varying float sphereRadius;
varying float clip_distance;

void main()
{
    float at = (float(gl_InstanceIDARB) + 0.5) / float(numMarkers);
    vec3 position = bbMin + texture1D(markerPos, at).xyz * (bbMax - bbMin);
    color = texture1D(markerColours, at);
    spherePosition = (gl_ModelViewMatrix * vec4(position, 1.0)).xyz;
    sphereRadius = texture1D(markerSizes, at).r * maxMarkserSize * 0.5;
    uv = gl_Vertex.xy;
    vec4 eye = vec4(spherePosition + gl_Vertex.xyz * sphereRadius, 1.0);
    clip_distance = dot(eye, u_clip_plane);
    gl_Position = gl_ProjectionMatrix * eye;
}
