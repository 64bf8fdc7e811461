#include "readers/text/imp3DStressReader.h"

#include "base/core/rk3DTools.h"
#include "base/core/rkStrUtils.h"
#include "base/core/rkUtils.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/text/impLineReader.h"
#include "readers/impReaderFrame.h"

#include <cstdio>
#include <locale>
#include <sstream>

namespace {

// Reads up to `wanted` numbers from the line into values (in order); the
// count read, and whether the line held text where a number was due.
int readNumbers(const std::string& line, double* values, int wanted, bool& bad)
{
    std::istringstream in(line);
    in.imbue(std::locale::classic());
    int count = 0;
    for (; count < wanted; ++count) {
        double value = 0.0;
        in >> value;
        if (in.fail())
            break;
        values[count] = value;
    }
    bad = count < wanted && in.fail() && !in.eof();
    return count;
}

int leadingInt(const std::string& line)
{
    std::istringstream in(line);
    in.imbue(std::locale::classic());
    int value = 0;
    in >> value;
    return in.fail() ? 0 : value;
}

constexpr int noSlot = 16777215;

} // namespace

imp3DStressReader::imp3DStressReader() = default;

imp3DStressReader::imp3DStressReader(const imp3DStressReader&)
    : impDataReader()
{
}

imp3DStressReader::~imp3DStressReader() = default;

impReader* imp3DStressReader::clone() const
{
    return new imp3DStressReader(*this);
}

const char* imp3DStressReader::className() const
{
    return "imp3DStressReader";
}

void imp3DStressReader::setOptions(const impBaseOptions& options)
{
    m_options = options;
}

void imp3DStressReader::setOptions(const impOptions& options)
{
    m_options = options;
}

bool imp3DStressReader::queryFileType(const std::string&)
{
    return true;
}

bool imp3DStressReader::readWithCancel(impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    return impReaderFrame::runEntry(*builder, [&] { return readFile(builder, hook); });
}

bool imp3DStressReader::readFile(impGeoBuilder* builder, CancelHook* hook)
{
    const std::string suffix = rkStrUtils::getFilenameExtension(m_fileName);
    if (suffix == "lin")
        return readLinFile(builder, hook);
    if (suffix == "flt")
        return readFltFile(builder, hook);
    return false;
}

int imp3DStressReader::addVertexToSurface(
    impGeoBuilder* builder, std::vector<gdfVertex>& vertices, const gdfVertex& v)
{
    for (std::size_t i = vertices.size(); i-- > 0;)
        if (vertices[i] == v)
            return static_cast<int>(i);
    vertices.push_back(v);
    builder->addVertex(v.x(), v.y(), v.z());
    return static_cast<int>(vertices.size()) - 1;
}

bool imp3DStressReader::start(impLineReader& lines, impGeoBuilder* builder, int& group, std::string& name)
{
    if (builder == nullptr)
        return false;
    m_fileLength = getFileLength(m_fileName);
    if (!lines.open(m_fileName, m_fileLength))
        return false;
    m_badLines = impTextFields::SkippedLines();
    name = m_fileName;
    rkStrUtils::stripFilename(name);
    group = builder->newGroup();
    builder->setName(name, true);
    const impLineReader::Step first = lines.readLine();
    if (first == impLineReader::Failed) {
        builder->addToErrorString(lines.failureText());
        return false;
    }
    if (lines.line().empty() || lines.line() == "END") {
        builder->addToErrorString(impReaderFrame::fileMessage(
            m_fileName, "the first line holds no element or line number; nothing was read."));
        return false;
    }
    return true;
}

imp3DStressReader::Next imp3DStressReader::nextLine(impLineReader& lines, impGeoBuilder* builder)
{
    const impLineReader::Step step = lines.next();
    if (step == impLineReader::End)
        return EndOfData;
    if (step == impLineReader::Cancelled)
        return Stop;
    if (step == impLineReader::Failed) {
        builder->addToErrorString(lines.failureText());
        return Stop;
    }
    if (lines.emptyLineLimitReached()) {
        builder->addToErrorString(impReaderFrame::lineMessage(
            m_fileName, lines.lineNumber(), "ten empty lines in a row; reading stopped there."));
        return Stop;
    }
    return GotLine;
}

bool imp3DStressReader::fileEndsInVertex(
    const impLineReader& lines, int given, int needed, impGeoBuilder* builder) const
{
    // The last line of a file without a line end, with fewer numbers than a
    // vertex needs or ending in blanks, was cut.
    if (lines.lineEnded() || (given >= needed && !lines.cutInPadding(impLineReader::bufferSize)))
        return false;
    builder->addToErrorString(
        impReaderFrame::lineMessage(m_fileName, lines.lineNumber(), impTextFields::fileEndsInRecordText));
    return true;
}

void imp3DStressReader::reportBadLines(impGeoBuilder* builder)
{
    if (m_badLines.count > 0)
        builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, m_badLines.first,
            std::to_string(m_badLines.count)
                + " vertex line(s) hold text where numbers are due (this is the first)."));
}

bool imp3DStressReader::readFltFile(impGeoBuilder* builder, CancelHook* hook)
{
    impLineReader lines(hook);
    int group = -1;
    std::string name;
    if (!start(lines, builder, group, name))
        return false;

    bool result = false;
    bool surfaceStarted = false;
    std::vector<gdfVertex> vertices;
    int slots[3] = {noSlot, noSlot, noSlot};
    int next = 0;
    int count = 0;
    double xyz[3] = {0.0, 0.0, 0.0};

    for (;;) {
        Next got = nextLine(lines, builder);
        if (got == Stop) {
            reportBadLines(builder);
            return false;
        }
        if (got == EndOfData)
            break;
        if (lines.line().empty())
            continue;
        if (lines.line() == "END") {
            count = 0;
            next = 0;
            got = nextLine(lines, builder);
            if (got == Stop) {
                reportBadLines(builder);
                return false;
            }
            if (got == EndOfData || lines.line() == "END")
                break;
            // The number of the next element, or the first of a run of
            // empty lines.
            continue;
        }

        bool bad = false;
        double read[3] = {xyz[0], xyz[1], xyz[2]};
        const int given = readNumbers(lines.line(), read, 3, bad);
        if (fileEndsInVertex(lines, given, 3, builder)) {
            if (builder->getCurrentObject() != group)
                builder->finishObj();
            reportBadLines(builder);
            return result;
        }
        if (bad)
            m_badLines.add(lines.lineNumber());
        if (given == 0)
            continue;
        xyz[0] = read[0];
        xyz[1] = read[1];
        xyz[2] = read[2];

        if (!surfaceStarted) {
            if (builder->getCurrentObject() != group)
                builder->finishObj();
            builder->setCurrentObject(group);
            builder->newTriSurface();
            builder->addToFaultSet("Faults");
            builder->setColour(RGB_WHITE);
            builder->setName(name, true);
            surfaceStarted = true;
            result = true;
        }
        ++count;
        slots[next] = addVertexToSurface(builder, vertices, gdfVertex(xyz[0], xyz[1], xyz[2]));
        next = (next + 1) % 3;
        if (count >= 3 && slots[0] != slots[1] && slots[1] != slots[2] && slots[0] != slots[2]
            && rk3DTools::getMapArea(vertices[static_cast<std::size_t>(slots[0])],
                   vertices[static_cast<std::size_t>(slots[1])], vertices[static_cast<std::size_t>(slots[2])])
                > 0.1)
            builder->addTriangle(slots[0], slots[1], slots[2]);
    }
    if (builder->getCurrentObject() != group)
        builder->finishObj();
    reportBadLines(builder);
    return result;
}

bool imp3DStressReader::readLinFile(impGeoBuilder* builder, CancelHook* hook)
{
    impLineReader lines(hook);
    int group = -1;
    std::string name;
    if (!start(lines, builder, group, name))
        return false;

    bool result = false;
    int number = leadingInt(lines.line());
    bool due = true;
    for (;;) {
        Next got = nextLine(lines, builder);
        if (got == Stop) {
            reportBadLines(builder);
            return false;
        }
        if (got == EndOfData)
            break;
        if (lines.line().empty())
            continue;
        if (lines.line() == "END") {
            got = nextLine(lines, builder);
            if (got == Stop) {
                reportBadLines(builder);
                return false;
            }
            if (got == EndOfData || lines.line() == "END")
                break;
            if (!lines.line().empty()) {
                number = leadingInt(lines.line());
                due = true;
            }
            continue;
        }

        bool bad = false;
        double xyz[3] = {0.0, 0.0, 0.0};
        const int given = readNumbers(lines.line(), xyz, 3, bad);
        if (fileEndsInVertex(lines, given, 2, builder)) {
            if (builder->getCurrentObject() != group)
                builder->finishObj();
            reportBadLines(builder);
            return result;
        }
        if (bad || given < 2) {
            m_badLines.add(lines.lineNumber());
            if (given < 2)
                continue;
        }
        if (due) {
            if (builder->getCurrentObject() != group)
                builder->finishObj();
            builder->setCurrentObject(group);
            builder->newLine();
            builder->setColour(RGB_WHITE);
            char text[32];
            std::snprintf(text, sizeof text, "l-%d", number);
            builder->setName(text, true);
            due = false;
            result = true;
        }
        builder->addVertex(xyz[0], xyz[1], xyz[2]);
    }
    if (builder->getCurrentObject() != group)
        builder->finishObj();
    reportBadLines(builder);
    return result;
}
