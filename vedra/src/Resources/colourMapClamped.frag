#version 120
// Indices below the lower clamp take the map's first colour; the upper
// clamp is left to the texture's own wrapping.
uniform sampler2D colourMap;
uniform float colourMapClampMin;
uniform float colourMapClampMax;
varying float clip_distance;
varying float colourMapIndex;

void main()
{
    if (clip_distance < 0.0)
        discard;
    float index = colourMapIndex;
    if (index < colourMapClampMin)
        index = 0.0;
    gl_FragColor = texture2D(colourMap, vec2(0.5, index));
}
