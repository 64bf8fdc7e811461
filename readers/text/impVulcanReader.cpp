#include "readers/text/impVulcanReader.h"

#include "base/core/rkStrUtils.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/CancelHook.h"
#include "readers/text/impLineReader.h"
#include "readers/impReaderFrame.h"

#include <locale>
#include <sstream>
#include <vector>

namespace {

// The number a word starts with; false when it starts with none.
bool wordNumber(const std::string& word, double& value)
{
    std::istringstream in(word);
    in.imbue(std::locale::classic());
    in >> value;
    return !in.fail();
}

bool wordInteger(const std::string& word, int& value)
{
    std::istringstream in(word);
    in.imbue(std::locale::classic());
    in >> value;
    return !in.fail();
}

} // namespace

impVulcanReader::impVulcanReader() = default;

impVulcanReader::impVulcanReader(const impVulcanReader&)
    : impDataReader()
{
}

impVulcanReader::~impVulcanReader() = default;

impReader* impVulcanReader::clone() const
{
    return new impVulcanReader(*this);
}

const char* impVulcanReader::className() const
{
    return "impVulcanReader";
}

void impVulcanReader::setOptions(const impBaseOptions& options)
{
    m_options = options;
}

void impVulcanReader::setOptions(const impOptions& options)
{
    m_options = options;
}

bool impVulcanReader::queryFileType(const std::string&)
{
    return true;
}

bool impVulcanReader::readWithCancel(impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    m_fileLength = getFileLength(m_fileName);
    impLineReader lines(hook);
    if (!lines.open(m_fileName, m_fileLength))
        return false;
    std::string first4[4];
    for (std::string& line : first4) {
        if (lines.readLine() != impLineReader::Line)
            break;
        line = lines.line();
    }

    m_stopped = false;
    m_pointsRead = 0;
    m_badPoints = impTextFields::SkippedLines();
    m_badTriangles = impTextFields::SkippedLines();
    bool result = false;
    if (impTextFields::startsWith(first4[3], "No Points")) {
        lines.open(m_fileName, m_fileLength);
        result = loadTrigFile(lines, builder, hook);
    } else if (impTextFields::startsWith(first4[2], "POLHED")) {
        lines.open(m_fileName, m_fileLength);
        result = loadFaultFile(lines, builder, hook);
    } else {
        builder->addToErrorString(impReaderFrame::fileMessage(m_fileName,
            "the file is no Vulcan polyline or triangulation export (no \"POLHED\" on its third line, no "
            "\"No Points\" on its fourth); nothing was read."));
        return false;
    }
    reportSkipped(builder);
    if (result && m_pointsRead == 0 && !m_stopped) {
        builder->addToErrorString(impReaderFrame::fileMessage(m_fileName, "the file holds no points."));
        return false;
    }
    return result && !m_stopped;
}

impVulcanReader::Next impVulcanReader::nextLine(
    impLineReader& lines, impGeoBuilder* builder, CancelHook* hook)
{
    if (hook != nullptr) {
        if (hook->isCancelled()) {
            m_stopped = true;
            return Stop;
        }
        if (m_fileLength > 0)
            hook->progress(static_cast<double>(lines.position()) * 100.0 / static_cast<double>(m_fileLength));
    }
    const impLineReader::Step step = lines.readLine();
    if (step == impLineReader::Line)
        return GotLine;
    if (step == impLineReader::End)
        return EndOfFile;
    builder->addToErrorString(lines.failureText());
    m_stopped = true;
    return Stop;
}

void impVulcanReader::reportCut(const impLineReader& lines, impGeoBuilder* builder)
{
    builder->addToErrorString(
        impReaderFrame::lineMessage(m_fileName, lines.lineNumber(), impTextFields::fileEndsInRecordText));
}

void impVulcanReader::reportSkipped(impGeoBuilder* builder)
{
    if (m_badPoints.count > 0)
        builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, m_badPoints.first,
            std::to_string(m_badPoints.count)
                + " point or vertex line(s) lack their x, y and z and were skipped (this is the first)."));
    if (m_badTriangles.count > 0)
        builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, m_badTriangles.first,
            std::to_string(m_badTriangles.count)
                + " triangle line(s) name vertices that were not given and were skipped (this is the "
                  "first)."));
}

bool impVulcanReader::loadFaultFile(impLineReader& lines, impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    lines.readLine();
    lines.readLine();
    std::string name = m_fileName;
    rkStrUtils::stripFilename(name);
    const int group = builder->newGroup();
    builder->setName(name, true);
    do {
        builder->setCurrentObject(group);
    } while (getLineData(lines, builder, hook));
    builder->setCurrentObject(group);
    builder->finishObj();
    if (hook != nullptr && hook->isCancelled()) {
        m_stopped = true;
        return false;
    }
    return true;
}

bool impVulcanReader::getLineData(impLineReader& lines, impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr || m_stopped)
        return false;
    if (lines.readLine() != impLineReader::Line || !impTextFields::startsWith(lines.line(), "POLHED:")) {
        if (!lines.failureText().empty() && !m_stopped) {
            builder->addToErrorString(lines.failureText());
            m_stopped = true;
        } else if (!lines.line().empty() && !lines.lineEnded()) {
            // What is left of a polyline header that the end of the file cut.
            reportCut(lines, builder);
        }
        return false;
    }
    if (!lines.lineEnded()) {
        // A polyline header at the very end of the file, without its points.
        reportCut(lines, builder);
        return false;
    }
    const std::vector<std::string> words = impTextFields::words(lines.line());
    builder->newLine();
    builder->setName(words.size() > 1 ? words[1] : std::string(), true);
    lines.readLine();
    lines.readLine();

    int emptyLines = 0;
    for (;;) {
        const Next next = nextLine(lines, builder, hook);
        if (next == Stop)
            return false;
        if (next == EndOfFile)
            break;
        const std::string& line = lines.line();
        if (line.empty()) {
            if (++emptyLines >= 10)
                return false;
            continue;
        }
        emptyLines = 0;
        if (impTextFields::startsWith(line, "End:"))
            break;
        if (!lines.lineEnded() && !impTextFields::startsWith(line, "End")
            && (impTextFields::words(line).size() < 5 || lines.cutInPadding(impLineReader::bufferSize))) {
            reportCut(lines, builder);
            break;
        }
        if (impTextFields::startsWith(line, "Point:")) {
            std::istringstream in(line);
            in.imbue(std::locale::classic());
            std::string keyword;
            int number = 0;
            double x = 0.0;
            double y = 0.0;
            double z = 0.0;
            in >> keyword >> number >> x >> y >> z;
            if (in.fail()) {
                m_badPoints.add(lines.lineNumber());
            } else {
                builder->addVertex(x, y, z);
                ++m_pointsRead;
            }
        }
    }
    builder->finishObj();
    return true;
}

bool impVulcanReader::loadTrigFile(impLineReader& lines, impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    lines.readLine();
    builder->newTriSurface();
    int vertices = 0;
    int emptyLines = 0;
    for (;;) {
        const Next next = nextLine(lines, builder, hook);
        if (next == Stop)
            return false;
        if (next == EndOfFile)
            break;
        const std::string& line = lines.line();
        if (line.empty()) {
            if (++emptyLines >= 10) {
                builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, lines.lineNumber(),
                    "ten empty lines in a row; the triangulation was not finished."));
                return false;
            }
            continue;
        }
        emptyLines = 0;
        if (impTextFields::startsWith(line, "No Points"))
            continue;
        const std::vector<std::string> words = impTextFields::words(line);
        if (!lines.lineEnded()
            && ((impTextFields::startsWith(line, "Vertex") && words.size() < 6)
                || (impTextFields::startsWith(line, "Index") && words.size() < 5)
                || (!impTextFields::startsWith(line, "Vertex") && !impTextFields::startsWith(line, "Index"))
                || lines.cutInPadding(impLineReader::bufferSize))) {
            reportCut(lines, builder);
            break;
        }
        if (impTextFields::startsWith(line, "Vertex")) {
            double x = 0.0;
            double y = 0.0;
            double z = 0.0;
            if (words.size() < 6 || !wordNumber(words[1], x) || !wordNumber(words[3], y)
                || !wordNumber(words[5], z)) {
                m_badPoints.add(lines.lineNumber());
                continue;
            }
            builder->pushVertex(x, y, z);
            ++vertices;
            ++m_pointsRead;
        } else if (impTextFields::startsWith(line, "Index")) {
            int a = 0;
            int b = 0;
            int c = 0;
            const auto given = [vertices](int n) { return n >= 1 && n <= vertices; };
            if (words.size() < 5 || !wordInteger(words[2], a) || !wordInteger(words[3], b)
                || !wordInteger(words[4], c) || !given(a) || !given(b) || !given(c)) {
                m_badTriangles.add(lines.lineNumber());
                continue;
            }
            builder->addTriangle(a - 1, b - 1, c - 1);
        }
    }
    builder->finishObj();
    return true;
}
