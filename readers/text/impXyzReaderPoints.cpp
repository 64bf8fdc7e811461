// The lighter looks of impXyzReader at a delimited file: the preview of the
// option forms, the count of the points a read would give, the plain point
// list, and the plain reading of x, y and z lines.

#include "readers/text/impXyzReader.h"

#include "platform/impKernel/impGeoBuilder.h"
#include "readers/text/impDelimitedLine.h"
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
    std::set<int> numberFields;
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
    for (const auto& entry : columns.roles) {
        if (entry.second != -3)
            columns.numberFields.insert(entry.first);
    }
    columns.zOnly = z && !x && !y;
    return columns;
}

// What a data line gives to the count or the list.
struct LinePoint
{
    bool counts = false;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    std::vector<impDelimitedLine::Field> fields;
};

LinePoint readPoint(
    const std::string& line, const impLineOptions& lineOptions, const PointColumns& columns, bool zTextCounts)
{
    LinePoint point;
    impDelimitedLine cutter(line, lineOptions);
    point.fields = cutter.cut(columns.fieldCount, columns.numberFields);
    // As in the delimited reading, a number column without a number drops
    // the line when further fields were expected.
    if (cutter.numberFailed() && int(point.fields.size()) + 1 < columns.fieldCount)
        return point;
    bool coordinate = false;
    bool zText = false;
    for (std::size_t i = 0; i < point.fields.size(); ++i) {
        const auto found = columns.roles.find(int(i) + 1);
        if (found == columns.roles.end())
            continue;
        const impDelimitedLine::Field& field = point.fields[i];
        if (field.kind == impDelimitedLine::Number) {
            (found->second == -1 ? point.x : point.y) = field.number;
            coordinate = true;
        } else if (field.kind == impDelimitedLine::Text && found->second == -3) {
            point.z = impDelimitedLine::leadingDouble(field.text);
            zText = true;
        }
    }
    point.counts = coordinate || (zTextCounts && zText);
    return point;
}

// Walks the data lines of a delimited stream as the delimited reading does:
// the lines to skip are dropped, empty and '#' lines pass, and the hook is
// asked every 100 lines. False when the hook cancelled.
template<typename DataLine>
bool walkDataLines(
    QTextStream& stream, int linesToSkip, CancelHook* hook, std::int64_t fileLength, DataLine&& dataLine)
{
    impReadProgress progress(hook, fileLength);
    int skip = std::max(linesToSkip, 0);
    for (;;) {
        if (!progress.step(stream))
            return false;
        const QString read = stream.readLine();
        const std::string line = read.toStdString();
        if (skip >= 1)
            --skip;
        else if (!line.empty() && line[0] != '#')
            dataLine(line);
        if (read.isNull())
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

bool impXyzReader::readNumberOfXYZPoints(CancelHook* hook)
{
    QFile file;
    LMFormat format;
    bool useFormat = false;
    if (!openAttached(file, format, useFormat, nullptr))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    int count = 0;
    const bool result = readNumberOfXYZPoints(stream, m_options, m_lineOptions, count, hook);
    m_pointCount = count;
    return result;
}

bool impXyzReader::readNumberOfXYZPoints(
    QTextStream& stream, const impOptions& options, impLineOptions& lineOptions, int& count, CancelHook* hook)
{
    count = 0;
    const bool wells = options.mode == 4;
    const int wellType = options.wellImportType;
    if (wells && (wellType == 3 || wellType == 4 || wellType == 5))
        lineOptions.first_vertex_is_well_top = false;
    const PointColumns columns = pointColumns(lineOptions, true);
    const bool tvd = recordNamed(lineOptions, "TVD") != nullptr;
    const impAttribute* mdBase = recordNamed(lineOptions, "MD (Base)");
    const bool interval = wells && mdBase != nullptr && recordNamed(lineOptions, "MD (Top)") != nullptr;
    const bool zTextCounts = columns.zOnly && !options.useConstantZ;

    walkDataLines(stream, lineOptions.lines_to_skip, hook, m_fileLength, [&](const std::string& line) {
        if (wells && count == 0) {
            if (lineOptions._user_defined_well_top) {
                ++count;
            } else if (lineOptions.first_vertex_is_well_top && (lineOptions.deviated_well || tvd)) {
                ++count;
                return;
            }
        }
        const LinePoint point = readPoint(line, lineOptions, columns, zTextCounts);
        if (!point.counts)
            return;
        ++count;
        if (interval && mdBase->order >= 1 && std::size_t(mdBase->order) <= point.fields.size()) {
            const std::string& base = point.fields[std::size_t(mdBase->order) - 1].text;
            if (!base.empty() && base != options.nullValue)
                ++count;
        }
    });
    return false;
}

bool impXyzReader::readXYZPoints(CancelHook* hook, std::vector<gdfVertex>& points)
{
    QFile file;
    LMFormat format;
    bool useFormat = false;
    if (!openAttached(file, format, useFormat, nullptr))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    return readDelimitedXYZPoints(stream, m_options, m_lineOptions, points, hook);
}

bool impXyzReader::readDelimitedXYZPoints(QTextStream& stream, const impOptions&, impLineOptions& lineOptions,
    std::vector<gdfVertex>& points, CancelHook* hook)
{
    const PointColumns columns = pointColumns(lineOptions, false);
    return walkDataLines(stream, lineOptions.lines_to_skip, hook, m_fileLength, [&](const std::string& line) {
        const LinePoint point = readPoint(line, lineOptions, columns, true);
        if (point.counts)
            points.emplace_back(point.x, point.y, point.z);
    });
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
