#version 120
#extension GL_ARB_draw_instanced : enable
#extension GL_EXT_gpu_shader4 : enable
// One unlit marker per instance, oriented and sized from the marker
// textures and kept undistorted by the vertical exaggeration.
uniform sampler1D markerPos;
uniform sampler1D markerSizes;
uniform sampler1D markerColours;
uniform sampler1D markerFlags;
uniform sampler1D markerOrient0;
uniform sampler1D markerOrient1;
uniform sampler1D markerOrient2;
uniform int numMarkers;
uniform vec3 bbMin;
uniform vec3 bbMax;
uniform float maxMarkserSize;
uniform float u_zExaggeration;
uniform vec4 u_clip_plane;
varying vec4 color;
varying float clip_distance;

void main()
{
    float at = (float(gl_InstanceIDARB) + 0.5) / float(numMarkers);
    int flags = int(texture1D(markerFlags, at).r * 255.0 + 0.25);
    bool perpendicular = mod(float(flags / 2), 2.0) > 0.5;
    vec3 o0 = texture1D(markerOrient0, at).xyz;
    vec3 o1 = texture1D(markerOrient1, at).xyz;
    vec3 o2;
    if (perpendicular) {
        o2 = cross(o0, o1);
        o2.z *= u_zExaggeration;
        o2 = normalize(o2);
        o1 = cross(o0, o2);
    } else {
        o1.z *= u_zExaggeration;
        o1 = normalize(o1);
        o2 = cross(o0, o1);
    }
    mat4 orientation = mat4(vec4(o0, 0.0), vec4(o1, 0.0), vec4(o2, 0.0), vec4(0.0, 0.0, 0.0, 1.0));
    float size = texture1D(markerSizes, at).r * maxMarkserSize;
    vec3 position = bbMin + texture1D(markerPos, at).xyz * (bbMax - bbMin);
    mat4 placement = mat4(vec4(size, 0.0, 0.0, 0.0), vec4(0.0, size, 0.0, 0.0), vec4(0.0, 0.0, size, 0.0),
        vec4(position, 1.0));
    mat4 inverseExaggeration = mat4(1.0);
    if (u_zExaggeration != 0.0)
        inverseExaggeration[2][2] = 1.0 / u_zExaggeration;
    vec4 eye = gl_ModelViewMatrix * placement * inverseExaggeration * orientation * gl_Vertex;
    color = texture1D(markerColours, at);
    clip_distance = dot(eye, u_clip_plane);
    gl_Position = gl_ProjectionMatrix * eye;
}
