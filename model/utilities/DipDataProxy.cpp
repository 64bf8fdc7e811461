#include "model/utilities/DipDataProxy.h"

#include "model/attribute/Boolean.h"
#include "model/attribute/Color.h"
#include "model/attribute/Integer.h"
#include "model/attribute/Real.h"
#include "model/attribute/Text.h"
#include "model/geo/FaultSymbolsAttributeContainer.h"
#include "model/geo/FoldSymbolsAttributeContainer.h"
#include "model/geo/LineationSymbolsAttributeContainer.h"
#include "model/geo/OrientationSymbolsContainer.h"
#include "model/geo/PointSymbolAttributeContainer.h"
#include "model/geo/WellMarkerSymbolAttributeContainer.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeSet.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/PointDataTypes.h"
#include "model/inc/Selection.h"

#include <algorithm>
#include <utility>

namespace nquarex::model::mdl_utilities {

namespace {

constexpr AttributeHandler::PartAttachment kVertices = AttributeHandler::VERTEX_ATTACHMENT;

// The measured depth of vertex data; well data sets use "Measured Depth".
const std::string kMeasuredDepth = "MD";

template<class C>
std::shared_ptr<const C> bind(const AttributeSet& set, const std::string& name)
{
    return std::dynamic_pointer_cast<const C>(set.container(name));
}

} // namespace

DipDataProxy::DipDataProxy() = default;

DipDataProxy::DipDataProxy(Geo* geo, bool useDecimated)
    : m_geo(geo)
    , m_useDecimated(useDecimated)
{
    if (!m_geo || !(m_geo->isVertexCloud() || m_geo->isWell() || m_geo->isDFN() || m_geo->is3DQuarexDFN()))
        return;
    rebuildAllContainer(useDecimated);
    const auto shape = m_geo->vertexShape();
    if (!shape)
        return;
    bool all = includeAll(true);
    if (!m_dip && !m_marker && !m_horizon && !all)
        return;
    std::as_const(*shape).visitVertices([this, &all](quint64 index, quint64 key, const Point3<double>&) {
        addItem(DipDataItem {index, key}, all);
        return false;
    });
}

DipDataProxy::DipDataProxy(Geo* geo, const Selection& selection, bool useDecimated)
    : m_geo(geo)
    , m_useDecimated(useDecimated)
{
    if (!m_geo)
        return;
    rebuildAllContainer(useDecimated);
    const auto shape = m_geo->vertexShape();
    if (!shape)
        return;
    const auto& parts = selection.selectedPartsMap();
    const auto found = parts.find(Selection::PartKey(m_geo->id(), Selection::PART_VERTEX));
    if (found == parts.end() || found->second.isEmpty())
        return;
    bool all = includeAll(false);
    for (const std::uint64_t key : found->second)
        addItem(DipDataItem {shape->getVertexIndexFromKey(key), key}, all);
}

DipDataProxy::DipDataProxy(Geo* geo, unsigned long long index, bool useDecimated)
    : m_geo(geo)
    , m_useDecimated(useDecimated)
{
    if (!m_geo)
        return;
    rebuildAllContainer(useDecimated);
    const auto shape = m_geo->vertexShape();
    if (!shape)
        return;
    bool all = includeAll(false);
    addItem(DipDataItem {index, shape->getVertexKeyFromIndex(index)}, all);
}

DipDataProxy::DipDataProxy(const DipDataProxy& other) = default;

DipDataProxy& DipDataProxy::operator=(const DipDataProxy& other) = default;

DipDataProxy::~DipDataProxy() = default;

// Binding ------------------------------------------------------------------

void DipDataProxy::rebuildAllContainer(bool)
{
    const auto zado = m_zadoMarker;
    const Geo* geo = m_geo;
    const bool decimated = m_useDecimated;
    // Release every handle by starting from an empty proxy.
    *this = DipDataProxy();
    m_geo = const_cast<Geo*>(geo);
    m_useDecimated = decimated;
    m_zadoMarker = zado;
    if (!m_geo || !m_geo->attributes())
        return;
    if (m_geo->isOwnerValid()) {
        Model& model = m_geo->owner();
        m_dipSymbols = model.dipSymbols();
        m_foldSymbols = model.foldSymbols();
        m_faultSymbols = model.faultSymbols();
        m_lineationSymbols = model.lineationSymbols();
        m_wellMarkerSymbols = model.wellMarkerSymbols();
        m_pointSymbols = model.pointSymbols();
    }
    const AttributeHandler& handler = *m_geo->attributes();
    const auto set = handler.get_attribute_set(kVertices);
    if (!set)
        return;
    using namespace attribute;
    m_originalDip = bind<RealContainer>(*set, AttributeName::DIP);
    m_originalAzimuth = bind<RealContainer>(*set, AttributeName::AZIMUTH);
    if (m_useDecimated) {
        m_dip = bind<RealContainer>(*set, AttributeName::DIP_DATA_DECIMATED);
        m_azimuth = bind<RealContainer>(*set, AttributeName::AZIMUTH_DATA_DECIMATED);
    } else {
        m_dip = m_originalDip;
        m_azimuth = m_originalAzimuth;
    }
    m_pitch = bind<RealContainer>(*set, AttributeName::PITCH);
    m_lineationDirection = bind<TextContainer>(*set, AttributeName::LINEATION_DIRECTION);
    m_plunge = bind<RealContainer>(*set, AttributeName::PLUNGE);
    m_plungeAzimuth = bind<RealContainer>(*set, AttributeName::PLUNGE_AZIMUTH);
    m_measuredDepth = bind<RealContainer>(*set, kMeasuredDepth);
    m_type = bind<TextContainer>(*set, AttributeName::TYPE);
    m_horizon = bind<TextContainer>(*set, AttributeName::HORIZON);
    m_size = bind<RealContainer>(*set, AttributeName::SIZE);
    m_pixelSize = bind<IntegerContainer>(*set, AttributeName::PIXEL_SIZE);
    m_lineWidth = bind<RealContainer>(*set, AttributeName::LINE_WIDTH);
    m_vertexColour = std::dynamic_pointer_cast<const ColorContainer>(handler.get_colour_attribute_container(kVertices));
    if (!m_vertexColour)
        m_vertexColour = bind<ColorContainer>(*set, "Color");
    m_colour = bind<ColorContainer>(*set, AttributeName::COLOUR);
    m_visible = set->container(AttributeName::VISIBILITY);
    m_displayText = set->container(AttributeName::DISPLAY_TEXT);
    m_marker = set->container(AttributeName::MARKER);
    m_overturned = set->container(AttributeName::OVERTURNED);
    m_projection = set->container(AttributeName::PROJECTION);
    m_projectionDetails = bind<TextContainer>(*set, AttributeName::PROJECTION_DETAILS);
    m_sectionDipDirection = bind<BooleanContainer>(*set, AttributeName::SECTION_DIP_DIRECTION);
    m_name = bind<TextContainer>(*set, AttributeName::NAME);
    m_remarks = bind<TextContainer>(*set, AttributeName::REMARKS);
    m_pointLabelAttributes = bind<TextContainer>(*set, AttributeName::POINT_LABEL_ATTRIBUTES);
    m_labelPixelSize = bind<IntegerContainer>(*set, AttributeName::WELL_MARKER_FONT_SIZE);
    m_pointSymbolStyle = bind<IntegerContainer>(*set, AttributeName::POINT_SYMBOL_STYLE);
    m_style3D = bind<IntegerContainer>(*set, AttributeName::DIP_DATA_SYMBOL_STYLE_3D);
    m_symbolStyle = bind<IntegerContainer>(*set, AttributeName::DIP_DATA_SYMBOL_STYLE);
    m_dataType = bind<TextContainer>(*set, AttributeName::DATA_TYPE);
}

// Items --------------------------------------------------------------------

bool DipDataProxy::includeAll(bool withFractureNetworks) const
{
    if (!m_geo)
        return false;
    return m_geo->isGeoRefVertexCloud() || isOriginData() || m_geo->isFaultStructureVertexCloud()
        || m_geo->isFoldStructureVertexCloud() || m_geo->isLineationVertexCloud() || m_dataType
        || (withFractureNetworks && (m_geo->isDFN() || m_geo->is3DQuarexDFN()));
}

bool DipDataProxy::includes(std::uint64_t key, bool all) const
{
    return m_dip || (m_marker && m_marker->attribute_defined(key)) || all
        || (m_geo && m_geo->isDipDataVertexCloud());
}

void DipDataProxy::addItem(const DipDataItem& item, bool& all)
{
    if (includes(item.key, all))
        m_items.push_back(item);
}

DipDataProxy::iterator DipDataProxy::findByIndex(unsigned long long index)
{
    return std::find_if(m_items.begin(), m_items.end(), [index](const DipDataItem& i) { return i.index == index; });
}

DipDataProxy::const_iterator DipDataProxy::findByIndex(unsigned long long index) const
{
    return std::find_if(m_items.begin(), m_items.end(), [index](const DipDataItem& i) { return i.index == index; });
}

DipDataProxy::iterator DipDataProxy::findByKey(unsigned long long key)
{
    return std::find_if(m_items.begin(), m_items.end(), [key](const DipDataItem& i) { return i.key == key; });
}

DipDataProxy::const_iterator DipDataProxy::findByKey(unsigned long long key) const
{
    return std::find_if(m_items.begin(), m_items.end(), [key](const DipDataItem& i) { return i.key == key; });
}

bool DipDataProxy::isDefinedByIndex(std::uint64_t index) const
{
    return findByIndex(index) != end();
}

bool DipDataProxy::isDefinedByKey(std::uint64_t key) const
{
    return findByKey(key) != end();
}

DipDataProxy::iterator DipDataProxy::insertItemByKey(unsigned long long key)
{
    const auto found = findByKey(key);
    if (found != end())
        return found;
    const auto shape = m_geo ? m_geo->vertexShape() : nullptr;
    if (!shape)
        return end();
    m_items.push_back(DipDataItem {shape->getVertexIndexFromKey(key), key});
    std::sort(m_items.begin(), m_items.end());
    return findByKey(key);
}

DipDataProxy::iterator DipDataProxy::insertItemByIndex(unsigned long long index)
{
    const auto found = findByIndex(index);
    if (found != end())
        return found;
    const auto shape = m_geo ? m_geo->vertexShape() : nullptr;
    if (!shape)
        return end();
    m_items.push_back(DipDataItem {index, shape->getVertexKeyFromIndex(index)});
    std::sort(m_items.begin(), m_items.end());
    return findByIndex(index);
}

// Data types ---------------------------------------------------------------

namespace {

bool vertexCloudOfDataType(const Geo* geo, std::initializer_list<const QString*> types)
{
    if (!geo || !geo->isVertexCloud())
        return false;
    QString type;
    if (!geo->attributes() || !geo->attributes()->registry_or_null()
        || !geo->object_attribute(AttributeName::DATA_TYPE, type))
        return false;
    return std::any_of(types.begin(), types.end(), [&type](const QString* t) { return *t == type; });
}

} // namespace

bool DipDataProxy::isDipData() const
{
    return m_geo && m_geo->isDipDataVertexCloud();
}

bool DipDataProxy::isPointData() const
{
    return m_geo && m_geo->isGeoRefVertexCloud();
}

bool DipDataProxy::isOriginData() const
{
    return vertexCloudOfDataType(m_geo, {&ORIGIN_DATA_TYPE});
}

bool DipDataProxy::isFaultStructureData() const
{
    return m_geo && m_geo->isFaultStructureVertexCloud();
}

bool DipDataProxy::isFoldStructureData() const
{
    return m_geo && m_geo->isFoldStructureVertexCloud();
}

bool DipDataProxy::isLineationData() const
{
    return m_geo && m_geo->isLineationVertexCloud();
}

bool DipDataProxy::isStructuralData() const
{
    return vertexCloudOfDataType(
        m_geo, {&FOLD_STRUCTURE_DATA_TYPE, &FAULT_STRUCTURE_DATA_TYPE, &LINEATION_DATA_TYPE});
}

bool DipDataProxy::itemDataType(const_iterator it, QString& type) const
{
    if (!m_dataType || it == end() || !m_dataType->attribute_defined(it->key))
        return false;
    type = m_dataType->value(it->key).toString();
    return true;
}

bool DipDataProxy::isDipData(const_iterator it) const
{
    QString type;
    return itemDataType(it, type) ? type == DIP_DATA_TYPE : isDipData();
}

bool DipDataProxy::isPointData(const_iterator it) const
{
    QString type;
    return itemDataType(it, type) ? type == POINT_DATA_TYPE : isPointData();
}

bool DipDataProxy::isOriginData(const_iterator it) const
{
    if (!m_geo || !m_geo->isVertexCloud())
        return false;
    QString type;
    return itemDataType(it, type) ? type == ORIGIN_DATA_TYPE : isOriginData();
}

bool DipDataProxy::isFaultStructureData(const_iterator it) const
{
    QString type;
    return itemDataType(it, type) ? type == FAULT_STRUCTURE_DATA_TYPE : isFaultStructureData();
}

bool DipDataProxy::isFoldStructureData(const_iterator it) const
{
    QString type;
    return itemDataType(it, type) ? type == FOLD_STRUCTURE_DATA_TYPE : isFoldStructureData();
}

bool DipDataProxy::isLineationData(const_iterator it) const
{
    QString type;
    return itemDataType(it, type) ? type == LINEATION_DATA_TYPE : isLineationData();
}

bool DipDataProxy::isMarkerDataType(const_iterator it) const
{
    QString type;
    return itemDataType(it, type) && type == WELL_MARKER_DATA_TYPE;
}

bool DipDataProxy::isWellMarkerData(const_iterator it) const
{
    QString type;
    return itemDataType(it, type) && type == WELL_MARKER_DATA_TYPE && m_geo->isWell();
}

bool DipDataProxy::isMarkerOnWell(const_iterator it) const
{
    return isDipData(it) || isFoldStructureData(it) || isFaultStructureData(it) || isLineationData(it)
        || isWellMarkerData(it);
}

std::string DipDataProxy::dataType(const_iterator it) const
{
    const QString geoType = m_geo ? m_geo->dataType() : QString();
    if (!geoType.isEmpty())
        return geoType.toStdString();
    QString type;
    return itemDataType(it, type) ? type.toStdString() : std::string();
}

std::shared_ptr<geo::GeoSymbolsAttributeContainer> DipDataProxy::dataTypeSymbolTable(const_iterator it) const
{
    QString type;
    if (!itemDataType(it, type))
        type = m_geo ? m_geo->dataType() : QString();
    if (type == DIP_DATA_TYPE)
        return m_dipSymbols;
    if (type == FOLD_STRUCTURE_DATA_TYPE)
        return m_foldSymbols;
    if (type == FAULT_STRUCTURE_DATA_TYPE)
        return m_faultSymbols;
    if (type == LINEATION_DATA_TYPE)
        return m_lineationSymbols;
    if (type == POINT_DATA_TYPE)
        return m_pointSymbols;
    if (type == WELL_MARKER_DATA_TYPE)
        return m_wellMarkerSymbols;
    return nullptr;
}

} // namespace nquarex::model::mdl_utilities
