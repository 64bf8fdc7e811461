#version 120
// A dip marker: strike line along uv.y = 0 and dip line along uv.x = 0 on
// the uv.y > 0 half, antialiased; a selected marker shows a centre dot.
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
    float wu = fwidth(uv.x);
    float wv = fwidth(uv.y);
    float m = 0.0;
    if (abs(uv.y) < wv)
        m = smoothstep(wv, wv / 4.0, abs(uv.y)) * 0.75;
    if (uv.y > 0.0 && abs(uv.x) < wu)
        m = max(m, smoothstep(wu, wu / 4.0, abs(uv.x)) * 0.75);
    gl_FragColor = mix(color, vec4(lineColor, color.a), m);
}
