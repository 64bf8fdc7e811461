// The Gocad tetrahedral solid, shape bundle and well objects.

#include "base/core/gdfVertex.h"
#include "base/core/rkUtils.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/interpretation/impGocadReader.h"
#include "readers/text/impLineReader.h"
#include "readers/impVertex.h"

#include <cmath>
#include <locale>
#include <map>

namespace {

constexpr int maxEmptyLines = 10;

std::istringstream wordsOf(const std::string& line)
{
    std::istringstream words(line);
    words.imbue(std::locale::classic());
    return words;
}

bool startsWith(const std::string& line, const char* prefix)
{
    return line.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

int colourFrom(const std::string& line, std::size_t prefix)
{
    if (prefix < line.size() && std::isdigit(static_cast<unsigned char>(line[prefix]))) {
        std::istringstream numbers = wordsOf(line.substr(prefix));
        double red = 0.0, green = 0.0, blue = 0.0;
        numbers >> red >> green >> blue;
        // A component times 255, truncated; a value no int holds gives 0.
        const auto level = [](double component) {
            const double value = component * 255.0;
            return value > -2147483648.0 && value < 2147483647.0 ? static_cast<int>(value) : 0;
        };
        return rkUtils::rgb(level(red), level(green), level(blue));
    }
    return rkUtils::convertMotifTextToColour(prefix < line.size() ? line.substr(prefix) : std::string());
}

} // namespace

bool impGocadReader::readTSolid(
    impLineReader& lines, impGeoBuilder* builder, CancelHook* hook, const std::string*)
{
    if (!readObjectHeader(lines, hook))
        return false;

    std::map<int, int> keys;
    Properties properties;
    Skipped skipped;
    int volumeCounter = 0;
    bool volumeOpen = false;

    const auto startVolume = [&] {
        // Vertex ids name vertices of their own volume: the keys of the
        // volume before belong to another builder object.
        keys.clear();
        builder->finishObj();
        builder->newTetraVolume();
        builder->setName(partName(volumeCounter).c_str(), true);
        builder->setColour(m_colour);
        ++volumeCounter;
        volumeOpen = true;
    };
    const auto unreadable = [&] {
        if (skipped.unreadable++ == 0)
            skipped.firstUnreadable = lines.lineNumber();
    };
    const auto undefined = [&] {
        if (skipped.undefined++ == 0)
            skipped.firstUndefined = lines.lineNumber();
    };

    Loop loop;
    for (;;) {
        const LineResult next = nextLine(lines, loop, hook);
        if (next == Stop)
            return false;
        if (next == EndOfInput)
            break;
        std::istringstream words = wordsOf(lines.line());
        std::string keyword;
        words >> keyword;
        if (keyword == m_coordinateKeyword) {
            read_coordinates_and_z_policy(lines, builder);
        } else if (keyword == "TVOLUME") {
            startVolume();
        } else if (keyword == "VRTX" || keyword == "PVRTX") {
            int id = 0;
            double x = 0.0, y = 0.0, z = 0.0;
            if (!(words >> id >> x >> y >> z)) {
                unreadable();
                continue;
            }
            if (!volumeOpen)
                startVolume();
            keys[id] = builder->addVertex(x, y, z);
            addPropertyValues(words, properties, builder, false);
        } else if (keyword == "TETRA") {
            int ids[4] = {0, 0, 0, 0};
            if (!(words >> ids[0] >> ids[1] >> ids[2] >> ids[3])) {
                unreadable();
                continue;
            }
            int corners[4] = {0, 0, 0, 0};
            bool defined = true;
            for (int i = 0; i < 4 && defined; ++i) {
                const auto found = keys.find(ids[i]);
                defined = found != keys.end();
                if (defined)
                    corners[i] = found->second;
            }
            if (!defined) {
                undefined();
                continue;
            }
            builder->addTetrahedron(corners[0], corners[1], corners[2], corners[3]);
        } else if (keyword == "ATOM") {
            // Both ids stand for one vertex.
            int id = 0, reference = 0;
            if (!(words >> id >> reference)) {
                unreadable();
                continue;
            }
            const auto found = keys.find(reference);
            if (found == keys.end()) {
                undefined();
                continue;
            }
            keys[id] = found->second;
        } else if (keyword == "END") {
            break;
        } else {
            declareProperties(keyword, words, properties, builder, false);
        }
    }
    reportSkipped(skipped, builder);
    endObject(builder);
    return true;
}

bool impGocadReader::readGShape(
    impLineReader& lines, impGeoBuilder* builder, CancelHook* hook, const std::string*)
{
    if (!readObjectHeader(lines, hook))
        return false;
    builder->setCurrentObject(m_fileGroup);
    const int objectGroup = builder->newGroup();
    builder->setName(m_objectName, true);

    Properties properties;
    Skipped skipped;
    int lineCounter = 0;
    int surfaceCounter = 0;
    bool lineOpened = false;
    bool firstPending = false;
    int firstId = 0;
    gdfVertex first;
    std::vector<impVertex> points;
    // The rib size of the current tube; ribs are lists of builder keys.
    int ribSize = 0;
    std::vector<int> previousRib;
    std::vector<int> currentRib;
    bool firstRib = true;
    int ribsInTube = 0;
    gdfVertex lastSection;
    // The tube of the last rib block is the builder's current object.
    bool tubeOpen = false;

    // The far end of a tube of two ribs or more is closed by a fan about the
    // last section point (a tube of one rib is closed by its first fan). It
    // is closed before any other object of the bundle starts.
    const auto closeTube = [&] {
        if (!tubeOpen)
            return;
        tubeOpen = false;
        if (ribsInTube < 2)
            return;
        const int centre = builder->addVertex(lastSection.x(), lastSection.y(), lastSection.z());
        const int n = static_cast<int>(previousRib.size());
        for (int k = 0; k < n; ++k)
            builder->addTriangle(centre, previousRib[k], previousRib[(k + 1) % n]);
    };
    const auto startLine = [&] {
        closeTube();
        builder->finishObj();
        builder->setCurrentObject(objectGroup);
        builder->newLine();
        builder->setName(partName(lineCounter).c_str(), true);
        builder->setColour(m_colour);
        ++lineCounter;
        lineOpened = true;
        firstPending = true;
    };
    const auto unreadable = [&] {
        if (skipped.unreadable++ == 0)
            skipped.firstUnreadable = lines.lineNumber();
    };

    Loop loop;
    bool ended = false;
    while (!ended) {
        const LineResult next = nextLine(lines, loop, hook);
        if (next == Stop)
            return false;
        if (next == EndOfInput)
            break;
        std::istringstream words = wordsOf(lines.line());
        std::string keyword;
        words >> keyword;
        if (keyword == m_coordinateKeyword) {
            read_coordinates_and_z_policy(lines, builder);
        } else if (keyword == "ILINE") {
            startLine();
        } else if (keyword == "PROPERTIES" || keyword == "NO_DATA_VALUES") {
            declareProperties(keyword, words, properties, builder, false);
        } else if (keyword == "VRTX" || keyword == "PVRTX") {
            int id = 0;
            double x = 0.0, y = 0.0, z = 0.0;
            if (!(words >> id >> x >> y >> z)) {
                unreadable();
                continue;
            }
            if (!lineOpened)
                startLine();
            if (firstPending) {
                firstId = id;
                first.setVertex(x, y, z);
                firstPending = false;
            }
            // Goes to the builder's current object: the tube once a rib
            // block has started one.
            builder->addVertex(x, y, z);
            impVertex point;
            point.x = x;
            point.y = y;
            point.z = z;
            points.push_back(point);
            addPropertyValues(words, properties, builder, false);
        } else if (keyword == "SEG") {
            int a = 0, b = 0;
            if (!(words >> a >> b)) {
                unreadable();
                continue;
            }
            if (lineOpened && !firstPending && b == firstId)
                builder->addVertex(first.x(), first.y(), first.z());
        } else if (keyword == "NBRIB") {
            int n = 0;
            if (!(words >> n)) {
                unreadable();
                continue;
            }
            closeTube();
            ribSize = n > 0 ? n : 0;
            previousRib.clear();
            currentRib.clear();
            firstRib = true;
            ribsInTube = 0;
            builder->finishObj();
            builder->setCurrentObject(objectGroup);
            builder->newTriSurface();
            builder->setName(partName(surfaceCounter).c_str(), true);
            builder->setColour(m_colour);
            ++surfaceCounter;
            tubeOpen = true;
        } else if (keyword == "SEC") {
            const int sectionLine = lines.lineNumber();
            int s = 0;
            const bool readable = static_cast<bool>(words >> s);
            // The rib's offsets follow on the next lines, whatever they say.
            std::vector<gdfVertex> offsets;
            bool complete = true;
            for (int k = 0; k < ribSize; ++k) {
                if (lines.readLine() != impLineReader::Line) {
                    complete = false;
                    ended = true;
                    break;
                }
                const std::string& ribLine = lines.line();
                if (ribLine.empty()) {
                    complete = false;
                    if (++loop.emptyLines >= maxEmptyLines) {
                        ended = true;
                        break;
                    }
                    continue;
                }
                loop.emptyLines = 0;
                std::istringstream numbers = wordsOf(ribLine);
                double dx = 0.0, dy = 0.0, dz = 0.0;
                if (!(numbers >> dx >> dy >> dz))
                    complete = false;
                offsets.emplace_back(dx, dy, dz);
            }
            if (!readable || !tubeOpen || s < 1 || s > static_cast<int>(points.size()) || ribSize == 0
                || !complete) {
                if (skipped.badSections++ == 0)
                    skipped.firstBadSection = sectionLine;
                continue;
            }
            const impVertex& point = points[static_cast<std::size_t>(s - 1)];
            const gdfVertex section(point.x, point.y, point.z);
            currentRib.clear();
            for (const gdfVertex& offset : offsets)
                currentRib.push_back(builder->addVertex(
                    section.x() + offset.x(), section.y() + offset.y(), section.z() + offset.z()));
            const int n = ribSize;
            if (firstRib) {
                firstRib = false;
                const int centre = builder->addVertex(section.x(), section.y(), section.z());
                for (int k = 0; k < n; ++k)
                    builder->addTriangle(centre, currentRib[k], currentRib[(k + 1) % n]);
            } else {
                for (int k = 0; k < n; ++k) {
                    const int following = (k + 1) % n;
                    builder->addTriangle(currentRib[k], previousRib[k], previousRib[following]);
                    builder->addTriangle(currentRib[k], previousRib[following], currentRib[following]);
                }
            }
            previousRib = currentRib;
            lastSection = section;
            ++ribsInTube;
        } else if (keyword == "END") {
            break;
        }
    }
    closeTube();
    reportSkipped(skipped, builder);
    endObject(builder);
    return true;
}

bool impGocadReader::readGSurf(impLineReader& lines, impGeoBuilder*, CancelHook* hook, const std::string*)
{
    return readObjectHeader(lines, hook);
}

bool impGocadReader::readWellHeader(
    impLineReader& lines, std::vector<std::string>& names, std::vector<bool>& visible, CancelHook* hook)
{
    m_objectName.clear();
    Loop loop;
    for (;;) {
        const LineResult next = nextLine(lines, loop, hook);
        if (next == Stop)
            return false;
        if (next == EndOfInput)
            return loop.emptyLines >= maxEmptyLines;
        const std::string& line = lines.line();
        if (line == "}")
            return true;
        if (line.size() >= 6 && startsWith(line, "name")) {
            m_objectName = line.substr(5);
            continue;
        }
        std::vector<std::string> pieces(4);
        if (!parseHeaderLine(line, pieces))
            continue;
        if (pieces[0] == "path" && pieces[1] == "color") {
            if (line.size() >= 13)
                m_colour = colourFrom(line, 12);
        } else if (pieces[0] == "markers" && pieces[2] == "visible") {
            names.push_back(pieces[1]);
            visible.push_back(pieces[3] == "true" || pieces[3] == "on" || pieces[3] == "1");
        }
    }
}

bool impGocadReader::readWell(
    impLineReader& lines, impGeoBuilder* builder, CancelHook* hook, const std::string*)
{
    std::vector<std::string> markerNames;
    std::vector<bool> markerVisible;
    if (!readWellHeader(lines, markerNames, markerVisible, hook))
        return false;
    builder->newWell();
    builder->setName(m_objectName.c_str(), true);
    builder->setColour(m_colour);

    const int horizonAttribute = builder->setAttribute("Horizon", "Horizon");
    const int dipAttribute = builder->setAttribute("Dip", 0.0);
    const int dipAzimuthAttribute = builder->setAttribute("Dip_Azimuth", 0.0);
    const int visibleAttribute = builder->setAttribute("$V", 0);

    double x0 = 0.0, y0 = 0.0, z0 = 0.0;
    bool headAdded = false;
    gdfVertex position;
    double lastDepth = 0.0;
    double previousStep = 0.0, previousInclination = 0.0, previousAzimuth = 0.0;
    int marker = -1;
    Skipped skipped;

    const auto addHead = [&] {
        if (headAdded)
            return;
        builder->addVertex(x0, y0, z0);
        headAdded = true;
    };
    const auto unreadable = [&] {
        if (skipped.unreadable++ == 0)
            skipped.firstUnreadable = lines.lineNumber();
    };

    Loop loop;
    for (;;) {
        const LineResult next = nextLine(lines, loop, hook);
        if (next == Stop)
            return false;
        if (next == EndOfInput)
            break;
        std::istringstream words = wordsOf(lines.line());
        std::string keyword;
        words >> keyword;
        if (keyword == m_coordinateKeyword) {
            read_coordinates_and_z_policy(lines, builder);
        } else if (keyword == "WREF") {
            double x = 0.0, y = 0.0, z = 0.0;
            if (!(words >> x >> y >> z)) {
                unreadable();
                continue;
            }
            x0 = x;
            y0 = y;
            z0 = z;
        } else if (keyword == "PATH") {
            double md = 0.0, z = 0.0, dx = 0.0, dy = 0.0;
            if (!(words >> md >> z >> dx >> dy)) {
                unreadable();
                continue;
            }
            addHead();
            builder->addVertex(x0 + dx, y0 + dy, z);
        } else if (keyword == "VRTX") {
            int id = 0;
            double x = 0.0, y = 0.0, z = 0.0;
            if (!(words >> id >> x >> y >> z)) {
                unreadable();
                continue;
            }
            addHead();
            builder->addVertex(x, y, z);
        } else if (keyword == "KB") {
            double z = 0.0;
            if (words >> z)
                z0 = z;
            else
                unreadable();
        } else if (keyword == "ZM_NPTS") {
            builder->setXUnits(m_units.getXUnits());
            builder->setYUnits(m_units.getYUnits());
            builder->setZUnits(m_units.getZUnits());
            builder->setZPolicy(m_units.getZDirection());
        } else if (keyword == "STATION") {
            double md = 0.0, inclination = 0.0, azimuth = 0.0;
            if (!(words >> md >> inclination >> azimuth)) {
                unreadable();
                continue;
            }
            if (!headAdded) {
                // Stations are worked out in metres, z up, from the head.
                addHead();
                builder->setXUnits(1);
                builder->setYUnits(1);
                builder->setZUnits(1);
                builder->setZPolicy(rkUnits::ELEVATION);
                position.setVertex(x0, y0, z0);
                m_units.convert(position);
                position.z() = -position.z();
            }
            const double depth = m_units.convertZ(md);
            if (depth > lastDepth) {
                // Step, inclination and azimuth in; east, north and down out.
                double dx = depth - lastDepth;
                double dy = inclination;
                double dz = azimuth;
                rkUtils::convertToXyz(previousStep, previousInclination, previousAzimuth, dx, dy, dz,
                    rkUtils::WELL_MINIMUM_CURVATURE);
                previousStep = depth - lastDepth;
                previousInclination = inclination;
                previousAzimuth = azimuth;
                lastDepth = depth;
                position += gdfVertex(dx, dy, dz);
                builder->addVertex(position.x(), position.y(), -position.z());
            }
        } else if (keyword == "MRKR") {
            std::string name;
            double unused = 0.0, md = 0.0;
            if (!(words >> name >> unused >> md)) {
                unreadable();
                continue;
            }
            marker = builder->insertAlong(md);
            builder->addVertexAttribute(marker, horizonAttribute, name.c_str());
            builder->addVertexAttribute(marker, visibleAttribute, 1);
        } else if (keyword == "NORM") {
            double nx = 0.0, ny = 0.0, nz = 0.0;
            if (!(words >> nx >> ny >> nz)) {
                unreadable();
                continue;
            }
            // A normal before any marker has no marker to describe.
            if (marker == -1)
                continue;
            const double horizontal = std::sqrt(nx * nx + ny * ny);
            // A horizontal normal belongs to a vertical surface.
            const double dip = nz == 0.0 ? (horizontal > 0.0 ? 90.0 : 0.0)
                                         : std::atan(horizontal / nz) * GDF_RADIANStoDEGREES;
            builder->addVertexAttribute(marker, dipAttribute, dip);
            builder->addVertexAttribute(marker, dipAzimuthAttribute, azimuthDegrees(nx, ny));
        } else if (keyword == "END") {
            break;
        }
    }
    reportSkipped(skipped, builder);
    endObject(builder);
    return true;
}
