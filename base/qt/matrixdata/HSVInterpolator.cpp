#include "base/qt/matrixdata/HSVInterpolator.h"

namespace {

float wrapHue(float hue)
{
    while (hue >= 360.0f)
        hue -= 360.0f;
    while (hue < 0.0f)
        hue += 360.0f;
    // A tiny negative hue plus 360 can round up to 360 in single precision.
    return hue >= 360.0f ? 0.0f : hue;
}

} // namespace

HSVInterpolator::HSVInterpolator(float firstHue, float firstSaturation, float firstValue, float secondHue,
    float secondSaturation, float secondValue, bool /*unused*/)
    : m_h1(firstHue)
    , m_s1(firstSaturation)
    , m_v1(firstValue)
    , m_h2(secondHue)
    , m_s2(secondSaturation)
    , m_v2(secondValue)
{
}

void HSVInterpolator::first_color(float hue, float saturation, float value)
{
    m_h1 = hue;
    m_s1 = saturation;
    m_v1 = value;
    m_stale = true;
}

void HSVInterpolator::second_color(float hue, float saturation, float value)
{
    m_h2 = hue;
    m_s2 = saturation;
    m_v2 = value;
    m_stale = true;
}

void HSVInterpolator::expand(bool on)
{
    m_expand = on;
    m_stale = true;
}

void HSVInterpolator::interpolation_coefficients()
{
    const auto hueDefined
        = [](float h, float s, float v) { return v != 0.0f && s != 0.0f && h >= 0.0f && h < 360.0f; };
    const bool hue1 = hueDefined(m_h1, m_s1, m_v1);
    const bool hue2 = hueDefined(m_h2, m_s2, m_v2);
    const bool saturation1 = m_v1 != 0.0f;
    const bool saturation2 = m_v2 != 0.0f;

    m_effectiveExpand = m_expand;
    if (!hue1) {
        if (hue2) {
            m_h1 = m_h2;
        } else {
            m_h1 = 0.0f;
            m_h2 = 0.0f;
        }
        m_effectiveExpand = false;
    } else if (!hue2) {
        m_h2 = m_h1;
        m_effectiveExpand = false;
    }

    if (!saturation1) {
        if (saturation2) {
            m_s1 = m_s2;
        } else {
            m_s1 = 0.0f;
            m_s2 = 0.0f;
        }
    } else if (!saturation2) {
        m_s2 = m_s1;
    }

    float span = m_h2 - m_h1;
    while (span >= 360.0f)
        span -= 360.0f;
    while (span < 0.0f)
        span += 360.0f;

    if (m_effectiveExpand) {
        if (span < 180.0f) {
            m_span = 360.0f - span;
            m_direction = -1;
        } else {
            m_span = span;
            m_direction = 1;
        }
    } else {
        if (span > 180.0f) {
            m_span = 360.0f - span;
            m_direction = -1;
        } else {
            m_span = span;
            m_direction = 1;
        }
    }
    m_stale = false;
}

void HSVInterpolator::interpolate(float x, float& hue, float& saturation, float& value)
{
    if (m_stale)
        interpolation_coefficients();
    hue = wrapHue(m_h1 + x * m_span * float(m_direction));
    saturation = m_s1 + (m_s2 - m_s1) * x;
    value = m_v1 + (m_v2 - m_v1) * x;
}
