// Wells of Geosec database and well files: 3D wells with map coordinates
// and 2D wells in the plane of a section, placed by the section-line
// transform; their points carry the formation, the boundary type, dip and
// dip azimuth and a colour from the stratigraphic columns.

#include "readers/text/impGeosecReader.h"

#include "base/core/gdfVertex.h"
#include "base/core/rkStrUtils.h"
#include "base/core/rkUtils.h"
#include "platform/impKernel/impGeoBuilder.h"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <locale>
#include <sstream>

namespace {

const char* const point2D = "WELL_POINT_2D";
const char* const point3D = "WELL_POINT_3D";

// The integer a line starts with, 0 for none.
int leadingInt(const std::string& line)
{
    std::istringstream in(line);
    in.imbue(std::locale::classic());
    int value = 0;
    in >> value;
    return in.fail() ? 0 : value;
}

// The first word of a line and the position after it.
std::string firstWord(const std::string& line, std::size_t& after)
{
    std::size_t at = 0;
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
        ++at;
    after = at;
    while (after < line.size() && line[after] != ' ' && line[after] != '\t')
        ++after;
    return line.substr(at, after - at);
}

} // namespace

bool impGeosecReader::Read2DWell(std::istream& in, impGeoBuilder* builder, CancelHook* hook)
{
    m_well2D = true;
    return ReadWell(in, builder, hook);
}

bool impGeosecReader::Read3DWell(std::istream& in, impGeoBuilder* builder, CancelHook* hook)
{
    m_well2D = false;
    return ReadWell(in, builder, hook);
}

bool impGeosecReader::ReadWell(std::istream& in, impGeoBuilder* builder, CancelHook* hook)
{
    m_wellHandBack.clear();
    std::string line;
    if (m_well2D)
        readLine(in, line);
    readLine(in, line);
    const int declared = leadingInt(line);
    readLine(in, line);
    std::string name = line;
    rkStrUtils::stripWhiteSpace(name);
    if (name.empty())
        name = "NoName_" + std::to_string(++m_unnamedWells);
    readLine(in, line);
    readLine(in, line);

    builder->newWell();
    builder->setName(name, true);
    std::cerr << "Reading well " << name << std::endl;

    gdfVertex previous;
    double previousDepth = 0.0;
    bool firstRecord = true;
    int records = 0;
    int counter = 0;
    int emptyLines = 0;
    std::string pending;
    for (;;) {
        if (!checkHook(counter, in, hook))
            return false;
        if (!pending.empty())
            line = pending;
        else
            readLine(in, line);
        pending.clear();

        if (line.empty()) {
            if (++emptyLines >= 10) {
                m_end = true;
                return true;
            }
        } else {
            emptyLines = 0;
        }
        if (line == "WELL_2D" || line == "WELL_3D") {
            // The well declared more points than it has; the keyword starts
            // the next well of the caller's loop.
            m_wellHandBack = line;
            return true;
        }

        // Is the line a point record, and where do its values stand?
        bool record = false;
        bool onKeywordLine = false;
        bool is3D = false;
        std::size_t after = 0;
        if (m_dataVersion <= 3.9) {
            record = line == point2D || line == point3D;
            is3D = line == point3D;
        } else {
            const std::string keyword = firstWord(line, after);
            record = keyword == point2D || keyword == point3D;
            is3D = keyword == point3D;
            onKeywordLine = record && line.size() >= 17;
        }

        if (record) {
            ++records;
            std::istringstream rest(onKeywordLine ? line.substr(after) : std::string());
            rest.imbue(std::locale::classic());
            std::istream& values = onKeywordLine ? static_cast<std::istream&>(rest) : in;

            const double value1 = readDouble(values);
            const double value2 = is3D ? readDouble(values) : 0.0;
            const double value3 = readDouble(values);
            if (value3 > 100000.0) {
                // A point out of range: passed over; only the end of the
                // file ends the well here.
                if (atEnd(in))
                    return true;
                continue;
            }
            const double dip = readDouble(values);
            const double azimuth = is3D ? readDouble(values) : 3.4028234663852886e38;
            int code = 0;
            std::string formation;
            bool hasFormation = false;
            if (m_depthAndDeviation && firstRecord) {
                code = onKeywordLine ? -1 : 0;
            } else {
                code = readInt(values);
                formation = readWord(values);
                rkStrUtils::stripWhiteSpace(formation);
                hasFormation = true;
                if (m_dataVersion <= 3.9 && (formation == point2D || formation == point3D)) {
                    pending = formation;
                    hasFormation = false;
                }
            }

            double x = value1;
            double y = is3D ? value2 : 0.0;
            double z = value3;
            if (!m_depthAndDeviation) {
                m_units.convert(x, y, z);
            } else if (firstRecord) {
                m_units.convert(x, y, z);
                previous.setVertex(x, y, z);
                previousDepth = 0.0;
            } else {
                const double depth = std::fabs(m_units.convertZ(value1));
                if (depth > previousDepth) {
                    const double length = depth - previousDepth;
                    if (is3D) {
                        double east = value2;
                        double north = value3;
                        double down = length;
                        rkUtils::convertToXyz(east, north, down);
                        previous.setVertex(previous.x() + east, previous.y() + north, previous.z() - down);
                    } else {
                        double across = value3;
                        double down = length;
                        rkUtils::convertToXyz(across, down);
                        previous.setVertex(previous.x() + across, previous.y(), previous.z() - down);
                    }
                    previousDepth = depth;
                }
                x = previous.x();
                y = previous.y();
                z = previous.z();
            }
            firstRecord = false;
            if (!is3D)
                m_sectionTransform.qPreMult(x, y, z);
            builder->addVertex(x, y, z);

            if (code > 0) {
                if (hasFormation && !formation.empty())
                    builder->addVertexAttribute(m_attrHorizon, formation);
                builder->addVertexAttribute(m_attrType, BoundaryCodeName(code));
                if (!is3D && dip >= -180.0 && dip <= 180.0) {
                    builder->addVertexAttribute(m_attrDip, -dip);
                    builder->addVertexAttribute(m_attrDipAzimuth, m_sectionLine.azimuth);
                } else if (is3D && dip >= -360.0 && dip <= 360.0) {
                    builder->addVertexAttribute(m_attrDip, dip);
                    builder->addVertexAttribute(m_attrDipAzimuth, azimuth);
                }
                builder->addVertexAttribute(m_attrColour, GetColourFromStratColumn(formation));
            }
        }

        if (records == declared)
            return true;
        if (atEnd(in)) {
            if (in.eof() && !m_inputFailed && records < declared)
                inputProblem("the well \"" + name + "\" declares " + std::to_string(declared)
                    + " point records, but the file ends after " + std::to_string(records) + ".");
            m_end = true;
        }
        if (m_end)
            return false;
    }
}
