#include "readers/interpretation/impGeoquestReader.h"

#include "base/core/rkStrUtils.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/text/impLineReader.h"
#include "readers/impReaderFrame.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

bool isProfileLine(const std::string& line)
{
    return line.size() >= 16 && line.compare(0, 7, "PROFILE") == 0;
}

bool isEndOfData(const std::string& line)
{
    return line.compare(0, 3, "EOD") == 0;
}

std::string profileName(const std::string& line)
{
    std::string name;
    rkStrUtils::getString(line, 8, 24, name);
    rkStrUtils::stripWhiteSpace(name);
    return name;
}

bool containsFault(const std::string& line)
{
    std::string lower = line;
    std::transform(lower.begin(), lower.end(), lower.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("fault") != std::string::npos;
}

// A piece name: section, letter and piece number.
std::string pieceName(const std::string& section, char letter, int number)
{
    char text[32];
    std::snprintf(text, sizeof text, "-%c-%d", letter, number);
    return section + text;
}

// The section types of the type letters.
constexpr int twoDLine = 0;
constexpr int crossline = 4;

} // namespace

impGeoquestReader::impGeoquestReader() = default;

impGeoquestReader::impGeoquestReader(const impGeoquestReader&)
    : impDataReader()
{
}

impGeoquestReader::~impGeoquestReader() = default;

impReader* impGeoquestReader::clone() const
{
    return new impGeoquestReader(*this);
}

const char* impGeoquestReader::className() const
{
    return "impGeoquestReader";
}

void impGeoquestReader::setOptions(const impBaseOptions& options)
{
    m_options = options;
}

void impGeoquestReader::setOptions(const impOptions& options)
{
    m_options = options;
}

bool impGeoquestReader::queryFileType(const std::string&)
{
    return true;
}

bool impGeoquestReader::readWithCancel(impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    m_fileLength = getFileLength(m_fileName);
    impLineReader lines(hook);
    if (!lines.open(m_fileName, m_fileLength))
        return false;

    std::vector<char> path(m_fileName.begin(), m_fileName.end());
    path.push_back('\0');
    rkStrUtils::stripFilenameFromChar(path.data());
    m_baseName = path.data();
    m_stopped = false;
    m_points = 0;
    m_skippedPicks = impTextFields::SkippedLines();
    m_skippedProfiles = impTextFields::SkippedLines();

    const int parent = builder->getCurrentObject();
    bool result = false;
    const bool fileKind = m_options.importType == 1 || m_options.importType == 4 || m_options.importType == 5;
    if (fileKind && (m_options.mode < 1 || m_options.mode > 3)) {
        builder->addToErrorString(impReaderFrame::fileMessage(m_fileName,
            "the options ask for object kind " + std::to_string(m_options.mode)
                + ", which GeoQuest profiles cannot be read into (1 points, 2 lines, 3 surfaces)."));
    } else if (m_options.importType == 1) {
        result = readFaultFile(lines, m_options, parent, builder);
    } else if (m_options.importType == 4 || m_options.importType == 5) {
        result = readHorizonFile(lines, m_options, parent, builder);
    }
    reportSkipped(builder);
    const bool modeFits = m_options.mode >= 1 && m_options.mode <= 3;
    if (fileKind && modeFits && m_points == 0 && !m_stopped) {
        builder->addToErrorString(impReaderFrame::fileMessage(m_fileName, "the file holds no picks to read."));
        result = false;
    }
    builder->setCurrentObject(parent);
    builder->finishObj();
    return result;
}

impGeoquestReader::LineResult impGeoquestReader::nextLine(impLineReader& lines, impGeoBuilder* builder)
{
    const impLineReader::Step step = lines.next();
    if (step == impLineReader::Line && !lines.lineEnded()) {
        // The last line of a file without a line end: a pick cut inside one
        // of its fields or its padding is not read.
        const std::string& line = lines.line();
        const bool pick = !isProfileLine(line) && !isEndOfData(line) && line.compare(0, 8, "SNAPPING") != 0;
        if (pick
            && (lines.cutInPadding(95) || lines.cutInside(1, 16) || lines.cutInside(17, 32)
                || lines.cutInside(33, 37) || lines.cutInside(39, 47) || lines.cutInside(48, 57) || lines.cutInside(58, 67)
                || lines.cutInside(68, 73) || lines.cutInside(90, 95))) {
            builder->addToErrorString(impReaderFrame::lineMessage(
                m_fileName, lines.lineNumber(), impTextFields::fileEndsInRecordText));
            m_stopped = true;
            return Stop;
        }
    }
    if (step == impLineReader::Line)
        return GotLine;
    if (step == impLineReader::End)
        return EndOfFile;
    if (step == impLineReader::Failed)
        builder->addToErrorString(lines.failureText());
    m_stopped = true;
    return Stop;
}

void impGeoquestReader::reportSkipped(impGeoBuilder* builder)
{
    if (m_skippedProfiles.count > 0)
        builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, m_skippedProfiles.first,
            std::to_string(m_skippedProfiles.count)
                + " fault profile(s) begin with a line too short for a pick or without x and y, and were "
                  "skipped (this is the first such line)."));
    if (m_skippedPicks.count > 0)
        builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, m_skippedPicks.first,
            std::to_string(m_skippedPicks.count)
                + " pick(s) hold no number in the x or y columns and were skipped (this is the first)."));
    m_skippedPicks = impTextFields::SkippedLines();
    m_skippedProfiles = impTextFields::SkippedLines();
}

bool impGeoquestReader::readFaultFile(
    impLineReader& lines, const impOptions& options, int parent, impGeoBuilder* builder)
{
    if (builder == nullptr)
        return false;
    for (;;) {
        const LineResult got = nextLine(lines, builder);
        if (got == Stop)
            return false;
        if (got == EndOfFile || lines.emptyLineLimitReached())
            return true;
        if (isProfileLine(lines.line())) {
            readFault(lines, options, parent, builder, profileName(lines.line()));
            if (m_stopped)
                return false;
        }
    }
}

bool impGeoquestReader::readFault(impLineReader& lines, const impOptions& options, int parent,
    impGeoBuilder* builder, const std::string& profileName)
{
    if (builder == nullptr)
        return false;
    const LineResult first = nextLine(lines, builder);
    if (first == Stop)
        return false;
    if (first == EndOfFile || lines.line().size() < 47
        || !impTextFields::fieldHoldsNumber(lines.line(), 1, 16)
        || !impTextFields::fieldHoldsNumber(lines.line(), 17, 32)) {
        if (first == GotLine)
            m_skippedProfiles.add(lines.lineNumber());
        return false;
    }

    const auto startSegment = [&](int segment) {
        builder->newLine();
        builder->setName(profileName + "-" + std::to_string(segment), true);
        builder->addToFaultSet(profileName);
    };

    int segment = rkStrUtils::getInt(lines.line(), 33, 37);
    builder->setCurrentObject(parent);
    const int profile = newGroup(options, builder);
    builder->setName(profileName, true);
    if (options.mode == 2)
        startSegment(segment);
    ++m_points;
    builder->addVertex(rkStrUtils::getFloat(lines.line(), 1, 16), rkStrUtils::getFloat(lines.line(), 17, 32),
        rkStrUtils::getFloat(lines.line(), 39, 47));

    for (;;) {
        const LineResult got = nextLine(lines, builder);
        if (got == Stop)
            return false;
        const std::string& line = lines.line();
        if (got == EndOfFile || line.empty() || isEndOfData(line))
            return true;
        if (!impTextFields::fieldHoldsNumber(line, 1, 16) || !impTextFields::fieldHoldsNumber(line, 17, 32)) {
            m_skippedPicks.add(lines.lineNumber());
            continue;
        }
        const int id = rkStrUtils::getInt(line, 33, 37);
        if (id != segment) {
            segment = id;
            if (options.mode == 2) {
                builder->setCurrentObject(profile);
                startSegment(segment);
            }
        }
        ++m_points;
        builder->addVertex(rkStrUtils::getFloat(line, 1, 16), rkStrUtils::getFloat(line, 17, 32),
            rkStrUtils::getFloat(line, 39, 47));
    }
}

bool impGeoquestReader::readHorizonFile(
    impLineReader& lines, const impOptions& options, int parent, impGeoBuilder* builder)
{
    if (builder == nullptr)
        return false;
    m_useSegmentIds = options.useSegmentIds;
    m_useLineTraceValues = options.useLineTraceValues;

    int piece = 0;
    double lastInline = 0.0;
    double lastCrossline = 0.0;
    // The section type before the first known letter: read the section
    // number columns, as for inlines.
    int type = 3;
    char previousLetter = '\0';
    std::string previousSection;
    int previousSegment = 0;
    bool haveSegment = false;

    for (;;) {
        LineResult got = nextLine(lines, builder);
        if (got == Stop)
            return false;
        if (got == EndOfFile || lines.emptyLineLimitReached())
            return true;
        if (!isProfileLine(lines.line()))
            continue;

        const std::string name = profileName(lines.line());
        const bool fault = containsFault(lines.line());
        int profile = -1;
        bool pieceDue = true;
        std::string sectionText;

        for (;;) {
            got = nextLine(lines, builder);
            if (got == Stop)
                return false;
            if (got == EndOfFile)
                return true;
            const std::string& line = lines.line();
            if (isEndOfData(line) || lines.emptyLineLimitReached())
                break;
            if (line.compare(0, 8, "SNAPPING") == 0 || line.size() < 90)
                continue;

            const char letter = line[87];
            setType(letter, type);
            std::string section;
            if (type == twoDLine || type == 2)
                rkStrUtils::getString(line, 90, 131, section);
            else if (type == crossline && options.importType != 5)
                rkStrUtils::getString(line, 68, 73, section);
            else
                rkStrUtils::getString(line, 90, 95, section);
            rkStrUtils::stripWhiteSpace(section);
            const int segment = rkStrUtils::getInt(line, 33, 35);
            std::string zText;
            rkStrUtils::getString(line, 39, 47, zText);

            if (rkStrUtils::nullValue(zText, options.nullValue)) {
                pieceDue = true;
                previousLetter = letter;
                previousSection = section;
                previousSegment = segment;
                haveSegment = true;
                continue;
            }
            if (!impTextFields::fieldHoldsNumber(line, 1, 16)
                || !impTextFields::fieldHoldsNumber(line, 17, 32)) {
                m_skippedPicks.add(lines.lineNumber());
                continue;
            }
            const double x = rkStrUtils::getFloat(line, 1, 16);
            const double y = rkStrUtils::getFloat(line, 17, 32);
            const double z = rkStrUtils::getFloat(line, 39, 47);

            double a = 0.0;
            double b = 0.0;
            if (letter == 'I' || letter == 'X') {
                if (letter == 'X' && options.importType == 5) {
                    a = rkStrUtils::getFloat(line, 58, 67);
                    b = rkStrUtils::getFloat(line, 90, 95);
                } else {
                    a = rkStrUtils::getFloat(line, 90, 95);
                    b = rkStrUtils::getFloat(line, 58, 67);
                }
                builder->addCoordinatePoint(a, b, x, y);
            }

            bool dueNow = false;
            if (m_useSegmentIds && haveSegment && segment != previousSegment)
                dueNow = true;
            if (m_useLineTraceValues) {
                if (letter == 'I') {
                    if (std::fabs(b - lastInline) > 1.0)
                        dueNow = true;
                    lastInline = b;
                } else if (letter == 'X') {
                    if (std::fabs(a - lastCrossline) > 1.0)
                        dueNow = true;
                    lastCrossline = a;
                }
            }
            if (letter != previousLetter)
                dueNow = true;
            if (dueNow) {
                pieceDue = true;
            } else if (section != previousSection) {
                pieceDue = true;
                piece = 1;
            }
            previousLetter = letter;
            previousSection = section;

            if (pieceDue) {
                if (profile < 0) {
                    builder->setCurrentObject(parent);
                    profile = newGroup(options, builder);
                    builder->setName(name, true);
                }
                builder->setCurrentObject(profile);
                if (options.mode == 2) {
                    builder->newLine();
                    builder->setName(pieceName(section, letter, piece), true);
                    if (fault)
                        builder->addToFaultSet(name);
                    else
                        builder->addToHorizonSet(name);
                    setSectionText(section, letter, sectionText);
                    builder->addToSectionSet(sectionText);
                    pieceDue = false;
                }
                ++piece;
            }
            ++m_points;
            builder->addVertex(x, y, z);
            if (type == twoDLine && options.mode == 2) {
                builder->addShotpoint(rkStrUtils::getFloat(line, 48, 57), sectionText, x, y);
                builder->addCdp(rkStrUtils::getFloat(line, 58, 67), sectionText, x, y);
            }
            previousSegment = segment;
            haveSegment = true;
        }
    }
}

void impGeoquestReader::setSectionText(const std::string& section, char letter, std::string& out) const
{
    char text[64];
    if (letter == 'I' || letter == 'X') {
        std::snprintf(
            text, sizeof text, letter == 'I' ? "Inline-%04d" : "Xline-%04d", std::atoi(section.c_str()));
        out = text;
        return;
    }
    out = std::string(1, letter) + "-" + section;
}

bool impGeoquestReader::setType(char letter, int& type) const
{
    switch (letter) {
    case '2':
        type = 0;
        return true;
    case '3':
        type = 1;
        return true;
    case 'R':
        type = 2;
        return true;
    case 'I':
        type = 3;
        return true;
    case 'X':
        type = 4;
        return true;
    case 'T':
        type = 5;
        return true;
    default:
        return false;
    }
}

int impGeoquestReader::newGroup(const impOptions& options, impGeoBuilder* builder)
{
    return builder == nullptr ? -1 : impReaderFrame::newGroup(options, *builder);
}
