// The model's symbol containers and stratigraphic column when a project is
// loaded or data is pasted, its colour maps and its contour settings.

#include "model/inc/Model.h"

#include "model/geo/geo_shapes/ContourGenerator.h"

#include "model/geo/FaultSymbolsAttributeContainer.h"
#include "model/geo/FieldNoteBookSymbolAttributeContainer.h"
#include "model/geo/FoldSymbolsAttributeContainer.h"
#include "model/geo/LineationSymbolsAttributeContainer.h"
#include "model/geo/OrientationSymbolsContainer.h"
#include "model/geo/PointSymbolAttributeContainer.h"
#include "model/geo/RockPropertiesContainer.h"
#include "model/geo/StratColumnContainer.h"
#include "model/geo/WellMarkerSymbolAttributeContainer.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/PointDataTypes.h"

#include <cmath>

namespace nquarex::model {

namespace {

// Doubles of two rows differ also when either is not a number.
bool differ(double a, double b)
{
    return std::isnan(a) || std::isnan(b) || a != b;
}

} // namespace

void Model::resetSymbolContainers()
{
    const auto drop = [this](auto& pointer) {
        if (!pointer)
            return;
        const GeoId containerId = pointer->id();
        pointer.reset();
        m_geos.erase(containerId);
    };
    drop(m_foldSymbols);
    drop(m_faultSymbols);
    drop(m_lineationSymbols);
    drop(m_dipSymbols);
    drop(m_pointSymbols);
    drop(m_fieldBookSymbols);
    drop(m_wellMarkerSymbols);
}

void Model::clearStratColumn()
{
    if (!m_stratColumn)
        return;
    const auto rockProperties = m_stratColumn->rockProperties();
    m_geos.erase(m_stratColumn->id());
    m_stratColumn.reset();
    if (rockProperties)
        m_geos.erase(rockProperties->id());
}

std::shared_ptr<geo::GeoSymbolsAttributeContainer> Model::symbolContainer(const QString& dataType) const
{
    if (dataType == DIP_DATA_TYPE)
        return m_dipSymbols;
    if (dataType == FOLD_STRUCTURE_DATA_TYPE)
        return m_foldSymbols;
    if (dataType == FAULT_STRUCTURE_DATA_TYPE)
        return m_faultSymbols;
    if (dataType == LINEATION_DATA_TYPE)
        return m_lineationSymbols;
    if (dataType == WELL_MARKER_DATA_TYPE)
        return m_wellMarkerSymbols;
    if (dataType == POINT_DATA_TYPE)
        return m_pointSymbols;
    if (dataType == FIELD_BOOK_DATA_TYPE)
        return m_fieldBookSymbols;
    return nullptr;
}

bool Model::containerNeedsMerged(
    std::shared_ptr<const geo::GeoSymbolsAttributeContainer> incoming, const QString& dataType) const
{
    if (!incoming)
        return false;
    // Without a container of the kind every incoming type is new to the model.
    const auto own = symbolContainer(dataType);
    for (const std::uint64_t key : incoming->keys()) {
        QString type;
        QColor colour;
        incoming->name(key, type, colour);
        if (!own || own->getKey(type) == NULL_KEY)
            return true;
    }
    return false;
}

void Model::mergeSymbolContainer(std::shared_ptr<const geo::GeoSymbolsAttributeContainer> incoming,
    const QString& dataType, const std::vector<GeoId>& geos, QStringList& stylesChanged, QStringList& coloursChanged)
{
    if (!incoming)
        return;
    const auto own = symbolContainer(dataType);
    if (!own)
        return;
    const bool withoutStyle3D = dataType == LINEATION_DATA_TYPE || dataType == FOLD_STRUCTURE_DATA_TYPE
        || dataType == FAULT_STRUCTURE_DATA_TYPE;

    // Every incoming row is mapped to the model's row of its type, the rows
    // added here and the rows the model already had alike: the incoming geos
    // refer to incoming keys, which mean nothing in the model's table.
    QMap<std::uint64_t, std::uint64_t> keyMap;
    for (const std::uint64_t key : incoming->keys()) {
        double lineWidth = 0;
        QString type;
        QColor colour;
        int pixelSize = 0;
        double size = 0;
        incoming->getSettingsForStyle(key, lineWidth, type, colour, pixelSize, size);
        const int styleMap = incoming->styleMap(key);
        const int styleSection = incoming->styleSection(key);

        const std::uint64_t existing = own->getKey(type);
        if (existing == NULL_KEY) {
            const std::uint64_t added = withoutStyle3D
                ? own->addNewDefaultRow(type, styleMap, styleSection, lineWidth, pixelSize, size, colour, true)
                : own->addNewDefaultRow(
                    type, styleMap, styleSection, incoming->style3D(key), lineWidth, pixelSize, size, colour, true);
            keyMap.insert(added, key);
            continue;
        }

        double ownLineWidth = 0;
        QString ownType;
        QColor ownColour;
        int ownPixelSize = 0;
        double ownSize = 0;
        own->getSettingsForStyle(existing, ownLineWidth, ownType, ownColour, ownPixelSize, ownSize);
        if (incoming->style3D(key) != own->style3D(existing) || styleMap != own->styleMap(existing)
            || styleSection != own->styleSection(existing) || pixelSize != ownPixelSize
            || differ(size, ownSize) || differ(lineWidth, ownLineWidth))
            stylesChanged.append(type);
        if (colour != ownColour)
            coloursChanged.append(type);
        // The first incoming row of a type speaks for it.
        if (!keyMap.contains(existing))
            keyMap.insert(existing, key);
    }
    if (!geos.empty())
        updateKeysOnGeos(keyMap, dataType, geos);
}

void Model::updateKeysOnGeos(
    const QMap<std::uint64_t, std::uint64_t>& keyMap, const QString& dataType, const std::vector<GeoId>& geos)
{
    // A style value v becomes the key of the first entry holding v; a value
    // no entry holds is no incoming row and stays as it is.
    const auto rewrite = [&keyMap](AttributeContainer& styles, std::uint64_t item) {
        if (!styles.attribute_defined(item))
            return;
        const int value = styles.value(item).toInt();
        for (auto it = keyMap.begin(); it != keyMap.end(); ++it) {
            if (int(it.value()) == value) {
                styles.setValue(item, QVariant::fromValue<quint64>(it.key()));
                return;
            }
        }
    };

    for (const GeoId& geoId : geos) {
        const auto found = m_geos.find(geoId);
        if (found == m_geos.end() || !found->second || !found->second->isGeoWithSymbols())
            continue;
        const auto& geo = found->second;
        // Marker data of wells come with the wells' own data containers.
        if (geo->isWell() || !geo->isVertexCloud() || geo->dataType() != dataType)
            continue;
        const auto vertices = geo->vertexShape();
        if (!vertices || !geo->attributes())
            continue;
        const auto styles = geo->attributes()->create_vertex_attribute_container(
            AttributeName::DIP_DATA_SYMBOL_STYLE, std::string(), QColor(), std::string());
        if (!styles)
            continue;
        for (std::uint64_t i = 0; i < vertices->numberVertices(); ++i)
            rewrite(*styles, vertices->getVertexKeyFromIndex(i));
    }
}

void Model::addModelColorMap(std::shared_ptr<utilities::Colormap> colormap)
{
    if (!colormap)
        return;
    for (const auto& stored : m_colorMaps) {
        if (stored.sameColourRange(*colormap))
            return;
    }
    m_colorMaps.push_back(*colormap);
}

void Model::contour_settings(const rkBase::ContourSettings& settings)
{
    m_contourSettings = settings;
    for (const auto& entry : m_geos) {
        const auto& geo = entry.second;
        if (geo && (geo->isMeshSurface() || geo->isGrid2())) {
            geo->setContourSettings(settings);
            break;
        }
    }
}

void Model::calculate_contour_settings()
{
    for (const auto& entry : m_geos) {
        const auto& geo = entry.second;
        if (!geo || !(geo->isMeshSurface() || geo->isGrid2()))
            continue;
        const rkBase::ContourSettings own = geo->contourSettings();
        if (own.model_default()) {
            m_contourSettings = own;
            return;
        }
    }
    m_contourSettings.labelsOption(rkBase::ContourSettings::BoldLineLabels);
    geo::geo_shapes::ContourGenerator::defaultContourSettings(bounding_box(), m_contourSettings, *this);
}

} // namespace nquarex::model
