#pragma once

#include "base/qt/matrixdata/HSVInterpolator.h"

#include <QColor>

// Blends two QColors in hue, saturation and value (see HSVInterpolator) and
// their alphas linearly. The colour ramps of the colour maps and the colour
// bar go through it.
class QColorHSVInterpolator
{
public:
    // Black to white, both opaque.
    QColorHSVInterpolator() = default;
    // The trailing flag is accepted for source compatibility only: expand starts
    // off whatever it says; use expand(bool).
    QColorHSVInterpolator(const QColor& first, const QColor& second, bool unused = false);

    void first_color(const QColor& colour);
    void second_color(const QColor& colour);
    void expand(bool on);

    // The colour at x. Hue, saturation and value follow x beyond the ends (held
    // within the ranges a QColor accepts); alpha blends with x clamped to [0, 1].
    QColor interpolate(float x);

private:
    HSVInterpolator m_interpolator;
    float m_alpha1 = 1.0f;
    float m_alpha2 = 1.0f;
};
