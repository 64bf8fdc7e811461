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
#include <random>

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
{
}

bool impXyzDelimitedReading::run(QTextStream& stream)
{
    prepare();

    impReadProgress progress(m_hook, m_reader.m_fileLength);
    const int step = samplingStep(m_options, m_reader.m_pointCount);
    Sampler sampler(std::max(step, 1));
    int skip = std::max(m_lines.lines_to_skip, 0);
    int lineNumber = 0;
    for (;;) {
        if (!progress.step(stream))
            return false;
        if (step > 0 && skip == 0)
            sampler.beforeLine(skip);
        const QString read = stream.readLine();
        ++lineNumber;
        const std::string line = read.toStdString();
        if (skip >= 1)
            --skip;
        else if (line.empty() || line[0] == '#')
            m_newObject = true;
        else
            readDataLine(line, lineNumber);
        if (read.isNull())
            break;
    }

    const std::string& file = m_reader.m_fileName;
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
    return m_objectBegun;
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
    std::size_t index = 0;
    for (impAttribute& record : m_lines.line_attributes) {
        const Role role = m_roles[index++];
        m_fieldCount = std::max(m_fieldCount, record.order);
        if (record.order < 1)
            continue;
        // Of two records of one field the later wins.
        m_columns[record.order] = Column {&record, role};
    }
    for (const auto& entry : m_columns) {
        const Role role = entry.second.role;
        if (role == XRole || role == YRole || role == DxRole || role == DyRole || role == MdTopRole)
            m_numberFields.insert(entry.first);
        else
            m_numberFields.erase(entry.first);
    }
}

void impXyzDelimitedReading::readDataLine(const std::string& line, int lineNumber)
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
        if (wellTop(line) == PositionLine)
            return;
    }

    impDelimitedLine cutter(line, m_lines);
    const std::vector<impDelimitedLine::Field> fields = cutter.cut(m_fieldCount, m_numberFields);
    if (cutter.numberFailed() && int(fields.size()) + 1 < m_fieldCount) {
        m_noVertex = true;
        if (m_unreadLines++ == 0)
            m_firstUnreadLine = lineNumber;
    }
    readFields(fields);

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

void impXyzDelimitedReading::readFields(const std::vector<impDelimitedLine::Field>& fields)
{
    const bool constantZ = m_options.useConstantZ;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto found = m_columns.find(int(i) + 1);
        if (found == m_columns.end())
            continue;
        const Column& column = found->second;
        const impDelimitedLine::Field& field = fields[i];
        const std::string text = field.kind == impDelimitedLine::Text ? field.text : std::string();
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
                if (m_options.mode == 4 && column.record->name == "Deviation") {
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
        objectKeys(column, text);
    }
}

void impXyzDelimitedReading::objectKeys(const Column& column, const std::string& text)
{
    const std::string& name = column.record->name;
    const int mode = m_options.mode;
    if (m_cdpRead && isShotpointName(name))
        m_hasShotpoint = true;
    if (name == "Id") {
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
        if (name == "Well Name")
            wellName(text);
        return;
    }
    if (mode == 1 || mode == 5)
        return;
    std::string* remembered = nullptr;
    if (name == "Name")
        remembered = &m_name;
    else if (name == "Horizon")
        remembered = &m_horizon;
    else if (name == "Colour")
        remembered = &m_colour;
    else if (mode == 2 && name == "Line Number")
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
    for (auto& entry : m_columns) {
        impAttribute& record = *entry.second.record;
        if (!record.value.empty())
            attributeValue(record);
    }
}

void impXyzDelimitedReading::attributeValue(impAttribute& record)
{
    std::string& value = record.value;
    const std::string& name = record.name;
    const int mode = m_options.mode;
    const bool nullValue = m_options.useNullValue && value == m_options.nullValue;

    if (name == "Id" && (mode == 2 || mode == 3)) {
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
    const bool component = record.type == "color_component";
    if (record.typeId < 0 && !component)
        return;

    if (record.type == "double") {
        if (nullValue)
            return;
        const double number = impDelimitedLine::leadingDouble(value);
        if ((name == "Line Number" || name == "Trace Number") && m_lineTraceMode)
            return;
        if (isShotpointName(name)) {
            if (m_options.createPositionLines) {
                m_builder.addVertexAttribute(record.typeId, number);
            } else {
                m_builder.addShotpoint(number, m_name, m_x, m_y);
                if (record.addAs != impAttribute::AddAsObject)
                    m_builder.addObjectAttribute(record.typeId, number);
            }
        } else if (name == "Strike") {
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
    } else if (record.type == "int") {
        if (nullValue)
            return;
        if (name == "Colour Id" || name == "Colour Num")
            vertexColour(record, colourOf(record, value));
        else if (record.addAs != impAttribute::AddAsObject)
            m_builder.addVertexAttribute(record.typeId, impDelimitedLine::leadingInt(value));
    } else if (record.type == "string") {
        rkStrUtils::stripWhiteSpace(value);
        if (name == "Colour Text") {
            vertexColour(record, colourOf(record, value));
        } else if (name == "Horizon") {
            if (mode == 1 || mode == 4 || mode == 5) {
                m_builder.addVertexAttribute(record.typeId, value);
                m_hasHorizonValue = true;
            } else {
                m_builder.addObjectAttribute(record.typeId, value);
            }
        } else if (name == "Well Name" && mode == 4) {
            // The well's name, not an attribute.
        } else if (name == "Name" && mode != 4) {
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
    } else if (name == "Colour Text" || name == "Colour Id") {
        vertexColour(record, colourOf(record, value));
    } else if (name == "Colour Num") {
        vertexColour(record, QColor::fromRgb(QRgb(impDelimitedLine::leadingInt(value))));
    } else if (component) {
        if (name == "Colour (red)") {
            m_red = ::component(value);
            if (record.addAs != impAttribute::AddAsObject)
                m_colourGiven = true;
        } else if (name == "Colour (green)") {
            m_green = ::component(value);
        } else if (name == "Colour (blue)") {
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
    return m_builder.nullValue(value);
}
