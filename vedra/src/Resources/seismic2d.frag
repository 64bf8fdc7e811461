#version 120
// Seismic amplitudes (red) through the colour map. Magnified tiles are
// interpolated with a cubic B-spline over the 16 nearest texels; tiles with
// more texel rows than screen pixels average 16 colour samples instead.
uniform sampler2D textureSampler;
uniform sampler2D cmapSampler;
uniform float fWidth;
uniform float fHeight;
uniform float opacity;
varying vec2 fragmentTextureCoords;
varying float clip_distance;

float bspline(float x)
{
    float a = abs(x);
    if (a <= 1.0)
        return 2.0 / 3.0 + a * a * a / 2.0 - x * x;
    if (a <= 2.0) {
        float b = 2.0 - a;
        return b * b * b / 6.0;
    }
    return 0.0;
}

void main()
{
    if (clip_distance < 0.0)
        discard;
    vec2 st = fragmentTextureCoords;
    float frw = 1.0 / fwidth(st.s);
    float frh = 1.0 / fwidth(st.t);
    vec4 colour = vec4(0.0);
    if (fHeight > frh) {
        for (int m = -1; m <= 2; ++m) {
            for (int n = -1; n <= 2; ++n) {
                vec2 at = st + vec2(float(m) * 0.4 / frw, float(n) * 0.4 / frh);
                float amplitude = texture2D(textureSampler, at).r;
                colour += 0.0625 * texture2D(cmapSampler, vec2(0.5, amplitude));
            }
        }
    } else {
        float a = fract(st.s * fWidth);
        float b = fract(st.t * fHeight);
        vec2 base = (floor(st * vec2(fWidth, fHeight)) + 0.5) / vec2(fWidth, fHeight);
        float sum = 0.0;
        float weights = 0.0;
        for (int m = -1; m <= 2; ++m) {
            for (int n = -1; n <= 2; ++n) {
                float w = bspline(float(m) - a) * bspline(b - float(n));
                vec2 at = base + vec2(float(m) / fWidth, float(n) / fHeight);
                sum += w * texture2D(textureSampler, at).r;
                weights += w;
            }
        }
        colour = texture2D(cmapSampler, vec2(0.5, sum / weights));
    }
    colour.a *= opacity;
    gl_FragColor = colour;
}
