#pragma once

// Blends two colours given as hue (degrees), saturation and value (0 to 1).
// The way round the hue circle is decided once per change of the ends: the
// shorter arc by default, the longer one with expand. An end without a
// meaningful hue (black, grey) borrows the hue of the other end, so a blend
// towards white or black pales or darkens one hue instead of sweeping through
// others.
class HSVInterpolator
{
public:
    // Black to white.
    HSVInterpolator() = default;
    // The trailing flag is accepted for source compatibility only: expand starts
    // off whatever it says; use expand(bool).
    HSVInterpolator(float firstHue, float firstSaturation, float firstValue, float secondHue,
        float secondSaturation, float secondValue, bool unused = false);

    void first_color(float hue, float saturation, float value);
    void second_color(float hue, float saturation, float value);
    // When on, the hue travels the longer arc (a full turn for equal hues).
    void expand(bool on);

    // The blend at x (0 gives the first end, 1 the second); x is not clamped.
    // The hue comes back in [0, 360).
    void interpolate(float x, float& hue, float& saturation, float& value);

private:
    void interpolation_coefficients();

    float m_h1 = 0.0f;
    float m_s1 = 0.0f;
    float m_v1 = 0.0f;
    float m_h2 = 0.0f;
    float m_s2 = 0.0f;
    float m_v2 = 1.0f;
    bool m_expand = false;
    bool m_effectiveExpand = false;
    float m_span = 0.0f;
    int m_direction = 0;
    bool m_stale = true;
};
