#version 120
// A sphere drawn on a camera-facing square: the normal and depth of the
// sphere's surface, lit by two-sided Phong.
varying vec4 color;
varying vec2 uv;
varying vec3 spherePosition;
varying float sphereRadius;
varying float clip_distance;

void main()
{
    if (clip_distance < 0.0)
        discard;
    float r2 = dot(uv, uv);
    if (r2 > 1.0)
        discard;
    vec3 n = vec3(uv, sqrt(1.0 - r2));
    vec3 eye = n * sphereRadius + spherePosition;
    vec3 s = normalize(gl_LightSource[0].position.xyz - 1.5 * eye);
    vec3 v = normalize(-eye);
    float d = dot(s, n);
    if (d < 0.0) {
        d = -d;
        n = -n;
    }
    vec3 r = reflect(-s, n);
    float a = color.a;
    float shine = pow(max(dot(r, v), 0.0), 20.0);
    gl_FragColor = gl_LightSource[0].ambient * vec4(1.0, 1.0, 1.0, a) + gl_LightSource[0].diffuse * color * d
        + gl_LightSource[0].specular * vec4(0.9, 0.9, 0.9, a) * shine;
    vec4 clip = gl_ProjectionMatrix * vec4(eye, 1.0);
    float ndc = clip.z / clip.w;
    gl_FragDepth = ((gl_DepthRange.far - gl_DepthRange.near) * ndc + gl_DepthRange.near + gl_DepthRange.far) / 2.0;
}
