#include "readers/text/impLasReader.h"

#include "base/core/rkStrUtils.h"
#include "base/core/rkUtils.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/impReaderFrame.h"
#include "readers/text/impLineReader.h"

#include <charconv>
#include <cmath>

namespace {

const char* skipWhiteSpace(const char* at, const char* end)
{
    while (at < end && (*at == ' ' || *at == '\t' || *at == '\r' || *at == '\v' || *at == '\f'))
        ++at;
    return at;
}

// One number at `at` (a leading '+' allowed), which white space or the end
// of the line must follow.
bool numberAt(const char*& at, const char* end, double& value)
{
    at = skipWhiteSpace(at, end);
    if (at < end && *at == '+')
        ++at;
    const auto result = std::from_chars(at, end, value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return false;
    at = result.ptr;
    return at == end || *at == ' ' || *at == '\t';
}

// x and y as the line's first two numbers; what follows them is ignored.
bool pointOf(const std::string& line, double& x, double& y)
{
    const char* at = line.data();
    const char* end = at + line.size();
    return numberAt(at, end, x) && numberAt(at, end, y);
}

} // namespace

impLasReader::impLasReader() = default;

impLasReader::impLasReader(const impLasReader&)
    : impDataReader()
{
}

impLasReader::~impLasReader() = default;

impReader* impLasReader::clone() const
{
    return new impLasReader(*this);
}

const char* impLasReader::className() const
{
    return "impLasReader";
}

void impLasReader::setOptions(const impBaseOptions& options)
{
    m_options = options;
}

void impLasReader::setOptions(const impOptions& options)
{
    m_options = options;
}

bool impLasReader::queryFileType(const std::string&)
{
    return true;
}

bool impLasReader::readWithCancel(impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    return impReaderFrame::runEntry(*builder, [&] { return readFile(builder, hook); });
}

bool impLasReader::readFile(impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    m_fileLength = getFileLength(m_fileName);
    impLineReader lines(hook);
    if (!lines.open(m_fileName, m_fileLength))
        return false;

    std::string baseName = m_fileName;
    rkStrUtils::stripFilename(baseName);
    const int group = impReaderFrame::startTopGroup(*builder, baseName);

    int unread = 0;
    int firstUnread = 0;
    auto report = [&](const std::string& text) { builder->addToErrorString(text); };
    auto reportUnread = [&] {
        if (unread > 0)
            report(impReaderFrame::lineMessage(m_fileName, firstUnread,
                std::to_string(unread) + " line(s) do not begin with two numbers and added no point (this is "
                                         "the first)."));
    };
    bool begun = false;
    auto finish = [&](bool result) {
        if (builder->getCurrentObject() != group)
            builder->finishObj();
        reportUnread();
        if (!begun)
            report(impReaderFrame::fileMessage(m_fileName, "the file holds no point line; nothing was read."));
        return result;
    };

    // The title.
    impLineReader::Step step = lines.readLine();
    if (step == impLineReader::Failed) {
        report(lines.failureText());
        return false;
    }
    if (step == impLineReader::End || lines.line().empty() || lines.line() == "END") {
        report(impReaderFrame::fileMessage(
            m_fileName, "the first line, the title, is empty or \"END\"; nothing was read."));
        return false;
    }

    bool newPolyline = true;
    int polylines = 0;
    int emptyLines = 0;
    bool result = false;
    for (;;) {
        step = lines.next();
        if (step == impLineReader::Cancelled)
            return finish(false);
        if (step == impLineReader::Failed) {
            report(lines.failureText());
            return finish(false);
        }
        if (step == impLineReader::End)
            return finish(result);
        const std::string& line = lines.line();
        if (line.empty()) {
            if (++emptyLines >= 10) {
                report(impReaderFrame::lineMessage(
                    m_fileName, lines.lineNumber(), "ten empty lines in a row; reading stopped there."));
                return finish(false);
            }
            continue;
        }
        if (line == "END") {
            emptyLines = 0;
            // The line after "END" names the next polyline and is no point.
            step = lines.readLine();
            if (step == impLineReader::Failed) {
                report(lines.failureText());
                return finish(false);
            }
            if (step == impLineReader::End)
                return finish(result);
            if (lines.line().empty())
                emptyLines = 1;
            else if (lines.line() == "END")
                return finish(result);
            else
                newPolyline = true;
            continue;
        }
        emptyLines = 0;
        double x = 0.0, y = 0.0;
        if (!pointOf(line, x, y)) {
            if (unread++ == 0)
                firstUnread = lines.lineNumber();
            continue;
        }
        if (newPolyline) {
            if (builder->getCurrentObject() != group)
                builder->finishObj();
            builder->setCurrentObject(group);
            builder->newLine();
            builder->setColour(RGB_WHITE);
            builder->setName("l-" + std::to_string(++polylines), true);
            result = true;
            begun = true;
            newPolyline = false;
        }
        builder->addVertex(x, y, 0.0);
    }
}
