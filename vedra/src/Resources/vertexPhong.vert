#version 120
// Two-sided Phong per vertex with light source 0.
uniform vec4 u_clip_plane;
varying vec4 color;
varying float clip_distance;

void main()
{
    vec4 eye = gl_ModelViewMatrix * gl_Vertex;
    vec3 n = normalize(gl_NormalMatrix * gl_Normal);
    vec3 s = normalize(gl_LightSource[0].position.xyz - 1.5 * eye.xyz);
    vec3 v = normalize(-eye.xyz);
    float d = dot(s, n);
    if (d < 0.0) {
        d = -d;
        n = -n;
    }
    vec3 r = reflect(-s, n);
    float a = gl_Color.a;
    vec4 ambient = vec4(1.0, 1.0, 1.0, a);
    vec4 specular = vec4(0.9, 0.9, 0.9, a);
    float shine = pow(max(dot(r, v), 0.0), 50.0);
    color = gl_LightSource[0].ambient * ambient + gl_LightSource[0].diffuse * gl_Color * d
        + gl_LightSource[0].specular * specular * shine;
    clip_distance = dot(eye, u_clip_plane);
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
}
