#include "readers/grids/impSurferReader.h"

#include "base/core/rkStrUtils.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/CancelHook.h"
#include "readers/impReaderFrame.h"
#include "readers/grids/impGridNumbers.h"
#include "readers/grids/impGridTextSource.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <locale>
#include <sstream>
#include <vector>

namespace {

const char* const gridMemoryMessage
    = "Unable to allocate enough memory to create grid. Check if the header is valid";

// Surfer's fixed blank: a node holding this value or more has no value.
constexpr double surferBlank = 1.70141e38;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Parts of a text between separators: empty parts kept or dropped.
std::vector<std::string> splitAt(const std::string& text, char separator, bool keepEmpty)
{
    std::vector<std::string> parts;
    std::string part;
    for (const char c : text) {
        if (c == separator) {
            if (keepEmpty || !part.empty())
                parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (keepEmpty || !part.empty())
        parts.push_back(part);
    return parts;
}

// Words between blanks (spaces and tabs).
std::vector<std::string> splitAtBlanks(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (isBlank(c)) {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

std::string lowerCase(std::string text)
{
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool containsWord(const std::string& line, const char* word)
{
    return lowerCase(line).find(lowerCase(word)) != std::string::npos;
}

// The number a whole text spells (blanks around it allowed), C locale.
bool toNumber(const std::string& text, double& value)
{
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    if (!(in >> value))
        return false;
    in >> std::ws;
    return in.eof() && std::isfinite(value);
}

// Counts lines passed over for one reason and remembers the first of them.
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
                file, first, std::to_string(count) + " " + what + " (this is the first)."));
    }
};

// What the next line of a reading loop is.
enum class Next
{
    Line,
    End,
    Stop
};

// The lines of the XYZ and GS+ tables, as texts: trailing white space and
// double quotes cut off.
class TextLines
{
public:
    explicit TextLines(CancelHook* hook)
        : m_source(hook)
    {
    }
    bool open(const std::string& fileName, std::int64_t fileLength) { return m_source.open(fileName, fileLength); }
    impGridTextSource::Step next()
    {
        const impGridTextSource::Step step = m_source.next();
        std::string_view line = m_source.line();
        while (!line.empty() && (line.back() == '"' || std::isspace(static_cast<unsigned char>(line.back()))))
            line.remove_suffix(1);
        m_line.assign(line.data(), line.size());
        return step;
    }
    const std::string& line() const { return m_line; }
    int lineNumber() const { return m_source.lineNumber(); }
    bool emptyLineLimitReached() const { return m_source.emptyLineLimitReached(); }
    const std::string& failureText() const { return m_source.failureText(); }
    const std::string& fileName() const { return m_source.fileName(); }

private:
    impGridTextSource m_source;
    std::string m_line;
};

// The next non-empty line of the XYZ and GS+ readers, comments ("#" and "!")
// passed over. The tenth empty line in a row, a cancel and a file that cannot
// be read on stop the loop, the first and the last with a message.
Next nextLine(TextLines& lines, impGeoBuilder& builder)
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
        const std::string& line = lines.line();
        if (line.empty()) {
            if (lines.emptyLineLimitReached()) {
                builder.addToErrorString(impReaderFrame::lineMessage(lines.fileName(), lines.lineNumber(),
                    "ten empty lines in a row; reading stopped there."));
                return Next::Stop;
            }
            continue;
        }
        if (line[0] == '#' || line[0] == '!')
            continue;
        return Next::Line;
    }
}

// The column roles of an XYZ or GS+ table and the attributes of the others.
struct Table
{
    std::size_t columns = 0;
    int x = -1;
    int y = -1;
    int z = -1;
    // Column and attribute index of every attribute column.
    std::vector<std::pair<int, int>> attributes;

    void define(const std::vector<std::string>& names, const char* xName, const char* yName,
        const char* zName, impGeoBuilder& builder)
    {
        columns = names.size();
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string& name = names[i];
            if (name == xName)
                x = int(i);
            else if (name == yName)
                y = int(i);
            else if (name == zName)
                z = int(i);
            else
                attributes.emplace_back(int(i), builder.setAttribute(name.c_str(), 0.0));
        }
    }

    // The row's parts: split at `separator` with empty parts kept, else at
    // blanks; empty when neither gives the table's column count.
    std::vector<std::string> parts(const std::string& line, char separator) const
    {
        std::vector<std::string> result = splitAt(line, separator, true);
        if (result.size() != columns)
            result = splitAtBlanks(line);
        if (result.size() != columns)
            result.clear();
        return result;
    }

    // Hands a row to the builder: the vertex, then its attribute values.
    // False when a coordinate is not a number (nothing is handed on).
    bool deliver(const std::vector<std::string>& row, impGeoBuilder& builder) const
    {
        double vx = 0.0;
        double vy = 0.0;
        double vz = 0.0;
        if (!toNumber(row[std::size_t(x)], vx) || !toNumber(row[std::size_t(y)], vy))
            return false;
        if (z >= 0 && !toNumber(row[std::size_t(z)], vz))
            return false;
        builder.pushVertex(vx, vy, vz);
        for (const auto& attribute : attributes) {
            double value = 0.0;
            // Attribute index 0 is a valid index; -1 marks an attribute the
            // builder refused.
            if (attribute.second >= 0 && toNumber(row[std::size_t(attribute.first)], value))
                builder.addVertexAttribute(attribute.second, value);
        }
        return true;
    }
};

} // namespace

impSurferReader::impSurferReader() = default;

impSurferReader::impSurferReader(const impSurferReader&)
    : impDataReader()
{
}

impSurferReader::~impSurferReader() = default;

impReader* impSurferReader::clone() const
{
    return new impSurferReader(*this);
}

const char* impSurferReader::className() const
{
    return "impSurferReader";
}

void impSurferReader::setOptions(const impBaseOptions& other)
{
    options = other;
}

void impSurferReader::setOptions(const impOptions& other)
{
    options = other;
}

bool impSurferReader::queryFileType(const std::string&)
{
    return true;
}

void impSurferReader::setGenericGridMode(int genericRowCount, int genericColumnCount, double xOrigin,
    double yOrigin, double xInterval, double yInterval)
{
    genericRows = genericRowCount;
    genericColumns = genericColumnCount;
    genericXOrigin = xOrigin;
    genericYOrigin = yOrigin;
    genericXInterval = xInterval;
    genericYInterval = yInterval;
    genericGridMode = true;
}

void impSurferReader::setReverseRotationAngle(bool reverse)
{
    reverseRotationAngle = reverse;
}

bool impSurferReader::readWithCancel(impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    char reduced[1024] = {};
    std::strncpy(reduced, m_fileName.c_str(), sizeof reduced - 1);
    rkStrUtils::stripFilenameFromChar(reduced);
    name = reduced;

    const int parent = builder->getCurrentObject();
    builder->setName(name, true);

    bool result = false;
    const std::string extension = rkStrUtils::getFilenameExtension(m_fileName);
    const std::string unreadable = unreadableFile();
    if (!unreadable.empty()) {
        builder->addToErrorString(impReaderFrame::fileMessage(m_fileName, unreadable));
        result = false;
    } else if (extension == "out") {
        result = ReadGSOutFile(options, parent, builder, hook);
    } else if (extension == "krg") {
        result = ReadGSKrgFile(options, parent, builder, hook);
    } else {
        const int header = readSurferGridFileHeader(options, parent, builder, hook);
        if (header == 0)
            return false;
        if (header == -2) {
            result = false;
        } else if (header == 5) {
            result = readSurferGridFile(
                m_headerLines, options, rows, columns, xMin, yMin, dx, dy, builder, hook);
            builder->setName(name, true);
        } else {
            if (hook != nullptr && hook->isCancelled())
                return false;
            result = readSurferXYZFile(options, parent, builder, hook);
        }
    }
    builder->setCurrentObject(parent);
    builder->finishObj();
    return result;
}

std::string impSurferReader::unreadableFile() const
{
    std::FILE* file = std::fopen(m_fileName.c_str(), "rb");
    if (file == nullptr)
        return std::string();
    char start[4] = {};
    const std::size_t got = std::fread(start, 1, sizeof start, file);
    std::fclose(file);
    if (got == 0)
        return "the file is empty.";
    const std::string tag(start, got);
    if (tag == "DSBB")
        return "the file is a Surfer 6 binary grid (DSBB); binary grids are not read: save the grid as a "
               "Surfer ASCII grid (DSAA).";
    if (tag == "DSRB")
        return "the file is a Surfer 7 binary grid (DSRB); binary grids are not read: save the grid as a "
               "Surfer ASCII grid (DSAA).";
    return std::string();
}

int impSurferReader::readSurferGridFileHeader(
    const impOptions&, int, impGeoBuilder* builder, CancelHook* hook)
{
    m_fileLength = getFileLength(m_fileName);
    impGridTextSource lines(hook);
    if (!lines.open(m_fileName, m_fileLength))
        return -1;
    rows = 0;
    columns = 0;
    xMin = xMax = yMin = yMax = 0.0;
    int count = 0;
    m_headerLines = 5;

    // Reads the numbers of a header line; false when it does not hold them.
    const auto numbers = [](std::string_view rest, double& first, double& second) {
        std::string_view word;
        return impGridNumbers::nextWord(rest, word) && impGridNumbers::toDouble(word, first)
            && impGridNumbers::nextWord(rest, word) && impGridNumbers::toDouble(word, second);
    };
    bool valid = true;
    while (count < 5) {
        const impGridTextSource::Step step = lines.next();
        if (step == impGridTextSource::Cancelled)
            return 0;
        // A line that cannot be read ends the scan: such a file is no DSAA
        // grid, and the XYZ reading reports it.
        if (step != impGridTextSource::Line || lines.emptyLineLimitReached())
            break;
        const std::string_view line = lines.line();
        if (line.size() < 2 || line[0] == '#')
            continue;
        if (line.compare(0, 2, "->") == 0)
            name = std::string(line.substr(2));
        if (line == "DSAA") {
            ++count;
            continue;
        }
        if (count == 0)
            continue;

        double first = 0.0;
        double second = 0.0;
        const bool read = numbers(line, first, second);
        switch (count) {
        case 1: {
            std::string_view rest = line;
            std::string_view word;
            valid = impGridNumbers::nextWord(rest, word) && impGridNumbers::toInt(word, columns)
                && impGridNumbers::nextWord(rest, word) && impGridNumbers::toInt(word, rows);
            break;
        }
        case 2:
            valid = read;
            xMin = first;
            xMax = second;
            dx = columns > 1 ? (xMax - xMin) / (columns - 1) : 0.0;
            break;
        case 3:
            valid = read;
            yMin = first;
            yMax = second;
            dy = rows > 1 ? (yMax - yMin) / (rows - 1) : 0.0;
            break;
        default:
            valid = read;
            zMin = first;
            zMax = second;
            m_headerLines = lines.lineNumber();
            break;
        }
        if (!valid)
            break;
        ++count;
    }
    if (count > 0 && (!valid || count < 5 || columns < 2 || rows < 2 || !(yMax > yMin))) {
        // A "DSAA" line makes the file a grid whatever follows; reading it as
        // XYZ data would only report its header as a table without columns.
        if (builder != nullptr)
            builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, lines.lineNumber(),
                "the Surfer ASCII grid header (DSAA) is not valid: it needs the column and row counts "
                "(two or more each), the x range, the y range (rising) and the z range, one line each."));
        return -2;
    }
    if (columns < 2 || rows < 2 || !(yMax > yMin))
        return -1;
    return count;
}

bool impSurferReader::readSurferGridFile(int headerLines, const impOptions& gridOptions, int rowCount,
    int columnCount, double originX, double originY, double spacingX, double spacingY, impGeoBuilder* builder,
    CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    m_fileLength = getFileLength(m_fileName);
    impGridTextSource lines(hook);
    if (!lines.open(m_fileName, m_fileLength))
        return false;

    for (int skipped = 0; skipped < headerLines; ++skipped) {
        const impGridTextSource::Step step = lines.next();
        if (step == impGridTextSource::Cancelled)
            return false;
        if (step != impGridTextSource::Line)
            break;
    }
    const std::string invalid = impGridNumbers::checkGrid(columnCount, rowCount, originX, originY, spacingX,
        spacingY, impGridNumbers::maxNodesFor(lines.bytesLeft()));
    if (!invalid.empty()) {
        builder->addToErrorString(impReaderFrame::fileMessage(m_fileName, invalid));
        return false;
    }

    const bool surface = gridOptions.mode != 0;
    const bool sampled = !surface && gridOptions.sampling && gridOptions.sampleRatio != 1.0;
    if (surface) {
        builder->newTriSurface();
    } else {
        int handle = -1;
        if (sampled) {
            int nc = 0;
            int nr = 0;
            const std::string refused
                = impGridNumbers::sampledSize(gridOptions.sampleRatio, columnCount, rowCount, nc, nr);
            if (!refused.empty()) {
                builder->addToErrorString(impReaderFrame::fileMessage(m_fileName, refused));
                return false;
            }
            const double sdx = (columnCount - 1) * spacingX / (nc - 1);
            const double sdy = (rowCount - 1) * spacingY / (nr - 1);
            handle = builder->newSampledGrid(originX, originY, sdx, sdy, nc, nr);
            std::cerr << "surfer grids " << originX << " " << originY << " " << sdx << " " << sdy << " " << nc
                      << " " << nr << std::endl;
        } else {
            handle = builder->newGrid(originX, originY, spacingX, spacingY, columnCount, rowCount);
            std::cerr << "surfer grid " << originX << " " << originY << " " << spacingX << " " << spacingY
                      << " " << columnCount << " " << rowCount << std::endl;
        }
        if (handle == -1) {
            std::cerr << "rows " << rowCount << " " << columnCount << std::endl;
            builder->addToErrorString(gridMemoryMessage);
            return false;
        }
    }

    // Node k lies in column k mod columns and row k div columns.
    const std::int64_t nodes = std::int64_t(rowCount) * std::int64_t(columnCount);
    const bool hasNullText = builder->hasZNullValue();
    const std::string& nullText = builder->zNullValue();
    std::int64_t k = 0;
    int column = 0;
    int row = 0;
    bool cutShort = false;
    SkippedLines notNumbers;
    while (k < nodes) {
        const impGridTextSource::Step step = lines.next();
        if (step == impGridTextSource::Cancelled)
            return false;
        if (step == impGridTextSource::End)
            break;
        if (step == impGridTextSource::Failed) {
            builder->addToErrorString(lines.failureText());
            return false;
        }
        std::string_view rest = lines.line();
        if (rest.empty()) {
            // The values of a grid may be followed by anything; ten empty
            // lines end them as the end of the file would.
            if (!surface && lines.emptyLineLimitReached())
                break;
            continue;
        }
        bool counted = false;
        std::string_view word;
        while (k < nodes && impGridNumbers::nextWord(rest, word)) {
            ++k;
            double value = 0.0;
            if (!(hasNullText && word == nullText)) {
                if (!impGridNumbers::toDouble(word, value)) {
                    if (!counted)
                        notNumbers.add(lines.lineNumber());
                    counted = true;
                } else if (value >= surferBlank) {
                    // Surfer's blank: the node has no value.
                } else if (surface) {
                    builder->pushVertex(originX + column * spacingX, originY + row * spacingY, value);
                } else if (sampled) {
                    builder->addGridValue(originX + column * spacingX, originY + row * spacingY, value);
                } else {
                    builder->addGridValue(column, row, value);
                }
            }
            if (++column == columnCount) {
                if (surface && importCancelled(int(100LL * row / rowCount))) {
                    std::cerr << "import cancelled at surfer reader" << std::endl;
                    return false;
                }
                column = 0;
                ++row;
            }
        }
        if (!lines.lineEnded() && k < nodes)
            cutShort = true;
    }
    notNumbers.report(
        *builder, m_fileName, "line(s) hold a word that is not a number; its node has no value");
    if (k < nodes)
        builder->addToErrorString(impReaderFrame::fileMessage(m_fileName,
            "the file ends after " + std::to_string(k) + " of " + std::to_string(nodes)
                + " grid values; the remaining nodes have no value"
                + (cutShort ? " and the last value read may be cut short." : ".")));
    builder->setName(name, true);
    builder->finishObj();
    return true;
}

bool impSurferReader::readSurferXYZFile(const impOptions&, int, impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    m_fileLength = getFileLength(m_fileName);
    TextLines lines(hook);
    if (!lines.open(m_fileName, m_fileLength))
        return false;
    const int group = builder->newGroup();
    builder->setName(name, true);

    Next next = nextLine(lines, *builder);
    if (next != Next::Line) {
        if (next == Next::End)
            builder->addToErrorString(impReaderFrame::fileMessage(m_fileName,
                "the file holds no DSAA grid header and no XYZ data (only comments and empty lines)."));
        return false;
    }
    std::vector<std::string> names = splitAt(lines.line(), ',', false);
    if (names.size() < 2)
        names = splitAtBlanks(lines.line());
    if (names.size() < 3) {
        // Nothing to read: the file is neither a grid nor a table of points.
        builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, lines.lineNumber(),
            "the file holds no DSAA grid header, and its first line names fewer than three columns as an "
            "XYZ data file must (\"Xdata\", \"Ydata\", \"Z1data\"); nothing was read."));
        return false;
    }

    Table table;
    table.define(names, "Xdata", "Ydata", "Z1data", *builder);
    if (table.x < 0 || table.y < 0) {
        builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, lines.lineNumber(),
            "the header row names no \"Xdata\" or no \"Ydata\" column; no point was read."));
        return false;
    }
    builder->setCurrentObject(group);
    builder->newVertexCloud();
    builder->setName("", true);

    SkippedLines wrongCount;
    SkippedLines notNumbers;
    const auto report = [&] {
        wrongCount.report(
            *builder, m_fileName, "row(s) do not have the header's number of columns and were skipped");
        notNumbers.report(
            *builder, m_fileName, "row(s) hold a coordinate that is not a number and were skipped");
    };
    while ((next = nextLine(lines, *builder)) == Next::Line) {
        const std::vector<std::string> row = table.parts(lines.line(), ',');
        if (row.empty())
            wrongCount.add(lines.lineNumber());
        else if (!table.deliver(row, *builder))
            notNumbers.add(lines.lineNumber());
    }
    report();
    return next == Next::End;
}

bool impSurferReader::ReadGSKrgFile(const impOptions&, int, impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    m_fileLength = getFileLength(m_fileName);
    TextLines lines(hook);
    if (!lines.open(m_fileName, m_fileLength))
        return false;
    const int group = builder->newGroup();
    builder->setName(name, true);

    // Line numbers of the report count only lines with content.
    Next next = nextLine(lines, *builder);
    if (next != Next::Line) {
        if (next == Next::End)
            builder->addToErrorString(impReaderFrame::fileMessage(m_fileName, "the file is empty."));
        return false;
    }
    const std::vector<std::string> banner = splitAtBlanks(lines.line());
    if (banner.size() <= 5 || banner[0] != "GS+" || !containsWord(lines.line(), "Block")
        || !containsWord(lines.line(), "Kriging")) {
        builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, lines.lineNumber(),
            "the first line is not the banner of a GS+ block-kriging report."));
        return false;
    }
    for (int line = 2; line <= 15; ++line) {
        next = nextLine(lines, *builder);
        if (next != Next::Line) {
            if (next == Next::End)
                builder->addToErrorString(
                    impReaderFrame::fileMessage(m_fileName, "the report ends before its column header."));
            return false;
        }
    }
    const std::vector<std::string> names = splitAt(lines.line(), '\t', false);
    if (names.size() < 3)
        return true;
    Table table;
    table.define(names, "X-Coordinate", "Y-Coordinate", "Z-Estimate", *builder);
    if (table.x < 0 || table.y < 0) {
        builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, lines.lineNumber(),
            "the column header names no \"X-Coordinate\" or no \"Y-Coordinate\" column; no point was read."));
        return false;
    }
    builder->setCurrentObject(group);
    builder->newVertexCloud();
    builder->setName("", true);

    SkippedLines wrongCount;
    SkippedLines notNumbers;
    while ((next = nextLine(lines, *builder)) == Next::Line) {
        const std::vector<std::string> row = table.parts(lines.line(), '\t');
        if (row.empty())
            wrongCount.add(lines.lineNumber());
        else if (!table.deliver(row, *builder))
            notNumbers.add(lines.lineNumber());
    }
    wrongCount.report(
        *builder, m_fileName, "row(s) do not have the header's number of columns and were skipped");
    notNumbers.report(*builder, m_fileName, "row(s) hold a coordinate that is not a number and were skipped");
    return next == Next::End;
}

bool impSurferReader::ReadGSOutFile(
    const impOptions& gridOptions, int, impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    rows = columns = 0;
    xMin = xMax = yMin = yMax = 0.0;
    m_fileLength = getFileLength(m_fileName);
    TextLines lines(hook);
    if (!lines.open(m_fileName, m_fileLength))
        return false;
    const int group = builder->newGroup();
    builder->setName(name, true);

    Next next = nextLine(lines, *builder);
    if (next != Next::Line) {
        if (next == Next::End)
            builder->addToErrorString(impReaderFrame::fileMessage(m_fileName, "the file is empty."));
        return false;
    }
    const std::vector<std::string> banner = splitAtBlanks(lines.line());
    if (banner.size() <= 5 || banner[0] != "GS+" || !containsWord(lines.line(), "Punctual")
        || !containsWord(lines.line(), "Kriging")) {
        builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, lines.lineNumber(),
            "the first line is not the banner of a GS+ punctual-kriging file."));
        return false;
    }
    if ((next = nextLine(lines, *builder)) != Next::Line)
        return false;
    double count = 0.0;
    if (!toNumber(lines.line(), count) || count < 1 || count != std::floor(count) || count > 50) {
        builder->addToErrorString(impReaderFrame::lineMessage(m_fileName, lines.lineNumber(),
            "the second line does not give the number of variables (1 to 50)."));
        return false;
    }
    const std::size_t variables = std::size_t(count);
    int zColumn = -1;
    std::vector<std::pair<int, int>> attributes;
    for (std::size_t i = 0; i < variables; ++i) {
        if ((next = nextLine(lines, *builder)) != Next::Line) {
            if (next == Next::End)
                builder->addToErrorString(
                    impReaderFrame::fileMessage(m_fileName, "the file ends among its variable names."));
            return false;
        }
        if (lines.line() == "Z-Estimate")
            zColumn = int(i);
        else
            attributes.emplace_back(int(i), builder->setAttribute(lines.line().c_str(), 0.0));
    }

    // The file gives no grid geometry of its own.
    if (genericGridMode) {
        rows = genericRows;
        columns = genericColumns;
        xMin = genericXOrigin;
        yMin = genericYOrigin;
        dx = genericXInterval;
        dy = genericYInterval;
        xMax = xMin + (columns - 1) * dx;
        yMax = yMin + (rows - 1) * dy;
    }
    const bool byPosition = gridOptions.mode != 0 || (gridOptions.sampling && gridOptions.sampleRatio != 1.0);
    bool started = false;
    int column = 0;
    int fromTop = 0;
    SkippedLines wrongCount;
    while (column < columns || !started) {
        next = nextLine(lines, *builder);
        if (next != Next::Line)
            break;
        if (!started) {
            if (!genericGridMode) {
                builder->addToErrorString(impReaderFrame::fileMessage(m_fileName,
                    "a GS+ punctual-kriging file gives no grid geometry; it is read onto a grid given "
                    "beforehand, and none was given."));
                return false;
            }
            builder->setCurrentObject(group);
            if (builder->newGrid(xMin, yMin, dx, dy, columns, rows) == -1) {
                std::cerr << "rows " << rows << " " << columns << std::endl;
                builder->addToErrorString(gridMemoryMessage);
                return false;
            }
            builder->setName("", true);
            started = true;
        }
        const std::vector<std::string> row = splitAtBlanks(lines.line());
        if (row.size() == variables) {
            const int gridRow = rows - 1 - fromTop;
            double value = 0.0;
            if (zColumn >= 0 && toNumber(row[std::size_t(zColumn)], value)) {
                if (byPosition)
                    builder->addGridValue(xMin + column * dx, yMax - fromTop * dy, value);
                else
                    builder->addGridValue(column, gridRow, value);
            }
            for (const auto& attribute : attributes) {
                if (attribute.second < 0 || !toNumber(row[std::size_t(attribute.first)], value))
                    continue;
                if (byPosition)
                    builder->addVertexAttribute(attribute.second, value);
                else
                    builder->addVertexAttribute(column, gridRow, attribute.second, value);
            }
        } else {
            wrongCount.add(lines.lineNumber());
        }
        if (++fromTop == rows) {
            fromTop = 0;
            ++column;
        }
    }
    wrongCount.report(
        *builder, m_fileName, "row(s) do not have one value per variable; their nodes have no value");
    if (next == Next::Stop)
        return false;
    if (started && column < columns)
        builder->addToErrorString(impReaderFrame::fileMessage(m_fileName,
            "the file ends before the last node of the grid; the remaining nodes have no value."));
    return true;
}
