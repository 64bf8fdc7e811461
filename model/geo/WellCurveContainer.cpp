#include "model/geo/WellCurveContainer.h"

#include "base/core/rkTranslator.h"
#include "model/attribute/Real.h"
#include "model/geo/GeoAttributeContainer.h"
#include "model/geo/Well.h"
#include "base/qt/units/UnitRegistry.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"

namespace nquarex::model::geo {

WellCurveContainer::WellCurveContainer(Well* well)
    : WellDataContainer(well)
{
}

WellCurveContainer::~WellCurveContainer() = default;

namespace {

// The well keeps its curve colours in one name list of records: data set,
// curve, red, green, blue.
constexpr int kColourRecord = 5;

} // namespace

QColor WellCurveContainer::color(const QString& dataSet, const QString& attribute)
{
    QString text;
    if (displayAttributeWell()->attributes()->object_attribute(AttributeName::LOG_ATTRIBUTE_COLOR, text)) {
        const QStringList items = nameListFromString(text);
        for (int i = 0; i + kColourRecord <= items.size(); i += kColourRecord) {
            if (items[i] == dataSet && items[i + 1] == attribute)
                return QColor(items[i + 2].toInt(), items[i + 3].toInt(), items[i + 4].toInt());
        }
    }
    return WellDataContainer::color(dataSet, attribute);
}

void WellCurveContainer::updateWell(const QString& dataSet, const QStringList& attributes)
{
    AttributeRegistry* registry = this->registry();
    if (!registry)
        return;
    const std::string name = dataNamePrefix() + dataSet.toStdString();
    if (registry->property_index(name) < 0)
        registry->insert_property(name, rkBase::UnitRegistry::TEXT_SYSTEM_TYPE);
    m_well->attributes()->set_object_attribute(name, dataSet);

    // Each curve starts in the colour registered for its attribute.
    const std::string colours = AttributeName::LOG_ATTRIBUTE_COLOR;
    if (registry->property_index(colours) < 0)
        registry->insert_property(colours, rkBase::UnitRegistry::TEXT_SYSTEM_TYPE);
    QString text;
    m_well->attributes()->object_attribute(colours, text);
    QStringList items = nameListFromString(text);
    for (const QString& attribute : attributes) {
        const int index = registry->property_index(attribute.toStdString());
        if (index < 0)
            continue;
        const QColor colour = registry->property_color(index);
        QStringList record {dataSet, attribute, QString::number(colour.red()), QString::number(colour.green()),
            QString::number(colour.blue())};
        bool replaced = false;
        for (int i = 0; i + kColourRecord <= items.size() && !replaced; i += kColourRecord) {
            if (items[i] == dataSet && items[i + 1] == attribute) {
                for (int k = 0; k < kColourRecord; ++k)
                    items[i + k] = record[k];
                replaced = true;
            }
        }
        if (!replaced)
            items += record;
    }
    m_well->attributes()->set_object_attribute(colours, nameListToString(items));
}

std::string WellCurveContainer::dataIDAttribute() const
{
    return AttributeName::WELL_CURVE_ID;
}

QString WellCurveContainer::dataSetTypeString() const
{
    // The shared texts are filled when the application makes its
    // translator; before that the untranslated text stands in.
    const QString& text = rkBase::rkTranslator::WELL_LOG;
    return text.isEmpty() ? QStringLiteral("Well Log") : text;
}

QString WellCurveContainer::dataSetTypeShortString() const
{
    // The shared texts are filled when the application makes its
    // translator; before that the untranslated text stands in.
    const QString& text = rkBase::rkTranslator::LOG;
    return text.isEmpty() ? QStringLiteral("Log") : text;
}

QString WellCurveContainer::dataFileExtension(bool withDot) const
{
    return withDot ? QStringLiteral(".wlc") : QStringLiteral("wlc");
}

void WellCurveContainer::hasDipsAndLogs(bool& hasDips, bool& hasLogs) const
{
    for (const QString& name : m_dataNames) {
        if (isDipData(name))
            hasDips = true;
        else
            hasLogs = true;
        if (hasDips && hasLogs)
            return;
    }
}

double WellCurveContainer::maximumDataMD()
{
    double result = 0.0;
    const QSet<QString> names = m_dataNames;
    for (const QString& name : names) {
        const DataSetPtr data = getDataSet(name);
        if (!data)
            continue;
        const GeoAttributeContainer& table = *data;
        const auto column = std::dynamic_pointer_cast<const attribute::RealContainer>(
            table.item_attributes(AttributeName::MEASURED_DEPTH));
        if (!column)
            continue;
        for (std::uint64_t i = 0; i < table.size(); ++i) {
            double md = 0.0;
            if (table.getRealProperty(AttributeName::MEASURED_DEPTH, table.row_index(i), md) && md > result)
                result = md;
        }
    }
    return result;
}

} // namespace nquarex::model::geo
