// Sections, section lines, segments and map data of Geosec database files.
// Segments are numbered point lists; surfaces (open lines) and regions
// (polygons) refer to them by position and join them end to end.

#include "readers/text/impGeosecReader.h"

#include "base/core/gdfVertex.h"
#include "base/core/rk3DTools.h"
#include "base/core/rkStrUtils.h"
#include "base/core/rkUtils.h"
#include "platform/impKernel/impGeoBuilder.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <locale>
#include <sstream>

namespace {

// The word that ends the point list of a segment.
const char* const segmentEnd = "12345.000000";
// Anchors of texts that have no place.
constexpr double noAnchor = 1123580.0;
constexpr double anchorLimit = 10000000.0;

double wordNumber(const std::string& word)
{
    std::istringstream in(word);
    in.imbue(std::locale::classic());
    double value = 0.0;
    in >> value;
    return in.fail() ? 0.0 : value;
}

bool isSegmentLine(const std::string& line)
{
    return line == "SEGMENT" || line == "SEGMENT_1";
}

} // namespace

// The text block being read: its anchor, the records still due and the text.
struct impGeosecReader::TextBlock
{
    double anchorX = 0.0;
    double anchorZ = 0.0;
    int remaining = 0;
    QString text;
};

bool impGeosecReader::ReadSectionLine(
    std::istream& in, impGeoBuilder* builder, std::string& handBack, CancelHook* hook)
{
    readInt(in);
    readInt(in);
    const std::string word = readWord(in);
    m_sectionLine = GeosecSectionLine();
    m_sectionLine.name = word;
    rkStrUtils::stripWhiteSpace(m_sectionLine.name);
    std::cerr << "SECTION LINE: " << word << std::endl;

    m_sectionLine.originX = readDouble(in);
    m_sectionLine.originY = readDouble(in);
    const double azimuth = readDouble(in);
    m_sectionLine.unused = readDouble(in);
    m_sectionLine.length = readDouble(in);
    m_sectionLine.wells = readInt(in);
    m_sectionLine.sections = readInt(in);
    std::cerr << "wells " << m_sectionLine.wells << std::endl;
    std::cerr << "sections " << m_sectionLine.sections << std::endl;

    double z = 0.0;
    m_units.convert(m_sectionLine.originX, m_sectionLine.originY, z);
    m_sectionLine.length = m_units.convertX(m_sectionLine.length);
    m_sectionTransform.setToIdentity();
    m_sectionTransform.rotateZ(-(azimuth - GDF_2PI / 4.0));
    m_sectionTransform.translate(m_sectionLine.originX, m_sectionLine.originY, 0.0);
    m_sectionLine.azimuth = azimuth * GDF_RADIANStoDEGREES + 180.0;
    if (m_sectionLine.azimuth >= 360.0)
        m_sectionLine.azimuth -= 360.0;

    std::vector<int> wells;
    std::string pending;
    std::string line;
    int counter = 0;
    int emptyLines = 0;
    for (;;) {
        if (!checkHook(counter, in, hook))
            return false;
        if (!pending.empty())
            line = pending;
        else
            readLine(in, line, 0);
        pending.clear();
        if (line.empty()) {
            if (++emptyLines >= 10) {
                m_end = true;
                return true;
            }
        } else {
            emptyLines = 0;
        }

        if (line == "WELL_2D") {
            m_well2D = true;
            if (ReadWell(in, builder, hook)) {
                wells.push_back(builder->getCurrentObject());
                builder->finishObj();
                if (!m_wellHandBack.empty()) {
                    pending = m_wellHandBack;
                    m_wellHandBack.clear();
                    continue;
                }
            }
        }
        if (line == "SECTION") {
            ReadSection(in, builder, pending, hook);
            if (!m_section.wellNumbers.empty()) {
                const std::string setName = m_sectionLine.name + "-" + m_section.name;
                bool added = false;
                for (const int k : m_section.wellNumbers) {
                    if (k >= 1 && k <= static_cast<int>(wells.size())) {
                        builder->addToSectionSet(setName, wells[static_cast<std::size_t>(k - 1)]);
                        added = true;
                    }
                }
                if (added)
                    builder->finishObj();
            }
            if (!pending.empty())
                continue;
        }
        if (line == "SECTION_LINE" || line == "WELL_3D") {
            handBack = line;
            return true;
        }
        if (atEnd(in))
            return true;
    }
}

bool impGeosecReader::ReadSection(
    std::istream& in, impGeoBuilder* builder, std::string& handBack, CancelHook* hook)
{
    readInt(in);
    readInt(in);
    m_section = GeosecSection();
    in >> m_section.type;
    readWord(in);
    m_section.name = readWord(in);

    const int kept = builder->getCurrentObject();
    builder->newGroup();
    builder->setName(m_section.name, true);
    std::cerr << "Section: " << m_section.name << std::endl;

    readInt(in);
    readInt(in);
    readInt(in);
    int xy = readInt(in);
    int z = readInt(in);
    m_section.declaredSegments = readInt(in);
    for (int i = 0; i < 4; ++i)
        readInt(in);
    m_section.wellCount = readInt(in);
    for (int i = 0; i < m_section.wellCount && !atEnd(in); ++i) {
        const int number = readInt(in);
        if (in.fail())
            break;
        m_section.wellNumbers.push_back(number);
    }
    SetGeosecUnits(xy, z);
    m_section.xyUnits = xy;
    m_section.zUnits = z;
    m_units.setUnits(xy, xy, z, rkUnits::ELEVATION);
    m_units.setZDirection(rkUnits::ELEVATION);

    // Segments, up to the declared number. A keyword line that ends the
    // phase early is handed on to the surfaces, so that no record is lost.
    std::string line;
    std::string carried;
    int segments = 0;
    int emptyLines = 0;
    while (segments < m_section.declaredSegments && !m_end) {
        if (!readLine(in, line)) {
            m_end = true;
            break;
        }
        if (line.empty()) {
            if (++emptyLines >= 10) {
                m_end = true;
                break;
            }
            continue;
        }
        emptyLines = 0;
        if (line == "SURFACE" || line == "REGION" || line == "SECTION_LINE" || line == "SECTION"
            || line == "WELL_2D") {
            carried = line;
            break;
        }
        if (isSegmentLine(line)) {
            if (!ReadSegment(in, builder, 0, hook))
                break;
            ++segments;
        }
    }

    int surfaces = 0;
    int regions = 0;
    TextBlock block;
    emptyLines = 0;
    for (;;) {
        if (!carried.empty()) {
            line = carried;
            carried.clear();
        } else if (m_end || !readLine(in, line)) {
            m_end = true;
            break;
        }
        if (line.empty()) {
            if (++emptyLines >= 10) {
                m_end = true;
                break;
            }
            continue;
        }
        emptyLines = 0;
        if (line == "SURFACE") {
            if (!readSurfaceRecord(in, builder, false, surfaces))
                break;
        } else if (line == "REGION") {
            if (!readSurfaceRecord(in, builder, true, regions))
                break;
        } else if (line == "TEXT_BLOCK") {
            readTextBlock(in, block, false);
        } else if (line == "TEXT_RECORD") {
            readTextRecord(in, builder, block, false);
        } else if (line == "SECTION_LINE" || line == "SECTION" || line == "WELL_2D") {
            handBack = line;
            break;
        }
        if (EndOfGeosecFile(in))
            break;
    }
    builder->finishObj();
    builder->setCurrentObject(kept);
    return true;
}

bool impGeosecReader::readSurfaceRecord(std::istream& in, impGeoBuilder* builder, bool region, int& count)
{
    const std::string unit = readWord(in);
    readDouble(in);
    const std::string column = readWord(in);
    const int code = region ? 0 : readInt(in);
    if (unit.empty() || column.empty())
        return false;
    std::vector<int> numbers;
    for (;;) {
        const int number = readInt(in);
        if (in.fail() || number == -1)
            break;
        numbers.push_back(number);
    }
    ++count;
    SetSectionLine(builder, column, unit, numbers, region, count, code);
    return !m_inputFailed;
}

bool impGeosecReader::ReadSegment(std::istream& in, impGeoBuilder* builder, int mode, CancelHook* hook)
{
    (void)builder;
    try {
        const bool map = mode == 1;
        std::string header[7];
        bool degenerate = false;
        const int headerWords = map ? 7 : 5;
        for (int i = 0; i < headerWords; ++i) {
            header[i] = readWord(in);
            if (header[i] == segmentEnd)
                degenerate = true;
        }

        // How many values a point has, told by a decimal point in one
        // header word; in the short layouts the last header word is the x
        // of the second point.
        bool sixValues = false;
        std::string carried;
        if (!map) {
            sixValues = header[2].find('.') != std::string::npos;
            if (!sixValues)
                carried = header[4];
        } else {
            sixValues = header[6].find('.') != std::string::npos;
            if (sixValues)
                carried = header[6];
        }

        bool ended = false;
        int number = 0;
        if (!degenerate) {
            // The longer layouts read one more value of the first point.
            if ((!map && sixValues) || (map && !sixValues))
                readDouble(in);
            m_section.segments.emplace_back();
            std::vector<gdfVertex>& points = m_section.segments.back();
            gdfVertex first = map
                ? gdfVertex(wordNumber(header[0]), wordNumber(header[1]), wordNumber(header[2]))
                : gdfVertex(wordNumber(header[0]), 0.0, wordNumber(header[1]));
            if (first.z() < 1123500.0) {
                m_units.convert(first);
                if (!map)
                    m_sectionTransform.qPreMult(first);
                points.push_back(first);
            }

            int counter = 0;
            while (!atEnd(in) || !carried.empty()) {
                if (!checkHook(counter, in, hook))
                    return false;
                std::string xWord = carried;
                carried.clear();
                if (xWord.empty())
                    xWord = readWord(in);
                if (xWord == segmentEnd) {
                    number = static_cast<int>(readDouble(in));
                    ended = !in.fail();
                    break;
                }
                if (xWord.empty())
                    break;
                const double x = wordNumber(xWord);
                if (!map && !sixValues) {
                    const std::string zWord = readWord(in);
                    if (zWord != segmentEnd) {
                        gdfVertex point(x, 0.0, wordNumber(zWord));
                        m_units.convert(point);
                        m_sectionTransform.qPreMult(point);
                        points.push_back(point);
                    }
                    readDouble(in);
                    readDouble(in);
                } else if (!map) {
                    const std::string zWord = readWord(in);
                    for (int i = 0; i < 4; ++i)
                        readDouble(in);
                    if (zWord != segmentEnd) {
                        gdfVertex point(x, 0.0, wordNumber(zWord));
                        m_units.convert(point);
                        m_sectionTransform.qPreMult(point);
                        points.push_back(point);
                    }
                } else if (sixValues) {
                    const double y = readDouble(in);
                    const std::string zWord = readWord(in);
                    readInt(in);
                    readDouble(in);
                    readDouble(in);
                    if (zWord != segmentEnd) {
                        gdfVertex point(x, y, wordNumber(zWord));
                        m_units.convert(point);
                        points.push_back(point);
                    }
                } else {
                    const double y = readDouble(in);
                    const double z = readDouble(in);
                    readInt(in);
                    for (int i = 0; i < 4; ++i)
                        readDouble(in);
                    gdfVertex point(x, y, z);
                    m_units.convert(point);
                    points.push_back(point);
                }
            }
            if (ended)
                return number > 0;
        }

        // A degenerate header, or the end of the file before the marker:
        // look for the marker.
        for (;;) {
            const double value = readDouble(in);
            if (in.fail()) {
                std::cerr << "Problems reading a segment" << std::endl;
                if (in.eof())
                    inputProblem("a segment is cut off by the end of the file.");
                return true;
            }
            if (value == 12345.0)
                break;
        }
        number = static_cast<int>(readDouble(in));
        std::cerr << "Warning Unable to read segment " << number << std::endl;
        return number > 0;
    } catch (const std::exception&) {
        std::cerr << "Exception while eading a segment " << std::endl;
        m_end = true;
        return false;
    }
}

void impGeosecReader::joinSegment(std::vector<gdfVertex>& points, const std::vector<gdfVertex>& segment) const
{
    if (segment.empty())
        return;
    const gdfVertex& s0 = segment.front();
    const gdfVertex& sN = segment.back();
    if (points.empty()) {
        points.insert(points.end(), segment.begin(), segment.end());
        return;
    }
    if (points.size() == 1) {
        const gdfVertex p = points.front();
        if (segment.size() == 1 || p.distance(s0) <= p.distance(sN))
            points.insert(points.end(), segment.begin(), segment.end());
        else
            points.insert(points.end(), segment.rbegin(), segment.rend());
        return;
    }
    const gdfVertex f = points.front();
    const gdfVertex l = points.back();
    const double ff = f.distance(s0);
    const double fl = f.distance(sN);
    const double lf = l.distance(s0);
    const double ll = l.distance(sN);
    if (lf <= ff && lf <= fl && lf <= ll)
        points.insert(points.end(), segment.begin(), segment.end());
    else if (ff <= fl && ff <= lf && ff <= ll)
        points.insert(points.begin(), segment.rbegin(), segment.rend());
    else if (fl <= ff && fl <= lf && fl <= ll)
        points.insert(points.begin(), segment.begin(), segment.end());
    else
        points.insert(points.end(), segment.rbegin(), segment.rend());
}

void impGeosecReader::SetSectionLine(impGeoBuilder* builder, const std::string& columnName,
    const std::string& unitName, const std::vector<int>& segments, bool polygon, int number, int boundaryCode)
{
    const int kept = builder->getCurrentObject();
    if (m_section.segments.empty())
        return;
    const std::string setName
        = m_sectionLine.name.empty() ? std::string() : m_sectionLine.name + "-" + m_section.name;

    std::vector<gdfVertex> points;
    const int available = static_cast<int>(m_section.segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const int k = segments[i];
        if (k < 1 || k > available)
            continue;
        if (i > 0 && k == segments[i - 1])
            continue;
        if (i + 1 < segments.size() && k == segments[i + 1])
            continue;
        joinSegment(points, m_section.segments[static_cast<std::size_t>(k - 1)]);
    }
    rk3DTools::removeDuplicateAdjacentVertices(points, static_cast<double>(0.001f));
    if (points.empty())
        return;

    if (polygon)
        builder->newPolygon();
    else
        builder->newLine();
    for (const gdfVertex& point : points)
        builder->addVertex(point.x(), point.y(), point.z());

    for (const GeosecStratColumn& column : m_stratColumns) {
        if (column.name != columnName)
            continue;
        bool found = false;
        for (const GeosecStratUnit& unit : column.units) {
            if (unit.name == unitName) {
                builder->setColour(GeosecColourToRGB(unit.colour));
                builder->addToHorizonSet(unitName);
                found = true;
                break;
            }
        }
        if (found)
            break;
    }

    char name[64];
    std::snprintf(name, sizeof name, "%s-%d", polygon ? "polygon" : "line", number);
    builder->setName(name, true);
    if (!setName.empty())
        builder->addToSectionSet(setName);
    if (boundaryCode == 700) {
        builder->addToFaultSet("Faults");
    } else if (!polygon) {
        if (boundaryCode == 500)
            builder->addObjectAttribute("Type", "Topography");
        else if (boundaryCode == 400)
            builder->addObjectAttribute("Type", "Sea Level");
    }
    builder->finishObj();
    builder->setCurrentObject(kept);
}

void impGeosecReader::ConvertText(QString& text, QStringList& lines) const
{
    text.replace(QLatin1Char('^'), QLatin1Char(' '));
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    for (;;) {
        const int at = text.indexOf(QLatin1Char('\\'));
        if (at <= 0)
            break;
        lines << text.left(at);
        const int rest = text.length() - at - 2;
        if (rest < 0 || rest >= text.length())
            break;
        text = text.right(rest);
    }
    if (!text.isEmpty())
        lines << text;
}

void impGeosecReader::readTextBlock(std::istream& in, TextBlock& block, bool mapData)
{
    readInt(in);
    readInt(in);
    for (int i = 0; i < 4; ++i)
        readDouble(in);
    for (int i = 0; i < 16; ++i)
        readInt(in);
    block.anchorX = readDouble(in);
    block.anchorZ = readDouble(in);
    for (int i = 0; i < 4; ++i)
        readDouble(in);
    for (int i = 0, n = mapData ? 8 : 14; i < n; ++i)
        readDouble(in);
    for (int i = 0; i < 12; ++i)
        readInt(in);
    block.remaining = readInt(in);
    block.text.clear();
}

void impGeosecReader::readTextRecord(std::istream& in, impGeoBuilder* builder, TextBlock& block, bool mapData)
{
    for (int i = 0; i < 6; ++i)
        readInt(in);
    readDouble(in);
    readDouble(in);
    readInt(in);
    readInt(in);
    const std::string piece = readWord(in);
    if (block.remaining > 0) {
        block.text += QString::fromStdString(piece);
        if (--block.remaining > 0)
            return;
    }

    QString text = block.text;
    QStringList lines;
    ConvertText(text, lines);
    if (block.anchorX == noAnchor || block.anchorZ == noAnchor || block.anchorX >= anchorLimit
        || block.anchorZ >= anchorLimit)
        return;
    for (int j = 0; j < lines.size(); ++j) {
        const std::string line = lines[j].toStdString();
        if (mapData) {
            if (builder->newText() == -1)
                continue;
            builder->setColour(RGB_BLACK);
            builder->addVertex(block.anchorX, 0.0, block.anchorZ);
            builder->setTextDirection(1.0, 0.0, 0.0);
            builder->setTextNormal(0.0, 0.0, 1.0);
            builder->setText(line.c_str());
            builder->setTextJustification(2);
            builder->setTextHeight(-j);
            continue;
        }
        const int kept = builder->getCurrentObject();
        if (builder->newText() == -1)
            continue;
        builder->setColour(RGB_WHITE);
        gdfVertex anchor(block.anchorX, 0.0, block.anchorZ);
        m_units.convert(anchor);
        m_sectionTransform.qPreMult(anchor);
        builder->addVertex(anchor.x(), anchor.y(), anchor.z());
        gdfVertex origin(0.0, 0.0, 0.0);
        gdfVertex direction(1.0, 0.0, 0.0);
        m_sectionTransform.qPreMult(origin);
        m_sectionTransform.qPreMult(direction);
        const double dx = direction.x() - origin.x();
        const double dy = direction.y() - origin.y();
        builder->setTextDirection(dx, dy, 0.0);
        builder->setTextNormal(dy, dx, 0.0);
        builder->setText(line.c_str());
        builder->setTextJustification(2);
        builder->addToSectionSet(m_sectionLine.name + "-" + m_section.name);
        builder->setTextHeight(-j);
        builder->setCurrentObject(kept);
    }
}

bool impGeosecReader::ReadMapData(
    std::istream& in, impGeoBuilder* builder, std::string& line, CancelHook* hook)
{
    std::cerr << "reading Map Data" << std::endl;
    const int kept = builder->getCurrentObject();
    builder->newGroup();
    builder->setName("Map_data", true);
    m_section.segments.clear();
    bool result = true;

    // Segments, starting with the "SEGMENT" line in hand. A keyword line
    // that ends the phase early is handed on to the surfaces.
    int counter = 0;
    int emptyLines = 0;
    int segments = 0;
    bool carry = false;
    for (;;) {
        if (!checkHook(counter, in, hook))
            return false;
        if (line.empty()) {
            if (++emptyLines >= 10) {
                m_end = true;
                break;
            }
        } else {
            emptyLines = 0;
        }
        if (isSegmentLine(line)) {
            if (!ReadSegment(in, builder, 1, hook))
                break;
            ++segments;
        }
        if (segments == m_mapSegments)
            break;
        if (line == "SURFACE" || line == "REGION" || line == "SECTION_LINE" || line == "SECTION"
            || line == "WELL_3D") {
            carry = true;
            break;
        }
        if (EndOfGeosecFile(in)) {
            result = false;
            break;
        }
        if (!readLine(in, line))
            break;
    }

    int surfaces = 0;
    int regions = 0;
    TextBlock block;
    counter = 0;
    emptyLines = 0;
    for (;;) {
        if (!carry) {
            if (!checkHook(counter, in, hook))
                return false;
            if (m_end || !readLine(in, line)) {
                m_end = true;
                result = false;
                break;
            }
        }
        carry = false;
        if (line.empty()) {
            if (++emptyLines >= 10) {
                m_end = true;
                break;
            }
        } else {
            emptyLines = 0;
        }
        if (line == "SURFACE") {
            if (!readSurfaceRecord(in, builder, false, surfaces))
                break;
        } else if (line == "REGION") {
            if (!readSurfaceRecord(in, builder, true, regions))
                break;
        } else if (line == "SECTION_LINE" || line == "SECTION" || line == "WELL_3D") {
            break;
        } else if (line == "TEXT_BLOCK") {
            readTextBlock(in, block, true);
        } else if (line == "TEXT_RECORD") {
            readTextRecord(in, builder, block, true);
        }
        if (surfaces == m_mapSurfaces && regions == m_mapRegions)
            break;
        if (EndOfGeosecFile(in)) {
            result = false;
            break;
        }
    }
    builder->finishObj();
    builder->setCurrentObject(kept);
    return result;
}
