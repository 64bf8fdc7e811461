// Geosec horizon exports: a units header, a coordinate-layout keyword and
// named surfaces, each becoming a line in one group named after the file.

#include "readers/text/impGeosecReader.h"

#include "base/core/rkStrUtils.h"
#include "base/core/rkUtils.h"
#include "platform/impKernel/impGeoBuilder.h"

#include <istream>

namespace {

// Coordinate layouts of a surface point.
constexpr int layoutXZ = 0;
constexpr int layoutXYZ = 1;
constexpr int layoutLeadingXYZ = 3;

} // namespace

bool impGeosecReader::readHorizonFile(std::istream& in, impGeoBuilder* builder, CancelHook* hook)
{
    std::string groupName = m_fileName;
    rkStrUtils::stripFilename(groupName);
    const int group = builder->newGroup();
    builder->setName(groupName, true);

    int counter = 0;
    int emptyLines = 0;
    int surfaces = 0;
    std::string line;
    for (;;) {
        if (!checkHook(counter, in, hook))
            return false;
        if (!readLine(in, line))
            break;
        if (line.empty()) {
            if (++emptyLines >= 10)
                break;
            continue;
        }
        emptyLines = 0;
        if (line == "IMPORT_HORIZON_HEADER") {
            m_nullValue = readDouble(in);
            int xy = readInt(in);
            int z = readInt(in);
            SetGeosecUnits(xy, z);
            m_xyUnits = xy;
            m_zUnits = z;
            m_units.setUnits(xy, xy, z, rkUnits::ELEVATION);
        } else if (line == "SURFACE_DATA_FORMAT") {
            ReadFormat(in);
        } else if (line == "SURFACE") {
            ++m_records;
            builder->setCurrentObject(group);
            if (!ReadSurface(in, builder, ++surfaces, hook))
                return false;
            builder->addToSectionSet(groupName);
            builder->finishObj();
        }
        if (EndOfGeosecFile(in))
            break;
    }
    builder->finishObj();
    return true;
}

bool impGeosecReader::ReadFormat(std::istream& in)
{
    std::string keyword;
    readLine(in, keyword, 256);
    rkStrUtils::stripWhiteSpace(keyword);
    m_layout = layoutXYZ;
    if (keyword == "XZ" || keyword == "XZ-") {
        m_layout = layoutXZ;
    } else if (keyword == "SXYZ" || keyword == "SXYZ-") {
        m_layout = layoutLeadingXYZ;
    } else if (keyword != "XYZ" && keyword != "XYZ-" && keyword != "MXYZ" && keyword != "MXYZ-") {
        return true;
    }
    // "MXYZ" points have three values, as "XYZ" points.
    m_units.setZDirection(keyword.back() == '-' ? rkUnits::DEPTH : rkUnits::ELEVATION);
    return true;
}

bool impGeosecReader::ReadSurface(std::istream& in, impGeoBuilder* builder, int number, CancelHook* hook)
{
    (void)number;
    std::string name;
    readLine(in, name, 256);
    rkStrUtils::stripWhiteSpace(name);
    const int code = readInt(in);
    const int points = readInt(in);

    builder->newLine();
    builder->setName(name, true);
    builder->setColour(rkUtils::getColourFromInt(ColourFromId(name)));
    if (code == 400) {
        builder->addObjectAttribute("Type", "Sea Level");
        builder->setColour(RGB_BLUE);
    } else if (code == 500) {
        builder->addObjectAttribute("Type", "Topography");
        builder->setColour(RGB_WHITE);
    } else if (code == 700) {
        builder->addToFaultSet("Faults");
        builder->setColour(RGB_WHITE);
    } else if ((code == 800 || code == 900) && !name.empty() && name != "****") {
        builder->addToHorizonSet(name);
    }

    int counter = 0;
    for (int read = 0; points == 0 || read < points; ++read) {
        if (!checkHook(counter, in, hook))
            return false;
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        // A surface without a count may end with the file, between points.
        if (points == 0 && (in >> std::ws).eof())
            break;
        if (m_layout == layoutLeadingXYZ)
            readDouble(in);
        x = readDouble(in);
        if (m_layout != layoutXZ)
            y = readDouble(in);
        z = readDouble(in);
        if (in.fail()) {
            // Only whole points are added.
            if (in.eof() && points > 0)
                inputProblem("the surface \"" + name + "\" declares " + std::to_string(points)
                    + " points, but the file ends after " + std::to_string(read) + ".");
            break;
        }
        if (points == 0 && x == m_nullValue && y == m_nullValue)
            break;
        m_units.convert(x, y, z);
        builder->addVertex(x, y, z);
        if (atEnd(in))
            break;
    }
    return true;
}
