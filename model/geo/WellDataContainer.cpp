#include "model/geo/WellDataContainer.h"

#include "model/attribute/Boolean.h"
#include "model/attribute/Color.h"
#include "model/attribute/Integer.h"
#include "model/attribute/Real.h"
#include "model/attribute/Text.h"
#include "base/qt/units/UnitRegistry.h"
#include "model/geo/GeoAttributeContainer.h"
#include "model/geo/Well.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/NullKey.h"
#include "model/geo/geo_shapes/GeoWell.h"

#include "base/core/rkStrUtils.h"
#include "base/qt/progress/AbstractProgress.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/db/ModelDatabase.h"
#include "model/inc/Model.h"

#include <QDataStream>
#include <QMutex>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace nquarex::model::geo {

const std::uint64_t WellDataContainer::M_END_KEY = 0xFFFFFFFFFFFFFFFEull;
const float WellDataContainer::c_mdCompareEpsilon = 0.001f;

WellDataContainer::WellDataContainer(Well* well)
    : m_well(well)
{
}

WellDataContainer::~WellDataContainer() = default;

void WellDataContainer::init(const std::string& sourceFolder)
{
    m_sourceFolder = sourceFolder;
    QStringList names = m_dataNames.values();
    names += m_mergeNames.values();
    for (const QString& name : names)
        unloadDataSet(name);
    initDataSetNames();
}

void WellDataContainer::initDataSetNames()
{
    const auto handler = m_well->attributes();
    AttributeRegistry* registry = handler->registry_or_null();
    if (!registry || !m_dataSets.isEmpty())
        return;
    const QString prefix = QString::fromStdString(dataNamePrefix2());
    for (auto it = registry->properties_begin(); it != registry->properties_end(); ++it) {
        const int index = it->second;
        if (!QString::fromStdString(it->first).toLower().startsWith(prefix))
            continue;
        if (!handler->object_attribute_defined(index)
            || registry->property_to_system_type(index) != rkBase::UnitRegistry::TEXT_SYSTEM_TYPE)
            continue;
        QString dataSet;
        if (!handler->object_attribute(index, dataSet))
            continue;
        const QString file = dataSetFilename(dataSet, true);
        if (file.isEmpty())
            continue;
        m_dataNames.insert(dataSet);
        if (!loadDataSetAttributeNames(dataSet, file))
            m_dataNames.remove(dataSet);
    }
}

WellDataContainer::DataSetPtr WellDataContainer::getDataSet(const QString& name)
{
    if (!isDefined(name))
        return {};
    if (!isLoaded(name) && !loadDataSet(name, nullptr, 100))
        return {};
    if (m_dataNames.contains(name))
        return m_dataSets.value(name);
    return m_mergeDataSets.value(name);
}

bool WellDataContainer::isDefined(const QString& name) const
{
    return m_dataNames.contains(name) || m_mergeNames.contains(name);
}

bool WellDataContainer::isLoaded(const QString& name) const
{
    if (m_dataNames.contains(name))
        return m_dataSets.contains(name);
    return m_mergeNames.contains(name);
}

bool WellDataContainer::isEmpty() const
{
    return m_dataNames.isEmpty();
}

QSet<QString> WellDataContainer::dataNamesAll() const
{
    QSet<QString> all = m_dataNames;
    all.unite(m_mergeNames);
    return all;
}

AttributeRegistry* WellDataContainer::registry() const
{
    return m_well->attributes()->registry_or_null();
}

bool WellDataContainer::isDipData(const QString& dataSet) const
{
    const QVector<QString> names = dataAttributeNames(dataSet, false);
    return names.contains(QString::fromStdString(AttributeName::DIP))
        && names.contains(QString::fromStdString(AttributeName::AZIMUTH));
}

bool WellDataContainer::addDataSet(const QString& name, const GeoAttributeContainer& data)
{
    if (name.isEmpty())
        return false;
    m_dataSetAttributeNames.remove(name);
    m_dataNames.insert(name);
    m_dataSets.insert(name, std::make_shared<GeoAttributeContainer>(data));
    // The well names its stored data sets so that they are found again.
    if (AttributeRegistry* registry = this->registry()) {
        const std::string key = dataNamePrefix() + name.toStdString();
        if (registry->property_index(key) < 0)
            registry->insert_property(key, rkBase::UnitRegistry::TEXT_SYSTEM_TYPE);
        m_well->attributes()->set_object_attribute(key, name);
    }
    return true;
}

bool WellDataContainer::addMergeDataSet(const QString& name, const GeoAttributeContainer& data)
{
    if (name.isEmpty() || m_dataNames.contains(name))
        return false;
    m_mergeNames.insert(name);
    m_mergeDataSets.insert(name, std::make_shared<GeoAttributeContainer>(data));
    return true;
}

bool WellDataContainer::holdsAttribute(const QString& dataSet, const QString& attribute) const
{
    if (m_dataSetAttributeNames.contains(dataSet))
        return m_dataSetAttributeNames.value(dataSet).contains(attribute);
    if (const DataSetPtr data = m_dataSets.value(dataSet))
        return data->attributeNames().contains(attribute);
    if (const DataSetPtr data = m_mergeDataSets.value(dataSet))
        return data->attributeNames().contains(attribute);
    return false;
}

QString WellDataContainer::attributeDisplayName(const QString& dataSet, const QString& attribute) const
{
    AttributeRegistry* registry = this->registry();
    if (!registry)
        return {};
    const QString qualified = dataSet + QStringLiteral(" : ") + attribute;
    // A data attribute named like a property of the well itself is always
    // qualified, so the two cannot be confused.
    const int index = registry->property_index(attribute.toStdString());
    if (index >= 0 && displayAttributeWell()->attributes()->object_attribute_defined(index))
        return qualified;
    int count = 0;
    for (auto it = m_dataSetAttributeNames.cbegin(); it != m_dataSetAttributeNames.cend(); ++it)
        count += it.value().contains(attribute) ? 1 : 0;
    for (const DataSetPtr& data : m_dataSets)
        count += data && data->attributeNames().contains(attribute) ? 1 : 0;
    for (const DataSetPtr& data : m_mergeDataSets)
        count += data && data->attributeNames().contains(attribute) ? 1 : 0;
    return count == 1 ? attribute : qualified;
}

bool WellDataContainer::dataSetFromDisplayName(const QString& displayName, QString& dataSet, QString& attribute) const
{
    if (displayName.isEmpty())
        return false;
    dataSet.clear();
    attribute.clear();
    for (int p = displayName.indexOf(QLatin1Char(':')); p >= 0; p = displayName.indexOf(QLatin1Char(':'), p + 1)) {
        const QString left = displayName.left(p).trimmed();
        const QString right = displayName.mid(p + 1).trimmed();
        bool match = false;
        if (m_dataSetAttributeNames.contains(left))
            match = m_dataSetAttributeNames.value(left).contains(right);
        else if (m_dataSets.contains(left))
            match = m_dataSets.value(left)->attributeNames().contains(right);
        else if (m_mergeDataSets.contains(left))
            match = m_mergeDataSets.value(left)->attributeNames().contains(right);
        if (match) {
            dataSet = left;
            attribute = right;
            return true;
        }
    }
    // No data set named before a colon: the whole text is an attribute name.
    for (auto it = m_dataSetAttributeNames.cbegin(); it != m_dataSetAttributeNames.cend(); ++it) {
        if (it.value().contains(displayName))
            dataSet = it.key();
    }
    for (const auto* sets : {&m_dataSets, &m_mergeDataSets}) {
        if (!dataSet.isEmpty())
            break;
        for (auto it = sets->cbegin(); it != sets->cend(); ++it) {
            if (it.value() && it.value()->attributeNames().contains(displayName))
                dataSet = it.key();
        }
    }
    if (dataSet.isEmpty())
        return false;
    attribute = displayName;
    return true;
}

bool WellDataContainer::isDataAttribute(const QString& name) const
{
    QString dataSet;
    QString attribute;
    return isDataAttribute(name, dataSet, attribute);
}

bool WellDataContainer::isDataAttribute(const QString& name, QString& dataSet, QString& attribute) const
{
    for (int p = name.indexOf(QLatin1Char(':')); p >= 0; p = name.indexOf(QLatin1Char(':'), p + 1)) {
        dataSet = name.left(p).trimmed();
        attribute = name.mid(p + 1).trimmed();
        if (m_dataSetAttributeNames.contains(dataSet) || m_dataSets.contains(dataSet)
            || m_mergeDataSets.contains(dataSet)) {
            if (holdsAttribute(dataSet, attributeKeyFromDataSet(dataSet, attribute)))
                return true;
        }
    }
    return dataSetFromDisplayName(name, dataSet, attribute);
}

void WellDataContainer::resolveDefaultVisibilityAttributes(const QString& dataSet)
{
    const DataSetPtr data = getDataSet(dataSet);
    if (!data)
        return;
    const std::string display = AttributeName::DISPLAY_TEXT;
    const std::string visible = AttributeName::VISIBILITY;
    if (!data->attributeNames().contains(QString::fromStdString(display)))
        data->setBoolProperty(display);
    if (!data->attributeNames().contains(QString::fromStdString(visible)))
        data->setBoolProperty(visible);
    for (std::uint64_t i = 0; i < data->size(); ++i) {
        const std::uint64_t row = data->row_index(i);
        bool value = false;
        if (!data->getBoolProperty(display, row, value))
            data->setBoolProperty(display, row, true);
        if (!data->getBoolProperty(visible, row, value))
            data->setBoolProperty(visible, row, true);
    }
}

QVector<QString> WellDataContainer::dataAttributeNames(const QString& dataSet, bool withMeasuredDepth) const
{
    QStringList names;
    bool found = false;
    if (m_dataNames.contains(dataSet)) {
        if (m_dataSetAttributeNames.contains(dataSet)) {
            names = m_dataSetAttributeNames.value(dataSet).keys();
            found = true;
        } else if (const DataSetPtr data = m_dataSets.value(dataSet)) {
            names = data->attributeNames();
            found = true;
        }
    } else if (m_mergeNames.contains(dataSet)) {
        if (const DataSetPtr data = m_mergeDataSets.value(dataSet)) {
            names = data->attributeNames();
            found = true;
        }
    }
    QVector<QString> result;
    if (!found)
        return result;
    const QString md = QString::fromStdString(AttributeName::MEASURED_DEPTH);
    if (withMeasuredDepth)
        result.append(md);
    for (const QString& key : names) {
        const QString name = attributeFromKey(key);
        if (name != md)
            result.append(name);
    }
    return result;
}

int WellDataContainer::getContainerType(std::shared_ptr<const AttributeContainer> column) const
{
    const AttributeContainer* c = column.get();
    if (!c)
        return UNKNOWN_DATA;
    if (dynamic_cast<const attribute::IntegerContainer*>(c))
        return INT_DATA;
    if (dynamic_cast<const attribute::RealContainer*>(c))
        return REAL_DATA;
    if (dynamic_cast<const attribute::TextContainer*>(c))
        return TEXT_DATA;
    if (dynamic_cast<const attribute::ColorContainer*>(c))
        return COLOR_DATA;
    if (dynamic_cast<const attribute::BooleanContainer*>(c))
        return BOOL_DATA;
    return UNKNOWN_DATA;
}

WellDataContainer::DataAttributeType WellDataContainer::dataAttributeType(
    const QString& dataSet, const QString& attribute) const
{
    DataSetPtr data;
    if (m_dataNames.contains(dataSet)) {
        if (m_dataSetAttributeNames.contains(dataSet))
            return m_dataSetAttributeNames.value(dataSet).value(attribute, UNKNOWN_DATA);
        data = m_dataSets.value(dataSet);
    } else if (m_mergeNames.contains(dataSet)) {
        data = m_mergeDataSets.value(dataSet);
    }
    if (!data || !data->attributeNames().contains(attribute))
        return UNKNOWN_DATA;
    const GeoAttributeContainer& table = *data;
    return DataAttributeType(getContainerType(table.item_attributes(attribute.toStdString())));
}

int WellDataContainer::displaySetting(
    const std::string& attributeName, const QString& dataSet, const QString& attribute, int fallback) const
{
    QString text;
    if (!displayAttributeWell()->attributes()->object_attribute(attributeName, text))
        return fallback;
    // Consecutive triples: data-set name, attribute name, number.
    const QStringList items = nameListFromString(text);
    for (int i = 0; i + 2 < items.size(); i += 3) {
        if (items[i] == dataSet && items[i + 1] == attribute) {
            bool ok = false;
            const int value = items[i + 2].toInt(&ok);
            if (ok)
                return value;
        }
    }
    return fallback;
}

int WellDataContainer::decimationRate(const QString& dataSet, const QString& attribute) const
{
    return displaySetting(AttributeName::WELL_LOG_DECIMATE_RATE, dataSet, attribute, 10);
}

int WellDataContainer::decimationType(const QString& dataSet, const QString& attribute) const
{
    return displaySetting(AttributeName::WELL_LOG_DECIMATE_TYPE, dataSet, attribute, 0);
}

int WellDataContainer::scalingRange(const QString& dataSet, const QString& attribute) const
{
    return displaySetting(AttributeName::WELL_LOG_SCALE_RANGE, dataSet, attribute, 500);
}

QColor WellDataContainer::color(const QString&, const QString&)
{
    return displayAttributeWell()->color();
}

QString WellDataContainer::nextDataSetName(bool decimated) const
{
    int n = 1;
    const QString typeShort = dataSetTypeShortString().toLower();
    const QString type = dataSetTypeString().toLower();
    QStringList names = m_dataNames.values();
    names += m_mergeNames.values();
    for (const QString& name : names) {
        QString rest;
        if (decimated) {
            if (name.left(9).toLower() != QLatin1String("decimated"))
                continue;
            rest = name.mid(9);
        } else {
            const QString head = name.left(3).toLower();
            if (head != typeShort && head != type)
                continue;
            rest = name.mid(3);
        }
        const int v = rest.trimmed().toInt();
        if (v >= n)
            n = v + 1;
    }
    if (decimated)
        return QStringLiteral("Decimated %1").arg(n);
    return dataSetTypeShortString() + QLatin1Char(' ') + QString::number(n);
}

void WellDataContainer::removeDataSet(const QString& name, bool deleteFile)
{
    if (deleteFile) {
        const QString file = dataSetFilename(name, true);
        if (!file.isEmpty())
            QFile::remove(file);
    }
    unloadDataSet(name);
}

void WellDataContainer::removeAllDataSets(bool)
{
    while (!m_mergeNames.isEmpty())
        unloadDataSet(*m_mergeNames.begin());
    while (!m_dataNames.isEmpty())
        unloadDataSet(*m_dataNames.begin());
}

QString WellDataContainer::dataSetID(bool regenerate)
{
    QString stored;
    if (!regenerate && m_well->attributes()->object_attribute(dataIDAttribute(), stored) && !stored.isEmpty())
        return stored;
    // A projected well shares its parent's files.
    const Well* source = m_well;
    if (const auto parent = m_well->parentWellPtr())
        source = parent.get();
    QString id = QString::fromStdString(source->name()) + QLatin1Char('_') + QString::number(source->id().getId());
    rkStrUtils::makeValidFilename(id);
    return id;
}

namespace {

// Serialises the mappings of every container of the process.
QMutex s_mappingMutex;

} // namespace

bool WellDataContainer::mapDataSetToVerticesMDCompare(const VertexDataMapType& a, const VertexDataMapType& b)
{
    if (a.md != b.md)
        return a.md < b.md;
    if (a.dataKey != b.dataKey)
        return a.dataKey > b.dataKey;
    return a.vertexKey > b.vertexKey;
}

bool WellDataContainer::mdCompareEquals(float a, float b) const
{
    return b > a - c_mdCompareEpsilon && a + c_mdCompareEpsilon > b;
}

bool WellDataContainer::mdCompareGreaterThan(float a, float b) const
{
    return !mdCompareEquals(a, b) && a > b;
}

bool WellDataContainer::mdCompareLessThan(float a, float b) const
{
    return !mdCompareEquals(a, b) && a < b;
}

bool WellDataContainer::mapDataSetToVertices(const QString& dataSet, const QString& attribute,
    QVector<VertexDataMapType>& result, const geo_shapes::GeoWell* pathWell, const geo_shapes::GeoWell* keyWell)
{
    if (!pathWell || !keyWell || pathWell->numberVertices() != keyWell->numberVertices())
        return false;
    return mapSegments(dataSet, attribute, true, result, pathWell, keyWell);
}

bool WellDataContainer::mapDataSetToVertices(const QString& dataSet, const QString& attribute,
    QVector<VertexDataMapType>& result, const geo_shapes::GeoWell* well)
{
    if (!well)
        well = m_well->wellShape().get();
    return well && mapSegments(dataSet, attribute, true, result, well, well);
}

bool WellDataContainer::mapDataSetToVertices(
    const QString& dataSet, QVector<VertexDataMapType>& result, const geo_shapes::GeoWell* well)
{
    if (!well)
        well = m_well->wellShape().get();
    return well && mapSegments(dataSet, QString(), false, result, well, well);
}

bool WellDataContainer::mapSegments(const QString& dataSet, const QString& attribute, bool decimate,
    QVector<VertexDataMapType>& result, const geo_shapes::GeoWell* pathWell, const geo_shapes::GeoWell* keyWell)
{
    QMutexLocker lock(&s_mappingMutex);
    const int rate = std::max(1, decimationRate(dataSet, attribute));
    const int type = decimationType(dataSet, attribute);
    const DataSetPtr data = getDataSet(dataSet);
    if (!data)
        return false;
    const GeoAttributeContainer& table = *data;
    const std::string md = AttributeName::MEASURED_DEPTH;
    if (!std::dynamic_pointer_cast<const attribute::RealContainer>(table.item_attributes(md)))
        return false;
    std::shared_ptr<const AttributeContainer> values;
    if (decimate) {
        values = table.item_attributes(attribute.toStdString());
        const int kind = getContainerType(values);
        if (!values || (kind != REAL_DATA && kind != INT_DATA))
            return false;
    }

    // Depths are measured along a directional copy of the path.
    std::unique_ptr<geo_shapes::GeoWell> path(static_cast<geo_shapes::GeoWell*>(pathWell->clone()));
    path->convertToDirectional();
    QVector<VertexDataMapType> records;
    const std::uint64_t n = path->numberVertices();
    for (std::uint64_t i = 0; i < n; ++i) {
        VertexDataMapType record;
        record.vertexKey = keyWell->getVertexKeyFromIndex(i);
        record.nextVertexKey = NULL_KEY;
        record.dataKey = NULL_KEY;
        record.vertex = path->getVertexByIndex(i);
        record.md = float(record.vertex.z());
        if (!records.isEmpty()) {
            records.last().nextVertexKey = record.vertexKey;
            records.last().nextVertex = record.vertex;
        }
        records.append(record);
    }
    if (!records.isEmpty())
        records.last().vertexKey = M_END_KEY;

    double sum = 0.0;
    int count = 0;
    for (std::uint64_t i = 0; i < table.size(); ++i) {
        const std::uint64_t row = table.row_index(i);
        double depth = 0.0;
        if (!table.getRealProperty(md, row, depth))
            continue;
        VertexDataMapType sample;
        sample.vertexKey = NULL_KEY;
        sample.nextVertexKey = NULL_KEY;
        sample.dataKey = row;
        sample.md = float(depth);
        if (!decimate) {
            records.append(sample);
        } else if (type == 0) {
            if (i % std::uint64_t(rate) == 0)
                records.append(sample);
        } else {
            if (values->attribute_defined(row)) {
                sum += values->value(row).toFloat();
                ++count;
            }
            if (i % std::uint64_t(rate) == std::uint64_t(rate - 1)) {
                sample.meanValue = count ? float(sum / count) : 0.0f;
                records.append(sample);
                sum = 0.0;
                count = 0;
            }
        }
    }
    std::sort(records.begin(), records.end(), mapDataSetToVerticesMDCompare);

    result.clear();
    bool current = false;
    std::uint64_t startKey = 0, endKey = 0;
    double startDepth = 0.0, endDepth = 0.0;
    for (VertexDataMapType& record : records) {
        if (record.dataKey == NULL_KEY) {
            if (record.vertexKey == M_END_KEY)
                break;
            current = true;
            startKey = record.vertexKey;
            endKey = record.nextVertexKey;
            startDepth = record.vertex.z();
            endDepth = record.nextVertex.z();
            continue;
        }
        if (!current)
            continue;
        VertexDataMapType mapped;
        mapped.vertexKey = startKey;
        mapped.nextVertexKey = endKey;
        mapped.dataKey = record.dataKey;
        mapped.md = record.md;
        mapped.meanValue = record.meanValue;
        // A segment without length (a repeated vertex) holds its samples at
        // its start rather than at no number.
        mapped.fraction
            = endDepth == startDepth ? 0.0f : float((double(record.md) - startDepth) / (endDepth - startDepth));
        result.append(mapped);
    }
    return true;
}

QStringList WellDataContainer::nameListFromString(const QString& text)
{
    QStringList names;
    QString current;
    bool escape = false;
    for (const QChar c : text) {
        if (escape) {
            current += c == QLatin1Char(':') ? QLatin1Char(';') : QLatin1Char('_');
            escape = false;
        } else if (c == QLatin1Char(';')) {
            if (!current.isEmpty())
                names.append(current);
            current.clear();
        } else if (c == QLatin1Char('_')) {
            escape = true;
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        names.append(current);
    return names;
}

QString WellDataContainer::nameListToString(const QStringList& names)
{
    QStringList escaped;
    for (const QString& name : names) {
        QString item;
        for (const QChar c : name) {
            if (c == QLatin1Char(';'))
                item += QLatin1String("_:");
            else if (c == QLatin1Char('_'))
                item += QLatin1String("__");
            else
                item += c;
        }
        escaped.append(item);
    }
    return escaped.join(QLatin1Char(';'));
}

namespace {

constexpr quint32 kMagic = 0xA0B0C0D0;
constexpr qint32 kFormatVersion = 2;

const std::string& systemTypeOf(int type)
{
    switch (type) {
    case WellDataContainer::INT_DATA:
        return rkBase::UnitRegistry::INTEGER_SYETEM_TYPE;
    case WellDataContainer::TEXT_DATA:
        return rkBase::UnitRegistry::TEXT_SYSTEM_TYPE;
    case WellDataContainer::COLOR_DATA:
        return rkBase::UnitRegistry::COLOR_SYSTEM_TYPE;
    case WellDataContainer::BOOL_DATA:
        return rkBase::UnitRegistry::BOOLEAN_SYSTEM_TYPE;
    default:
        return rkBase::UnitRegistry::REAL_SYSTEM_TYPE;
    }
}

// Opens a data-set file and reads its magic and format version; 0 when the
// file is not one.
qint32 openDataSetFile(QFile& file, QDataStream& in)
{
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    in.setDevice(&file);
    in.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    qint32 version = 0;
    in >> magic >> version;
    if (in.status() != QDataStream::Ok || magic != kMagic || (version != 1 && version != 2))
        return 0;
    return version;
}

} // namespace

QString WellDataContainer::dataSetFilename(const QString& name, bool mustExist)
{
    Model* model = m_well->isOwnerValid() ? &m_well->owner() : nullptr;
    if (m_sourceFolder.empty() && model)
        m_sourceFolder = model->modelDatabase().projectPath().toStdString();
    if (m_sourceFolder.empty())
        return {};
    // The well's folder in the project is named by the number the data-set
    // id ends in, else by the well's own id.
    std::int64_t number = std::int64_t(m_well->id().getId());
    QString stored;
    const std::string idAttribute = dataIDAttribute();
    if (m_well->property_exists(idAttribute) && m_well->attributes()->object_attribute(idAttribute, stored)) {
        const QStringList parts = stored.split(QLatin1Char('_'), Qt::SkipEmptyParts);
        number = parts.isEmpty() ? 0 : parts.last().toInt();
        if (number == 0) {
            number = std::int64_t(m_well->id().getId());
            m_well->remove_object_attribute(idAttribute);
        }
    }
    const qint32 folderNumber = qint32(number);
    QString folder = QString::fromStdString(m_sourceFolder);
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    folder += QStringLiteral("geos/Well/%1/%2/")
                  .arg(folderNumber % 100, 2, 10, QLatin1Char('0'))
                  .arg(folderNumber, 15, 10, QLatin1Char('0'));
    const QString file
        = QDir::toNativeSeparators(folder + dataSetID(false) + QLatin1Char('_') + name + dataFileExtension(true));
    if (!mustExist || QFileInfo::exists(file))
        return file;
    return {};
}

bool WellDataContainer::loadDataSetAttributeNames(const QString& name, const QString& path)
{
    QMap<QString, DataAttributeType> types;
    bool ok = m_dataNames.contains(name) && !path.isEmpty();
    if (ok) {
        QFile file(path);
        QDataStream in;
        const qint32 version = openDataSetFile(file, in);
        qint32 n = 0;
        in >> n;
        ok = version != 0 && in.status() == QDataStream::Ok && n >= 0;
        for (qint32 i = 0; ok && i < n; ++i) {
            QString key;
            qint32 type = REAL_DATA;
            in >> key;
            if (version == 2)
                in >> type;
            ok = in.status() == QDataStream::Ok;
            if (ok)
                types.insert(attributeFromKey(key), DataAttributeType(type));
        }
    }
    if (!ok) {
        m_dataSetAttributeNames.remove(name);
        return false;
    }
    m_dataSetAttributeNames.insert(name, types);
    return true;
}

bool WellDataContainer::loadDataSet(const QString& name, rkBase::AbstractProgress* progress, int progressSpan)
{
    AttributeRegistry* registry = this->registry();
    NQUAREX_CHECK_TEXT(registry, "m_registry");
    if (!registry)
        return false;
    if (isLoaded(name))
        return true;
    const double start = progress ? progress->get_progress() : 0.0;
    const double end = std::min(100.0, start + (progress ? progressSpan : 100));
    const auto fail = [&] {
        unloadDataSet(name);
        return false;
    };
    if (!m_dataNames.contains(name))
        return fail();
    const QString path = dataSetFilename(name, true);
    if (path.isEmpty())
        return fail();
    QFile file(path);
    QDataStream in;
    const qint32 version = openDataSetFile(file, in);
    if (version == 0)
        return fail();

    auto data = std::make_shared<GeoAttributeContainer>(registry);
    QVector<QPair<QString, int>> columns {{attributeKeyFromDataSet(name, QString::fromStdString(AttributeName::MEASURED_DEPTH)), REAL_DATA}};
    qint32 n = 0;
    in >> n;
    if (in.status() != QDataStream::Ok || n < 0)
        return fail();
    for (qint32 i = 0; i < n; ++i) {
        QString key;
        qint32 type = REAL_DATA;
        in >> key;
        if (version == 2)
            in >> type;
        if (in.status() != QDataStream::Ok)
            return fail();
        columns.append({key, type});
    }
    bool columnsOk = true;
    for (const auto& [key, type] : columns) {
        const std::string column = key.toStdString();
        if (registry->property_index(column) < 0)
            registry->insert_property(column, systemTypeOf(type));
        switch (type) {
        case INT_DATA:
            columnsOk = data->setIntProperty(column) && columnsOk;
            break;
        case TEXT_DATA:
            columnsOk = data->setTextProperty(column) && columnsOk;
            break;
        case COLOR_DATA:
            columnsOk = data->setColorProperty(column) && columnsOk;
            break;
        case BOOL_DATA:
            columnsOk = data->setBoolProperty(column) && columnsOk;
            break;
        default:
            columnsOk = data->setRealProperty(column) && columnsOk;
            break;
        }
    }
    qint32 rowCount = 0;
    in >> rowCount;
    if (!columnsOk || in.status() != QDataStream::Ok || rowCount < 1)
        return fail();
    std::vector<std::uint64_t> rows;
    rows.reserve(std::size_t(rowCount));
    for (qint32 i = 0; i < rowCount; ++i)
        rows.push_back(data->new_row(-1, false));

    bool cellsOk = true;
    qint32 read = 0;
    for (; read < rowCount && cellsOk; ++read) {
        if (in.atEnd())
            break;
        if (progress) {
            progress->set_progress(int(start + (end - start) * read / rowCount));
            if (progress->is_cancelled())
                return false;
        }
        const std::uint64_t row = rows[std::size_t(read)];
        for (const auto& [key, type] : columns) {
            const std::string column = key.toStdString();
            const int kind = version == 2 ? type : int(REAL_DATA);
            switch (kind) {
            case INT_DATA: {
                qint32 v = 0;
                in >> v;
                cellsOk = data->setIntProperty(column, row, v) && cellsOk;
                break;
            }
            case TEXT_DATA: {
                QString v;
                in >> v;
                cellsOk = data->setTextProperty(column, row, v) && cellsOk;
                break;
            }
            case COLOR_DATA: {
                quint32 v = 0;
                in >> v;
                cellsOk = data->setColorProperty(column, row, QColor(qRed(v), qGreen(v), qBlue(v))) && cellsOk;
                break;
            }
            case BOOL_DATA: {
                quint8 v = 0;
                in >> v;
                cellsOk = data->setBoolProperty(column, row, v != 0) && cellsOk;
                break;
            }
            default: {
                float v = 0.0f;
                in >> v;
                // Infinity marks a cell without value.
                if (version == 1 || !std::isinf(v) || v < 0)
                    cellsOk = data->setRealProperty(column, row, double(v)) && cellsOk;
                break;
            }
            }
        }
        if (in.status() != QDataStream::Ok)
            cellsOk = false;
    }
    if (!cellsOk || read < rowCount)
        return fail();
    data->clearNewIndices();
    m_dataSets.insert(name, data);
    m_dataSetAttributeNames.remove(name);
    if (progress)
        progress->set_progress(int(end));
    return true;
}

bool WellDataContainer::save(const QString& folder, bool asCopy, rkBase::AbstractProgress* progress, int progressSpan)
{
    // A renamed well writes its data sets under a new id: read the ones not
    // yet in memory first, while their files can still be found under the
    // old id, or they would be lost.
    if (dataSetID(true) != dataSetID(false)) {
        const QSet<QString> names = m_dataNames;
        for (const QString& name : names) {
            if (!isLoaded(name))
                loadDataSet(name, nullptr, 100);
        }
    }
    const int share = m_dataNames.isEmpty() ? progressSpan : progressSpan / m_dataNames.size();
    QSet<QString> kept;
    const QSet<QString> names = m_dataNames;
    for (const QString& name : names) {
        if (!saveDataSet(name, folder, progress, share))
            return false;
        kept.insert(QDir::fromNativeSeparators(
            folder + dataSetID(false) + QLatin1Char('_') + name + dataFileExtension(true)));
    }
    if (asCopy)
        return true;
    if (m_well->isOwnerValid())
        m_sourceFolder = m_well->owner().modelDatabase().projectPath().toStdString();
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files);
    for (const QFileInfo& entry : entries) {
        if (entry.suffix().toLower() != dataFileExtension(false) || kept.contains(entry.absoluteFilePath()))
            continue;
        if (!QFile::remove(entry.absoluteFilePath())) {
            housekeeping::ErrorProtocol::const_instance().log_message(
                QStringLiteral("Failed to remove %1 file '%2'")
                    .arg(dataSetTypeShortString(), entry.absoluteFilePath())
                    .toStdString());
        }
    }
    return true;
}

bool WellDataContainer::saveDataSet(
    const QString& name, const QString& folder, rkBase::AbstractProgress* progress, int progressSpan)
{
    const double start = progress ? progress->get_progress() : 0.0;
    const double end = std::min(100.0, start + (progress ? progressSpan : 100));
    if (!QDir().mkpath(folder))
        return false;
    if (!isLoaded(name)) {
        const QString source = dataSetFilename(name, true);
        if (source.isEmpty())
            return false;
        const QString target = QDir::toNativeSeparators(
            folder + dataSetID(false) + QLatin1Char('_') + name + dataFileExtension(true));
        const bool copied = source == target || QFile::copy(source, target);
        if (copied && progress)
            progress->set_progress(int(end));
        return copied;
    }
    const QString id = dataSetID(true);
    m_well->setContainerId(dataIDAttribute(), id);
    const DataSetPtr data = getDataSet(name);
    if (!data)
        return false;
    QFile file(folder + id + QLatin1Char('_') + name + dataFileExtension(true));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QString mdKey = attributeKeyFromDataSet(name, QString::fromStdString(AttributeName::MEASURED_DEPTH));
    if (!data->attributeNames().contains(mdKey))
        return false;
    QVector<QPair<QString, int>> columns {{mdKey, REAL_DATA}};
    generateAttributeList(name, mdKey, data, data->attributeNames(), columns);

    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_4_0);
    out << kMagic << kFormatVersion << qint32(columns.size() - 1);
    for (int i = 1; i < columns.size(); ++i)
        out << columns[i].first << qint32(columns[i].second);
    const std::uint64_t rows = data->size();
    out << qint32(rows);
    const GeoAttributeContainer& table = *data;
    for (std::uint64_t r = 0; r < rows; ++r) {
        const std::uint64_t key = table.row_index(r);
        if (key == NULL_KEY)
            return false;
        if (progress) {
            progress->set_progress(int(start + (end - start) * double(r) / double(rows)));
            if (progress->is_cancelled())
                return false;
        }
        for (const auto& [column, type] : columns) {
            const std::string c = column.toStdString();
            switch (type) {
            case INT_DATA: {
                int v = 0;
                table.getIntProperty(c, key, v);
                out << qint32(v);
                break;
            }
            case TEXT_DATA: {
                QString v;
                if (!table.getTextProperty(c, key, v))
                    v = QLatin1String("");
                out << v;
                break;
            }
            case COLOR_DATA: {
                QColor v;
                out << quint32(table.getColorProperty(c, key, v) ? v.rgba() : 0xFF000000u);
                break;
            }
            case BOOL_DATA: {
                bool v = false;
                table.getBoolProperty(c, key, v);
                out << quint8(v ? 1 : 0);
                break;
            }
            default: {
                double v = 0.0;
                out << (table.getRealProperty(c, key, v) ? float(v) : std::numeric_limits<float>::infinity());
                break;
            }
            }
        }
    }
    // A write that did not reach the disk must not count as saved.
    file.close();
    if (out.status() != QDataStream::Ok || file.error() != QFileDevice::NoError)
        return false;
    if (progress)
        progress->set_progress(int(end));
    return true;
}

bool WellDataContainer::generateAttributeList(const QString& dataSet, const QString& excluded, DataSetPtr data,
    QStringList attributes, QVector<QPair<QString, int>>& columns) const
{
    const GeoAttributeContainer& table = *data;
    for (const QString& name : attributes) {
        const QString key = attributeKeyFromDataSet(dataSet, name);
        const auto column = table.item_attributes(key.toStdString());
        if (!column || column->size() == 0)
            continue;
        const int type = getContainerType(column);
        if (type >= 0 && key != excluded)
            columns.append({key, type});
    }
    return !columns.isEmpty();
}

void WellDataContainer::unloadDataSet(const QString& name)
{
    if (m_dataNames.contains(name)) {
        m_dataSetAttributeNames.remove(name);
        m_dataSets.remove(name);
        m_dataNames.remove(name);
    } else if (m_mergeNames.contains(name)) {
        m_mergeDataSets.remove(name);
        m_mergeNames.remove(name);
    }
}

} // namespace nquarex::model::geo
