#version 120
// A marker in its own colour; a selected one shows a dot of the line colour
// at its centre.
uniform vec4 osg_viewport;
uniform float selectedPointSize;
varying vec4 color;
varying vec3 uv;
varying float clip_distance;
varying vec3 lineColor;
varying float selected;
varying vec4 projpos;
varying vec4 projcentre;

void main()
{
    if (clip_distance < 0.0)
        discard;
    if (selected > 0.5) {
        vec2 size = osg_viewport.zw;
        vec2 a = projpos.xy / projpos.w * size;
        vec2 b = projcentre.xy / projcentre.w * size;
        if (distance(a, b) < selectedPointSize) {
            gl_FragColor = vec4(lineColor, color.a);
            return;
        }
    }
    gl_FragColor = color;
}
