#include "readers/text/impUkooaReader.h"

#include "base/core/rkStrUtils.h"
#include "base/core/rkUnits.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/text/impLineReader.h"
#include "readers/text/impTextFields.h"
#include "readers/impReaderFrame.h"

#include <cctype>
#include <cstdlib>

// Where the fields of a data record stand, 1-based and inclusive.
struct impUkooaReader::Layout
{
    // Three header lines come before the records (P1/76).
    bool headerLines;
    // Lines beginning with "H" are header records (P1/90).
    bool headerRecords;
    std::size_t minimumLength;
    int nameLast;
    int xFirst, xLast;
    int yFirst, yLast;
    int zFirst, zLast;
    // 0 when the layout has no name suffix.
    int suffixFirst, suffixLast;

    static const Layout p190;
    static const Layout p176;
};

// The P1/90 z field is the water depth or elevation, F6.1 in columns 65-70;
// the day of the year follows at once in 71-73, so the field must stop at 70.
const impUkooaReader::Layout impUkooaReader::Layout::p190
    = {false, true, 56, 13, 47, 55, 56, 64, 65, 70, 0, 0};
const impUkooaReader::Layout impUkooaReader::Layout::p176
    = {true, false, 62, 17, 46, 53, 54, 61, 62, 66, 72, 79};

namespace {

// Records of both variants are 80 columns wide.
constexpr int recordLength = 80;

// The rkUnits code of milliseconds.
constexpr int millisecondsCode = 7;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The words of the identification line, as a formatted scan with "%63s"
// takes them: a run of at most 63 characters that are not white space.
std::string nextWord(const std::string& text, std::size_t& at)
{
    while (at < text.size() && isBlank(text[at]))
        ++at;
    const std::size_t start = at;
    while (at < text.size() && !isBlank(text[at]) && at - start < 63)
        ++at;
    return text.substr(start, at - start);
}

// A P1/76 file begins with "SATTLEGGER FORMAT <any word> OPTION 2".
bool isP176Identification(const std::string& line)
{
    std::size_t at = 0;
    const std::string first = nextWord(line, at);
    const std::string second = nextWord(line, at);
    const std::string third = nextWord(line, at);
    const std::string fourth = nextWord(line, at);
    if (first != "SATTLEGGER" || second != "FORMAT" || third.empty() || fourth != "OPTION")
        return false;
    while (at < line.size() && isBlank(line[at]))
        ++at;
    const char* start = line.c_str() + at;
    char* end = nullptr;
    const long number = std::strtol(start, &end, 10);
    return end != start && number == 2;
}

// Whether a field begins (after blanks) with a number, as getFloat reads it.
bool fieldHoldsNumber(const std::string& line, int first, int last)
{
    std::string field;
    rkStrUtils::getString(line, first, last, field);
    std::size_t at = 0;
    while (at < field.size() && isBlank(field[at]))
        ++at;
    if (at < field.size() && (field[at] == '+' || field[at] == '-'))
        ++at;
    if (at < field.size() && field[at] == '.')
        ++at;
    return at < field.size() && std::isdigit(static_cast<unsigned char>(field[at]));
}

// Counts lines passed over for one reason and remembers the first of them,
// so that the user gets one line per reason, not one per line.
struct SkippedLines
{
    int count = 0;
    int first = 0;

    void add(int line)
    {
        if (count++ == 0)
            first = line;
    }
};

} // namespace

impUkooaReader::impUkooaReader() = default;

impUkooaReader::impUkooaReader(const impUkooaReader&)
    : impDataReader()
{
}

impUkooaReader::~impUkooaReader() = default;

impReader* impUkooaReader::clone() const
{
    return new impUkooaReader(*this);
}

const char* impUkooaReader::className() const
{
    return "impUkooaReader";
}

void impUkooaReader::setOptions(const impBaseOptions& options)
{
    m_options = options;
}

void impUkooaReader::setOptions(const impOptions& options)
{
    m_options = options;
}

bool impUkooaReader::readWithCancel(impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    m_fileLength = getFileLength(m_fileName);

    // The first line that holds a word tells the variant.
    impLineReader lines;
    if (!lines.open(m_fileName, m_fileLength))
        return false;
    std::string identification;
    while (lines.readLine() == impLineReader::Line) {
        std::size_t at = 0;
        if (!nextWord(lines.line(), at).empty()) {
            identification = lines.line();
            break;
        }
    }
    lines.close();

    const bool p176 = isP176Identification(identification);
    return impReaderFrame::runEntry(
        *builder, [&] { return p176 ? read76File(builder, hook) : read90File(builder, hook); });
}

bool impUkooaReader::read76File(impGeoBuilder* builder, CancelHook* hook)
{
    return readRecords(builder, hook, Layout::p176);
}

bool impUkooaReader::read90File(impGeoBuilder* builder, CancelHook* hook)
{
    return readRecords(builder, hook, Layout::p190);
}

bool impUkooaReader::readRecords(impGeoBuilder* builder, CancelHook* hook, const Layout& layout)
{
    if (builder == nullptr)
        return false;
    m_fileLength = getFileLength(m_fileName);
    impLineReader lines(hook, impLineReader::FixedBuffer);
    if (!lines.open(m_fileName, m_fileLength))
        return false;

    std::string baseName = m_fileName;
    rkStrUtils::stripFilename(baseName);
    const int topGroup = impReaderFrame::startTopGroup(*builder, baseName);

    if (layout.headerLines) {
        for (int i = 0; i < 3 && lines.readLine() == impLineReader::Line; ++i) {
            if (i == 2 && rkStrUtils::getInt(lines.line(), 30, 31) == 1) {
                // The records hold times: milliseconds, positive down.
                builder->setZUnits(millisecondsCode);
                builder->setZPolicy(rkUnits::DEPTH);
            }
        }
    }

    SkippedLines shortLines;
    SkippedLines linesWithoutNumbers;
    const auto reportSkipped = [&] {
        if (shortLines.count > 0)
            builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, shortLines.first,
                std::to_string(shortLines.count) + " line(s) shorter than "
                    + std::to_string(layout.minimumLength)
                    + " characters were not read as records (this is the first)."));
        if (linesWithoutNumbers.count > 0)
            builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, linesWithoutNumbers.first,
                std::to_string(linesWithoutNumbers.count)
                    + " record(s) hold no number in the easting or northing columns and were skipped (this "
                      "is "
                      "the first)."));
    };

    std::string previousName;
    bool lineStarted = false;
    for (;;) {
        const impLineReader::Step step = lines.next();
        if (step == impLineReader::End)
            break;
        if (step == impLineReader::Cancelled) {
            reportSkipped();
            return false;
        }
        if (step == impLineReader::Failed) {
            reportSkipped();
            builder->addToErrorString(lines.failureText());
            return false;
        }

        const std::string& line = lines.line();
        if (line.empty()) {
            if (lines.emptyLineLimitReached()) {
                // The line under construction is left to the entry's finish.
                reportSkipped();
                builder->addToErrorString(impReaderFrame::lineMessage(
                    m_fileName, lines.lineNumber(), "ten empty lines in a row; reading stopped there."));
                return false;
            }
            continue;
        }
        if (line == "EOF")
            break;
        if (layout.headerRecords && line[0] == 'H')
            continue;
        if (line.size() < layout.minimumLength) {
            shortLines.add(lines.lineNumber());
            continue;
        }
        if (lines.cutInside(layout.xFirst, layout.xLast) || lines.cutInside(layout.yFirst, layout.yLast)
            || lines.cutInside(layout.zFirst, layout.zLast) || lines.cutInPadding(recordLength)) {
            reportSkipped();
            builder->addToErrorString(impReaderFrame::lineMessage(
                m_fileName, lines.lineNumber(), impTextFields::fileEndsInRecordText));
            impReaderFrame::finishUnlessCurrent(*builder, topGroup);
            return lineStarted;
        }
        if (!fieldHoldsNumber(line, layout.xFirst, layout.xLast)
            || !fieldHoldsNumber(line, layout.yFirst, layout.yLast)) {
            linesWithoutNumbers.add(lines.lineNumber());
            continue;
        }

        std::string name;
        rkStrUtils::getString(line, 1, layout.nameLast, name);
        rkStrUtils::trimRight(name);
        if (layout.suffixFirst > 0) {
            std::string suffix;
            rkStrUtils::getString(line, layout.suffixFirst, layout.suffixLast, suffix);
            rkStrUtils::stripWhiteSpace(suffix);
            if (!suffix.empty())
                name += "-" + suffix;
        }
        const double x = rkStrUtils::getFloat(line, layout.xFirst, layout.xLast);
        const double y = rkStrUtils::getFloat(line, layout.yFirst, layout.yLast);
        const double z = rkStrUtils::getFloat(line, layout.zFirst, layout.zLast);

        // A record with a new name starts a new line. So does the first
        // record, even when its name is empty: its vertex needs a line.
        if (!lineStarted || name != previousName) {
            impReaderFrame::finishUnlessCurrent(*builder, topGroup);
            builder->setCurrentObject(topGroup);
            builder->newLine();
            builder->setName(name, true);
            previousName = name;
            lineStarted = true;
        }
        builder->addVertex(x, y, z);
    }

    impReaderFrame::finishUnlessCurrent(*builder, topGroup);
    reportSkipped();
    if (!lineStarted)
        builder->addToErrorString(
            impReaderFrame::fileMessage(m_fileName, "the file holds no UKOOA data records."));
    return lineStarted;
}
