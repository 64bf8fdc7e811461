#include "base/core/rkUnits.h"

#include "base/core/gdfVertex.h"

#include <cmath>
#include <cstring>

namespace {

// Metres per unit and units per metre. The imperial factors are the system's
// own rounded values, and each pair is kept as it stands (not derived from the
// other) so that results match the files written with them.
constexpr double kMetresPerInch = 0.025399999961392;
constexpr double kMetresPerFoot = 0.304799999536704;
constexpr double kMetresPerMile = 1609.2693916961698;
constexpr double kInchesPerMetre = 39.3700788;
constexpr double kFeetPerMetre = 3.2808399;
constexpr double kMilesPerMetre = 0.0006214;

struct UnitTexts
{
    int code;
    const char* longText;
    const char* shortText;
    const char* xmlText;
};

constexpr UnitTexts kTexts[] = {
    {0, "Inches", "in", "inches"},
    {1, "Metres", "m", "metres"},
    {2, "Feet", "ft", "feet"},
    {3, "Miles", "miles", "miles"},
    {5, "Kilometres", "km", "kilometres"},
    {6, "Seconds", "secs", "seconds"},
    {7, "Millisecs", "msecs", "millisecs"},
    {9, "Decimetres", "dm", "decimetres"},
};

const UnitTexts* textsOf(int code)
{
    for (const UnitTexts& t : kTexts)
        if (t.code == code)
            return &t;
    return nullptr;
}

struct UnitWord
{
    const char* word;
    int code;
};

constexpr UnitWord kWords[] = {
    {"METRES", 1},
    {"METRE", 1},
    {"M", 1},
    {"ELEVATION_METRES", 65},
    {"DEPTH_METRES", 129},
    {"DECIMETRES", 9},
    {"DECIMETRE", 9},
    {"DM", 9},
    {"ELEVATION_DECIMETRES", 73},
    {"DEPTH_DECIMETRES", 137},
    {"KILOMETRES", 5},
    {"KILOMETRE", 5},
    {"KILO", 5},
    {"KM", 5},
    {"ELEVATION_KILOMETRES", 69},
    {"DEPTH_KILOMETRES", 133},
    {"INCHES", 0},
    {"INCH", 0},
    {"IN", 0},
    {"ELEVATION_INCHES", 64},
    {"DEPTH_INCHES", 128},
    {"FEET", 2},
    {"FOOT", 2},
    {"FT", 2},
    {"ELEVATION_FEET", 66},
    {"DEPTH_FEET", 130},
    {"MILES", 3},
    {"MILE", 3},
    {"ML", 3},
    {"ELEVATION_MILES", 67},
    {"DEPTH_MILES", 131},
    {"SECONDS", 6},
    {"SECOND", 6},
    {"SEC", 6},
    {"MILLISECONDS", 7},
    {"MILLISECOND", 7},
    {"MSEC", 7},
};

// Metres per unit of a code; codes without a factor (metres, milliseconds,
// user-defined and unknown codes) give 1.
constexpr double metresPer(int code)
{
    switch (code) {
    case 0:
        return kMetresPerInch;
    case 2:
        return kMetresPerFoot;
    case 3:
        return kMetresPerMile;
    case 5:
    case 6:
        return 1000.0;
    case 9:
        return 0.1;
    default:
        return 1.0;
    }
}

// Units per metre, the counterpart of metresPer.
constexpr double perMetre(int code)
{
    switch (code) {
    case 0:
        return kInchesPerMetre;
    case 2:
        return kFeetPerMetre;
    case 3:
        return kMilesPerMetre;
    case 5:
    case 6:
        return 0.001;
    case 9:
        return 10.0;
    default:
        return 1.0;
    }
}

enum Code
{
    IN = 0,
    M = 1,
    FT = 2,
    MI = 3,
    KM = 5,
    SEC = 6,
    MS = 7,
    DM = 9
};

constexpr double factor(int from, int to)
{
    return metresPer(from) * perMetre(to);
}

// Rough factor between two units for spacings and scales; time codes behave
// like their length counterparts.
double roughFactor(int from, int to)
{
    const auto index = [](int code) {
        switch (code) {
        case 0:
            return 0;
        case 1:
        case 7:
            return 1;
        case 2:
            return 2;
        case 3:
            return 3;
        case 5:
        case 6:
            return 4;
        default:
            return -1;
        }
    };
    static const double table[5][5] = {
        {1.0, 1.0 / 50.0, 1.0 / 10.0, 1.0 / 50000.0, 1.0 / 25000.0},
        {50.0, 1.0, 5.0, 1.0 / 2000.0, 1.0 / 1000.0},
        {10.0, 1.0 / 5.0, 1.0, 1.0 / 5000.0, 1.0 / 2500.0},
        {50000.0, 2000.0, 5000.0, 1.0, 2.0},
        {25000.0, 1000.0, 2500.0, 1.0 / 2.0, 1.0},
    };
    const int f = index(from);
    const int t = index(to);
    if (f < 0 || t < 0)
        return 1.0;
    return table[f][t];
}

double truncateToMultiple(double value, double step)
{
    return step * std::trunc(value / step);
}

} // namespace

const double GDF_METRES_TO_DECIMETRES = factor(M, DM);
const double GDF_METRES_TO_KILOMETRES = factor(M, KM);
const double GDF_METRES_TO_FEET = factor(M, FT);
const double GDF_METRES_TO_INCHES = factor(M, IN);
const double GDF_METRES_TO_MILES = factor(M, MI);
const double GDF_METRES_TO_MILLISECONDS = factor(M, MS);
const double GDF_METRES_TO_SECONDS = factor(M, SEC);
const double GDF_DECIMETRES_TO_METRES = factor(DM, M);
const double GDF_DECIMETRES_TO_KILOMETRES = factor(DM, KM);
const double GDF_DECIMETRES_TO_FEET = factor(DM, FT);
const double GDF_DECIMETRES_TO_INCHES = factor(DM, IN);
const double GDF_DECIMETRES_TO_MILES = factor(DM, MI);
const double GDF_DECIMETRES_TO_MILLISECONDS = factor(DM, MS);
const double GDF_DECIMETRES_TO_SECONDS = factor(DM, SEC);
const double GDF_KILOMETRES_TO_METRES = factor(KM, M);
const double GDF_KILOMETRES_TO_DECIMETRES = factor(KM, DM);
const double GDF_KILOMETRES_TO_FEET = factor(KM, FT);
const double GDF_KILOMETRES_TO_INCHS = factor(KM, IN);
const double GDF_KILOMETRES_TO_MILES = factor(KM, MI);
const double GDF_KILOMETRES_TO_MILLISECONDS = factor(KM, MS);
const double GDF_KILOMETRES_TO_SECONDS = factor(KM, SEC);
const double GDF_FEET_TO_METRES = factor(FT, M);
const double GDF_FEET_TO_DECIMETRES = factor(FT, DM);
const double GDF_FEET_TO_KILOMETRES = factor(FT, KM);
const double GDF_FEET_TO_INCHES = 12.0;
const double GDF_FEET_TO_MILES = 1.0 / 5280.0;
const double GDF_FEET_TO_MILLISECONDS = factor(FT, MS);
const double GDF_FEET_TO_SECONDS = factor(FT, SEC);
const double GDF_INCHES_TO_METRES = factor(IN, M);
const double GDF_INCHES_TO_DECIMETRES = factor(IN, DM);
const double GDF_INCHES_TO_KILOMETRES = factor(IN, KM);
const double GDF_INCHES_TO_FEET = 1.0 / 12.0;
const double GDF_INCHES_TO_MILES = 1.0 / 63360.0;
const double GDF_INCHES_TO_MILLISECONDS = factor(IN, MS);
const double GDF_INCHES_TO_SECONDS = factor(IN, SEC);
const double GDF_MILES_TO_METRES = factor(MI, M);
const double GDF_MILES_TO_DECIMETRES = factor(MI, DM);
const double GDF_MILES_TO_KILOMETRES = factor(MI, KM);
const double GDF_MILES_TO_FEET = 5280.0;
const double GDF_MILES_TO_INCHES = 63360.0;
const double GDF_MILES_TO_MILLISECONDS = factor(MI, MS);
const double GDF_MILES_TO_SECONDS = factor(MI, SEC);
const double GDF_MILLISECONDS_TO_METRES = factor(MS, M);
const double GDF_SECONDS_TO_METRES = factor(SEC, M);

rkUnits::rkUnits(int xUnits, int yUnits, int zUnits, int zDirection)
{
    setUnits(xUnits, yUnits, zUnits, zDirection);
}

double rkUnits::zRatioFor(int code, int direction) const
{
    const double r = metresPer(code);
    return direction == DEPTH ? -r : r;
}

void rkUnits::setUnits(int xUnits, int yUnits, int zUnits, int zDirection)
{
    m_xUnits = xUnits;
    m_yUnits = yUnits;
    m_zUnits = zUnits;
    m_zDirection = zDirection;
    m_xRatio = metresPer(xUnits);
    m_yRatio = metresPer(yUnits);
    m_zRatio = zRatioFor(zUnits, zDirection);
}

void rkUnits::setUnits(const char* xUnits, const char* yUnits, const char* zUnits, int zDirection)
{
    setUnits(textToUnit(xUnits), textToUnit(yUnits), textToUnit(zUnits), zDirection);
}

void rkUnits::setXUnits(int code)
{
    m_xUnits = code;
    m_xRatio = metresPer(code);
}

void rkUnits::setYUnits(int code)
{
    m_yUnits = code;
    m_yRatio = metresPer(code);
}

void rkUnits::setXYUnits(int code)
{
    setXUnits(code);
    setYUnits(code);
    m_zRatio = zRatioFor(m_zUnits, m_zDirection);
}

void rkUnits::setXYUnits(int code, double ratio)
{
    m_xUnits = code;
    m_yUnits = code;
    m_xRatio = m_yRatio = code == USER_DEFINED ? ratio : metresPer(code);
}

void rkUnits::setZUnits(int code)
{
    m_zUnits = code;
    m_zRatio = zRatioFor(code, m_zDirection);
}

void rkUnits::setZUnits(int code, double ratio)
{
    setZUnits(code);
    if (code == USER_DEFINED)
        m_zRatio = ratio;
}

void rkUnits::setZDirection(int direction)
{
    m_zDirection = direction;
    m_zRatio = zRatioFor(m_zUnits, direction);
}

double rkUnits::setRatio(int code) const
{
    return metresPer(code);
}

bool rkUnits::equal(const rkUnits& other) const
{
    return m_xUnits == other.m_xUnits && m_yUnits == other.m_yUnits && m_zUnits == other.m_zUnits
        && m_zDirection == other.m_zDirection;
}

void rkUnits::getTextUnits(int code, std::string& text) const
{
    if (const UnitTexts* t = textsOf(code))
        text = t->longText;
}

void rkUnits::getShortTextUnits(int code, std::string& text) const
{
    if (const UnitTexts* t = textsOf(code))
        text = t->shortText;
}

void rkUnits::getXmlTextUnits(int code, std::string& text) const
{
    if (const UnitTexts* t = textsOf(code))
        text = t->xmlText;
}

void rkUnits::getZDirectionXmlText(std::string& text) const
{
    text = m_zDirection == ELEVATION ? "positive" : "negative";
}

void rkUnits::getZTypeXmlText(std::string& text) const
{
    text = inTime() ? "time" : "elevation";
}

bool rkUnits::isTextUnit(const char* text, int& code)
{
    if (text == nullptr)
        return false;
    for (const UnitWord& w : kWords) {
        if (std::strcmp(text, w.word) == 0) {
            code = w.code;
            return true;
        }
    }
    return false;
}

int rkUnits::textToUnit(const char* text)
{
    int code = 1;
    isTextUnit(text, code);
    return code;
}

void rkUnits::convert(double& x, double& y, double& z) const
{
    x *= m_xRatio;
    y *= m_yRatio;
    z *= m_zRatio;
}

void rkUnits::convert(gdfVertex& v) const
{
    convert(v.x(), v.y(), v.z());
}

void rkUnits::rconvert(double& x, double& y, double& z) const
{
    x /= m_xRatio;
    y /= m_yRatio;
    z /= m_zRatio;
}

void rkUnits::rconvert(gdfVertex& v) const
{
    rconvert(v.x(), v.y(), v.z());
}

double rkUnits::u2mMd(double md) const
{
    const double r = md * std::fabs(m_zRatio);
    return r == 0.0 ? 0.0 : r;
}

double rkUnits::m2uMd(double md) const
{
    const double r = md / std::fabs(m_zRatio);
    return r == 0.0 ? 0.0 : r;
}

double rkUnits::unitSwap(int from, int to, double value) const
{
    if (from == to)
        return value;
    return value * metresPer(from) * perMetre(to);
}

double rkUnits::convertScale(double value, int from, int to)
{
    const double v = value * roughFactor(from, to);
    const double n = std::trunc(std::fabs(v));
    if (n > 1000)
        return truncateToMultiple(v, 100.0);
    if (n > 100)
        return truncateToMultiple(v, 25.0);
    if (n > 50)
        return truncateToMultiple(v, 10.0);
    if (n > 10)
        return truncateToMultiple(v, 1.0);
    if (n > 1)
        return truncateToMultiple(v, 0.5);
    return v;
}
