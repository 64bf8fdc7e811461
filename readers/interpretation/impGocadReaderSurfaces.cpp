// The Gocad point set, polyline and triangulated surface objects.

#include "platform/impKernel/impGeoBuilder.h"
#include "readers/interpretation/impGocadReader.h"
#include "readers/text/impLineReader.h"

#include <locale>
#include <map>

namespace {

std::istringstream wordsOf(const std::string& line)
{
    std::istringstream words(line);
    words.imbue(std::locale::classic());
    return words;
}

// "VRTX id x y z" after its keyword: false when a number cannot be read.
bool readVertex(std::istringstream& words, int& id, double& x, double& y, double& z)
{
    return static_cast<bool>(words >> id >> x >> y >> z);
}

} // namespace

bool impGocadReader::readVSet(
    impLineReader& lines, impGeoBuilder* builder, CancelHook* hook, const std::string* firstLine)
{
    if (!readObjectHeader(lines, hook))
        return false;
    builder->newVertexCloud();
    builder->setName(m_objectName.c_str(), true);
    builder->setColour(m_colour);

    Properties properties;
    Skipped skipped;
    if (firstLine != nullptr) {
        std::istringstream words = wordsOf(*firstLine);
        std::string keyword;
        words >> keyword;
        int id = 0;
        double x = 0.0, y = 0.0, z = 0.0;
        if ((keyword == "VRTX" || keyword == "PVRTX") && readVertex(words, id, x, y, z))
            builder->addVertex(x, y, z);
    }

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
        } else if (keyword == "VRTX" || keyword == "PVRTX") {
            int id = 0;
            double x = 0.0, y = 0.0, z = 0.0;
            if (!readVertex(words, id, x, y, z)) {
                if (skipped.unreadable++ == 0)
                    skipped.firstUnreadable = lines.lineNumber();
                continue;
            }
            builder->addVertex(x, y, z);
            addPropertyValues(words, properties, builder, false);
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

bool impGocadReader::readPLine(
    impLineReader& lines, impGeoBuilder* builder, CancelHook* hook, const std::string*)
{
    if (!readObjectHeader(lines, hook))
        return false;
    builder->setCurrentObject(m_fileGroup);
    const int objectGroup = builder->newGroup();
    builder->setName(m_objectName, true);

    Properties properties;
    Skipped skipped;
    int partCounter = 0;
    bool partOpen = false;
    bool firstPending = false;
    int firstId = 0;
    double firstX = 0.0, firstY = 0.0, firstZ = 0.0;

    const auto startPart = [&] {
        builder->finishObj();
        builder->setCurrentObject(objectGroup);
        builder->newLine();
        builder->setName(partName(partCounter).c_str(), true);
        builder->setColour(m_colour);
        ++partCounter;
        partOpen = true;
        firstPending = true;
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
        } else if (keyword == "ILINE") {
            startPart();
        } else if (keyword == "PROPERTIES" || keyword == "NO_DATA_VALUES") {
            declareProperties(keyword, words, properties, builder, false);
        } else if (keyword == "VRTX" || keyword == "PVRTX") {
            int id = 0;
            double x = 0.0, y = 0.0, z = 0.0;
            if (!readVertex(words, id, x, y, z)) {
                if (skipped.unreadable++ == 0)
                    skipped.firstUnreadable = lines.lineNumber();
                continue;
            }
            if (!partOpen)
                startPart();
            if (firstPending) {
                firstId = id;
                firstX = x;
                firstY = y;
                firstZ = z;
                firstPending = false;
            }
            builder->addVertex(x, y, z);
            addPropertyValues(words, properties, builder, false);
        } else if (keyword == "SEG") {
            // Only a segment back to the first vertex matters: it closes the
            // line. The vertex order is that of the vertex lines.
            int a = 0, b = 0;
            if (!(words >> a >> b)) {
                if (skipped.unreadable++ == 0)
                    skipped.firstUnreadable = lines.lineNumber();
                continue;
            }
            if (partOpen && !firstPending && b == firstId)
                builder->addVertex(firstX, firstY, firstZ);
        } else if (keyword == "END") {
            break;
        }
    }
    reportSkipped(skipped, builder);
    endObject(builder);
    return true;
}

bool impGocadReader::readTSurf(
    impLineReader& lines, impGeoBuilder* builder, CancelHook* hook, const std::string* firstLine)
{
    if (firstLine == nullptr && !readObjectHeader(lines, hook))
        return false;
    builder->setCurrentObject(m_fileGroup);
    const int objectGroup = builder->newGroup();
    builder->setName(m_objectName, true);

    // A vertex id of the object: the part (tri-surface) it was added to,
    // its key there and its position.
    struct Entry
    {
        int part = 0;
        int index = 0;
        double x = 0.0, y = 0.0, z = 0.0;
    };
    std::map<int, Entry> vertices;
    Properties properties;
    Skipped skipped;
    bool surfaceOpen = false;
    int part = 0;

    const auto startSurface = [&] {
        builder->finishObj();
        builder->setCurrentObject(objectGroup);
        builder->newTriSurface();
        builder->setName(m_objectName.c_str(), true);
        builder->setColour(m_colour);
        surfaceOpen = true;
        ++part;
    };
    const auto unreadable = [&] {
        if (skipped.unreadable++ == 0)
            skipped.firstUnreadable = lines.lineNumber();
    };
    const auto undefined = [&] {
        if (skipped.undefined++ == 0)
            skipped.firstUndefined = lines.lineNumber();
    };
    const auto addVertex = [&](std::istringstream& words) {
        int id = 0;
        double x = 0.0, y = 0.0, z = 0.0;
        if (!readVertex(words, id, x, y, z))
            return false;
        if (!surfaceOpen)
            startSurface();
        vertices[id] = Entry {part, builder->addVertex(x, y, z), x, y, z};
        return true;
    };

    if (firstLine != nullptr) {
        std::istringstream words = wordsOf(*firstLine);
        std::string keyword;
        words >> keyword;
        if ((keyword == "VRTX" || keyword == "PVRTX") && !addVertex(words))
            unreadable();
    }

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
        } else if (keyword == "TFACE") {
            startSurface();
        } else if (keyword == "VRTX" || keyword == "PVRTX") {
            if (addVertex(words))
                addPropertyValues(words, properties, builder, true);
            else
                unreadable();
        } else if (keyword == "TRGL") {
            int ids[3] = {0, 0, 0};
            if (!(words >> ids[0] >> ids[1] >> ids[2])) {
                unreadable();
                continue;
            }
            // A triangle joins vertices of its own part only: a key of
            // another part would name some other vertex of this surface.
            int keys[3] = {0, 0, 0};
            bool defined = surfaceOpen;
            for (int i = 0; i < 3 && defined; ++i) {
                const auto found = vertices.find(ids[i]);
                defined = found != vertices.end() && found->second.part == part;
                if (defined)
                    keys[i] = found->second.index;
            }
            if (!defined) {
                undefined();
                continue;
            }
            builder->addTriangle(keys[0], keys[1], keys[2]);
        } else if (keyword == "ATOM") {
            // A separate vertex at the place of another.
            int id = 0, reference = 0;
            if (!(words >> id >> reference)) {
                unreadable();
                continue;
            }
            const auto found = vertices.find(reference);
            if (found == vertices.end()) {
                undefined();
                continue;
            }
            const Entry place = found->second;
            if (!surfaceOpen)
                startSurface();
            vertices[id]
                = Entry {part, builder->addVertex(place.x, place.y, place.z), place.x, place.y, place.z};
        } else if (keyword == "END") {
            break;
        } else {
            // "UNITS", colour maps and the rest carry nothing to build.
            declareProperties(keyword, words, properties, builder, true);
        }
    }
    reportSkipped(skipped, builder);
    endObject(builder);
    return true;
}
