#include "readers/text/impXyzDelimitedReading.h"

#include "base/core/rkStrUtils.h"
#include "base/core/rkUtils.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "readers/CancelHook.h"
#include "readers/text/impLineOptions.h"
#include "readers/impOptions.h"
#include "readers/impReadProgress.h"
#include "readers/impReaderFrame.h"
#include "readers/text/impXyzReader.h"

#include <QString>
#include <QTextStream>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string_view>

namespace {

bool isShotpointName(const std::string& name)
{
    return name == "Shotpoint" || name == "CDP" || name == "shot_num" || name == "cdp_num";
}

int component(const std::string& value)
{
    return std::clamp(impDelimitedLine::leadingInt(value), 0, 255);
}

// Picks one line at a random place out of every block of `step` lines once
// the lines to skip have run out: it skips k lines, lets the next one through
// and skips the remaining step - k - 1. The generator is seeded alike for
// every read, so a file is sampled the same way each time.
class Sampler
{
public:
    explicit Sampler(int step)
        : m_step(step)
    {
    }

    // Called before every line while the skip counter is 0; may add lines
    // to skip.
    void beforeLine(int& skip)
    {
        if (m_phase == AfterTake) {
            skip = m_remainder;
            m_phase = NeedChoice;
        }
        if (skip == 0 && m_phase == NeedChoice) {
            const int k = int(m_random() % unsigned(m_step));
            skip = k;
            m_remainder = m_step - k - 1;
            m_phase = Taking;
        }
        if (skip == 0 && m_phase == Taking)
            m_phase = AfterTake;
    }

private:
    enum Phase
    {
        NeedChoice,
        Taking,
        AfterTake
    };

    int m_step;
    int m_remainder = 0;
    Phase m_phase = NeedChoice;
    std::minstd_rand m_random;
};

// The block length of sampling: the whole part of 1 / ratio, computed from
// the point count as the readers always did; 0 when sampling is off or the
// ratio gives no usable block (not between 0 and 1).
int samplingStep(const impOptions& options, int pointCount)
{
    if (!options.sampling || options.sampleRatio == 1.0 || pointCount == 0)
        return 0;
    if (!(options.sampleRatio > 0.0) || options.sampleRatio > 1.0)
        return 0;
    const double step = std::trunc(double(pointCount) / (double(pointCount) * options.sampleRatio));
    if (!std::isfinite(step) || step < 1.0)
        return 0;
    return step >= double(INT_MAX) ? INT_MAX : int(step);
}

} // namespace

impXyzDelimitedReading::impXyzDelimitedReading(impXyzReader& reader, impOptions& options,
    impLineOptions& lineOptions, int group, impGeoBuilder& builder, CancelHook* hook)
    : m_reader(reader)
    , m_options(options)
    , m_lines(lineOptions)
    , m_group(group)
    , m_builder(builder)
    , m_hook(hook)
    , m_cutter(lineOptions)
{
}

namespace {

// Lines of a text stream, as the option forms hand them over.
class StreamLines
{
public:
    StreamLines(QTextStream& stream, CancelHook* hook, std::int64_t fileLength)
        : m_stream(stream)
        , m_progress(hook, fileLength)
    {
    }
    bool step() { return m_progress.step(m_stream); }
    // False after the last line (an empty line is handed out then).
    bool next(std::string_view& line, bool& ended)
    {
        const QString read = m_stream.readLine();
        m_line = read.toStdString();
        line = m_line;
        ended = true;
        return !read.isNull();
    }
    bool failed() const { return false; }

private:
    QTextStream& m_stream;
    impReadProgress m_progress;
    std::string m_line;
};

} // namespace

impXyzDelimitedReading::FileLines::FileLines(CancelHook* hook, std::int64_t fileLength)
    : m_hook(hook)
    , m_fileLength(fileLength > 0 ? fileLength : 0)
{
}

impXyzDelimitedReading::FileLines::~FileLines()
{
    if (m_file != nullptr)
        std::fclose(m_file);
}

bool impXyzDelimitedReading::FileLines::open(const std::string& fileName)
{
    m_file = std::fopen(fileName.c_str(), "rb");
    if (m_file == nullptr)
        return false;
    m_block.resize(blockSize);
    fill();
    // A UTF-8 byte order mark is no text.
    if (m_end - m_at >= 3 && std::memcmp(m_block.data() + m_at, "\xEF\xBB\xBF", 3) == 0)
        m_at += 3;
    return !m_failed;
}

bool impXyzDelimitedReading::FileLines::step()
{
    if (++m_counter < impReadProgress::checkInterval)
        return true;
    m_counter = 0;
    if (m_hook == nullptr)
        return true;
    if (m_hook->isCancelled())
        return false;
    if (m_fileLength > 0) {
        const double read = double(std::min<std::int64_t>(m_consumed + std::int64_t(m_at), m_fileLength));
        m_hook->progress(read * 100.0 / double(m_fileLength));
    }
    return true;
}

bool impXyzDelimitedReading::FileLines::next(std::string_view& line, bool& ended)
{
    ended = false;
    bool any = false;
    bool wide = false;
    bool spilled = false;
    const char* first = nullptr;
    std::size_t length = 0;
    m_spill.clear();
    for (;;) {
        if (m_at == m_end) {
            if (any && !spilled) {
                // The line runs on into the next block: keep its start.
                m_spill.assign(first, length);
                spilled = true;
            }
            if (!fill())
                break;
        }
        any = true;
        const char* begin = m_block.data() + m_at;
        const char* stop = m_block.data() + m_end;
        const void* feed = std::memchr(begin, '\n', std::size_t(stop - begin));
        const char* p = feed != nullptr ? static_cast<const char*>(feed) : stop;
        const void* ret = std::memchr(begin, '\r', std::size_t(p - begin));
        if (ret != nullptr)
            p = static_cast<const char*>(ret);
        unsigned char high = 0;
        for (const char* q = begin; q < p; ++q)
            high |= static_cast<unsigned char>(*q);
        wide = wide || (high & 0x80) != 0;
        if (spilled) {
            m_spill.append(begin, std::size_t(p - begin));
        } else {
            first = begin;
            length = std::size_t(p - begin);
        }
        m_at += std::size_t(p - begin);
        if (p == stop)
            continue;
        ended = true;
        ++m_at;
        if (*p == '\r') {
            // A carriage return and line feed are one line end.
            if (m_at == m_end) {
                if (!spilled) {
                    m_spill.assign(first, length);
                    spilled = true;
                }
                fill();
            }
            if (m_at < m_end && m_block[m_at] == '\n')
                ++m_at;
        }
        break;
    }
    if (wide) {
        const std::string_view text = spilled ? std::string_view(m_spill) : std::string_view(first, length);
        m_spill = QString::fromUtf8(text.data(), int(text.size())).toStdString();
        spilled = true;
    }
    line = spilled ? std::string_view(m_spill) : std::string_view(first == nullptr ? "" : first, length);
    return any;
}

bool impXyzDelimitedReading::FileLines::next(std::string& line, bool& ended)
{
    std::string_view view;
    const bool read = next(view, ended);
    line.assign(view.data(), view.size());
    return read;
}

bool impXyzDelimitedReading::FileLines::fill()
{
    if (m_file == nullptr || m_failed)
        return false;
    m_consumed += std::int64_t(m_end);
    m_at = 0;
    m_end = std::fread(m_block.data(), 1, m_block.size(), m_file);
    if (m_end == 0 && std::ferror(m_file) != 0)
        m_failed = true;
    return m_end > 0;
}

bool impXyzDelimitedReading::run(QTextStream& stream)
{
    StreamLines lines(stream, m_hook, m_reader.m_fileLength);
    return runLines(lines);
}

bool impXyzDelimitedReading::run(const std::string& fileName)
{
    FileLines lines(m_hook, m_reader.m_fileLength);
    if (!lines.open(fileName)) {
        m_builder.addToErrorString(impReaderFrame::fileMessage(fileName, "the file cannot be read"));
        return false;
    }
    return runLines(lines);
}

template<typename Lines>
bool impXyzDelimitedReading::runLines(Lines& lines)
{
    prepare();

    const int step = samplingStep(m_options, m_reader.m_pointCount);
    Sampler sampler(std::max(step, 1));
    int skip = std::max(m_lines.lines_to_skip, 0);
    int lineNumber = 0;
    std::string_view line;
    bool ended = true;
    for (;;) {
        if (!lines.step())
            return false;
        if (step > 0 && skip == 0)
            sampler.beforeLine(skip);
        const bool read = lines.next(line, ended);
        ++lineNumber;
        if (skip >= 1)
            --skip;
        else if (line.empty() || line[0] == '#')
            m_newObject = true;
        else
            readDataLine(line, lineNumber, !ended);
        if (!read)
            break;
    }
    if (lines.failed()) {
        m_builder.addToErrorString(impReaderFrame::lineMessage(
            m_reader.m_fileName, lineNumber, "the file could not be read further"));
        return false;
    }
    finish();
    return m_objectBegun;
}

void impXyzDelimitedReading::finish()
{
    const std::string& file = m_reader.m_fileName;
    if (m_cutLine > 0) {
        m_builder.addToErrorString(impReaderFrame::lineMessage(file, m_cutLine,
            "the file ends inside this line, which is shorter than its columns ask; the file may have been "
            "cut"));
    }
    if (m_unreadLines == 1) {
        m_builder.addToErrorString(impReaderFrame::lineMessage(file, m_firstUnreadLine,
            "a column that should hold a number does not begin with one; the line was passed over"));
    } else if (m_unreadLines > 1) {
        m_builder.addToErrorString(impReaderFrame::lineMessage(file, m_firstUnreadLine,
            std::to_string(m_unreadLines)
                + " lines were passed over because a column that should hold a number does not begin with "
                  "one; this is the first of them"));
    }
    if (!m_objectBegun) {
        m_builder.addToErrorString(impReaderFrame::fileMessage(
            file, "no point could be read: check the column separators and the columns assigned"));
    }
}

void impXyzDelimitedReading::prepare()
{
    // Well data, tops and depth intervals never begin with a position line;
    // depth intervals get no station at depth 0.
    const int wellType = m_options.wellImportType;
    if (wellType == 3 || wellType == 4 || wellType == 5 || wellType == 8)
        m_lines.first_vertex_is_well_top = false;
    if (wellType == 8)
        m_lines.well_type_switch = true;

    m_typeIndex = m_builder.setAttribute("Type", std::string());
    m_dipAzimuthIndex = m_builder.setAttribute("Dip_Azimuth", 0.0);
    m_reader.m_typeIndex = m_typeIndex;
    m_reader.m_dipAzimuthIndex = m_dipAzimuthIndex;
    assignRoles();
    buildFieldMap();
}

void impXyzDelimitedReading::assignRoles()
{
    const int mode = m_options.mode;
    bool mdTop = false;
    bool mdBase = false;
    int lineColumns = 0;
    int traceColumns = 0;
    impAttribute* traceColumn = nullptr;
    std::vector<Role> roles;
    for (impAttribute& record : m_lines.line_attributes) {
        const std::string& name = record.name;
        Role role = NoRole;
        if (name == "x" || name == "X") {
            role = XRole;
            record.typeId = -1;
            m_hasX = true;
        } else if (name == "MD") {
            role = XRole;
            record.typeId = -1;
        } else if (name == "y" || name == "Y") {
            role = YRole;
            record.typeId = -2;
            m_hasY = true;
        } else if (name == "Deviation") {
            role = YRole;
            record.typeId = -2;
        } else if (name == "z" || name == "Z") {
            role = ZRole;
            record.typeId = -3;
            m_hasZ = true;
            m_builder.setAttribute("UsingZ", 0);
        } else if (name == "TVD") {
            role = ZRole;
            record.typeId = -3;
            m_hasZ = true;
            m_hasTvd = true;
            m_builder.setAttribute("UsingTVD", 0);
        } else if (name == "Direction") {
            role = ZRole;
            record.typeId = -3;
            m_hasDirection = true;
            m_builder.setAttribute("WellPathCalculationMethod", 0);
        } else if (name == "dx") {
            role = DxRole;
            record.typeId = -4;
            m_hasDx = true;
        } else if (name == "dy") {
            role = DyRole;
            record.typeId = -5;
            m_hasDy = true;
        } else if (name == "MD (Top)") {
            role = MdTopRole;
            record.typeId = -6;
            m_mdTopIndex = m_builder.setAttribute("MD (Top)", 0.0);
            mdTop = true;
        } else if (name == "MD (Base)") {
            role = MdBaseRole;
            record.typeId = -7;
            m_mdBaseIndex = m_builder.setAttribute("MD (Base)", 0.0);
            m_mdBaseColumn = &record;
            mdBase = true;
        } else if (name == "PType") {
            role = PTypeRole;
            record.typeId = -8;
            m_hasPType = true;
        } else if (name == "Horizon") {
            record.typeId = m_builder.setAttribute("Horizon", std::string());
            // The horizon column files objects into horizon sets itself.
            m_options.createHorizonSets = false;
            m_hasHorizon = true;
        } else if (name == "Id" && (mode == 2 || mode == 3)) {
            // The value of the object, not of its vertices; a new value begins
            // a new object.
            record.addAs = impAttribute::AddAsObject;
        } else if (name == "Line Number") {
            record.typeId = m_builder.setAttribute("Line Number", 0.0);
            m_lineColumn = &record;
            ++lineColumns;
        } else if (name == "Trace Number") {
            record.typeId = m_builder.setAttribute("Trace Number", 0.0);
            traceColumn = &record;
            ++traceColumns;
        } else if (name == "Shotpoint" || name == "shot_num") {
            record.typeId = m_builder.setAttribute("shot_num", 0.0);
        } else if (name == "CDP" || name == "cdp_num") {
            record.typeId = m_builder.setAttribute("cdp_num", 0.0);
        } else if (name == "Vertical Well Length") {
            record.typeId = m_builder.setAttribute("Vertical_Well_Length", 0.0);
        } else if (name == "Colour Text" || name == "Colour Id" || name == "Colour Num") {
            m_vertexColourIndex = m_builder.setAttribute("Vertex_colour", QColor());
            record.typeId = m_vertexColourIndex;
        } else if (name == "UWI") {
            record.typeId = m_builder.setAttribute("UWI", std::string());
            record.addAs = impAttribute::AddAsObject;
        } else if (record.type == "double") {
            record.typeId = m_builder.setAttribute(name.c_str(), 0.0);
        } else if (record.type == "int") {
            record.typeId = m_builder.setAttribute(name.c_str(), 0);
        } else if (record.type == "string") {
            record.typeId = m_builder.setAttribute(name.c_str(), std::string());
        } else if (record.type == "color_component") {
            if (m_vertexColourIndex < 0)
                m_vertexColourIndex = m_builder.setAttribute("Vertex_colour", QColor());
        }
        roles.push_back(role);
    }
    m_roles = roles;

    m_interval = mdTop && mdBase;
    const bool pointsLinesOrSurface = mode == 1 || mode == 2 || mode == 3;
    if (lineColumns == 1 && traceColumns == 1) {
        m_traceColumn = traceColumn;
        if (m_options.useSurvey && m_options.survey.Valid() && pointsLinesOrSurface) {
            m_surveyConversion = true;
        } else if (pointsLinesOrSurface) {
            m_lineTraceMode = true;
            m_builder.setSurveyCoordinateName(m_reader.m_baseName);
            if (mode == 2)
                traceColumn->typeId = m_builder.setAttribute("Trace Number", 0.0);
        }
    } else {
        m_lineColumn = nullptr;
        if (traceColumn != nullptr)
            traceColumn->typeId = m_builder.setAttribute("Trace Number", 0.0);
    }

    m_zOnly = m_hasZ && !m_hasX && !m_hasY;
    m_cdpRead = impXyzReader::cdpImport(m_options, m_lines);
    m_surveyRead = m_lines.deviated_well || m_hasDx || m_hasDy || m_hasTvd;
}

void impXyzDelimitedReading::buildFieldMap()
{
    std::map<int, Column> byField;
    std::size_t index = 0;
    for (impAttribute& record : m_lines.line_attributes) {
        const Role role = m_roles[index++];
        m_fieldCount = std::max(m_fieldCount, record.order);
        if (record.order < 1)
            continue;
        Column column {&record, role, record.order};
        const std::string& name = record.name;
        if (name == "Id")
            column.key = IdKey;
        else if (name == "Name")
            column.key = NameKey;
        else if (name == "Horizon")
            column.key = HorizonKey;
        else if (name == "Colour")
            column.key = ColourKey;
        else if (name == "Line Number")
            column.key = LineNumberKey;
        else if (name == "Trace Number")
            column.key = TraceNumberKey;
        else if (name == "Well Name")
            column.key = WellNameKey;
        else if (isShotpointName(name))
            column.key = ShotpointKey;
        else if (name == "Strike")
            column.key = StrikeKey;
        else if (name == "Colour Id")
            column.key = ColourIdKey;
        else if (name == "Colour Num")
            column.key = ColourNumKey;
        else if (name == "Colour Text")
            column.key = ColourTextKey;
        else if (name == "Colour (red)")
            column.key = RedKey;
        else if (name == "Colour (green)")
            column.key = GreenKey;
        else if (name == "Colour (blue)")
            column.key = BlueKey;
        const std::string& type = record.type;
        column.type = type == "double" ? DoubleType
            : type == "int"            ? IntType
            : type == "string"         ? StringType
            : type == "color_component" ? ComponentType
                                        : OtherType;
        // Of two records of one field the later wins.
        byField[record.order] = column;
    }
    m_columnOfField.assign(std::size_t(std::max(m_fieldCount, 0)) + 1, -1);
    m_numberField.assign(m_columnOfField.size(), 0);
    for (const auto& entry : byField) {
        m_columnOfField[std::size_t(entry.first)] = int(m_columns.size());
        Column column = entry.second;
        const int mode = m_options.mode;
        column.keyMatters = column.key != OtherKey || column.role == PTypeRole
            || (column.role == ZRole && m_options.loadAsContours);
        column.valueMatters = column.record->typeId >= 0 || column.type == ComponentType
            || (column.key == IdKey && (mode == 2 || mode == 3));
        m_columns.push_back(column);
        const Role role = entry.second.role;
        if (role == XRole || role == YRole || role == DxRole || role == DyRole || role == MdTopRole)
            m_numberField[std::size_t(entry.first)] = 1;
    }
}

void impXyzDelimitedReading::readDataLine(std::string_view line, int lineNumber, bool lastUnended)
{
    m_x = m_y = m_z = 0.0;
    for (impAttribute& record : m_lines.line_attributes)
        record.value.clear();
    m_hasCoordinate = false;
    m_hasZValue = false;
    m_hasShotpoint = false;
    m_nullZ = false;
    m_noVertex = false;
    m_hasHorizonValue = false;
    m_colourGiven = false;
    m_topBegunHere = false;
    m_intervalTopSeen = false;

    if (m_options.mode == 4 && !m_anyVertex) {
        if (wellTop(std::string(line)) == PositionLine)
            return;
    }

    m_cutter.reset(line);
    const std::size_t fieldCount = m_cutter.cutInto(m_fieldCount, m_numberField, m_fields);
    if (m_cutter.numberFailed() && int(fieldCount) + 1 < m_fieldCount) {
        m_noVertex = true;
        if (m_unreadLines++ == 0)
            m_firstUnreadLine = lineNumber;
    }
    // The last line of a file that ends without a line end and holds fewer
    // fields than the line before was most likely cut short.
    if (lastUnended) {
        // Fewer fields than the line before, or than the columns ask of the
        // only data line, or a separator at the very end: the line was cut.
        const char last = line.back();
        const bool endsInSeparator = last == ' ' || last == '\t' || last == ',' || last == ';';
        if (fieldCount < m_lastFieldCount || (m_lastFieldCount == 0 && int(fieldCount) < m_fieldCount)
            || endsInSeparator)
            m_cutLine = lineNumber;
    }
    m_lastFieldCount = fieldCount;
    readFields(fieldCount);

    if (m_surveyConversion && !m_noVertex) {
        const std::string& lineText = m_lineColumn->value;
        const std::string& traceText = m_traceColumn->value;
        if (isNull(lineText) || isNull(traceText)) {
            m_noVertex = true;
        } else {
            double x = impDelimitedLine::leadingDouble(lineText);
            double y = impDelimitedLine::leadingDouble(traceText);
            double z = 0.0;
            m_options.survey.Survey2World(x, y, z);
            m_x = x;
            m_y = y;
        }
    }

    if (!lineGivesVertex()) {
        // A gap breaks a line; in a well file it begins the next well unless
        // each well begins with its position line.
        if (m_options.mode == 2 || (m_options.mode == 4 && !m_lines.first_vertex_is_well_top))
            m_newObject = true;
        return;
    }

    if (m_options.wellImportType == 1 || m_newObject)
        beginObject();
    pushLineVertex();
    attributeValues();
    if (m_options.mode == 4) {
        wellData();
        if (m_interval)
            intervalTop();
    }
    lineColour();
    if (m_options.mode == 4 && m_interval)
        intervalBase();
}

void impXyzDelimitedReading::readFields(std::size_t fieldCount)
{
    static const std::string noText;
    const bool constantZ = m_options.useConstantZ;
    const std::size_t known = std::min(fieldCount, m_columnOfField.size() - 1);
    for (std::size_t i = 0; i < known; ++i) {
        const int at = m_columnOfField[i + 1];
        if (at < 0)
            continue;
        const Column& column = m_columns[std::size_t(at)];
        const impDelimitedLine::Field& field = m_fields[i];
        const std::string& text = field.kind == impDelimitedLine::Text ? field.text : noText;
        if (field.kind == impDelimitedLine::Number) {
            switch (column.role) {
            case XRole:
            case DxRole:
            case MdTopRole:
                m_x = field.number;
                m_hasCoordinate = m_hasCoordinate || !m_nullZ;
                break;
            case YRole:
            case DyRole:
                m_y = field.number;
                if (m_options.mode == 4 && column.role == YRole && column.record->name == "Deviation") {
                    if (m_lines.well_deviation_type == 1)
                        m_y += 90.0;
                    else if (m_lines.well_deviation_type == 2)
                        m_y = 90.0 - m_y;
                }
                m_hasCoordinate = m_hasCoordinate || !m_nullZ;
                break;
            default:
                break;
            }
        } else if (field.kind == impDelimitedLine::Text && column.role == ZRole && !constantZ) {
            if (isNull(text)) {
                // A null z drops the line's vertex, whatever the line holds.
                m_nullZ = true;
                m_hasCoordinate = false;
            } else {
                m_z = impDelimitedLine::leadingDouble(text);
                m_hasZValue = true;
                if (m_zOnly)
                    m_hasCoordinate = true;
            }
        }
        column.record->value = text;
        if (column.keyMatters)
            objectKeys(column, text);
    }
}

void impXyzDelimitedReading::objectKeys(const Column& column, const std::string& text)
{
    const int mode = m_options.mode;
    const Key key = column.key;
    if (m_cdpRead && key == ShotpointKey)
        m_hasShotpoint = true;
    if (key == IdKey) {
        if (text != m_id)
            m_newObject = true;
        m_id = text;
    }
    if (m_options.loadAsContours && column.role == ZRole) {
        if (m_z != m_lastZ)
            m_newObject = true;
        m_lastZ = m_z;
    }
    if (mode == 4) {
        if (key == WellNameKey)
            wellName(text);
        return;
    }
    if (mode == 1 || mode == 5)
        return;
    std::string* remembered = nullptr;
    if (key == NameKey)
        remembered = &m_name;
    else if (key == HorizonKey)
        remembered = &m_horizon;
    else if (key == ColourKey)
        remembered = &m_colour;
    else if (mode == 2 && key == LineNumberKey)
        remembered = &m_lineNumber;
    else if (mode == 2 && m_hasPType && column.role == PTypeRole && impDelimitedLine::leadingInt(text) == 1)
        m_newObject = true;
    if (remembered != nullptr) {
        if (text != *remembered)
            m_newObject = true;
        *remembered = text;
    }
}

bool impXyzDelimitedReading::lineGivesVertex()
{
    if (m_noVertex)
        return false;
    return m_hasCoordinate || (m_cdpRead && m_hasZValue && m_hasShotpoint);
}

void impXyzDelimitedReading::beginObject()
{
    const std::string& base = m_reader.m_baseName;
    if (m_hasPType) {
        // Segments of one name share a container and a fault set.
        int container = -1;
        const auto known = m_containers.find(m_name);
        if (known != m_containers.end()) {
            container = known->second;
            m_builder.setCurrentObject(container);
        } else {
            m_builder.setCurrentObject(m_group);
            container = m_reader.newGroup(m_options, &m_builder);
            m_builder.setName(m_name, true);
            m_containers[m_name] = container;
        }
        m_reader.newObject(m_options, container, &m_builder);
        m_builder.addToFaultSet(m_name);
    } else if (m_options.createPositionLines) {
        m_builder.setCurrentObject(m_group);
        const int container = m_reader.newGroup(m_options, &m_builder);
        m_reader.newObject(m_options, container, &m_builder);
        const std::string& name = m_name.empty() ? base : m_name;
        m_builder.setName(name, true);
        m_builder.addToSectionSet(name);
    } else if (m_lineTraceMode && m_options.mode == 2) {
        m_builder.setCurrentObject(m_group);
        const int container = m_reader.newGroup(m_options, &m_builder);
        m_reader.newObject(m_options, container, &m_builder);
        m_builder.setName(m_lineNumber, true);
    } else {
        if (!m_id.empty()) {
            // Objects with an Id are named after it.
            const float id = QString::fromStdString(m_id).toFloat();
            m_reader.m_objectCounter = std::isfinite(id) && std::fabs(id) < 2.0e9f ? int(id) : 0;
        }
        m_reader.newObject(m_options, m_group, &m_builder);
    }
    m_objectBegun = true;
    objectAttributes();

    if (nameFlagOf()) {
        const std::string& name = m_name.empty() ? base : m_name;
        m_builder.setName(name, true);
        if (m_options.createPositionLines)
            m_builder.addToSectionSet(name);
    } else if (!m_name.empty()) {
        m_builder.setName(m_name, false);
    }
    m_newObject = false;
    if (m_options.mode == 4 && m_surveyRead)
        firstStation();
}

void impXyzDelimitedReading::pushLineVertex()
{
    if (m_options.mode == 4 && m_lines.deviated_well) {
        pushStation();
        return;
    }
    if (m_hasDx) {
        m_x += m_topX;
        m_y += m_topY;
    }
    if (m_hasTvd)
        m_z += m_topZ;
    if (m_options.useConstantZ)
        m_z = m_options.constantZ;
    if (m_options.wellImportType == 1 && m_options.usingLatLong)
        m_builder.coordinateTransformVertex(m_x, m_y);
    m_builder.pushVertex(m_x, m_y, m_z);
    m_anyVertex = true;
    if (m_lineTraceMode) {
        const std::string& lineText = m_lineColumn->value;
        const std::string& traceText = m_traceColumn->value;
        if (!isNull(lineText) && !isNull(traceText)) {
            m_builder.addCoordinatePoint(impDelimitedLine::leadingDouble(lineText),
                impDelimitedLine::leadingDouble(traceText), m_x, m_y);
        }
    }
}

void impXyzDelimitedReading::attributeValues()
{
    for (const Column& column : m_columns) {
        if (column.valueMatters && !column.record->value.empty())
            attributeValue(column);
    }
}

void impXyzDelimitedReading::attributeValue(const Column& column)
{
    impAttribute& record = *column.record;
    std::string& value = record.value;
    const Key key = column.key;
    const int mode = m_options.mode;
    const bool component = column.type == ComponentType;
    if (record.typeId < 0 && !component && !(key == IdKey && (mode == 2 || mode == 3)))
        return;
    const bool nullValue = m_options.useNullValue && value == m_options.nullValue;

    if (key == IdKey && (mode == 2 || mode == 3)) {
        // The Id is no declared attribute; it goes to the object by its name.
        if (nullValue)
            return;
        if (record.type == "double")
            m_builder.addObjectAttribute("Id", impDelimitedLine::leadingDouble(value));
        else if (record.type == "int")
            m_builder.addObjectAttribute("Id", impDelimitedLine::leadingInt(value));
        else
            m_builder.addObjectAttribute("Id", value);
        return;
    }
    if (record.typeId < 0 && !component)
        return;

    if (column.type == DoubleType) {
        if (nullValue)
            return;
        const double number = impDelimitedLine::leadingDouble(value);
        if ((key == LineNumberKey || key == TraceNumberKey) && m_lineTraceMode)
            return;
        if (key == ShotpointKey) {
            if (m_options.createPositionLines) {
                m_builder.addVertexAttribute(record.typeId, number);
            } else {
                m_builder.addShotpoint(number, m_name, m_x, m_y);
                if (record.addAs != impAttribute::AddAsObject)
                    m_builder.addObjectAttribute(record.typeId, number);
            }
        } else if (key == StrikeKey) {
            // The dip direction lies 90 degrees clockwise of the strike.
            double azimuth = number + 90.0;
            if (azimuth >= 360.0)
                azimuth -= 360.0;
            m_builder.addVertexAttribute(m_dipAzimuthIndex, azimuth);
        } else if (record.addAs == impAttribute::AddAsObject) {
            m_builder.addObjectAttribute(record.typeId, number);
        } else {
            m_builder.addVertexAttribute(record.typeId, number);
        }
    } else if (column.type == IntType) {
        if (nullValue)
            return;
        if (key == ColourIdKey || key == ColourNumKey)
            vertexColour(record, colourOf(record, value));
        else if (record.addAs != impAttribute::AddAsObject)
            m_builder.addVertexAttribute(record.typeId, impDelimitedLine::leadingInt(value));
    } else if (column.type == StringType) {
        rkStrUtils::stripWhiteSpace(value);
        if (key == ColourTextKey) {
            vertexColour(record, colourOf(record, value));
        } else if (key == HorizonKey) {
            if (mode == 1 || mode == 4 || mode == 5) {
                m_builder.addVertexAttribute(record.typeId, value);
                m_hasHorizonValue = true;
            } else {
                m_builder.addObjectAttribute(record.typeId, value);
            }
        } else if (key == WellNameKey && mode == 4) {
            // The well's name, not an attribute.
        } else if (key == NameKey && mode != 4) {
            if (mode == 1 || mode == 5)
                m_builder.addVertexAttribute(record.typeId, value);
        } else {
            if (mode != 4 && m_options.useNullValue && value == m_options.nullValue)
                return;
            if (record.addAs == impAttribute::AddAsObject)
                m_builder.addObjectAttribute(record.typeId, value);
            else
                m_builder.addVertexAttribute(record.typeId, value);
        }
    } else if (key == ColourTextKey || key == ColourIdKey) {
        vertexColour(record, colourOf(record, value));
    } else if (key == ColourNumKey) {
        vertexColour(record, QColor::fromRgb(QRgb(impDelimitedLine::leadingInt(value))));
    } else if (component) {
        if (key == RedKey) {
            m_red = ::component(value);
            if (record.addAs != impAttribute::AddAsObject)
                m_colourGiven = true;
        } else if (key == GreenKey) {
            m_green = ::component(value);
        } else if (key == BlueKey) {
            m_blue = ::component(value);
        } else {
            return;
        }
        m_componentsRead = true;
    }
}

void impXyzDelimitedReading::lineColour()
{
    if (m_colourGiven && m_componentsRead && m_vertexColourIndex >= 0)
        m_builder.addVertexAttribute(m_vertexColourIndex, QColor(m_red, m_green, m_blue));
}

QColor impXyzDelimitedReading::colourOf(const impAttribute& record, const std::string& value) const
{
    const std::string& name = record.name;
    if (name == "Colour Id") {
        // A colour index of the AutoCAD palette.
        const int packed = int(rkUtils::AcadToColorRef(impDelimitedLine::leadingInt(value)));
        return QColor::fromRgb(QRgb(rkUtils::bgrTorgb(packed)));
    }
    if (name == "Colour Text")
        return QColor::fromRgb(QRgb(rkUtils::bgrTorgb(rkUtils::convertTextToColour(value))));
    // "Colour Num" of an integer column: a colour name or "#rrggbb".
    QColor colour;
    colour.setNamedColor(QString::fromStdString(value));
    return colour;
}

void impXyzDelimitedReading::vertexColour(const impAttribute& record, const QColor& colour)
{
    if (colour.isValid())
        m_builder.addVertexAttribute(record.typeId, colour);
}

bool impXyzDelimitedReading::isNull(const std::string& value) const
{
    // The builder's nullValue, without its copy of the text: blanks at both
    // ends do not count.
    if (!m_builder.hasZNullValue())
        return false;
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    std::size_t first = 0;
    std::size_t last = value.size();
    while (first < last && blank(value[first]))
        ++first;
    while (last > first && blank(value[last - 1]))
        --last;
    return std::string_view(value).substr(first, last - first) == m_builder.zNullValue();
}
