// The horizon reading of impLandmarkReader: the R5000 header block, the
// survey pass over 3D files and the pass that builds the containers and
// their lines.

#include "base/core/rkStrUtils.h"
#include "base/core/rkUtils.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/CancelHook.h"
#include "readers/interpretation/impLandmarkReader.h"
#include "readers/text/impLineReader.h"
#include "readers/impReaderFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>

namespace {

constexpr std::size_t horizonLineBuffer = 1012;
constexpr int maxEmptyLines = 10;
constexpr int zColumnCount = 8;

// A line or trace number rounded to a whole number, as text: half away from
// zero, in any range a double holds (no int overflow for a wild value).
std::string wholeNumberText(double value)
{
    if (!std::isfinite(value))
        return "0";
    char text[512];
    std::snprintf(text, sizeof text, "%.0f", std::round(value) + 0.0);
    return text;
}

bool startsWith(const std::string& line, const char* prefix)
{
    return line.compare(0, std::strlen(prefix), prefix) == 0;
}

std::string columnText(const std::string& line, const LMFormat::Column& column)
{
    std::string text;
    rkStrUtils::getStringFromChar(line.c_str(), column.start, column.end, text);
    return text;
}

std::string trimmedColumnText(const std::string& line, const LMFormat::Column& column)
{
    std::string text = columnText(line, column);
    rkStrUtils::stripWhiteSpace(text);
    return text;
}

double columnValue(const std::string& line, const LMFormat::Column& column)
{
    return rkStrUtils::getFloatFromChar(line.c_str(), column.start, column.end);
}

struct Point
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    // The shot point number of the data line the point came from.
    double shot = 0.0;
};

// What the reading keeps for one z column.
struct ZColumnState
{
    int container = -1;
    // -1: no line under construction.
    int line = -1;
    // The first point of a line is held until a second one arrives.
    bool holding = false;
    Point held;
    int counter = 1;
};

// The shortest data line that the survey pass takes: one that reaches the
// line and trace numbers and the start of every z column.
std::size_t minimumSurveyLine(const LMFormat& layout)
{
    int minimum = 0;
    if (layout.trace.used)
        minimum = std::max(minimum, layout.trace.end);
    if (layout.line.used)
        minimum = std::max(minimum, layout.line.end);
    for (int k = 1; k <= zColumnCount; ++k)
        if (layout.zColumn(k)->used)
            minimum = std::max(minimum, layout.zColumn(k)->start);
    return static_cast<std::size_t>(std::max(minimum, 0));
}

} // namespace

bool impLandmarkReader::readR5000DefaultHeader(impLineReader& stream, std::string& name, int& colour)
{
    int emptyLines = 0;
    for (;;) {
        if (takeLine(stream, horizonLineBuffer, nullptr) != GotLine)
            return false;
        const std::string& line = stream.line();
        if (line.empty()) {
            if (++emptyLines >= maxEmptyLines)
                return false;
            continue;
        }
        emptyLines = 0;
        if (line[0] == '@')
            continue;
        if (startsWith(line, "#Horizon_name")) {
            std::istringstream words(line);
            std::string keyword, word;
            if (words >> keyword >> word)
                name = word;
        } else if (startsWith(line, "#Horizon_color_is")) {
            std::istringstream numbers(line.substr(17));
            int red = 0, green = 0, blue = 0;
            if (numbers >> red >> green >> blue)
                colour = rkUtils::rgb(red, green, blue);
        } else if (startsWith(line, "#Horizon_data_domain")
            || startsWith(line, "#Horizon_type_is_TIME_STRUCTURE") || startsWith(line, "#Horizon_uom")) {
            continue;
        } else if (startsWith(line, "#End_of_Horizon_ASCII_Header")) {
            return !name.empty();
        } else if (line[0] != '#') {
            return false;
        }
    }
}

bool impLandmarkReader::readHorizonFile(impLineReader& stream, const LMFormat& layout, impOptions& options,
    int object, impGeoBuilder* builder, CancelHook* hook)
{
    return readHorizonFile2011(stream, layout, options, object, builder, hook);
}

bool impLandmarkReader::readHorizonFile2011(impLineReader& stream, const LMFormat& layout,
    impOptions& options, int object, impGeoBuilder* builder, CancelHook* hook)
{
    return readHorizons(stream, layout, options, object, builder, hook, false);
}

bool impLandmarkReader::readHorizonFile_as_lines(impLineReader& stream, const LMFormat& layout,
    impOptions& options, int object, impGeoBuilder* builder, CancelHook* hook)
{
    return readHorizons(stream, layout, options, object, builder, hook, true);
}

bool impLandmarkReader::readHorizons(impLineReader& stream, const LMFormat& layout, impOptions& options,
    int object, impGeoBuilder* builder, CancelHook* hook, bool asLines)
{
    if (builder == nullptr)
        return false;
    const bool threeD = layout.line.used && layout.trace.used;
    const bool r5000 = options.importType == 10 || options.importType == 11;
    std::string horizonSetName = m_baseName;
    int headerColour = -1;

    // Survey pass: every point of a 3D file is a survey coordinate point, and
    // the file runs along inlines when its line number changes less often
    // than its trace number.
    if (threeD) {
        const std::size_t minimum = minimumSurveyLine(layout);
        if (r5000 && !asLines) {
            std::string name;
            readR5000DefaultHeader(stream, name, headerColour);
        }
        if (asLines && hook != nullptr && hook->isCancelled())
            return false;

        int emptyLines = 0;
        std::int64_t characters = 0;
        int points = 0;
        bool havePrevious = false;
        double previousLine = 0.0;
        double previousTrace = 0.0;
        int lineChanges = 0;
        int traceChanges = 0;
        for (;;) {
            const LineStatus status = takeLine(stream, horizonLineBuffer, builder);
            if (status == BadLine)
                return false;
            if (status == NoMoreLines)
                break;
            const std::string& line = stream.line();
            if (line.empty()) {
                if (++emptyLines >= maxEmptyLines)
                    break;
                continue;
            }
            emptyLines = 0;
            if (line == "EOF")
                break;
            characters += static_cast<std::int64_t>(line.size());
            if (line.size() < minimum)
                continue;

            const double x = columnValue(line, layout.x);
            const double y = columnValue(line, layout.y);
            const double lineNumber = columnValue(line, layout.line);
            const double traceNumber = columnValue(line, layout.trace);
            if (havePrevious) {
                if (lineNumber != previousLine)
                    ++lineChanges;
                if (traceNumber != previousTrace)
                    ++traceChanges;
            }
            havePrevious = true;
            previousLine = lineNumber;
            previousTrace = traceNumber;
            builder->addCoordinatePoint(lineNumber, traceNumber, x, y);

            if (++points % 100 == 0) {
                if (hook != nullptr) {
                    if (hook->isCancelled()) {
                        if (!asLines)
                            std::cerr << "Import cancelled at Landmark reader" << std::endl;
                        return false;
                    }
                    if (m_fileLength > 0)
                        hook->progress(static_cast<double>(stream.position()) * 100.0 / (2.0 * m_fileLength));
                }
                if (!asLines && m_fileLength > 0
                    && importCancelled(static_cast<int>(characters * 50 / m_fileLength))) {
                    std::cerr << "Import cancelled at Landmark reader" << std::endl;
                    return false;
                }
            }
        }
        builder->setSurveyCoordinateName(m_baseName);
        options.inlines = lineChanges < traceChanges;
    }

    impLineReader lines(nullptr, impLineReader::FixedBuffer);
    if (!lines.open(m_fileName, m_fileLength)) {
        reportError(builder, "the file could not be opened again for its second pass.");
        return false;
    }

    // Containers: one per z column.
    ZColumnState z[zColumnCount + 1];
    const auto makeContainer = [&] { return asLines ? builder->newGroup() : newGroup(options, builder); };
    bool headerRead = false;
    if (r5000) {
        std::string name;
        if (readR5000DefaultHeader(lines, name, headerColour)) {
            headerRead = true;
            builder->setCurrentObject(object);
            const int container = makeContainer();
            horizonSetName = name;
            builder->setCurrentObject(container);
            builder->setName(name, true);
            if (!asLines) {
                z[1].container = container;
                builder->addToHorizonSet(name);
            }
        }
    }
    for (int k = 1; k <= zColumnCount; ++k) {
        if (!layout.zColumn(k)->used || (k == 1 && headerRead && !asLines))
            continue;
        builder->setCurrentObject(object);
        z[k].container = makeContainer();
        std::string name = m_baseName;
        if (k > 1 || layout.z2.used)
            name += "-Z" + std::to_string(k);
        builder->setName(name, true);
        if (!asLines)
            builder->addToHorizonSet(name);
    }

    // The lines of the data.
    const bool lineMode = asLines || options.mode == 2;
    std::string objName = m_baseName;
    std::string sectionKey;
    std::string lastLineId;
    std::string lastName;
    bool haveKey = false;
    double lastKeyValue = 0.0;
    bool previousFlagged = false;
    Point flaggedPoint;

    const auto endAllLines = [&] {
        for (ZColumnState& column : z) {
            column.line = -1;
            column.holding = false;
        }
        previousFlagged = false;
    };
    // Each point carries its own shot point number, also a point held for
    // the start of a line.
    const auto push = [&](const Point& point, bool withShot) {
        builder->pushVertex(point.x, point.y, point.z);
        if (withShot)
            builder->addShotpoint(point.shot, objName, point.x, point.y);
    };
    const auto startLine = [&](int k) {
        if (asLines) {
            builder->setCurrentObject(z[k].container);
            return builder->newLine();
        }
        return newLine(z[k].container, options, builder);
    };
    const auto selectLine = [&](int k) {
        if (asLines)
            builder->setCurrentObject(z[k].line);
        else
            setCurrentObject(z[k].container, z[k].line, options, builder);
    };
    const auto sectionSetName = [&] {
        std::string name;
        createSectionName(options, sectionKey, name);
        return name;
    };
    const auto describeLine = [&](const std::string& name, bool sectionSet) {
        builder->setName(name, true);
        builder->addToHorizonSet(horizonSetName);
        if (headerColour != -1)
            builder->setColour(headerColour);
        if (sectionSet)
            builder->addToSectionSet(threeD ? sectionSetName() : objName);
    };

    const auto handleLine = [&](const std::string& line) {
        bool newSection = false;
        if (layout.lineId.used) {
            const std::string id = columnText(line, layout.lineId);
            if (id != lastLineId) {
                lastLineId = id;
                objName = trimmedColumnText(line, layout.lineId);
                sectionKey = id;
                for (ZColumnState& column : z)
                    column.counter = 1;
                newSection = true;
            }
        }
        if (!threeD) {
            // The name is compared with the name of the line before, so that a
            // layout with both an identifier and a name still makes lines.
            if (layout.name.used) {
                const std::string name = trimmedColumnText(line, layout.name);
                if (name != lastName) {
                    lastName = name;
                    sectionKey = name;
                    objName = name;
                    newSection = true;
                }
            }
        } else {
            const double key
                = options.inlines ? columnValue(line, layout.line) : columnValue(line, layout.trace);
            if (!haveKey || key != lastKeyValue) {
                haveKey = true;
                lastKeyValue = key;
                sectionKey = wholeNumberText(key);
                objName = sectionKey;
                newSection = true;
            }
        }
        if (newSection)
            endAllLines();

        const double x = columnValue(line, layout.x);
        const double y = columnValue(line, layout.y);

        if (layout.z1.used) {
            ZColumnState& column = z[1];
            const bool flagged = layout.faultFlag.used && trimmedColumnText(line, layout.faultFlag) == "F";
            if (rkStrUtils::nullValue(columnText(line, layout.z1), options.nullValue)) {
                column.line = -1;
                column.holding = false;
                previousFlagged = false;
            } else {
                const bool withShot = layout.shotpoint.used;
                const Point current {
                    x, y, columnValue(line, layout.z1), withShot ? columnValue(line, layout.shotpoint) : 0.0};
                bool addPrevious = false;
                bool addCurrent = true;
                if (flagged) {
                    addCurrent = !previousFlagged && (options.faultFlags == 0 || options.faultFlags == 2);
                    flaggedPoint = current;
                    previousFlagged = true;
                } else {
                    addPrevious = previousFlagged && (options.faultFlags == 1 || options.faultFlags == 2);
                    previousFlagged = false;
                }

                if (flagged && !addCurrent) {
                    // The flag breaks the line and the point joins neither side.
                } else if (!lineMode) {
                    // Points and surfaces take every point at once: a point
                    // without a neighbour is still a point.
                    setCurrentObject(column.container, column.line, options, builder);
                    if (addPrevious)
                        push(flaggedPoint, withShot);
                    push(current, withShot);
                } else if (column.line == -1) {
                    if (!addPrevious && !column.holding) {
                        column.holding = true;
                        column.held = current;
                    } else {
                        column.line = startLine(1);
                        std::string name = objName;
                        if (layout.z2.used)
                            name += "-Z1";
                        name += "-" + std::to_string(column.counter);
                        describeLine(name, !asLines || threeD);
                        ++column.counter;
                        push(addPrevious ? flaggedPoint : column.held, withShot);
                        if (addCurrent)
                            push(current, withShot);
                        column.holding = false;
                    }
                } else {
                    selectLine(1);
                    if (addPrevious)
                        builder->pushVertex(flaggedPoint.x, flaggedPoint.y, flaggedPoint.z);
                    if (addCurrent)
                        push(current, withShot);
                }
                // A flagged point ends its line.
                if (flagged) {
                    column.line = -1;
                    column.holding = false;
                }
            }
        }

        for (int k = 2; k <= zColumnCount; ++k) {
            const LMFormat::Column& zColumn = *layout.zColumn(k);
            if (!zColumn.used)
                continue;
            ZColumnState& column = z[k];
            if (rkStrUtils::nullValue(columnText(line, zColumn), options.nullValue)) {
                column.line = -1;
                column.holding = false;
                continue;
            }
            const Point current {x, y, columnValue(line, zColumn), 0.0};
            if (!lineMode) {
                setCurrentObject(column.container, column.line, options, builder);
                builder->pushVertex(current.x, current.y, current.z);
            } else if (column.line == -1) {
                if (!column.holding) {
                    column.holding = true;
                    column.held = current;
                } else {
                    column.line = startLine(k);
                    const std::string name
                        = objName + "-Z" + std::to_string(k) + "-" + std::to_string(column.counter);
                    ++column.counter;
                    builder->pushVertex(column.held.x, column.held.y, column.held.z);
                    builder->pushVertex(current.x, current.y, current.z);
                    describeLine(name, threeD);
                    builder->setName(name, true);
                    column.holding = false;
                }
            } else {
                selectLine(k);
                builder->pushVertex(current.x, current.y, current.z);
            }
        }
    };

    LineStatus status = takeLine(lines, horizonLineBuffer, builder);
    if (status == BadLine)
        return false;
    if (status == NoMoreLines)
        return true;
    std::string current = lines.line();
    int emptyLines = 0;
    std::int64_t characters = 0;
    int iterations = 0;
    for (;;) {
        handleLine(current);

        status = takeLine(lines, horizonLineBuffer, builder);
        if (status == BadLine)
            return false;
        if (status == NoMoreLines)
            return true;
        current = lines.line();
        if (current.empty()) {
            if (++emptyLines >= maxEmptyLines)
                return true;
        } else {
            emptyLines = 0;
        }

        // "EOD" closes one horizon; a header may follow that starts the next.
        if (!r5000 && current == "EOD") {
            std::string name;
            if (readR5000DefaultHeader(lines, name, headerColour)) {
                builder->setCurrentObject(object);
                z[1].container = makeContainer();
                horizonSetName = name;
                builder->setCurrentObject(z[1].container);
                builder->setName(name, true);
                if (!asLines) {
                    builder->addToHorizonSet(name);
                    lastLineId.clear();
                    for (ZColumnState& column : z)
                        column.counter = 1;
                }
            }
        }

        characters += static_cast<std::int64_t>(current.size());
        if (++iterations % 100 == 0) {
            if (m_fileLength > 0) {
                const int percent = static_cast<int>(
                    threeD ? characters * 50 / m_fileLength + 50 : characters * 100 / m_fileLength);
                if (importCancelled(percent)) {
                    std::cerr << "Import cancelled at Landmark reader" << std::endl;
                    return false;
                }
            }
            if (hook != nullptr) {
                if (hook->isCancelled())
                    return false;
                if (m_fileLength > 0)
                    hook->progress(
                        static_cast<double>(lines.position()) * 100.0 / (2.0 * m_fileLength) + 50.0);
            }
        }
        if (!r5000 && current.empty())
            return true;
    }
}
