#include "utilities/Utilities.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace nquarex::utilities {

namespace {

char upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

void cutAt(std::string& text, char c)
{
    const auto position = text.find(c);
    if (position != std::string::npos)
        text.erase(position);
}

} // namespace

bool nocase_string_compare(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (upper(a[i]) != upper(b[i]))
            return false;
    }
    return true;
}

bool nocase_string_compare(const std::string& a, const char* b)
{
    return nocase_string_compare(a, std::string(b ? b : ""));
}

bool nocase_string_compare(const char* a, const std::string& b)
{
    return nocase_string_compare(std::string(a ? a : ""), b);
}

void remove_end_of_line(std::string& text)
{
    cutAt(text, '\n');
    cutAt(text, '\r');
}

void remove_single_quote(std::string& text)
{
    cutAt(text, '\'');
}

bool exclusive_or(bool a, bool b)
{
    return a != b;
}

bool exclusive_nor(bool a, bool b)
{
    return a == b;
}

double nice_number(double x, bool rounding)
{
    if (x > 0 && x < 1e-10)
        return 1e-10;
    if (x < 0 && x > -1e-10)
        return -1e-10;
    if (!(x > 0))
        return 0.0; // 0, larger negative values and NaN
    if (std::isinf(x))
        return x;

    const int exponent = static_cast<int>(std::floor(std::log10(x)));
    const double power = exponent >= 0 ? std::pow(10.0, exponent) : 1.0 / std::pow(10.0, -exponent);
    const double fraction = x / power;
    double nice;
    if (rounding)
        nice = fraction < 1.5 ? 1.0 : fraction < 3.0 ? 2.0 : fraction < 7.0 ? 5.0 : 10.0;
    else
        nice = fraction <= 1.0 ? 1.0 : fraction <= 2.0 ? 2.0 : fraction <= 5.0 ? 5.0 : 10.0;
    return nice * power;
}

double create_sensible_min_max(double& minimum, double& maximum, int ticks)
{
    if (minimum == maximum)
        return 1.0;
    const double step = nice_number(nice_number(maximum - minimum, false) / (ticks - 1), true);
    if (!(step > 0) || std::isinf(step))
        return step; // too few ticks or bounds in the wrong order: nothing sensible to widen to
    const double low = std::floor(minimum / step) * step;
    const double high = std::ceil(maximum / step) * step;
    minimum = low == minimum ? low - step : low;
    maximum = high == maximum ? high + step : high;
    return step;
}

double nearest_rounded_number(double value, double step)
{
    if (step == 0 || value == 0)
        return value;
    const double sign = value > 0 ? 1.0 : -1.0;
    // Kept in floating point: a whole-number type would overflow for large
    // values over small steps.
    const double multiple = std::ceil(sign * value / step);
    return multiple * step * sign;
}

void autocad_to_rgb(unsigned int index, float& red, float& green, float& blue)
{
    unsigned int i = index % 255;
    if (i == 0)
        i = 1;
    red = green = blue = 0.0f;

    if (i <= 9) {
        static const float basic[9][3] = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}, {1, 0, 1},
            {1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
        red = basic[i - 1][0];
        green = basic[i - 1][1];
        blue = basic[i - 1][2];
        return;
    }

    float brightness;
    if (i >= 250) {
        red = green = blue = 1.0f;
        brightness = static_cast<float>(i - 250) * 0.134f + 0.33f;
    } else {
        static const float brightnessByDigit[5] = {1.0f, 0.65f, 0.5f, 0.3f, 0.15f};
        const unsigned int hueStep = (i - 10) / 10;
        const float position = static_cast<float>(hueStep) * 0.25f;
        const int sector = static_cast<int>(position);
        const float t = position - static_cast<float>(sector);
        brightness = brightnessByDigit[(i % 10) / 2];
        const float s = (i % 2 == 1) ? 0.5f : 1.0f;
        switch (sector) {
        case 0:
            red = 1;
            green = 1 - (1 - t) * s;
            blue = 1 - s;
            break;
        case 1:
            red = 1 - s * t;
            green = 1;
            blue = 1 - s;
            break;
        case 2:
            red = 1 - s;
            green = 1;
            blue = 1 - (1 - t) * s;
            break;
        case 3:
            red = 1 - s;
            green = 1 - s * t;
            blue = 1;
            break;
        case 4:
            red = 1 - (1 - t) * s;
            green = 1 - s;
            blue = 1;
            break;
        default:
            red = 1;
            green = 1 - s;
            blue = 1 - s * t;
            break;
        }
    }
    if (brightness < 0.5f)
        brightness *= 2.0f;
    red = std::fmin(red * brightness, 1.0f);
    green = std::fmin(green * brightness, 1.0f);
    blue = std::fmin(blue * brightness, 1.0f);
}

std::string user_name()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    struct passwd entry;
    struct passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found
        || !found->pw_name)
        return std::string();
    return std::string(found->pw_name);
}

} // namespace nquarex::utilities
