#include "base/core/rkUtils.h"

#include "base/core/rkStrUtils.h"

#include <QCoreApplication>
#include <QFile>

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <locale>
#include <memory>
#include <mutex>
#include <sstream>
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

struct NamedColour
{
    const char* name;
    int red, green, blue;
};

// Plain English colour names, lower case, with their packed colours.
struct NamedPacked
{
    const char* name;
    int colour;
};

const NamedPacked kTextColours[] = {
    {"black", 0x000000},
    {"bla", 0x000000},
    {"white", 0xFFFFFF},
    {"whi", 0xFFFFFF},
    {"red", 0x0000FF},
    {"green", 0x00FF00},
    {"gre", 0x00FF00},
    {"blue", 0xFF0000},
    {"blu", 0xFF0000},
    {"dark blue", 0x660000},
    {"light blue", 0xFFA584},
    {"dark green", 0x008800},
    {"light green", 0x00FF80},
    {"yellow", 0x00FFFF},
    {"yel", 0x00FFFF},
    {"orange", 0x0080FF},
    {"ora", 0x0080FF},
    {"purple", 0xFF00FF},
    {"magenta", 0xFF00FF},
    {"mag", 0xFF00FF},
    {"pur", 0xFF00FF},
    {"pink", 0x8000FF},
    {"dark_grey", 0x404040},
    {"dark grey", 0x404040},
    {"light_grey", 0xB0B0B0},
    {"light grey", 0xB0B0B0},
    {"grey", 0x808080},
    {"cyan", 0xFFFF00},
    {"green yellow", 0x808080},
    {"blue violet", 0x808080},
    {"aquamarine", 0x808080},
    {"firebrick", 0x808080},
};

// Names of the X11 colour database as Motif programs write them, in the
// order they are tried. "snow" and "blue" deliberately differ from X11.
const NamedColour kMotifColours[] = {
    {"snow", 255, 255, 255},
    {"white", 255, 255, 255},
    {"black", 0, 0, 0},
    {"ghostwhite", 248, 248, 255},
    {"whitesmoke", 245, 245, 245},
    {"gainsboro", 220, 220, 220},
    {"floralwhite", 255, 250, 240},
    {"oldlace", 253, 245, 230},
    {"linen", 250, 240, 230},
    {"antiquewhite", 250, 235, 215},
    {"papayawhip", 255, 239, 213},
    {"blanchedalmond", 255, 235, 205},
    {"bisque", 255, 228, 196},
    {"peachpuff", 255, 218, 185},
    {"navajowhite", 255, 222, 173},
    {"moccasin", 255, 228, 181},
    {"cornsilk", 255, 248, 220},
    {"ivory", 255, 255, 240},
    {"lemonchiffon", 255, 250, 205},
    {"seashell", 255, 245, 238},
    {"honeydew", 240, 255, 240},
    {"mintcream", 245, 255, 250},
    {"azure", 240, 255, 255},
    {"aliceblue", 240, 248, 255},
    {"lavender", 230, 230, 250},
    {"lavenderblush", 255, 240, 245},
    {"mistyrose", 255, 228, 225},
    {"darkslategray", 47, 79, 79},
    {"dimgray", 105, 105, 105},
    {"slategray", 112, 128, 144},
    {"lightslategray", 119, 136, 153},
    {"gray", 190, 190, 190},
    {"lightgrey", 211, 211, 211},
    {"midnightblue", 25, 25, 112},
    {"navy", 0, 0, 128},
    {"navyblue", 0, 0, 128},
    {"cornflowerblue", 100, 149, 237},
    {"darkslateblue", 72, 61, 139},
    {"slateblue", 106, 90, 205},
    {"mediumslateblue", 123, 104, 238},
    {"lightslateblue", 132, 112, 255},
    {"blue", 0, 0, 205},
    {"mediumblue", 0, 0, 205},
    {"royalblue", 65, 105, 225},
    {"dodgerblue", 30, 144, 255},
    {"deepskyblue", 0, 191, 255},
    {"skyblue", 135, 206, 235},
    {"lightskyblue", 135, 206, 250},
    {"steelblue", 70, 130, 180},
    {"lightsteelblue", 176, 196, 222},
    {"lightblue", 173, 216, 230},
    {"powderblue", 176, 224, 230},
    {"paleturquoise", 175, 238, 238},
    {"darkturquoise", 0, 206, 209},
    {"mediumturquoise", 72, 209, 204},
    {"turquoise", 64, 224, 208},
    {"cyan", 0, 255, 255},
    {"lightcyan", 224, 255, 255},
    {"cadetblue", 95, 158, 160},
    {"mediumaquamarine", 102, 205, 170},
    {"aquamarine", 127, 255, 212},
    {"darkgreen", 0, 100, 0},
    {"darkolivegreen", 85, 107, 47},
    {"darkseagreen", 143, 188, 143},
    {"seagreen", 46, 139, 87},
    {"mediumseagreen", 60, 179, 113},
    {"lightseagreen", 32, 178, 170},
    {"palegreen", 152, 251, 152},
    {"springgreen", 0, 255, 127},
    {"lawngreen", 124, 252, 0},
    {"green", 0, 255, 0},
    {"chartreuse", 127, 255, 0},
    {"mediumspringgreen", 0, 250, 154},
    {"greenyellow", 173, 255, 47},
    {"limegreen", 50, 205, 50},
    {"yellowgreen", 154, 205, 50},
    {"forestgreen", 34, 139, 34},
    {"olivedrab", 107, 142, 35},
    {"darkkhaki", 189, 183, 107},
    {"khaki", 240, 230, 140},
    {"palegoldenrod", 238, 232, 170},
    {"lightgoldenrodyellow", 250, 250, 210},
    {"lightyellow", 255, 255, 224},
    {"yellow", 255, 255, 0},
    {"gold", 255, 215, 0},
    {"lightgoldenrod", 238, 221, 130},
    {"goldenrod", 218, 165, 32},
    {"darkgoldenrod", 184, 134, 11},
    {"rosybrown", 188, 143, 143},
    {"indianred", 205, 92, 92},
    {"saddlebrown", 139, 69, 19},
    {"sienna", 160, 82, 45},
    {"peru", 205, 133, 63},
    {"burlywood", 222, 184, 135},
    {"beige", 245, 245, 220},
    {"wheat", 245, 222, 179},
    {"sandybrown", 244, 164, 96},
    {"tan", 210, 180, 140},
    {"chocolate", 210, 105, 30},
    {"firebrick", 178, 34, 34},
    {"brown", 165, 42, 42},
    {"darksalmon", 233, 150, 122},
    {"salmon", 250, 128, 114},
    {"lightsalmon", 255, 160, 122},
    {"orange", 255, 165, 0},
    {"darkorange", 255, 140, 0},
    {"coral", 255, 127, 80},
    {"lightcoral", 240, 128, 128},
    {"tomato", 255, 99, 71},
    {"orangered", 255, 69, 0},
    {"red", 255, 0, 0},
    {"hotpink", 255, 105, 180},
    {"deeppink", 255, 20, 147},
    {"pink", 255, 192, 203},
    {"lightpink", 255, 182, 193},
    {"palevioletred", 219, 112, 147},
    {"maroon", 176, 48, 96},
    {"mediumvioletred", 199, 21, 133},
    {"violetred", 208, 32, 144},
    {"magenta", 255, 0, 255},
    {"violet", 238, 130, 238},
    {"plum", 221, 160, 221},
    {"orchid", 218, 112, 214},
    {"mediumorchid", 186, 85, 211},
    {"darkorchid", 153, 50, 204},
    {"darkviolet", 148, 0, 211},
    {"blueviolet", 138, 43, 226},
    {"purple", 160, 32, 240},
    {"mediumpurple", 147, 112, 219},
    {"thistle", 216, 191, 216},
};

std::string lowerCase(std::string text)
{
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Brightness of the last digit of an AutoCAD index. The fractional steps are
// single-precision constants, kept so that the palette matches the files
// written with it.
double acadBrightness(int lastDigit)
{
    switch (lastDigit / 2) {
    case 0:
        return 1.0;
    case 1:
        return double(0.65f);
    case 2:
        return 0.5;
    case 3:
        return double(0.3f);
    default:
        return double(0.15f);
    }
}

int packed(double red, double green, double blue)
{
    const auto byte = [](double c) { return int(c * 255.0 + 0.5); };
    return byte(red) | (byte(green) << 8) | (byte(blue) << 16);
}

int acadIndexOf(double r, double g, double b, int paletteSize)
{
    if (paletteSize == 8) {
        double hue = 0.0, saturation = 0.0, value = 0.0;
        rkUtils::RgbHsv(r, g, b, hue, saturation, value);
        if (saturation != 0.0)
            return (int(hue) + 30) % 360 / 60 + 1;
        return 7;
    }

    const int start = (r != g || r != b) ? 1 : 250;
    int best = start;
    double bestDistance = 1000.0;
    for (int index = start; index <= 255; ++index) {
        ACADRGB c;
        rkUtils::AcadRgb(index, &c);
        const double d
            = (c.red - r) * (c.red - r) + (c.green - g) * (c.green - g) + (c.blue - b) * (c.blue - b);
        if (d == 0.0) {
            best = index;
            break;
        }
        if (d < bestDistance) {
            bestDistance = d;
            best = index;
        }
    }
    return best == 255 ? 7 : best;
}

// Reads the next line of a text data file the system's way (trailing white
// space and double quotes dropped); false once the file has ended.
bool readLine(std::ifstream& file, std::string& line)
{
    rkStrUtils::getLine(file, line);
    return !(file.fail() && line.empty());
}

struct StratEntry
{
    std::string name;
    QColor colour;
    double value = 0.0;
};

// One entry line: a name ended by a tab or by two spaces in a row, five
// numbers of which the fifth is kept, then the packed colour.
bool parseStratEntry(const std::string& line, StratEntry& entry)
{
    std::size_t begin = 0;
    while (begin < line.size() && (line[begin] == ' ' || line[begin] == '\t'))
        ++begin;
    std::size_t separator = std::string::npos;
    for (std::size_t i = begin; i < line.size(); ++i) {
        if (line[i] == '\t') {
            separator = i;
            break;
        }
        if (line[i] == ' ' && i > begin && line[i - 1] == ' ') {
            separator = i;
            break;
        }
    }
    if (separator == std::string::npos)
        return false;

    std::string name = line.substr(begin, separator - begin);
    rkStrUtils::stripWhiteSpace(name);
    if (name.empty() || name == "Name" || name == "Name,")
        return false;

    std::istringstream numbers(line.substr(separator));
    numbers.imbue(std::locale::classic());
    double first = 0.0, second = 0.0, fourth = 0.0, value = 0.0;
    float third = 0.0f;
    if (!(numbers >> first >> second >> third >> fourth >> value))
        return false;
    numbers >> std::ws;
    std::string rest;
    std::getline(numbers, rest);
    if (rest.empty())
        return false;

    // A colour that is not a number leaves the unit white rather than losing it.
    QColor colour(Qt::white);
    char* end = nullptr;
    const long long packedColour = std::strtoll(rest.c_str(), &end, 10);
    if (end != rest.c_str())
        colour = QColor(
            int(packedColour & 0xFF), int((packedColour >> 8) & 0xFF), int((packedColour >> 16) & 0xFF));

    entry.name = name;
    entry.colour = colour;
    entry.value = value;
    return true;
}

std::mutex& defaultsMutex()
{
    static std::mutex m;
    return m;
}

QString& dataFolderOverride()
{
    static QString folder;
    return folder;
}

std::vector<QColor>& defaultColours()
{
    static std::vector<QColor> colours;
    return colours;
}

constexpr double kDegToRad = 0.017453292519943295;
constexpr double kRadToDeg = 57.29577951308232;

// Azimuth 2 moved by whole turns to within half a turn of azimuth 1 (radians),
// so that interpolating between the two takes the shorter way round north.
// The difference is reduced in one step, whatever its size; an angle that is
// not finite (or a difference that overflows) gives NaN.
double nearAzimuth(double a1, double a2)
{
    constexpr double turn = 2.0 * 3.14159265358979323846;
    if (!std::isfinite(a1) || !std::isfinite(a2) || !std::isfinite(a2 - a1))
        return std::numeric_limits<double>::quiet_NaN();
    double difference = std::fmod(a2 - a1, turn);
    if (difference > turn / 2.0)
        difference -= turn;
    else if (difference < -turn / 2.0)
        difference += turn;
    return a1 + difference;
}

void setOffset(double& east, double& north, double& vertical, double e, double n, double v)
{
    east = e;
    north = n;
    vertical = v;
}

} // namespace

const int RGB_BLACK = 0x000000;
const int RGB_WHITE = 0xFFFFFF;
const int RGB_RED = 0x0000FF;
const int RGB_GREEN = 0x00FF00;
const int RGB_BLUE = 0xFF0000;
const int RGB_MAGENTA = 0xFF00FF;
const int RGB_CYAN = 0xFFFF00;
const int RGB_YELLOW = 0x00FFFF;
const int RGB_DARK_BLUE = 0x660000;
const int RGB_LIGHT_BLUE = 0xFFA584;
const int RGB_LIGHT_GREEN = 0x00FF80;
const int RGB_DARK_GREEN = 0x008800;
const int RGB_ORANGE = 0x0080FF;
const int RGB_PINK = 0x8000FF;
const int RGB_GRAY = 0x808080;
const int RGB_LIGHT_GRAY = 0xB0B0B0;
const int RGB_DARK_GRAY = 0x404040;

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

int rgb(int red, int green, int blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

unsigned char getRed(int colour)
{
    return static_cast<unsigned char>(colour & 0xFF);
}

unsigned char getGreen(int colour)
{
    return static_cast<unsigned char>((colour >> 8) & 0xFF);
}

unsigned char getBlue(int colour)
{
    return static_cast<unsigned char>((colour >> 16) & 0xFF);
}

int rgbTobgr(int colour)
{
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

int bgrTorgb(int colour)
{
    return rgbTobgr(colour);
}

int getColourFromInt(int i)
{
    static const int cycle[12] = {RGB_WHITE, RGB_RED, RGB_GREEN, RGB_PINK, RGB_YELLOW, RGB_BLUE, RGB_GRAY,
        RGB_MAGENTA, RGB_CYAN, RGB_YELLOW, RGB_DARK_BLUE, RGB_DARK_GREEN};
    const int r = i % 12;
    return r < 0 ? RGB_WHITE : cycle[r];
}

int convertTextToColour(const std::string& name)
{
    const std::string lower = lowerCase(name);
    for (const NamedPacked& c : kTextColours)
        if (lower == c.name)
            return c.colour;
    return RGB_WHITE;
}

int convertMotifTextToColour(const std::string& name)
{
    std::string compact;
    for (char c : name)
        if (c != ' ')
            compact += c;
    compact = lowerCase(compact);
    for (const NamedColour& c : kMotifColours)
        if (compact == c.name)
            return rgb(c.red, c.green, c.blue);
    return RGB_WHITE;
}

void AcadRgb(int index, ACADRGB* colour)
{
    if (colour == nullptr)
        return;
    double r = 1.0, g = 1.0, b = 1.0;
    if (index < 1 || index > 255) {
        *colour = {r, g, b};
        return;
    }
    if (index <= 9) {
        static const double basic[10][3] = {{1, 1, 1}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1},
            {1, 0, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
        *colour = {basic[index][0], basic[index][1], basic[index][2]};
        return;
    }

    double brightness = 1.0;
    if (index < 250) {
        const int group = (index - 10) / 10;
        const double h = group * 0.25;
        const int sextant = int(h);
        const double f = h - sextant;
        const int lastDigit = index % 10;
        brightness = acadBrightness(lastDigit);
        const double c = lastDigit % 2 == 1 ? 0.5 : 1.0;
        switch (sextant) {
        case 0:
            r = 1;
            b = 1 - c;
            g = 1 - (1 - f) * c;
            break;
        case 1:
            g = 1;
            b = 1 - c;
            r = 1 - c * f;
            break;
        case 2:
            g = 1;
            r = 1 - c;
            b = 1 - (1 - f) * c;
            break;
        case 3:
            b = 1;
            r = 1 - c;
            g = 1 - c * f;
            break;
        case 4:
            b = 1;
            g = 1 - c;
            r = 1 - (1 - f) * c;
            break;
        default:
            r = 1;
            g = 1 - c;
            b = 1 - c * f;
            break;
        }
    } else {
        // Greys, computed in single precision like the palette they reproduce.
        brightness = double(0.33f + 0.134f * float(index - 250));
    }
    if (brightness < 0.5)
        brightness *= 2.0;
    *colour = {r * brightness, g * brightness, b * brightness};
}

unsigned int AcadToColorRef(int index)
{
    ACADRGB c;
    AcadRgb(index, &c);
    return static_cast<unsigned int>(packed(c.red, c.green, c.blue));
}

void AcadToColorRef(int index, unsigned int& colour)
{
    colour = AcadToColorRef(index);
}

int ColorRefToAcad(const QColor& colour, int paletteSize)
{
    static const struct
    {
        Qt::GlobalColor colour;
        int index;
    } exact[] = {{Qt::red, 1}, {Qt::yellow, 2}, {Qt::green, 3}, {Qt::cyan, 4}, {Qt::blue, 5},
        {Qt::magenta, 6}, {Qt::white, 7}, {Qt::black, 7}};
    for (const auto& e : exact)
        if (colour == QColor(e.colour))
            return e.index;
    return acadIndexOf(colour.red() / 255.0, colour.green() / 255.0, colour.blue() / 255.0, paletteSize);
}

int ColorRefToAcad(unsigned int colour, int paletteSize)
{
    static const struct
    {
        unsigned int colour;
        int index;
    } exact[] = {{0x0000FF, 1}, {0x00FFFF, 2}, {0x00FF00, 3}, {0xFFFF00, 4}, {0xFF0000, 5}, {0xFF00FF, 6},
        {0xFFFFFF, 7}, {0x000000, 7}};
    for (const auto& e : exact)
        if (colour == e.colour)
            return e.index;
    const int c = static_cast<int>(colour);
    return acadIndexOf(getRed(c) / 255.0, getGreen(c) / 255.0, getBlue(c) / 255.0, paletteSize);
}

void RgbHsv(double red, double green, double blue, double& hue, double& saturation, double& value)
{
    const double largest = std::max({red, green, blue});
    const double smallest = std::min({red, green, blue});
    value = largest;
    if (largest == 0.0) {
        saturation = 0.0;
        hue = -1.0;
        return;
    }
    saturation = (largest - smallest) / largest;
    if (saturation == 0.0) {
        hue = -1.0;
        return;
    }
    const double delta = largest - smallest;
    const double rc = (largest - red) / delta;
    const double gc = (largest - green) / delta;
    const double bc = (largest - blue) / delta;
    if (red == largest)
        hue = bc - gc;
    else if (green == largest)
        hue = 2.0 + rc - bc;
    else
        hue = 4.0 + gc - rc;
    hue *= 60.0;
    if (hue < 0.0)
        hue += 360.0;
}

void convertToXyz(double& inclination, double& azimuth, double& length)
{
    const double h = length * std::sin(inclination * kDegToRad);
    const double c = length * std::cos(inclination * kDegToRad);

    double vertical = c;
    const double folded = inclination > 90.0 ? 360.0 - inclination : inclination;
    if (folded == 90.0)
        vertical = 0.0;
    else if (folded < 0.0)
        vertical = -c;

    double east = 0.0, north = 0.0;
    const double a = azimuth;
    if (a < 0.0 || a > 360.0) {
        east = north = 0.0;
    } else if (a == 0.0 || a == 360.0) {
        north = h;
    } else if (a == 90.0) {
        east = h;
    } else if (a == 180.0) {
        north = -h;
    } else if (a == 270.0) {
        east = -h;
    } else if (a < 90.0) {
        east = h * std::sin(a * kDegToRad);
        north = h * std::cos(a * kDegToRad);
    } else if (a < 180.0) {
        const double b = (a - 90.0) * kDegToRad;
        east = h * std::cos(b);
        north = -h * std::sin(b);
    } else if (a < 270.0) {
        const double b = (a - 180.0) * kDegToRad;
        east = -h * std::sin(b);
        north = -h * std::cos(b);
    } else {
        const double b = (a - 270.0) * kDegToRad;
        east = -h * std::cos(b);
        north = h * std::sin(b);
    }
    setOffset(inclination, azimuth, length, east, north, vertical);
}

void convertToXyz(double& angle, double& length)
{
    const double l = length;
    const double a = angle * kDegToRad;
    angle = l * std::sin(a);
    length = l * std::cos(a);
}

void convertToXyz(
    double inclination1, double azimuth1, double& step, double& inclination2, double& azimuth2, int method)
{
    if (inclination1 == 0.0 && inclination2 == 0.0) {
        setOffset(step, inclination2, azimuth2, 0.0, 0.0, step);
        return;
    }
    switch (method) {
    case WELL_TANGENTIAL:
        convertToXyzTangentialMethod(inclination1, azimuth1, step, inclination2, azimuth2);
        break;
    case WELL_AVERAGE_ANGLE:
        convertToXyzAverageAngle(inclination1, azimuth1, step, inclination2, azimuth2);
        break;
    case WELL_BALANCED_TANGENTIAL:
        convertToXyzBalanceTangential(inclination1, azimuth1, step, inclination2, azimuth2);
        break;
    case WELL_MINIMUM_CURVATURE:
        convertToXyzMinimumCurvature(inclination1, azimuth1, step, inclination2, azimuth2);
        break;
    case WELL_RADIUS_OF_CURVATURE:
        convertToXyzRadiusOfCurvature(inclination1, azimuth1, step, inclination2, azimuth2);
        break;
    default:
        break;
    }
}

void convertToXyz(double /*previousStep*/, double inclination1, double azimuth1, double& step,
    double& inclination2, double& azimuth2, int method)
{
    convertToXyz(inclination1, azimuth1, step, inclination2, azimuth2, method);
}

void convertToXyzTangentialMethod(double, double, double& step, double& inclination2, double& azimuth2)
{
    // The straight segment along the lower station's direction.
    double e = inclination2, n = azimuth2, v = step;
    convertToXyz(e, n, v);
    setOffset(step, inclination2, azimuth2, e, n, v);
}

void convertToXyzAverageAngle(
    double inclination1, double azimuth1, double& step, double& inclination2, double& azimuth2)
{
    const double l = step;
    const double a1 = azimuth1 * kDegToRad;
    const double i = (inclination1 + inclination2) * 0.5 * kDegToRad;
    // The mean direction of 350 and 10 degrees is north, not south.
    const double a = (a1 + nearAzimuth(a1, azimuth2 * kDegToRad)) * 0.5;
    setOffset(step, inclination2, azimuth2, l * std::sin(i) * std::sin(a), l * std::sin(i) * std::cos(a),
        l * std::cos(i));
}

void convertToXyzBalanceTangential(
    double inclination1, double azimuth1, double& step, double& inclination2, double& azimuth2)
{
    const double half = step * 0.5;
    const double i1 = inclination1 * kDegToRad, a1 = azimuth1 * kDegToRad;
    const double i2 = inclination2 * kDegToRad, a2 = azimuth2 * kDegToRad;
    setOffset(step, inclination2, azimuth2,
        half * (std::sin(i1) * std::sin(a1) + std::sin(i2) * std::sin(a2)),
        half * (std::sin(i1) * std::cos(a1) + std::sin(i2) * std::cos(a2)),
        half * (std::cos(i1) + std::cos(i2)));
}

void convertToXyzMinimumCurvature(
    double inclination1, double azimuth1, double& step, double& inclination2, double& azimuth2)
{
    const double i1 = inclination1 * kDegToRad, a1 = azimuth1 * kDegToRad;
    const double i2 = inclination2 * kDegToRad, a2 = azimuth2 * kDegToRad;
    // Cosine of the dogleg angle between the two station directions.
    const double k = std::cos(i2 - i1) - std::sin(i1) * std::sin(i2) * (1.0 - std::cos(a2 - a1));
    if ((k > -0.01 && k < 0.01) || (i1 == i2 && a1 == a2) || k >= 1.0) {
        convertToXyzAverageAngle(inclination1, azimuth1, step, inclination2, azimuth2);
        return;
    }
    const double dogleg = std::acos(k < -1.0 ? -1.0 : k);
    const double ratio = 2.0 / dogleg * std::tan(dogleg / 2.0);
    if (i1 == 0.0 && i2 == 0.0) {
        setOffset(step, inclination2, azimuth2, 0.0, 0.0, step);
        return;
    }
    convertToXyzBalanceTangential(inclination1, azimuth1, step, inclination2, azimuth2);
    step *= ratio;
    inclination2 *= ratio;
    azimuth2 *= ratio;
}

void convertToXyzRadiusOfCurvature(
    double inclination1, double azimuth1, double& step, double& inclination2, double& azimuth2)
{
    const double i1 = inclination1 * kDegToRad, a1 = azimuth1 * kDegToRad;
    const double i2 = inclination2 * kDegToRad;
    // The azimuth turns the shorter way round north.
    const double a2 = nearAzimuth(a1, azimuth2 * kDegToRad);
    if (i1 == i2 || a1 == a2) {
        convertToXyzBalanceTangential(inclination1, azimuth1, step, inclination2, azimuth2);
        return;
    }
    const double l = step;
    const double di = i2 - i1, da = a2 - a1;
    const double horizontal = l * (std::cos(i1) - std::cos(i2));
    setOffset(step, inclination2, azimuth2, horizontal * (std::cos(a1) - std::cos(a2)) / (di * da),
        horizontal * (std::sin(a2) - std::sin(a1)) / (di * da), l * (std::sin(i2) - std::sin(i1)) / di);
}

void convertToMD(double& x, double& y, double& z)
{
    if (x == 0.0 && y == 0.0 && z == 0.0)
        return;
    const double length = std::sqrt(x * x + y * y + z * z);

    double azimuth = 0.0;
    if (x == 0.0 && y == 0.0)
        azimuth = 0.0;
    else if (x == 0.0)
        azimuth = y > 0.0 ? 0.0 : 180.0;
    else if (y == 0.0)
        azimuth = x > 0.0 ? 90.0 : 270.0;
    else {
        const double t = std::atan(y / x) * kRadToDeg;
        azimuth = x > 0.0 ? 90.0 - t : 270.0 - t;
    }

    const double r = std::sqrt(x * x + y * y);
    const double q = std::fabs(std::atan(r / z) * kRadToDeg);
    const double inclination = z >= 0.0 ? q : 180.0 - q;

    x = inclination;
    y = azimuth;
    z = length;
}

QString defaultDatabasePath()
{
    QString folder;
    {
        std::lock_guard<std::mutex> lock(defaultsMutex());
        folder = dataFolderOverride();
    }
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../data");
    return folder + QStringLiteral("/DefaultDatabase.txt");
}

void setDefaultDataFolderForTesting(const QString& folder)
{
    std::lock_guard<std::mutex> lock(defaultsMutex());
    dataFolderOverride() = folder;
}

bool loadDefaultStratColumn(const QString& path, std::vector<std::string>& names,
    std::vector<QColor>& colours, std::vector<double>& values)
{
    std::ifstream file(QFile::encodeName(path).toStdString());
    if (!file.is_open())
        return false;

    std::string line;
    int emptyInARow = 0;
    while (readLine(file, line)) {
        if (line.empty()) {
            if (++emptyInARow >= 10)
                break;
            continue;
        }
        emptyInARow = 0;
        if (line[0] == '#')
            continue;
        if (line == "2DQuarex Database" || line == "2DQuarex Database 4.2") {
            // The line after the header describes the layout; it is not an entry.
            readLine(file, line);
            continue;
        }
        StratEntry entry;
        if (!parseStratEntry(line, entry))
            continue;
        names.push_back(entry.name);
        colours.push_back(entry.colour);
        values.push_back(entry.value);
    }
    return !colours.empty();
}

bool loadDefaultStratColumn(
    std::vector<std::string>& names, std::vector<QColor>& colours, std::vector<double>& values)
{
    return loadDefaultStratColumn(defaultDatabasePath(), names, colours, values);
}

bool loadDefaultColourList(std::vector<QColor>& colours)
{
    std::vector<std::string> names;
    std::vector<double> values;
    return loadDefaultStratColumn(defaultDatabasePath(), names, colours, values);
}

QColor getDefaultColourFromList(int n)
{
    const QString path = defaultDatabasePath();
    std::lock_guard<std::mutex> lock(defaultsMutex());
    std::vector<QColor>& colours = defaultColours();
    if (colours.empty()) {
        std::vector<std::string> names;
        std::vector<double> values;
        loadDefaultStratColumn(path, names, colours, values);
    }
    if (colours.empty())
        return QColor(Qt::white);
    // The list is used cyclically from its seventh entry; indices below -6
    // wrap round from the end instead of reading before the list.
    const long long size = static_cast<long long>(colours.size());
    long long index = (static_cast<long long>(n) + 6) % size;
    if (index < 0)
        index += size;
    return colours[static_cast<std::size_t>(index)];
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
