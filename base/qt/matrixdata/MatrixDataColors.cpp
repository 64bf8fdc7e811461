// The default colour sequences of the attribute table.
#include "base/qt/matrixdata/MatrixData.h"

namespace rkBase {

namespace {

// Counter of the default sequence; every table constructed advances it too.
int s_defaultColorCounter = 0;

// State of the older ramp sequence.
int s_rampPhase = 0;
int s_rampLevel = 255;
int s_rampA = 0;
int s_rampB = 0;
int s_rampStep = 0;

int s_earthIndex = -1;

// Red, green, blue; plain numbers so the table exists before any static initialiser runs.
constexpr int s_earthColors[12][3]
    = {{255, 211, 155}, {238, 197, 145}, {244, 164, 96}, {231, 148, 70}, {205, 133, 63}, {167, 82, 22},
        {139, 69, 19}, {126, 62, 16}, {113, 55, 14}, {135, 0, 0}, {85, 0, 0}, {60, 0, 0}};

QColor earthColor(int index)
{
    return QColor(s_earthColors[index][0], s_earthColors[index][1], s_earthColors[index][2]);
}

} // namespace

QColor MatrixData::getDefaultColor(bool reset)
{
    if (reset) {
        s_defaultColorCounter = 0;
        return QColor(Qt::black);
    }
    const int n = s_defaultColorCounter++;
    const int hue = (107 * n) % 256;
    const int value = 255 - 64 * ((n / 12) % 4);
    return QColor::fromHsv(hue, 128, value, 255);
}

QColor MatrixData::getDefaultColor_UsedForQuarex2015AndOlder(bool reset)
{
    if (reset) {
        s_rampPhase = 0;
        s_rampA = 0;
        s_rampB = 0;
        s_rampLevel = 255;
        s_rampStep = 0;
        return QColor(255, 0, 0);
    }

    QColor color;
    switch (s_rampPhase) {
    case 0:
        color = QColor(s_rampLevel, s_rampA, s_rampB);
        break;
    case 1:
        color = QColor(s_rampA, s_rampLevel, s_rampB);
        break;
    default:
        color = QColor(s_rampA, s_rampB, s_rampLevel);
        break;
    }

    ++s_rampStep;
    s_rampLevel -= 50;
    if (s_rampStep >= 4 || s_rampLevel < 0) {
        ++s_rampPhase;
        s_rampLevel = 255;
        s_rampStep = 0;
    }
    if (s_rampPhase > 2) {
        s_rampPhase = 0;
        if (s_rampA == 0) {
            s_rampA = 255;
        } else if (s_rampB == 0) {
            s_rampB = 255;
        } else {
            s_rampA = 0;
            s_rampB = 0;
        }
    }
    return color;
}

QColor MatrixData::getDefaultEarthColor(bool reset, bool reverse)
{
    if (reset) {
        s_earthIndex = -1;
        return earthColor(0);
    }
    s_earthIndex = s_earthIndex >= 11 ? 0 : s_earthIndex + 1;
    return earthColor(reverse ? 11 - s_earthIndex : s_earthIndex);
}

} // namespace rkBase
