#include "readers/grids/impEarthVisionReader.h"

#include "base/core/rkStrUtils.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/grids/impGridNumbers.h"
#include "readers/grids/impGridTextSource.h"
#include "readers/impReaderFrame.h"

#include <cstdint>
#include <cstring>
#include <iostream>
#include <iterator>
#include <locale>
#include <sstream>
#include <vector>

namespace {

std::istringstream wordsOf(const std::string& line)
{
    std::istringstream words(line);
    words.imbue(std::locale::classic());
    return words;
}

// Counts lines passed over for one reason and remembers the first of them,
// so that the user gets one message per reason, not one per line.
struct SkippedLines
{
    int count = 0;
    int first = 0;

    void add(int line)
    {
        if (count++ == 0)
            first = line;
    }
    void report(impGeoBuilder& builder, const std::string& file, const std::string& what) const
    {
        if (count > 0)
            builder.addToErrorString(impReaderFrame::lineMessage(
                file, first, std::to_string(count) + " " + what + " and were skipped (this is the first)."));
    }
};

// What the next line of a loop is.
enum class Next
{
    Line,
    End,
    Stop
};

// The next line of a reading loop. Empty lines are passed over; the tenth in
// a row, a cancel and a stream that failed stop the loop (the first and the
// last with a message).
Next nextLine(impGridTextSource& lines, impGeoBuilder& builder)
{
    for (;;) {
        switch (lines.next()) {
        case impGridTextSource::End:
            return Next::End;
        case impGridTextSource::Cancelled:
            return Next::Stop;
        case impGridTextSource::Failed:
            builder.addToErrorString(lines.failureText());
            return Next::Stop;
        case impGridTextSource::Line:
            break;
        }
        if (!lines.line().empty())
            return Next::Line;
        if (lines.emptyLineLimitReached()) {
            builder.addToErrorString(impReaderFrame::lineMessage(
                lines.fileName(), lines.lineNumber(), "ten empty lines in a row; reading stopped there."));
            return Next::Stop;
        }
    }
}

struct GridHeader
{
    // Field names by number, 1 to 7 (slot 0 unused).
    std::string fields[8];
    std::string units;
    int nx = 0;
    int ny = 0;
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
    bool sizeKnown = false;
    bool xRangeKnown = false;
    bool yRangeKnown = false;

    void parse(const std::string& line)
    {
        auto words = wordsOf(line);
        std::string hash;
        std::string keyword;
        words >> hash >> keyword;
        std::string skipped;
        if (keyword == "Field:") {
            std::string number;
            words >> number;
            if (number.size() == 1 && number[0] >= '1' && number[0] <= '7') {
                const int field = number[0] - '0';
                words >> fields[field];
                if (field == 3) {
                    std::string second;
                    if (words >> second)
                        fields[field] += " " + second;
                }
            }
        } else if (keyword == "Units:") {
            words >> units;
        } else if (keyword == "Grid_size:") {
            int x = 0;
            int y = 0;
            if (words >> x >> skipped >> y) {
                nx = x;
                ny = y;
                sizeKnown = true;
            }
        } else if (keyword == "Grid_X_range:") {
            double low = 0.0;
            double high = 0.0;
            if (words >> low >> skipped >> high) {
                xMin = low;
                xMax = high;
                xRangeKnown = true;
            }
        } else if (keyword == "Grid_Y_range:") {
            double low = 0.0;
            double high = 0.0;
            if (words >> low >> skipped >> high) {
                yMin = low;
                yMax = high;
                yRangeKnown = true;
            }
        }
    }
};

// The format's line buffer holds 1023 characters.
constexpr std::size_t lineLimit = 1023;

const char* const gridMemoryMessage
    = "Unable to allocate enough memory to create grid. Try reducing the sample "
      "density. Also check if the header is valid";

} // namespace

impEarthVisionReader::impEarthVisionReader() = default;

impEarthVisionReader::impEarthVisionReader(const impEarthVisionReader&)
    : impDataReader()
{
}

impEarthVisionReader::~impEarthVisionReader() = default;

impReader* impEarthVisionReader::clone() const
{
    return new impEarthVisionReader(*this);
}

const char* impEarthVisionReader::className() const
{
    return "impEarthVisionReader";
}

void impEarthVisionReader::setOptions(const impBaseOptions& other)
{
    options = other;
}

void impEarthVisionReader::setOptions(const impOptions& other)
{
    options = other;
}

bool impEarthVisionReader::queryFileType(const std::string&)
{
    return true;
}

bool impEarthVisionReader::readWithCancel(impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    char reduced[1024] = {};
    std::strncpy(reduced, m_fileName.c_str(), sizeof reduced - 1);
    rkStrUtils::stripFilenameFromChar(reduced);
    fileName = reduced;

    const int parent = builder->getCurrentObject();
    builder->setName(fileName, true);
    m_fileLength = getFileLength(m_fileName);

    impGridTextSource probe;
    if (!probe.open(m_fileName, m_fileLength))
        return false;
    if (probe.readLine() == impGridTextSource::End) {
        builder->addToErrorString(impReaderFrame::fileMessage(m_fileName, "the file is empty."));
        builder->setCurrentObject(parent);
        builder->finishObj();
        return false;
    }
    auto words = wordsOf(probe.lineText());
    std::string first;
    words >> first;
    probe.close();

    bool result = false;
    if (first == "point") {
        std::cerr << "reading earthvision point file" << std::endl;
        result = readPointFile(options, parent, builder, hook);
    } else {
        result = readGridFile(options, parent, builder, hook);
    }
    builder->setCurrentObject(parent);
    builder->finishObj();
    return result;
}

bool impEarthVisionReader::readGridFile(
    const impOptions&, int parent, impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    impGridTextSource lines(hook);
    lines.setLineLimit(lineLimit);
    if (!lines.open(m_fileName, m_fileLength))
        return false;
    zoneObjects.clear();
    zoneNumbers.clear();

    // The first line says what the file is; it is never data.
    switch (lines.next()) {
    case impGridTextSource::Cancelled:
        return false;
    case impGridTextSource::Failed:
        builder->addToErrorString(lines.failureText());
        return false;
    default:
        break;
    }
    builder->setCurrentObject(parent);

    GridHeader header;
    bool haveData = false;
    for (;;) {
        const Next next = nextLine(lines, *builder);
        if (next == Next::Stop)
            return false;
        if (next == Next::End)
            break;
        if (lines.line()[0] != '#') {
            haveData = true;
            break;
        }
        header.parse(lines.lineText());
    }

    enum Kind
    {
        Zones,
        Grid,
        Scattered
    };
    Kind kind = Scattered;
    if (header.fields[6] == "zonecol" && !header.fields[7].empty())
        kind = Zones;
    else if (header.sizeKnown && header.xRangeKnown && header.yRangeKnown)
        kind = Grid;

    int group = -1;
    if (kind == Zones) {
        group = builder->newGroup();
        builder->setName(getBasename(m_fileName), true);
    } else if (kind == Grid) {
        std::cerr << "Reading Earthvision file as a grid" << std::endl;
        const double dx = header.nx > 1 ? (header.xMax - header.xMin) / (header.nx - 1) : 0.0;
        const double dy = header.ny > 1 ? (header.yMax - header.yMin) / (header.ny - 1) : 0.0;
        // A grid file lists its nodes one a line and may leave out those
        // without value, so a grid may have more nodes than the file has
        // lines, but not more than eight per byte: a header declaring that
        // many is not valid.
        const std::string invalid = impGridNumbers::checkGrid(header.nx, header.ny, header.xMin, header.yMin,
            dx, dy, impGridNumbers::maxNodesFor(16 * (lines.bytesLeft() + std::int64_t(lines.line().size()))));
        if (!invalid.empty()) {
            builder->addToErrorString(impReaderFrame::fileMessage(m_fileName, invalid));
            return false;
        }
        if (builder->newGrid(header.xMin, header.yMin, dx, dy, header.nx, header.ny) == -1) {
            std::cerr << "rows " << header.ny << " " << header.nx << std::endl;
            builder->addToErrorString(gridMemoryMessage);
            return false;
        }
        builder->setName(fileName, true);
    } else {
        std::cerr << "Reading Earthvision file as a xyz surface" << std::endl;
        builder->newTriSurface();
        builder->setName(fileName, true);
    }

    if (!haveData) {
        builder->addToErrorString(impReaderFrame::fileMessage(
            m_fileName, "the file holds no data lines after its header; nothing was read."));
        builder->finishObj();
        builder->setCurrentObject(parent);
        return false;
    }
    SkippedLines notNumbers;
    SkippedLines outsideGrid;
    const auto report = [&] {
        notNumbers.report(*builder, m_fileName, "data line(s) do not hold the numbers expected");
        outsideGrid.report(*builder, m_fileName, "grid line(s) name a node outside the grid");
    };
    while (haveData) {
        auto words = wordsOf(lines.lineText());
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        if (kind == Zones) {
            int first = 0;
            int second = 0;
            int zone = 0;
            std::string zoneName;
            // The zone name is part of the record: a line without one (cut by
            // the file's end, say) would start a zone of no name.
            if (words >> x >> y >> z >> first >> second >> zone >> zoneName) {
                addVertex(builder, group, x, y, z, zone, zoneName);
            } else {
                notNumbers.add(lines.lineNumber());
            }
        } else if (kind == Grid) {
            int column = 0;
            int row = 0;
            if (!(words >> x >> y >> z >> column >> row))
                notNumbers.add(lines.lineNumber());
            else if (column < 1 || column > header.nx || row < 1 || row > header.ny)
                outsideGrid.add(lines.lineNumber());
            else
                builder->addGridValue(column - 1, row - 1, z);
        } else {
            if (words >> x >> y >> z)
                builder->addVertex(x, y, z);
            else
                notNumbers.add(lines.lineNumber());
        }

        const Next next = nextLine(lines, *builder);
        if (next == Next::Stop) {
            report();
            return false;
        }
        if (next == Next::End || lines.line()[0] == '#')
            break;
    }
    report();
    builder->finishObj();
    builder->setCurrentObject(parent);
    return true;
}

bool impEarthVisionReader::readPointFile(
    const impOptions&, int parent, impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    impGridTextSource lines(hook);
    lines.setLineLimit(lineLimit);
    if (!lines.open(m_fileName, m_fileLength))
        return false;
    builder->setCurrentObject(parent);
    builder->newVertexCloud();
    switch (lines.next()) {
    case impGridTextSource::Cancelled:
        return false;
    case impGridTextSource::Failed:
        builder->addToErrorString(lines.failureText());
        return false;
    default:
        break;
    }

    SkippedLines notNumbers;
    int points = 0;
    for (;;) {
        const Next next = nextLine(lines, *builder);
        if (next == Next::Stop) {
            notNumbers.report(*builder, m_fileName, "point line(s) do not hold three numbers");
            return false;
        }
        if (next == Next::End)
            break;
        // Comment lines may stand anywhere in a point file.
        if (lines.line()[0] == '#')
            continue;
        auto words = wordsOf(lines.lineText());
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        if (words >> x >> y >> z) {
            builder->addVertex(x, y, z);
            ++points;
        } else {
            notNumbers.add(lines.lineNumber());
        }
    }
    notNumbers.report(*builder, m_fileName, "point line(s) do not hold three numbers");
    builder->finishObj();
    builder->setCurrentObject(parent);
    if (points == 0)
        builder->addToErrorString(impReaderFrame::fileMessage(m_fileName, "the point file holds no points."));
    return points > 0;
}

bool impEarthVisionReader::readBinaryGridFile(const impOptions&, int, impGeoBuilder*, CancelHook*)
{
    return false;
}

void impEarthVisionReader::addVertex(
    impGeoBuilder* builder, int group, double x, double y, double z, int zone, const std::string& zoneName)
{
    auto number = zoneNumbers.begin();
    auto object = zoneObjects.begin();
    for (; number != zoneNumbers.end(); ++number, ++object)
        if (*number == zone)
            break;
    if (number != zoneNumbers.end()) {
        builder->setCurrentObject(*object);
    } else {
        builder->setCurrentObject(group);
        zoneObjects.push_back(builder->newTriSurface());
        zoneNumbers.push_back(zone);
        builder->setName(zoneName, true);
    }
    builder->addVertex(x, y, z);
}
