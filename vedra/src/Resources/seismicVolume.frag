#version 120
// Amplitudes through the transfer function; the outermost CubeMinIJK of each
// face fades out.
uniform sampler3D CubeTexture;
uniform sampler1D tfTexture;
uniform vec3 CubeMinIJK;
uniform vec3 CubeTexMin;
uniform vec3 CubeTexMax;
varying float clip_distance;

void main()
{
    if (clip_distance < 0.0)
        discard;
    vec3 c = gl_TexCoord[0].stp;
    if (any(lessThan(c, CubeTexMin)) || any(greaterThan(c, CubeTexMax)))
        discard;
    float amplitude = texture3D(CubeTexture, c).x;
    vec4 colour = texture1D(tfTexture, amplitude);
    vec3 low = clamp(c / CubeMinIJK, 0.0, 1.0);
    vec3 high = clamp((1.0 - c) / CubeMinIJK, 0.0, 1.0);
    colour.a *= low.x * low.y * low.z * high.x * high.y * high.z;
    gl_FragColor = colour;
}
