#version 120
#extension GL_ARB_draw_instanced : enable
#extension GL_EXT_gpu_shader4 : enable
// Lit markers whose size stays constant on screen.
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
uniform vec4 osg_viewport;
uniform mat4 osg_viewMatrix;
uniform mat4 osg_modelMatrix;
uniform vec4 selectedColor;
varying vec4 color;
varying vec3 uv;
varying vec3 lineColor;
varying float selected;
varying float clip_distance;
varying vec4 projpos;
varying vec4 projcentre;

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
    int flags = int(texture1D(markerFlags, at).r * 255.0 + 0.25);
    bool isSelected = mod(float(flags), 2.0) > 0.5;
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
    vec3 position = bbMin + texture1D(markerPos, at).xyz * (bbMax - bbMin);
    float size = texture1D(markerSizes, at).r * maxMarkserSize * pixelScale(bbMin + texture1D(markerPos, at).xyz * (bbMax - bbMin));
    mat4 placement = mat4(vec4(size, 0.0, 0.0, 0.0), vec4(0.0, size, 0.0, 0.0), vec4(0.0, 0.0, size, 0.0),
        vec4(position, 1.0));
    mat4 inverseExaggeration = mat4(1.0);
    if (u_zExaggeration != 0.0)
        inverseExaggeration[2][2] = 1.0 / u_zExaggeration;
    mat4 shape = placement * inverseExaggeration * orientation;
    vec4 eye = gl_ModelViewMatrix * shape * gl_Vertex;
    vec3 n = normalize(gl_NormalMatrix * (mat3(shape[0].xyz, shape[1].xyz, shape[2].xyz) * gl_Normal));
    vec4 base = texture1D(markerColours, at);
    vec3 s = normalize(gl_LightSource[0].position.xyz - 1.5 * eye.xyz);
    vec3 v = normalize(-eye.xyz);
    float d = dot(s, n);
    if (d < 0.0) {
        d = -d;
        n = -n;
    }
    vec3 r = reflect(-s, n);
    float shine = pow(max(dot(r, v), 0.0), 50.0);
    color = gl_LightSource[0].ambient * vec4(1.0, 1.0, 1.0, base.a) + gl_LightSource[0].diffuse * base * d
        + gl_LightSource[0].specular * vec4(0.9, 0.9, 0.9, base.a) * shine;
    uv = gl_Vertex.xyz;
    gl_Position = gl_ProjectionMatrix * eye;
    projpos = gl_Position;
    projcentre = gl_ModelViewProjectionMatrix * shape * vec4(0.0, 0.0, 0.0, 1.0);
    selected = isSelected ? 1.0 : 0.0;
    lineColor = isSelected ? selectedColor.rgb : vec3(1.0);
    clip_distance = dot(eye, u_clip_plane);
}
