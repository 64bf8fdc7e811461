#include "readers/text/FormatFile.h"

#include "platform/impKernel/impAttribute.h"
#include "readers/text/FormatFileDom.h"
#include "readers/interpretation/LMFormat.h"

#include <QFile>
#include <QFileInfo>

#include <fstream>
#include <memory>

namespace {

// Inserts in front of the entries of an equal key, so that of equal keys the
// one entered later comes first.
template<typename Key, typename Value>
void insertFirst(std::multimap<Key, Value>& map, const Key& key, const Value& value)
{
    map.emplace_hint(map.lower_bound(key), key, value);
}

} // namespace

FormatFile::Field::Field(const std::string& name, int typeId)
{
    setType(name, typeId);
}

void FormatFile::Field::setType(const std::string& name, int typeId)
{
    m_value = QString::fromLatin1(name.c_str());
    m_name = m_value;
    m_typeId = typeId;
    switch (typeId) {
    case RealAttribute:
    case XCoordinate:
    case YCoordinate:
    case ZValue:
    case WellDeviation:
    case WellDirection:
    case WellDepth:
        m_type = QStringLiteral("double");
        break;
    case IntegerAttribute:
    case FirstIndex:
    case Unassigned:
        m_type = QStringLiteral("int");
        m_precision = 0;
        break;
    case TextAttribute:
        m_type = QStringLiteral("string");
        m_precision = 0;
        break;
    default:
        break;
    }
}

void FormatFile::Field::getAttribute(impAttribute& attribute) const
{
    attribute.value = m_value.toStdString();
    attribute.name = m_name.toStdString();
    attribute.type = m_type.toStdString();
    attribute.typeId = m_typeId;
    attribute.order = m_order;
    attribute.width = m_width;
    attribute.start = m_start;
    attribute.end = m_end;
    attribute.precision = m_precision;
    if (m_add)
        attribute.addAs = impAttribute::AddAsVertex;
}

void FormatFile::Field::setAttribute(const impAttribute& attribute)
{
    m_value = QString::fromStdString(attribute.value);
    m_name = QString::fromStdString(attribute.name);
    m_type = QString::fromStdString(attribute.type);
    m_typeId = attribute.typeId;
    m_order = attribute.order;
    m_width = attribute.width;
    m_start = attribute.start;
    m_end = attribute.end;
    m_precision = attribute.precision;
    m_add = attribute.addAs == impAttribute::AddAsVertex;
}

FormatFile::FormatFile(const FormatFile& other)
{
    copy(other);
}

FormatFile& FormatFile::operator=(const FormatFile& other)
{
    if (this != &other)
        copy(other);
    return *this;
}

void FormatFile::copy(const FormatFile& other)
{
    clear();
    m_type = other.m_type;
    m_name = other.m_name;
    m_fields = other.m_fields;
}

void FormatFile::clear()
{
    m_type = FieldBased;
    m_name.clear();
    m_fields.clear();
}

void FormatFile::addField(const Field& field)
{
    m_fields.push_back(field);
}

void FormatFile::verify()
{
    const std::vector<Field> fields = m_fields;
    if (m_type == FieldBased)
        buildFieldSpecification(fields);
    else
        buildColumnSpecification(fields);
}

void FormatFile::buildColumnSpecification(const std::vector<Field>& fields)
{
    std::multimap<int, Field> byStart;
    for (Field field : fields) {
        field.width() = field.end() - field.start();
        insertFirst(byStart, field.start(), field);
    }
    m_type = ColumnBased;
    m_fields.clear();
    int next = 0;
    int index = 0;
    for (auto& entry : byStart) {
        Field& field = entry.second;
        if (field.start() < next) {
            field.start() = next;
            field.end() = next + field.width();
        }
        field.order() = index++;
        m_fields.push_back(field);
        next = field.end() + 1;
    }
}

void FormatFile::buildColumnSpecification(const std::map<QString, Field>& fields)
{
    std::vector<Field> list;
    for (const auto& entry : fields)
        list.push_back(entry.second);
    buildColumnSpecification(list);
}

void FormatFile::buildFieldSpecification(const std::vector<Field>& fields)
{
    std::multimap<int, Field> byOrder;
    for (const Field& field : fields)
        insertFirst(byOrder, field.order(), field);
    m_type = FieldBased;
    m_fields.clear();
    for (const auto& entry : byOrder)
        m_fields.push_back(entry.second);
}

FormatFile* FormatFile::read(const QString& path)
{
    auto format = std::make_unique<FormatFile>();
    FormatFileDom dom;
    if (!dom.read(path, *format))
        return nullptr;
    return format.release();
}

FormatFile* FormatFile::readLandmark(const QString& path)
{
    auto format = std::make_unique<FormatFile>();
    LMFormat layout;
    // A folder opens as a stream on this platform but holds no layout.
    if (QFileInfo(path).isDir())
        return nullptr;
    std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::in | std::ios::binary);
    if (!in.is_open())
        return nullptr;
    if (!layout.setFormatFile(in))
        return nullptr;
    format->readLandmarkFormat(layout);
    return format.release();
}

void FormatFile::readLandmarkFormat(const LMFormat& format)
{
    // A later entry under a label replaces the earlier one, so an
    // "ATTRIBUTE" line named like a keyword column wins over that column.
    std::map<QString, Field> fields;
    const auto enter
        = [&fields](const LMFormat::Column& column, const char* label, int typeId, bool withPrecision) {
              if (!column.used)
                  return;
              Field field(label, typeId);
              field.start() = column.start;
              field.end() = column.end;
              field.precision() = withPrecision ? column.precision : 0;
              fields[field.value()] = field;
          };

    enter(format.lineId, "Id", IntegerAttribute, false);
    enter(format.shotpoint, "shotpt", RealAttribute, true);
    enter(format.line, "line", RealAttribute, true);
    enter(format.trace, "trace", RealAttribute, true);
    enter(format.x, "X", XCoordinate, true);
    enter(format.y, "Y", YCoordinate, true);
    enter(format.z1, "Z", ZValue, true);
    const char* const furtherZ[] = {"z2", "z3", "z4", "z5", "z6", "z7", "z8"};
    for (int number = 2; number <= 8; ++number)
        enter(*format.zColumn(number), furtherZ[number - 2], ZValue, true);
    enter(format.faultFlag, "fltFlg", IntegerAttribute, false);
    enter(format.faultType, "Fault_Type", IntegerAttribute, false);
    enter(format.name, "Name", IntegerAttribute, false);
    enter(format.colour, "Colour", IntegerAttribute, false);
    enter(format.pType, "pType", IntegerAttribute, false);
    enter(format.dip, "Dip", RealAttribute, true);
    enter(format.azimuth, "Dip_Azimuth", RealAttribute, true);
    enter(format.horizon, "Horizon", TextAttribute, false);
    enter(format.numBoundaryCode, "nBoundaryCode", TextAttribute, false);
    enter(format.textBoundaryCode, "Type", TextAttribute, false);
    enter(format.wellDepth, "Well_depth", WellDepth, true);
    enter(format.wellDeviation, "Well_deviation", WellDeviation, true);
    enter(format.wellDirection, "Well_direction", WellDirection, true);

    for (const impAttribute& attribute : format.attributes) {
        Field field;
        field.setAttribute(attribute);
        fields[field.value()] = field;
    }
    buildColumnSpecification(fields);
}

bool FormatFile::write(const QString& path) const
{
    FormatFileDom dom;
    return dom.write(path, *this);
}
