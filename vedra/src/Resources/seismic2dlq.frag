#version 120
// Amplitudes (red) through the colour map, without interpolation.
uniform sampler2D textureSampler;
uniform sampler2D cmapSampler;
uniform float opacity;
varying vec2 fragmentTextureCoords;
varying float clip_distance;

void main()
{
    if (clip_distance < 0.0)
        discard;
    float amplitude = texture2D(textureSampler, fragmentTextureCoords).r;
    vec4 colour = texture2D(cmapSampler, vec2(0.5, amplitude));
    colour.a *= opacity;
    gl_FragColor = colour;
}
