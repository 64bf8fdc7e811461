#version 150 compatibility
precision highp float;
in vec4 v_color_out;
in float clip_distance;

void main()
{
    if (clip_distance < 0.0)
        discard;
    gl_FragColor = v_color_out;
}
