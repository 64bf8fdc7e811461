#include "readers/grids/impCps3Reader.h"

#include "base/core/rkStrUtils.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/CancelHook.h"
#include "readers/grids/impGridNumbers.h"
#include "readers/grids/impGridTextSource.h"
#include "readers/impReaderFrame.h"
#include "readers/text/rkParseRecord.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <locale>
#include <memory>
#include <sstream>
#include <vector>

namespace {

// Header, fault and well lines are read through a buffer of 1023
// characters; value lines may be of any length.
constexpr std::size_t headerLineLimit = 1023;

const char* const gridMemoryMessage
    = "Unable to allocate enough memory to create grid. Try reducing the sample "
      "density. Also check if the header is valid";

std::vector<std::string> wordsOf(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

// The number a whole word spells, in the C locale.
bool toNumber(const std::string& word, double& value)
{
    std::istringstream in(word);
    in.imbue(std::locale::classic());
    if (!(in >> value))
        return false;
    in >> std::ws;
    return in.eof() && std::isfinite(value);
}

bool toInt(const std::string& word, int& value)
{
    double number = 0.0;
    if (!toNumber(word, number) || number != std::floor(number) || std::fabs(number) > 2147483647.0)
        return false;
    value = int(number);
    return true;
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

// The keyword forms of "!" comment lines in a grid header; see readGridFile.
struct CommentKeywords
{
    impCps3Reader& reader;
    bool& nrowSeen;

    void read(const std::vector<std::string>& words)
    {
        std::size_t i = 1;
        for (int examined = 0; examined < 3 && i < words.size(); ++examined)
            i = form(words, i);
    }

    // Reads the form that starts at word i; returns the index after it (after
    // the start word alone when no form starts there).
    std::size_t form(const std::vector<std::string>& words, std::size_t i)
    {
        const auto word = [&](std::size_t at) { return at < words.size() ? words[at] : std::string(); };
        const auto number
            = [&](std::size_t at, double& value) { return at < words.size() && toNumber(words[at], value); };
        const std::string& start = words[i];
        struct Simple
        {
            const char* keyword;
            double* target;
        } simple[] = {{"XMIN:", &reader.xMin}, {"XMAX:", &reader.xMax}, {"YMIN:", &reader.yMin},
            {"YMAX:", &reader.yMax}, {"XINC:", &reader.xInc}, {"YINC:", &reader.yInc}};
        for (const Simple& entry : simple) {
            double value = 0.0;
            if (start == entry.keyword && number(i + 1, value)) {
                *entry.target = value;
                return i + 2;
            }
        }
        int count = 0;
        if (start == "NCOL:" && toInt(word(i + 1), count)) {
            reader.columns = count;
            return i + 2;
        }
        if (start == "NROW:" && toInt(word(i + 1), count)) {
            reader.rows = count;
            nrowSeen = true;
            return i + 2;
        }
        double value = 0.0;
        if (start == "Rotation" && word(i + 1) == "Angle:" && number(i + 2, value)) {
            reader.rotationAngle = value;
            return i + 3;
        }
        if (start == "X" && word(i + 1) == "Origin:" && number(i + 2, value)) {
            reader.xMin = value;
            return i + 3;
        }
        if (start == "Y" && word(i + 1) == "Origin:" && number(i + 2, value)) {
            reader.yMin = value;
            return i + 3;
        }
        if (start == "Local:" && word(i + 1) == "Pivot" && word(i + 2) == "X:" && number(i + 3, value)) {
            reader.pivotX = value;
            if (word(i + 4) == "Pivot" && word(i + 5) == "Y:" && number(i + 6, value)) {
                reader.pivotY = value;
                return i + 7;
            }
            return i + 4;
        }
        return i + 1;
    }
};

// What the next line of a fault or well file is.
enum class Next
{
    Line,
    Empty,
    End,
    Stop
};

Next nextLine(impGridTextSource& lines, impGeoBuilder& builder)
{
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
    return Next::Empty;
}

// The number of blank-separated fields of the first data line of a fault
// file (lines that are empty, comments, "->" names or begin with "F" are
// not data); -1 when the file holds none before its end or the tenth empty
// line in a row, -2 when it cannot be read (see the source's failure text).
// Cancelling the scan counts as no data: the read proper then stops at the
// same check.
int dataLayout(impGridTextSource& lines)
{
    for (;;) {
        const impGridTextSource::Step step = lines.readLine();
        if (step == impGridTextSource::Failed)
            return -2;
        if (step != impGridTextSource::Line || lines.emptyLineLimitReached())
            return -1;
        const std::string& line = lines.lineText();
        if (line.empty() || line[0] == '!' || line[0] == '#' || line[0] == '(' || line[0] == 'F'
            || line.compare(0, 2, "->") == 0)
            continue;
        const auto record = std::make_unique<rkParseRecord>();
        record->setLine(line.c_str());
        record->split(' ');
        return record->itemCount();
    }
}

// The word that follows "->" at the start of a line.
std::string nameAfterArrow(const std::string& line)
{
    std::istringstream in(line.substr(2));
    std::string word;
    in >> word;
    return word;
}

} // namespace

impCps3Reader::impCps3Reader() = default;

impCps3Reader::impCps3Reader(const impCps3Reader&)
    : impDataReader()
{
}

impCps3Reader::~impCps3Reader() = default;

impReader* impCps3Reader::clone() const
{
    return new impCps3Reader(*this);
}

const char* impCps3Reader::className() const
{
    return "impCps3Reader";
}

void impCps3Reader::setOptions(const impBaseOptions& other)
{
    options = other;
}

void impCps3Reader::setOptions(const impOptions& other)
{
    options = other;
}

bool impCps3Reader::queryFileType(const std::string&)
{
    return true;
}

void impCps3Reader::setGenericGridMode(int genericRowCount, int genericColumnCount, double xOrigin,
    double yOrigin, double xInterval, double yInterval)
{
    genericRows = genericRowCount;
    genericColumns = genericColumnCount;
    genericXOrigin = xOrigin;
    genericYOrigin = yOrigin;
    genericXInterval = xInterval;
    genericYInterval = yInterval;
    genericGridMode = true;
    isWellFile = false;
    isFaultFile = false;
}

void impCps3Reader::setReverseRotationAngle(bool reverse)
{
    reverseRotationAngle = reverse;
}

bool impCps3Reader::readWithCancel(impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    char reduced[1024] = {};
    std::strncpy(reduced, m_fileName.c_str(), sizeof reduced - 1);
    rkStrUtils::stripFilenameFromChar(reduced);
    name = reduced;
    rotationAngle = 0.0;
    const int parent = builder->getCurrentObject();
    builder->setName(name, true);

    if (impGridTextSource::isEmptyFile(m_fileName)) {
        builder->addToErrorString(impReaderFrame::fileMessage(m_fileName, "the file is empty."));
        builder->setCurrentObject(parent);
        builder->finishObj();
        return false;
    }
    bool result = false;
    const int start = readGridFile(options, parent, builder, hook);
    if (!m_headerError.empty()) {
        builder->addToErrorString(m_headerError);
        builder->setCurrentObject(parent);
        builder->finishObj();
        return false;
    }
    if (genericGridMode) {
        int startLine = start;
        if (start < 0) {
            if (hook != nullptr && hook->isCancelled())
                return false;
            startLine = 0;
        }
        result = readGridDataSet(startLine, options, genericRows, genericColumns, genericXOrigin,
            genericYOrigin, genericXInterval, genericYInterval, builder, hook);
    } else if (start == 0) {
        return false;
    } else if (start > 0) {
        result = readGridDataSet(start, options, rows, columns, xMin, yMin, xInc, yInc, builder, hook);
        builder->setName(name, true);
    } else {
        if (hook != nullptr && hook->isCancelled())
            return false;
        result = isWellFile ? readWellFile(options, parent, builder, hook)
                            : readFaultFile(options, parent, builder, hook);
    }
    builder->setCurrentObject(parent);
    builder->finishObj();
    return result;
}

int impCps3Reader::readGridFile(const impOptions&, int, impGeoBuilder* builder, CancelHook* hook)
{
    m_fileLength = getFileLength(m_fileName);
    m_headerError.clear();
    pivotX = unsetPivot;
    pivotY = unsetPivot;
    impGridTextSource lines(hook);
    lines.setLineLimit(headerLineLimit);
    if (!lines.open(m_fileName, m_fileLength))
        return -1;

    bool fsasci = false;
    bool fslimi = false;
    bool fsnrow = false;
    bool fsxinc = false;
    bool nrowSeen = false;
    CommentKeywords comments {*this, nrowSeen};
    int last = 0;
    for (;;) {
        const impGridTextSource::Step step = lines.next();
        if (step == impGridTextSource::Cancelled)
            return 0;
        if (step != impGridTextSource::Line || lines.emptyLineLimitReached())
            break;
        last = lines.lineNumber();
        const std::string& line = lines.lineText();
        if (line.size() < 2 || line[0] == '#' || line.compare(0, 2, "->") == 0)
            continue;
        const std::vector<std::string> words = wordsOf(line);
        const std::string keyword = words.empty() ? std::string() : words[0];
        // The numbers of a keyword line, all finite, or a message: a grid
        // made from a header that does not hold them would be nonsense.
        const auto numbers = [&](std::initializer_list<double*> targets) {
            std::size_t i = 1;
            for (double* target : targets) {
                if (i >= words.size() || !impGridNumbers::toDouble(words[i], *target)) {
                    if (m_headerError.empty())
                        m_headerError = impReaderFrame::lineMessage(m_fileName, lines.lineNumber(),
                            "the " + keyword + " line does not hold " + std::to_string(targets.size())
                                + " finite numbers; the grid header is not valid.");
                    return;
                }
                ++i;
            }
        };
        if (keyword == "FSASCI") {
            if (words.size() > 5 && builder != nullptr)
                builder->setZNullValue(words[5]);
            fsasci = true;
        } else if (keyword == "FSATTR") {
        } else if (keyword == "FSLIMI") {
            numbers({&xMin, &xMax, &yMin, &yMax, &zMin, &zMax});
            fslimi = true;
        } else if (keyword == "FSNROW") {
            double rowCount = 0.0;
            double columnCount = 0.0;
            numbers({&rowCount, &columnCount});
            int value = 0;
            if (impGridNumbers::toInt(words.size() > 1 ? words[1] : std::string(), value))
                rows = value;
            if (impGridNumbers::toInt(words.size() > 2 ? words[2] : std::string(), value))
                columns = value;
            fsnrow = true;
        } else if (keyword == "FSXINC") {
            numbers({&xInc, &yInc});
            fsxinc = true;
        } else if (keyword == "FDATNM") {
            isWellFile = true;
            return -1;
        } else if (keyword == "FFASCI") {
            isFaultFile = true;
            return -1;
        } else if (line[0] == '!') {
            comments.read(words);
        } else {
            // The first value line.
            break;
        }
    }
    lines.close();

    // A "->" line among the first lines moves the start of the values after it.
    int start = last;
    if (!lines.open(m_fileName, m_fileLength))
        return -1;
    int emptyLines = 0;
    for (;;) {
        const impGridTextSource::Step step = lines.next();
        if (step == impGridTextSource::Cancelled)
            return 0;
        if (step != impGridTextSource::Line)
            break;
        const std::string& line = lines.lineText();
        if (line.size() < 2) {
            if (++emptyLines >= impGridTextSource::maxEmptyLines)
                break;
            continue;
        }
        emptyLines = 0;
        if (line.compare(0, 2, "->") == 0) {
            start = lines.lineNumber() + 1;
            continue;
        }
        if (line[0] != '#' && lines.lineNumber() > 100)
            break;
    }

    if (rotationAngle != 0.0) {
        if (pivotX == unsetPivot)
            pivotX = xMin;
        if (pivotY == unsetPivot)
            pivotY = yMin;
    }
    if (!m_headerError.empty())
        return -1;
    return (fsasci && fslimi && fsnrow && fsxinc) || nrowSeen ? start : -1;
}

bool impCps3Reader::readGridDataSet(int startLine, const impOptions& gridOptions, int rowCount,
    int columnCount, double xOrigin, double yOrigin, double xSpacing, double ySpacing, impGeoBuilder* builder,
    CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    m_fileLength = getFileLength(m_fileName);
    impGridTextSource lines(hook);
    if (!lines.open(m_fileName, m_fileLength))
        return false;
    for (int skipped = 1; skipped < startLine; ++skipped) {
        const impGridTextSource::Step step = lines.next();
        if (step == impGridTextSource::Cancelled)
            return false;
        if (step != impGridTextSource::Line)
            break;
    }
    const std::string invalid = impGridNumbers::checkGrid(columnCount, rowCount, xOrigin, yOrigin, xSpacing,
        ySpacing, impGridNumbers::maxNodesFor(lines.bytesLeft()));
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
            handle = builder->newSampledGrid(xOrigin, yOrigin, (columnCount - 1) * xSpacing / (nc - 1),
                (rowCount - 1) * ySpacing / (nr - 1), nc, nr);
        } else {
            handle = builder->newGrid(xOrigin, yOrigin, xSpacing, ySpacing, columnCount, rowCount);
        }
        if (handle == -1) {
            std::cerr << "rows " << rowCount << " " << columnCount << std::endl;
            builder->addToErrorString(gridMemoryMessage);
            return false;
        }
    }

    // Value k lies in column k div rows and row rows - 1 - (k mod rows).
    const std::int64_t nodes = std::int64_t(rowCount) * std::int64_t(columnCount);
    const bool hasNullText = builder->hasZNullValue();
    const std::string& nullText = builder->zNullValue();
    std::int64_t k = 0;
    int column = 0;
    int row = rowCount - 1;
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
            if (!surface && lines.emptyLineLimitReached())
                break;
            continue;
        }
        bool counted = false;
        std::string_view word;
        while (k < nodes && impGridNumbers::nextWord(rest, word)) {
            ++k;
            if (!(hasNullText && word == nullText)) {
                double value = 0.0;
                if (!impGridNumbers::toDouble(word, value)) {
                    if (!counted)
                        notNumbers.add(lines.lineNumber());
                    counted = true;
                } else if (surface) {
                    builder->pushVertex(xOrigin + column * xSpacing, yOrigin + row * ySpacing, value);
                } else if (sampled) {
                    builder->addGridValue(xOrigin + column * xSpacing, yOrigin + row * ySpacing, value);
                } else {
                    builder->addGridValue(column, row, value);
                }
            }
            if (row-- == 0) {
                if (surface && importCancelled(int(100LL * column / columnCount))) {
                    std::cerr << "import cancelled at cp3 reader" << std::endl;
                    return false;
                }
                row = rowCount - 1;
                ++column;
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
    if (rotationAngle != 0.0) {
        std::cerr << "Cps3 rotated grid " << rotationAngle << " " << pivotX << " " << pivotY << std::endl;
        builder->rotate(reverseRotationAngle ? -rotationAngle : rotationAngle, pivotX, pivotY);
    }
    builder->finishObj();
    return true;
}

bool impCps3Reader::readFaultFile(const impOptions&, int, impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    m_fileLength = getFileLength(m_fileName);
    impGridTextSource lines(hook);
    lines.setLineLimit(headerLineLimit);
    if (!lines.open(m_fileName, m_fileLength))
        return false;
    // The first data line fixes the layout of the whole file; a layout of
    // three fields asks whether to read lines or meshes. The question comes
    // before anything is read, never in the middle of the read.
    int layout = dataLayout(lines);
    if (layout == -2) {
        builder->addToErrorString(lines.failureText());
        return false;
    }
    if (layout == 3 && !xyzQuestionAsked) {
        loadXyzAsLines = askLoadXyzAsLines(loadXyzAsLines);
        xyzQuestionAsked = true;
    }
    if (!lines.rewind())
        return false;
    const int group = builder->newGroup();
    builder->setName(name, true);
    if (layout < 0) {
        builder->addToErrorString(impReaderFrame::fileMessage(m_fileName,
            "the file holds no CPS-3 grid header and no fault or line data; nothing was read."));
        return false;
    }

    std::string faultName;
    bool due = true;
    int n = 0;
    std::string firstX;
    std::string firstY;
    std::string lastX;
    std::string lastY;
    SkippedLines notNumbers;
    int unsupported = 0;
    const auto report = [&] {
        notNumbers.report(*builder, m_fileName, "line(s) hold no x and y numbers and were skipped");
        if (unsupported > 0)
            builder->addToErrorString(impReaderFrame::fileMessage(m_fileName,
                "the data lines hold " + std::to_string(layout)
                    + " fields; fault lines hold 2, 3 or 4 numbers; no data line was read."));
    };

    for (;;) {
        const Next next = nextLine(lines, *builder);
        if (next == Next::Stop) {
            report();
            return false;
        }
        if (next == Next::End)
            break;
        if (next == Next::Empty) {
            due = true;
            continue;
        }
        const std::string& line = lines.lineText();
        if (line[0] == '!' || line[0] == '#' || line[0] == '(')
            continue;
        if (line.compare(0, 2, "->") == 0) {
            faultName = nameAfterArrow(line);
            due = true;
            continue;
        }
        // "FSASCI", "FFATTR" and every other line beginning with "F".
        if (line[0] == 'F')
            continue;

        if (layout < 2 || layout > 4) {
            ++unsupported;
            continue;
        }
        const std::vector<std::string> words = wordsOf(line);
        double x = 0.0;
        double y = 0.0;
        bool ok = false;
        if (words.size() >= 2) {
            x = readDouble(words[0], ok);
            if (ok)
                y = readDouble(words[1], ok);
        }
        if (!ok) {
            notNumbers.add(lines.lineNumber());
            continue;
        }

        const bool firstLine = due;
        if (due) {
            if (n < 2)
                builder->clearObj();
            builder->setCurrentObject(group);
            const int object = layout == 3 && !loadXyzAsLines ? builder->newTriSurface() : builder->newLine();
            builder->setName(faultName, true);
            builder->addToFaultSet(name, object);
            due = false;
            n = 0;
            firstX = words[0];
            firstY = words[1];
        }
        switch (layout) {
        case 2:
            builder->pushVertex(x, y, 0.0);
            ++n;
            lastX = words[0];
            lastY = words[1];
            break;
        case 3: {
            bool zOk = false;
            const double z = words.size() > 2 ? readDouble(words[2], zOk) : 0.0;
            builder->pushVertex(x, y, z);
            ++n;
            lastX = words[0];
            lastY = words[1];
            break;
        }
        default: {
            builder->pushVertex(x, y, 0.0);
            ++n;
            lastX = words[0];
            lastY = words[1];
            bool ok3 = false;
            bool ok4 = false;
            if (firstLine && words.size() >= 4) {
                const double x2 = readDouble(words[2], ok3);
                const double y2 = readDouble(words[3], ok4);
                if (ok3 && ok4) {
                    builder->pushVertex(x2, y2, 0.0);
                    ++n;
                    lastX = words[2];
                    lastY = words[3];
                }
            }
            break;
        }
        }
        // An object whose last point repeats its first is complete.
        if (n > 1 && lastX == firstX && lastY == firstY) {
            if (loadXyzAsLines)
                builder->setAsClosedLine();
            due = true;
        }
    }
    report();
    if (n <= 1)
        builder->clearObj();
    else
        builder->finishObj();
    return true;
}

bool impCps3Reader::readWellFile(const impOptions&, int, impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    m_fileLength = getFileLength(m_fileName);
    impGridTextSource lines(hook);
    lines.setLineLimit(headerLineLimit);
    if (!lines.open(m_fileName, m_fileLength))
        return false;
    const int group = builder->newGroup();
    builder->setName(name, true);

    std::string wellName;
    bool due = true;
    SkippedLines notNumbers;
    for (;;) {
        const Next next = nextLine(lines, *builder);
        if (next == Next::Stop) {
            notNumbers.report(*builder, m_fileName, "line(s) hold no x, y and z numbers and were skipped");
            return false;
        }
        if (next == Next::End)
            break;
        if (next == Next::Empty) {
            due = true;
            continue;
        }
        const std::string& line = lines.lineText();
        if (line[0] == '!' || line[0] == '#' || line[0] == '(')
            continue;
        if (line.compare(0, 2, "->") == 0) {
            wellName = nameAfterArrow(line);
            due = true;
            continue;
        }
        if (line[0] == 'F')
            continue;
        const std::vector<std::string> words = wordsOf(line);
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        if (words.size() < 3 || !toNumber(words[0], x) || !toNumber(words[1], y) || !toNumber(words[2], z)) {
            notNumbers.add(lines.lineNumber());
            continue;
        }
        if (due) {
            builder->setCurrentObject(group);
            builder->newWell();
            builder->setName(wellName, true);
            due = false;
        }
        builder->pushVertex(x, y, z);
    }
    notNumbers.report(*builder, m_fileName, "line(s) hold no x, y and z numbers and were skipped");
    return true;
}

bool impCps3Reader::askLoadXyzAsLines(bool current)
{
    // A question needs a widget application, and widgets its GUI thread.
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (application == nullptr || QThread::currentThread() != application->thread())
        return current;
    const QMessageBox::StandardButton answer = QMessageBox::question(nullptr, QString(),
        QStringLiteral("Files containing Xyz data can be either lines or meshes.\nLoad as lines?"),
        QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
        return true;
    if (answer == QMessageBox::No)
        return false;
    return current;
}
