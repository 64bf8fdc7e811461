// The lighter looks of impXyzReader at a delimited file: the preview of the
// option forms, the count of the points a read would give, the plain point
// list, and the plain reading of x, y and z lines.

#include "readers/text/impXyzReader.h"

#include "platform/impKernel/impGeoBuilder.h"
#include "readers/text/impDelimitedLine.h"
#include "readers/text/impXyzDelimitedReading.h"
#include "readers/impReadProgress.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <iomanip>
#include <locale>
#include <map>
#include <set>
#include <sstream>

namespace {

// Longer fields are not shown; the preview keeps their place empty.
constexpr std::size_t longestField = 5011;

std::string limited(std::string text)
{
    if (text.size() > longestField)
        text.clear();
    return text;
}

// The columns that the count and the point list look at: x (-1), y (-2)
// and z (-3) by field number.
struct PointColumns
{
    std::map<int, int> roles;
    // By field number: the role (0 none) and whether the field is a number.
    std::vector<int> roleOfField;
    std::vector<char> numberField;
    int fieldCount = 0;
    bool zOnly = false;
};

PointColumns pointColumns(const impLineOptions& lineOptions, bool withWellNames)
{
    PointColumns columns;
    bool x = false;
    bool y = false;
    bool z = false;
    for (const impAttribute& record : lineOptions.line_attributes) {
        const std::string& name = record.name;
        int role = 0;
        if (name == "x" || name == "X" || (withWellNames && name == "MD"))
            role = -1;
        else if (name == "y" || name == "Y")
            role = -2;
        else if (name == "z" || name == "Z" || (withWellNames && name == "TVD"))
            role = -3;
        x = x || name == "x" || name == "X";
        y = y || name == "y" || name == "Y";
        z = z || role == -3;
        columns.fieldCount = std::max(columns.fieldCount, record.order);
        if (record.order < 1)
            continue;
        if (role == 0)
            columns.roles.erase(record.order);
        else
            columns.roles[record.order] = role;
    }
    columns.roleOfField.assign(std::size_t(std::max(columns.fieldCount, 0)) + 1, 0);
    columns.numberField.assign(columns.roleOfField.size(), 0);
    for (const auto& entry : columns.roles) {
        columns.roleOfField[std::size_t(entry.first)] = entry.second;
        if (entry.second != -3)
            columns.numberField[std::size_t(entry.first)] = 1;
    }
    columns.zOnly = z && !x && !y;
    return columns;
}

// What a data line gives to the count or the list. The cutter and the
// field list are kept from line to line.
struct LinePoint
{
    bool counts = false;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    std::size_t fieldCount = 0;
};

class PointReader
{
public:
    PointReader(const impLineOptions& lineOptions, const PointColumns& columns)
        : m_cutter(lineOptions)
        , m_columns(columns)
    {
    }

    LinePoint read(const std::string& line, bool zTextCounts)
    {
        LinePoint point;
        m_cutter.reset(line);
        point.fieldCount = m_cutter.cutInto(m_columns.fieldCount, m_columns.numberField, m_fields);
        // As in the delimited reading, a number column without a number drops
        // the line when further fields were expected.
        if (m_cutter.numberFailed() && int(point.fieldCount) + 1 < m_columns.fieldCount)
            return point;
        bool coordinate = false;
        bool zText = false;
        const std::size_t known = std::min(point.fieldCount, m_columns.roleOfField.size() - 1);
        for (std::size_t i = 0; i < known; ++i) {
            const int role = m_columns.roleOfField[i + 1];
            if (role == 0)
                continue;
            const impDelimitedLine::Field& field = m_fields[i];
            if (field.kind == impDelimitedLine::Number) {
                (role == -1 ? point.x : point.y) = field.number;
                coordinate = true;
            } else if (field.kind == impDelimitedLine::Text && role == -3) {
                point.z = impDelimitedLine::leadingDouble(field.text);
                zText = true;
            }
        }
        point.counts = coordinate || (zTextCounts && zText);
        return point;
    }
    // The text of field `number` (1-based) of the line read last; empty when
    // the line had no such field.
    const std::string& text(int number, const LinePoint& point) const
    {
        static const std::string none;
        if (number < 1 || std::size_t(number) > point.fieldCount)
            return none;
        return m_fields[std::size_t(number) - 1].text;
    }

private:
    impDelimitedLine m_cutter;
    const PointColumns& m_columns;
    std::vector<impDelimitedLine::Field> m_fields;
};

// Lines of a text stream, for the option forms.
class StreamLines
{
public:
    StreamLines(QTextStream& stream, CancelHook* hook, std::int64_t fileLength)
        : m_stream(stream)
        , m_progress(hook, fileLength)
    {
    }
    bool step() { return m_progress.step(m_stream); }
    bool next(std::string& line, bool& ended)
    {
        const QString read = m_stream.readLine();
        line = read.toStdString();
        ended = true;
        return !read.isNull();
    }

private:
    QTextStream& m_stream;
    impReadProgress m_progress;
};

// Walks the data lines of a delimited file as the delimited reading does:
// the lines to skip are dropped, empty and '#' lines pass, and the hook is
// asked every 100 lines. False when the hook cancelled.
template<typename Lines, typename DataLine>
bool walkDataLines(Lines& lines, int linesToSkip, DataLine&& dataLine)
{
    int skip = std::max(linesToSkip, 0);
    std::string line;
    bool ended = true;
    for (;;) {
        if (!lines.step())
            return false;
        const bool read = lines.next(line, ended);
        if (skip >= 1)
            --skip;
        else if (!line.empty() && line[0] != '#')
            dataLine(line);
        if (!read)
            return true;
    }
}

const impAttribute* recordNamed(const impLineOptions& lineOptions, const char* name)
{
    for (const impAttribute& record : lineOptions.line_attributes)
        if (record.name == name)
            return &record;
    return nullptr;
}

} // namespace

std::vector<std::string> impXyzReader::splitLine(const std::string& line, const impLineOptions& lineOptions)
{
    impDelimitedLine cutter(line, lineOptions);
    std::vector<std::string> fields;
    for (const impDelimitedLine::Field& field : cutter.cut(-1))
        fields.push_back(limited(field.text));
    return fields;
}

int impXyzReader::preview(std::vector<std::vector<std::string>>& rows, int lines)
{
    QFile file(QFile::decodeName(m_fileName.c_str()));
    if (m_fileName.empty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    return previewDelimited(stream, m_options, m_lineOptions, rows, lines);
}

int impXyzReader::previewDelimited(QTextStream& stream, const impOptions&, impLineOptions& lineOptions,
    std::vector<std::vector<std::string>>& rows, int lines)
{
    for (int i = 0; i < lineOptions.lines_to_skip && !stream.atEnd(); ++i)
        stream.readLine();

    int widest = 0;
    for (int appended = 0; appended < lines; ++appended) {
        const QString read = stream.readLine();
        const std::string line = read.toStdString();
        if (line.empty() || line[0] == '#') {
            rows.push_back({limited(line)});
            if (!line.empty())
                widest = std::max(widest, 1);
        } else {
            rows.push_back(splitLine(line, lineOptions));
            widest = std::max(widest, int(rows.back().size()));
        }
        if (read.isNull())
            break;
    }
    return widest;
}

namespace {

// The count of readNumberOfXYZPoints over any source of lines.
template<typename Lines>
int countPoints(Lines& lines, const impOptions& options, impLineOptions& lineOptions)
{
    int count = 0;
    const bool wells = options.mode == 4;
    const int wellType = options.wellImportType;
    if (wells && (wellType == 3 || wellType == 4 || wellType == 5))
        lineOptions.first_vertex_is_well_top = false;
    const PointColumns columns = pointColumns(lineOptions, true);
    const bool tvd = recordNamed(lineOptions, "TVD") != nullptr;
    const impAttribute* mdBase = recordNamed(lineOptions, "MD (Base)");
    const bool interval = wells && mdBase != nullptr && recordNamed(lineOptions, "MD (Top)") != nullptr;
    const bool zTextCounts = columns.zOnly && !options.useConstantZ;
    PointReader reader(lineOptions, columns);

    walkDataLines(lines, lineOptions.lines_to_skip, [&](const std::string& line) {
        if (wells && count == 0) {
            if (lineOptions._user_defined_well_top) {
                ++count;
            } else if (lineOptions.first_vertex_is_well_top && (lineOptions.deviated_well || tvd)) {
                ++count;
                return;
            }
        }
        const LinePoint point = reader.read(line, zTextCounts);
        if (!point.counts)
            return;
        ++count;
        if (interval) {
            const std::string& base = reader.text(mdBase->order, point);
            if (!base.empty() && base != options.nullValue)
                ++count;
        }
    });
    return count;
}

// The points of readXYZPoints over any source of lines.
template<typename Lines>
bool listPoints(Lines& lines, impLineOptions& lineOptions, std::vector<gdfVertex>& points)
{
    const PointColumns columns = pointColumns(lineOptions, false);
    PointReader reader(lineOptions, columns);
    return walkDataLines(lines, lineOptions.lines_to_skip, [&](const std::string& line) {
        const LinePoint point = reader.read(line, true);
        if (point.counts)
            points.emplace_back(point.x, point.y, point.z);
    });
}

} // namespace

bool impXyzReader::readNumberOfXYZPoints(CancelHook* hook)
{
    QFile file;
    LMFormat format;
    bool useFormat = false;
    if (!openAttached(file, format, useFormat, nullptr))
        return false;
    file.close();
    // The file's bytes straight, as a full read takes them.
    impXyzDelimitedReading::FileLines lines(hook, m_fileLength);
    m_pointCount = lines.open(m_fileName) ? countPoints(lines, m_options, m_lineOptions) : 0;
    return false;
}

bool impXyzReader::readNumberOfXYZPoints(
    QTextStream& stream, const impOptions& options, impLineOptions& lineOptions, int& count, CancelHook* hook)
{
    StreamLines lines(stream, hook, m_fileLength);
    count = countPoints(lines, options, lineOptions);
    return false;
}

bool impXyzReader::readXYZPoints(CancelHook* hook, std::vector<gdfVertex>& points)
{
    QFile file;
    LMFormat format;
    bool useFormat = false;
    if (!openAttached(file, format, useFormat, nullptr))
        return false;
    file.close();
    impXyzDelimitedReading::FileLines lines(hook, m_fileLength);
    if (!lines.open(m_fileName))
        return false;
    return listPoints(lines, m_lineOptions, points);
}

bool impXyzReader::readDelimitedXYZPoints(QTextStream& stream, const impOptions&, impLineOptions& lineOptions,
    std::vector<gdfVertex>& points, CancelHook* hook)
{
    StreamLines lines(stream, hook, m_fileLength);
    return listPoints(lines, lineOptions, points);
}

bool impXyzReader::readDefault(
    QTextStream& stream, const impOptions& options, int group, impGeoBuilder* builder, CancelHook* hook)
{
    if (builder == nullptr)
        return false;
    impReadProgress progress(hook, m_fileLength);
    bool newObjectNext = true;
    int emptyLines = 0;
    for (;;) {
        if (!progress.step(stream))
            return false;
        const QString read = stream.readLine();
        const std::string line = read.toStdString();
        // A line of blanks is as empty as an empty one; the end of the
        // stream counts as an empty line too.
        if (line.find_first_not_of(" \t\r\f\v") == std::string::npos) {
            newObjectNext = true;
            if (++emptyLines >= 10)
                return false;
            if (read.isNull())
                return true;
            continue;
        }
        emptyLines = 0;
        if (line[0] == '#') {
            newObjectNext = true;
            continue;
        }

        std::istringstream in(line);
        in.imbue(std::locale::classic());
        double x = 0.0;
        double y = 0.0;
        // The third item as a word of at most 63 characters; a longer one
        // is cut there.
        std::string word = "0.0";
        in >> x >> y;
        std::string third;
        if (in >> std::setw(64) >> third)
            word = third;
        if (builder->nullValue(word)) {
            // A null z breaks lines and wells.
            if (options.mode == 2 || options.mode == 4)
                newObjectNext = true;
            continue;
        }
        if (newObjectNext) {
            newObject(options, group, builder);
            newObjectNext = false;
        }
        builder->pushVertex(x, y, impDelimitedLine::leadingDouble(word));
    }
}
