#include "base/core/rkUtils.h"

#include <cxxabi.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <utility>

namespace {

// EBCDIC code page of SEG-Y textual headers: each byte's character, or 0 for
// bytes that are dropped.
std::array<char16_t, 256> makeEbcdicTable()
{
    std::array<char16_t, 256> t {};
    t[0x05] = u'\t';
    t[0x0C] = t[0x0D] = t[0x15] = u'\r';
    t[0x25] = u'\n';
    t[0x40] = u' ';
    const auto fill = [&t](int first, const char16_t* chars) {
        for (int i = 0; chars[i] != 0; ++i)
            t[first + i] = chars[i];
    };
    fill(0x4B, u".<(+|&");
    fill(0x5A, u"!$*);\u00AC");
    fill(0x60, u"-/");
    fill(0x6B, u",%_>?");
    fill(0x79, u"`:#@'=\"");
    fill(0x81, u"abcdefghi");
    fill(0x91, u"jklmnopqr");
    fill(0xA1, u"~stuvwxyz");
    t[0xC0] = u'{';
    fill(0xC1, u"ABCDEFGHI");
    t[0xD0] = u'}';
    fill(0xD1, u"JKLMNOPQR");
    t[0xE0] = u'\\';
    fill(0xE2, u"STUVWXYZ");
    fill(0xF0, u"0123456789");
    return t;
}

} // namespace

namespace rkUtils {

double acos(double x)
{
    if (x > 1.0)
        x = 1.0;
    else if (x < -1.0)
        x = -1.0;
    return std::acos(x);
}

double asin(double x)
{
    if (x > 1.0)
        x = 1.0;
    else if (x < -1.0)
        x = -1.0;
    return std::asin(x);
}

double degreesToRads(double degrees)
{
    return degrees * 0.017453292519943295;
}

double addAngle(double a, double b)
{
    double s = a + b;
    if (s < 0.0)
        s += 360.0;
    if (s >= 360.0)
        s -= 360.0;
    return s;
}

double minimumAngleBetween(double a, double b)
{
    double d = std::fabs(a - b);
    if (d >= 360.0)
        d -= 360.0;
    return d > 180.0 ? 360.0 - d : d;
}

double minimumClockwiseAngleBetween(double a, double b)
{
    double d = std::fabs(a - b);
    if (d >= 360.0)
        d -= 360.0;
    if (d > 180.0)
        d -= 360.0;
    return b > a ? d : -d;
}

bool betweenAngles(double a, double from, double to)
{
    if (from < 0.0)
        from += 360.0;
    if (to < 0.0)
        to += 360.0;
    if (a < 0.0)
        a += 360.0;
    // Orient the arc so that it runs clockwise from `from` to `to`.
    if (to > from + 180.0 || (from > to && from < to + 180.0))
        std::swap(from, to);
    if (to > from)
        return from < a && a <= to;
    // The arc wraps through north.
    return (from < a && a <= 360.0) || (0.0 <= a && a <= to);
}

double convertAzimuthToStrike(double azimuth, double dip)
{
    if (dip == 0.0)
        return 0.0;
    double strike = azimuth - 90.0;
    if (strike < 0.0)
        strike += 360.0;
    return strike;
}

double convertStrikeToAzimuth(double strike, double dip)
{
    if (dip == 0.0)
        return 0.0;
    double azimuth = strike + 90.0;
    if (azimuth >= 360.0)
        azimuth -= 360.0;
    return azimuth;
}

int round(double x)
{
    return x >= 0.0 ? int(x + 0.5) : int(x - 0.5);
}

long lround(double x)
{
    return x >= 0.0 ? long(x + 0.5) : long(x - 0.5);
}

double fround(double x)
{
    return x >= 0.0 ? std::floor(x + 0.5) : std::ceil(x - 0.5);
}

bool equalZero(double a, double tolerance)
{
    return -tolerance < a && a < tolerance;
}

double tolerance(double modelSize)
{
    std::cerr << "model = " << modelSize;
    int n = 1;
    // An infinite extent would never shrink below 16; it is treated like a
    // size that is not a number.
    double size = std::isinf(modelSize) ? 0.0 : modelSize;
    while (size > 16.0) {
        ++n;
        size /= 16.0;
    }
    const double result = std::pow(10.0, n - 6);
    std::cerr << " tolerance = " << result << '\n';
    return result;
}

void convertEbcdicToAscii(const char* header3200, QString& text)
{
    static const std::array<char16_t, 256> table = makeEbcdicTable();
    const auto* bytes = reinterpret_cast<const unsigned char*>(header3200);
    text.reserve(text.size() + 3200 + 2 * 39);
    for (int i = 0; i < 3200; ++i) {
        if (i > 0 && i % 80 == 0)
            text += QStringLiteral("\r\n");
        const char16_t c = table[bytes[i]];
        if (c != 0)
            text += QChar(c);
    }
}

} // namespace rkUtils

namespace rkx {

std::string getNameFromId(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status == 0 && readable)
        return readable.get();
    return type.name();
}

} // namespace rkx
