#version 120
// White strokes of the pattern take the polygon's colour, black ones the
// background colour.
uniform sampler2D patternTexture;
uniform vec4 bgColour;
varying vec4 color;
varying float clip_distance;

void main()
{
    if (clip_distance < 0.0)
        discard;
    float p = texture2D(patternTexture, gl_TexCoord[0].st).r;
    gl_FragColor = color * p + bgColour * (1.0 - p);
}
