#version 120
varying vec4 color;
varying float clip_distance;

void main()
{
    if (clip_distance < 0.0)
        discard;
    gl_FragColor = color;
}
