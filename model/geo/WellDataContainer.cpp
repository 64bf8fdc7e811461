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

#include <QFile>

#include <algorithm>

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
    if (!isLoaded(name) && !loadDataSet(name))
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
    return QString::fromStdString(source->name()) + QLatin1Char('_') + QString::number(source->id().getId());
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

QString WellDataContainer::dataSetFilename(const QString&, bool) const
{
    return {};
}

bool WellDataContainer::loadDataSetAttributeNames(const QString&, const QString&)
{
    return false;
}

bool WellDataContainer::loadDataSet(const QString& name)
{
    // Without a readable file the name is forgotten.
    if (m_dataNames.contains(name) && !m_dataSets.contains(name)) {
        unloadDataSet(name);
        return false;
    }
    return isLoaded(name);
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
