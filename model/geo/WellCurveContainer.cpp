#include "model/geo/WellCurveContainer.h"

#include "base/core/rkTranslator.h"
#include "model/attribute/Real.h"
#include "model/geo/GeoAttributeContainer.h"
#include "model/geo/Well.h"
#include "model/inc/AttributeName.h"

namespace nquarex::model::geo {

WellCurveContainer::WellCurveContainer(Well* well)
    : WellDataContainer(well)
{
}

WellCurveContainer::~WellCurveContainer() = default;

QColor WellCurveContainer::color(const QString& dataSet, const QString& attribute)
{
    // Per-curve colours are display settings of the well that are not kept
    // yet; every curve is drawn in the colour of its well.
    return WellDataContainer::color(dataSet, attribute);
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
