#include "readers/text/imp3DIReader.h"

#include "base/core/rkStrUtils.h"
#include "base/core/rkUtils.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/impReaderFrame.h"
#include "readers/text/impLineReader.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isHeaderLetter(char c)
{
    return c == 'F' || c == 'f' || c == 'H' || c == 'h';
}

// A colour percentage: the integer of the word's leading sign and digits
// (0 when it starts with neither), scaled to 0..255 and truncated.
int channelOf(const std::string& word)
{
    const long percent = std::strtol(word.c_str(), nullptr, 10);
    return int(double(percent) * 255.0 / 100.0);
}

// Reads exactly `count` numbers from the front of the line, the last
// `integers` of them as integers; false when any is missing or no number.
bool numbersOf(const std::string& line, std::vector<double>& values, int count, int integerAt)
{
    std::istringstream in(line);
    in.imbue(std::locale::classic());
    values.assign(std::size_t(count), 0.0);
    for (int i = 0; i < count; ++i) {
        if (i == integerAt) {
            long flag = 0;
            if (!(in >> flag))
                return false;
            values[std::size_t(i)] = double(flag);
        } else if (!(in >> values[std::size_t(i)])) {
            return false;
        }
    }
    // What follows must at least end the number just read.
    return in.eof() || isBlank(char(in.peek()));
}

} // namespace

imp3DIReader::imp3DIReader() = default;

imp3DIReader::imp3DIReader(const imp3DIReader& other) = default;

imp3DIReader::~imp3DIReader() = default;

impReader* imp3DIReader::clone() const
{
    return new imp3DIReader(*this);
}

const char* imp3DIReader::className() const
{
    return "imp3DIReader";
}

bool imp3DIReader::queryFileType(const std::string& name)
{
    if (getSuffix(name) == "3di")
        return true;
    std::ifstream in(name);
    return in.is_open();
}

void imp3DIReader::tolower(std::string& text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
}

bool imp3DIReader::parseHeader(const std::string& line, int& horizon, std::string& name, int& depth, int& colour)
{
    depth = 0;
    colour = 0;
    std::string text = line;
    rkStrUtils::trimLeft(text);
    rkStrUtils::trimRight(text);

    // The words after the first, scanned from the end: unused, blue, green,
    // red and the vertical word. starts[i] is where the i-th word from the
    // end begins.
    std::vector<std::string> fromEnd;
    std::vector<std::size_t> starts;
    std::size_t end = text.size();
    while (fromEnd.size() < 5) {
        while (end > 0 && isBlank(text[end - 1]))
            --end;
        std::size_t begin = end;
        while (begin > 0 && !isBlank(text[begin - 1]))
            --begin;
        // A word counts only when a blank precedes it: never the first word.
        if (begin == 0 || end == 0)
            break;
        fromEnd.push_back(text.substr(begin, end - begin));
        starts.push_back(begin);
        end = begin;
    }
    int red = 0, green = 0, blue = 0;
    if (fromEnd.size() > 1)
        blue = channelOf(fromEnd[1]);
    if (fromEnd.size() > 2)
        green = channelOf(fromEnd[2]);
    if (fromEnd.size() > 3)
        red = channelOf(fromEnd[3]);
    if (fromEnd.size() > 4) {
        std::string vertical = fromEnd[4];
        tolower(vertical);
        depth = vertical == "depth" ? 1 : 0;
    }
    colour = rkUtils::rgb(red, green, blue);
    if (fromEnd.size() < 5)
        return false;

    std::size_t firstEnd = 0;
    while (firstEnd < text.size() && !isBlank(text[firstEnd]))
        ++firstEnd;
    std::string kind = text.substr(0, firstEnd);
    tolower(kind);
    horizon = kind == "horizon" ? 1 : 0;
    std::string between = starts[4] > firstEnd ? text.substr(firstEnd, starts[4] - firstEnd) : std::string();
    rkStrUtils::trimLeft(between);
    rkStrUtils::trimRight(between);
    name = between;
    return true;
}

bool imp3DIReader::readPoints(const std::string& line, impGeoBuilder* builder)
{
    if (builder == nullptr)
        return false;
    std::vector<double> values;
    // Horizon: x, vertical, flag. Fault: x, vertical, unused, flag (the three
    // integers after it are not used).
    const bool read = m_horizon == 1 ? numbersOf(line, values, 3, 2) : numbersOf(line, values, 4, 3);
    if (!read)
        return false;
    const double x = values[0];
    double vertical = values[1];
    const int flag = int(m_horizon == 1 ? values[2] : values[3]);
    if (flag == 1) {
        if (builder->getCurrentObject() != m_objectAtStart)
            builder->finishObj();
        builder->newLine();
        builder->setName(m_name, true);
        builder->setColour(m_colour);
    }
    if (m_depth == 1)
        vertical = -vertical;
    builder->addVertex(x, 0.0, vertical);
    return true;
}

bool imp3DIReader::readWithCancel(impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    m_fileLength = getFileLength(m_fileName);
    impLineReader lines(hook);
    if (!lines.open(m_fileName, m_fileLength))
        return false;
    m_objectAtStart = builder->getCurrentObject();

    int unread = 0;
    int firstUnread = 0;
    auto reportUnread = [&] {
        if (unread > 0)
            builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, firstUnread,
                std::to_string(unread)
                    + " line(s) are neither a header nor a point line whose numbers can be read, and added "
                      "nothing (this is the first)."));
    };

    for (;;) {
        const impLineReader::Step step = lines.next();
        if (step == impLineReader::Cancelled) {
            reportUnread();
            return false;
        }
        if (step == impLineReader::Failed) {
            reportUnread();
            builder->addToErrorString(lines.failureText());
            return false;
        }
        if (step == impLineReader::End)
            break;
        const std::string& line = lines.line();
        if (line.empty())
            continue;
        if (isHeaderLetter(line[0]) && parseHeader(line, m_horizon, m_name, m_depth, m_colour))
            continue;
        if (!readPoints(line, builder) && unread++ == 0)
            firstUnread = lines.lineNumber();
    }

    if (builder->getCurrentObject() != m_objectAtStart)
        builder->finishObj();
    reportUnread();
    return true;
}
