#include "base/qt/matrixdata/QColorHSVInterpolator.h"

namespace {

struct HsvEnd
{
    float hue;
    float saturation;
    float value;
};

// Hue in degrees (an achromatic colour counts as hue 0), saturation and value
// as fractions of 255.
HsvEnd hsvOf(const QColor& colour)
{
    int h = 0;
    int s = 0;
    int v = 0;
    colour.getHsv(&h, &s, &v);
    if (h == -1)
        h = 0;
    return {float(h), float(s) / 255.0f, float(v) / 255.0f};
}

// Truncated toward zero and held within [0, top]; NaN counts as 0.
int component(float f, int top)
{
    if (!(f > 0.0f))
        return 0;
    if (f >= float(top))
        return top;
    return int(f);
}

} // namespace

QColorHSVInterpolator::QColorHSVInterpolator(const QColor& first, const QColor& second, bool /*unused*/)
{
    first_color(first);
    second_color(second);
}

void QColorHSVInterpolator::first_color(const QColor& colour)
{
    const HsvEnd end = hsvOf(colour);
    m_interpolator.first_color(end.hue, end.saturation, end.value);
    m_alpha1 = float(colour.alphaF());
}

void QColorHSVInterpolator::second_color(const QColor& colour)
{
    const HsvEnd end = hsvOf(colour);
    m_interpolator.second_color(end.hue, end.saturation, end.value);
    m_alpha2 = float(colour.alphaF());
}

void QColorHSVInterpolator::expand(bool on)
{
    m_interpolator.expand(on);
}

QColor QColorHSVInterpolator::interpolate(float x)
{
    float hue = 0.0f;
    float saturation = 0.0f;
    float value = 0.0f;
    m_interpolator.interpolate(x, hue, saturation, value);

    // Beyond the ends saturation and value may leave [0, 1]; QColor would turn
    // such components into an invalid colour, so they stop at the scale's ends.
    QColor colour = QColor::fromHsv(
        component(hue, 359), component(saturation * 255.0f, 255), component(value * 255.0f, 255), 255);

    const float t = x > 1.0f ? 1.0f : (x > 0.0f ? x : 0.0f);
    colour.setAlphaF(double((1.0f - t) * m_alpha1 + t * m_alpha2));
    return colour;
}
