#include "readers/grids/impPetrelReader.h"

#include "base/core/rkStrUtils.h"
#include "base/core/rkUtils.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/impReadProgress.h"
#include "readers/impReaderFrame.h"
#include "readers/grids/impGridTextSource.h"

#include <cmath>
#include <fstream>
#include <locale>
#include <sstream>

namespace {

// The colours run from blue to red, one per object in file order.
constexpr int colourCount = 32;
constexpr int firstColour = 0xff0000;
constexpr int lastColour = 0x0000ff;

// Reads three numbers from a stream of words in the C locale.
bool readPoint(std::istream& words, gdfVertex& point)
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    if (!(words >> x >> y >> z))
        return false;
    point.setVertex(x, y, z);
    return true;
}

bool readPoint(const std::string& line, gdfVertex& point)
{
    std::istringstream words(line);
    words.imbue(std::locale::classic());
    return readPoint(words, point);
}

bool nextLine(std::istream& in, std::string& line, bool& ended)
{
    return impGridTextSource::readRawLine(in, line, ended);
}

// The line without the carriage return that a file written with CR LF line
// ends leaves at its end.
bool isEmptyLine(const std::string& line)
{
    return line.empty() || line == "\r";
}

} // namespace

impPetrelReader::impPetrelReader() = default;

impPetrelReader::impPetrelReader(const impPetrelReader& other)
    : impDataReader()
    , faultName(other.faultName)
    , colour(other.colour)
    , points1(other.points1)
    , points2(other.points2)
    , points3(other.points3)
    , points4(other.points4)
    , points5(other.points5)
{
}

impPetrelReader::~impPetrelReader() = default;

impReader* impPetrelReader::clone() const
{
    return new impPetrelReader(*this);
}

const char* impPetrelReader::className() const
{
    return "impPetrelReader";
}

bool impPetrelReader::attachFile(const std::string& fileName)
{
    if (!queryFileType(fileName))
        return false;
    m_fileName = fileName;
    return true;
}

bool impPetrelReader::queryFileType(const std::string& fileName)
{
    std::ifstream in;
    return impReadProgress::open(fileName, in);
}

bool impPetrelReader::readWithCancel(impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    std::vector<int> colours;
    buildColorList(colourCount, colours, firstColour, lastColour);

    m_fileLength = getFileLength(m_fileName);
    std::ifstream in;
    if (!impReadProgress::open(m_fileName, in))
        return false;

    impReadProgress progress(hook, m_fileLength);
    bool open = false;
    std::size_t built = 0;
    int lineNumber = 0;
    const auto build = [&] {
        colour = colours[built % colours.size()];
        buildFault(builder);
        clearFault();
        ++built;
        open = false;
    };

    m_pillarLines = 0;
    m_cutShort = false;
    std::string line;
    bool ended = false;
    bool anyLine = false;
    while (nextLine(in, line, ended)) {
        anyLine = true;
        lineNumber = lineNumber + 1 + m_pillarLines;
        m_pillarLines = 0;
        if (!progress.step(in))
            return false;
        if (!validate(line)) {
            builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, lineNumber,
                "the line holds a byte that is not plain text; reading stopped there."));
            return false;
        }
        if (line.empty())
            continue;
        rkStrUtils::trimLeft(line);
        if (line.empty())
            continue;
        switch (line[0]) {
        case 'F':
        case 'f':
        case 'T':
        case 't': {
            if (open)
                build();
            const bool trend = line[0] == 'T' || line[0] == 't';
            open = trend ? readTrend(line) : readFault(line);
            // A header that the file's end cut before its closing quote.
            if (!open && !ended && line.find('"') != std::string::npos) {
                builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, lineNumber,
                    "the file ends inside the header of an object; it was not read."));
            }
            break;
        }
        case 'P':
        case 'p':
            if (open && !readPillar(line, in)) {
                builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, lineNumber,
                    m_cutShort ? "the file ends inside a pillar of \"" + faultName + "\"; \"" + faultName
                            + "\" was not read."
                               : "a pillar of \"" + faultName
                            + "\" is incomplete or holds no three numbers per point; \"" + faultName
                            + "\" was not read."));
                clearFault();
                open = false;
            }
            break;
        default:
            break;
        }
    }
    if (!anyLine) {
        builder->addToErrorString(impReaderFrame::fileMessage(m_fileName, "the file is empty."));
        return false;
    }
    if (open)
        build();
    if (built == 0)
        builder->addToErrorString(impReaderFrame::fileMessage(
            m_fileName, "the file holds no fault or trend with a complete pillar; nothing was read."));
    return built > 0;
}

bool impPetrelReader::validate(const std::string& line) const
{
    for (const char c : line)
        if (static_cast<unsigned char>(c) > 128)
            return false;
    return true;
}

void impPetrelReader::buildFault(impGeoBuilder* builder)
{
    if (builder == nullptr)
        return;
    const std::size_t pillars = points5.size();
    if (pillars > 1) {
        builder->newTriSurface();
        builder->setName(faultName, true);
        builder->setColour(colour);
        const std::vector<gdfVertex>* points[5] = {&points1, &points2, &points3, &points4, &points5};
        std::vector<int> index;
        index.reserve(pillars * 5);
        for (std::size_t i = 0; i < pillars; ++i)
            for (const std::vector<gdfVertex>* sequence : points) {
                const gdfVertex& p = (*sequence)[i];
                index.push_back(builder->addVertex(p.x(), p.y(), p.z()));
            }
        for (std::size_t i = 0; i + 1 < pillars; ++i)
            for (std::size_t e = 0; e < 4; ++e) {
                const std::size_t a = 5 * i + e;
                const std::size_t b = 5 * (i + 1) + e;
                builder->addTriangle(index[a], index[a + 1], index[b]);
                builder->addTriangle(index[a + 1], index[b + 1], index[b]);
            }
        builder->finishObj();
    } else if (pillars == 1) {
        builder->newLine();
        builder->setName(faultName, true);
        builder->setColour(colour);
        for (const std::vector<gdfVertex>* sequence : {&points1, &points2, &points3, &points4, &points5})
            builder->addVertex(sequence->front().x(), sequence->front().y(), sequence->front().z());
        builder->finishObj();
    }
}

void impPetrelReader::clearFault()
{
    points1.clear();
    points2.clear();
    points3.clear();
    points4.clear();
    points5.clear();
}

bool impPetrelReader::readHeader(const std::string& line, const char* keyword)
{
    std::istringstream words(line);
    std::string first;
    words >> first;
    formatLine(first);
    if (first != keyword)
        return false;
    const std::size_t open = line.find('"');
    const std::size_t close = line.rfind('"');
    if (open == std::string::npos || close == std::string::npos || open >= close)
        return false;
    faultName = line.substr(open + 1, close - open - 1);
    return true;
}

bool impPetrelReader::readFault(const std::string& line)
{
    return readHeader(line, "fault");
}

bool impPetrelReader::readTrend(const std::string& line)
{
    return readHeader(line, "trend");
}

bool impPetrelReader::readPillar(std::string& line, std::istream& stream)
{
    formatLine(line);
    if (line.size() < 7 || line.compare(0, 6, "pillar") != 0)
        return false;

    // The five points are kept apart until the pillar is complete, so that
    // the five sequences always have the same length.
    gdfVertex pillar[5];
    std::istringstream words(line);
    words.imbue(std::locale::classic());
    std::string keyword;
    words >> keyword;
    if (!readPoint(words, pillar[0]))
        return false;
    // A pillar is its first line, four lines of one point each and two
    // closing lines: a file that ends before them has been cut inside it.
    bool ended = false;
    for (int k = 1; k < 5; ++k) {
        std::string next;
        if (!nextLine(stream, next, ended)) {
            m_cutShort = true;
            return false;
        }
        ++m_pillarLines;
        if (isEmptyLine(next) || !readPoint(next, pillar[k])) {
            m_cutShort = !ended;
            return false;
        }
    }
    for (int closing = 0; closing < 2; ++closing) {
        std::string skipped;
        if (!ended || !nextLine(stream, skipped, ended)) {
            m_cutShort = true;
            return false;
        }
        ++m_pillarLines;
    }

    points1.push_back(pillar[0]);
    points2.push_back(pillar[1]);
    points3.push_back(pillar[2]);
    points4.push_back(pillar[3]);
    points5.push_back(pillar[4]);
    return true;
}

void impPetrelReader::formatLine(std::string& line)
{
    rkStrUtils::trimLeft(line);
    rkStrUtils::trimRight(line);
    tolower(line);
}

void impPetrelReader::tolower(std::string& text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
}

void impPetrelReader::buildColorList(int count, std::vector<int>& colours, int start, int end)
{
    colours.clear();
    if (count < 2) {
        colours.push_back(start);
        return;
    }
    double hA = 0.0;
    double sA = 0.0;
    double vA = 0.0;
    double hB = 0.0;
    double sB = 0.0;
    double vB = 0.0;
    rgb2hsv(rkUtils::getRed(start) / 255.0, rkUtils::getGreen(start) / 255.0, rkUtils::getBlue(start) / 255.0,
        hA, sA, vA);
    rgb2hsv(rkUtils::getRed(end) / 255.0, rkUtils::getGreen(end) / 255.0, rkUtils::getBlue(end) / 255.0, hB,
        sB, vB);

    // The hue always runs the long way round the circle.
    double d = hB - hA;
    if (d > -180.0 && d < 0.0) {
        d += 360.0;
    } else if (d > 0.0 && d < 180.0) {
        hA += 360.0;
        d = hB - hA;
    }
    if (d == 0.0) {
        colours.push_back(0xffffff);
        return;
    }
    const double steps = count - 1;
    for (int i = 0; i < count; ++i) {
        double r = 0.0;
        double g = 0.0;
        double b = 0.0;
        hsv2rgb(r, g, b, hA + i * d / steps, sA + i * (sB - sA) / steps, vA + i * (vB - vA) / steps);
        colours.push_back(rkUtils::rgb(static_cast<int>(r * 255.0) & 0xff, static_cast<int>(g * 255.0) & 0xff,
            static_cast<int>(b * 255.0) & 0xff));
    }
}

void impPetrelReader::rgb2hsv(double r, double g, double b, double& h, double& s, double& v)
{
    v = std::max(r, std::max(g, b));
    if (v == 0.0) {
        s = 0.0;
        h = -1.0;
        return;
    }
    const double delta = v - std::min(r, std::min(g, b));
    s = delta / v;
    if (r == v)
        h = (g - b) / delta;
    else if (g == v)
        h = 2.0 + (b - r) / delta;
    else
        h = 4.0 + (r - g) / delta;
    h *= 60.0;
    if (h < 0.0)
        h += 360.0;
}

void impPetrelReader::hsv2rgb(double& r, double& g, double& b, double h, double s, double v)
{
    // A grey has no hue (rgb2hsv gives none); it converts as an unsaturated colour.
    if (s == 0.0 || !std::isfinite(h)) {
        r = g = b = v;
        return;
    }
    const double sector = std::floor(h / 60.0);
    const double f = h / 60.0 - sector;
    const double p = v * (1.0 - s);
    const double q = v * (1.0 - f * s);
    const double t = v * (1.0 - (1.0 - f) * s);
    const int k = sector >= 0.0 && sector < 6.0 ? static_cast<int>(sector) : 5;
    switch (k) {
    case 0:
        r = v, g = t, b = p;
        break;
    case 1:
        r = q, g = v, b = p;
        break;
    case 2:
        r = p, g = v, b = t;
        break;
    case 3:
        r = p, g = q, b = v;
        break;
    case 4:
        r = t, g = p, b = v;
        break;
    default:
        r = v, g = p, b = q;
        break;
    }
}
