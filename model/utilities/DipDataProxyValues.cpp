// The per-item values of the dip-data proxy: what a view reads to draw one
// orientation symbol, and the setters of the editing tools.

#include "model/utilities/DipDataProxy.h"

#include "base/qt/matrixdata/MatrixData.h"
#include "base/qt/units/UnitManager.h"
#include "housekeeping/ErrorProtocol.h"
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
#include "model/inc/AttributeRegistry.h"
#include "model/inc/AttributeSet.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/PointDataTypes.h"

#include <cmath>
#include <functional>
#include <utility>

namespace nquarex::model::mdl_utilities {

namespace {

constexpr AttributeHandler::PartAttachment kVertices = AttributeHandler::VERTEX_ATTACHMENT;
const QColor kBlack(0, 0, 0, 255);

template<class C>
bool holds(const std::shared_ptr<C>& column, std::uint64_t key)
{
    return column && column->attribute_defined(key);
}

// The column's value for the key when it holds one; an invalid QVariant
// otherwise.
template<class C>
QVariant cell(const std::shared_ptr<C>& column, std::uint64_t key)
{
    return holds(column, key) ? column->value(key) : QVariant();
}

std::string text(const std::shared_ptr<const attribute::TextContainer>& column, std::uint64_t key)
{
    return holds(column, key) ? column->value(key).toString().toStdString() : std::string();
}

bool readFloat(const std::shared_ptr<const attribute::RealContainer>& column, std::uint64_t key, float& out)
{
    if (!holds(column, key))
        return false;
    out = column->value(key).toFloat();
    return true;
}

bool isTrue(const std::shared_ptr<const AttributeContainer>& column, std::uint64_t key)
{
    const QVariant value = cell(column, key);
    return value.isValid() && value.toBool();
}

} // namespace

// Values -------------------------------------------------------------------

bool DipDataProxy::dip(const_iterator it, float& value) const
{
    value = 0.0f;
    return readFloat(m_dip, it->key, value);
}

bool DipDataProxy::azimuth(const_iterator it, float& value) const
{
    value = 0.0f;
    return readFloat(m_azimuth, it->key, value);
}

bool DipDataProxy::originalDip(const_iterator it, float& value) const
{
    value = 0.0f;
    return readFloat(m_originalDip, it->key, value);
}

bool DipDataProxy::originalAzimuth(const_iterator it, float& value) const
{
    value = 0.0f;
    return readFloat(m_originalAzimuth, it->key, value);
}

bool DipDataProxy::pitch(const_iterator it, float& value) const
{
    return readFloat(m_pitch, it->key, value);
}

bool DipDataProxy::isPlunge(const_iterator it, float& plunge, float& plungeAzimuth) const
{
    if (!holds(m_plunge, it->key) || !holds(m_plungeAzimuth, it->key))
        return false;
    readFloat(m_plunge, it->key, plunge);
    readFloat(m_plungeAzimuth, it->key, plungeAzimuth);
    return true;
}

float DipDataProxy::measuredDepth(const_iterator it) const
{
    float value = 0.0f;
    return readFloat(m_measuredDepth, it->key, value) ? value : 0.0f;
}

float DipDataProxy::vertexAttributeSize(const_iterator it) const
{
    float value = 50.0f;
    return readFloat(m_size, it->key, value) ? value : 50.0f;
}

int DipDataProxy::labelPixelSize(const_iterator it) const
{
    return holds(m_labelPixelSize, it->key) ? m_labelPixelSize->value(it->key).toInt() : 10;
}

std::uint64_t DipDataProxy::symbolStyleKey(const_iterator it) const
{
    if (!holds(m_symbolStyle, it->key))
        return NULL_KEY;
    return std::uint64_t(std::int64_t(m_symbolStyle->value(it->key).toInt()));
}

std::string DipDataProxy::horizonName(const_iterator it) const
{
    return text(m_horizon, it->key);
}

std::string DipDataProxy::markerName(const_iterator it) const
{
    return text(m_name, it->key);
}

std::string DipDataProxy::remarks(const_iterator it) const
{
    return text(m_remarks, it->key);
}

std::string DipDataProxy::direction(const_iterator it) const
{
    return holds(m_lineationDirection, it->key) ? text(m_lineationDirection, it->key) : std::string("North");
}

bool DipDataProxy::showText(const_iterator it) const
{
    return isTrue(m_displayText, it->key);
}

bool DipDataProxy::visible(const_iterator it) const
{
    const QVariant value = cell(m_visible, it->key);
    return value.isValid() ? value.toBool() : true;
}

bool DipDataProxy::isDipDefined(const_iterator it) const
{
    return holds(m_dip, it->key);
}

bool DipDataProxy::isAzimuthDefined(const_iterator it) const
{
    return holds(m_azimuth, it->key);
}

bool DipDataProxy::isColourDefined(const_iterator it) const
{
    return holds(m_vertexColour, it->key);
}

bool DipDataProxy::isSymbolStyleDefined(const_iterator it) const
{
    return holds(m_symbolStyle, it->key);
}

bool DipDataProxy::hasPlainMarkerData() const
{
    return m_marker && !m_marker->empty();
}

bool DipDataProxy::hasZADOMarkerData() const
{
    return m_zadoMarker && !m_zadoMarker->empty();
}

bool DipDataProxy::hasPointLabelAttributes(const_iterator) const
{
    return m_pointLabelAttributes != nullptr;
}

// Classification -----------------------------------------------------------

bool DipDataProxy::isDip(const_iterator it) const
{
    if (it == end() || isLineationData(it))
        return false;
    return holds(m_dip, it->key);
}

bool DipDataProxy::isHorizon(const_iterator it) const
{
    return m_horizon && it != end() && m_horizon->attribute_defined(it->key);
}

bool DipDataProxy::isMarker(const_iterator it) const
{
    if (it == end())
        return false;
    if (isTrue(m_marker, it->key))
        return true;
    if (m_geo && m_geo->isGeoRefVertexCloud())
        return true;
    if ((m_geo && m_geo->isLineationVertexCloud()) || !m_horizon || isDip(it))
        return false;
    return m_horizon->attribute_defined(it->key);
}

bool DipDataProxy::isZADOMarker(const_iterator it) const
{
    return it != end() && isTrue(m_zadoMarker, it->key);
}

bool DipDataProxy::isTop(const_iterator it) const
{
    if (!m_type || it == end() || !m_type->attribute_defined(it->key))
        return false;
    return m_type->value(it->key).toString().toLower() == QLatin1String("top");
}

bool DipDataProxy::isTZClinoSighting(const_iterator it) const
{
    if (!isPointData(it) || !m_type)
        return false;
    if (text(m_type, it->key) == "Sighting")
        return true;
    if (m_geo && m_geo->isVertexCloud() && holds(m_azimuth, it->key))
        return pointStyle2DMap(it) == 18;
    return false;
}

// Colours and sizes --------------------------------------------------------

bool DipDataProxy::styleOf(const_iterator it, const std::shared_ptr<geo::GeoSymbolsAttributeContainer>& table,
    std::uint64_t& style) const
{
    if (!table || !holds(m_symbolStyle, it->key))
        return false;
    style = std::uint64_t(std::int64_t(m_symbolStyle->value(it->key).toInt()));
    return true;
}

QColor DipDataProxy::color(const_iterator it) const
{
    if (m_geo && m_geo->isVertexCloud()) {
        switch (m_geo->colourSetting()) {
        case Geo::eColourVertex:
            return vertexColor(it);
        case Geo::eColourSymbol:
            return symbolColor(it);
        case Geo::eColourAttribute:
            return attributeColor(it);
        default:
            return m_geo->color();
        }
    }
    if ((m_geo && m_geo->isWell() && isMarkerOnWell(it)) || holds(m_vertexColour, it->key))
        return vertexColor(it);
    return kBlack;
}

QColor DipDataProxy::vertexColor(const_iterator it) const
{
    return holds(m_vertexColour, it->key) ? m_vertexColour->value(it->key).value<QColor>() : kBlack;
}

QColor DipDataProxy::attributeColor(const_iterator it) const
{
    return holds(m_colour, it->key) ? m_colour->value(it->key).value<QColor>() : kBlack;
}

QColor DipDataProxy::symbolColor(const_iterator it) const
{
    const auto table = dataTypeSymbolTable(it);
    std::uint64_t style = 0;
    return styleOf(it, table, style) ? table->getColor(style) : kBlack;
}

bool DipDataProxy::isSizedByAttribute() const
{
    if (!m_geo || m_geo->sizeSetting() != Geo::eSizeAttribute || !m_geo->attributes()->registry_or_null())
        return false;
    bool fromAttribute = false;
    return m_geo->object_attribute(AttributeName::SIZE_FROM_ATTRIBUTE, fromAttribute) && fromAttribute
        && m_geo->attributes()->vertex_attribute_container_exists(AttributeName::DIP_DATA_SYMBOL_STYLE);
}

float DipDataProxy::metricSize(const_iterator it) const
{
    if (isSizedByAttribute())
        return m_geo->sizeFromVertexAttribute(it->key);
    const auto table = dataTypeSymbolTable(it);
    std::uint64_t style = 0;
    return styleOf(it, table, style) ? float(table->getMetricSize(style)) : 50.0f;
}

void DipDataProxy::scaleToRange(float& value, float a, float b) const
{
    if (!m_geo || !m_geo->attributes()->registry_or_null())
        return;
    std::string attribute;
    if (!m_geo->object_attribute(AttributeName::SIZE_ATTRIBUTE, attribute))
        return;
    const float dstMin = std::min(a, b);
    const float dstMax = std::max(a, b);
    const auto column = std::as_const(*m_geo->attributes())
                            .get_attribute_container(kVertices, m_geo->attributes()->property_to_index(attribute));
    // Without the attribute's column there is no range to map from.
    if (!column)
        return;
    double minimum = 0.0;
    double maximum = 0.0;
    double mean = 0.0;
    column->minmaxmean(minimum, maximum, mean);
    if (minimum < 0.0 && maximum < 0.0) {
        const double low = -maximum;
        maximum = -minimum;
        minimum = low;
    }
    int equation = 0;
    m_geo->object_attribute(AttributeName::SIZE_SCALING_EQUATION, equation);
    float h = value;
    float l = float(minimum);
    float m = float(maximum);
    if (equation == 1) {
        h = std::log(value + 1.0f);
        l = std::log(float(minimum));
        m = std::log(float(maximum));
    } else if (equation == 2) {
        h = 1.0f / (std::log(value) + 1.0f);
        l = 1.0f - 1.0f / (std::log(float(minimum)) + 1.0f);
        m = 1.0f - 1.0f / (std::log(float(maximum)) + 1.0f);
    }
    if (m == l)
        l = 0.0f;
    float d = m - l;
    if (d == 0.0f)
        d = 1.0f;
    float fVal = std::fabs((h - l) / d * (dstMax - dstMin) + dstMin);
    NQUAREX_CHECK_TEXT(fVal <= dstMax && fVal >= dstMin, "fVal <= dstMax && fVal >= dstMin");
    if (fVal > dstMax)
        fVal = dstMax;
    else if (!(fVal >= dstMin))
        fVal = dstMin;
    value = fVal;
}

int DipDataProxy::pixelSize(const_iterator it) const
{
    if (holds(m_pixelSize, it->key))
        return m_pixelSize->value(it->key).toInt();
    const auto table = dataTypeSymbolTable(it);
    std::uint64_t style = 0;
    return styleOf(it, table, style) ? table->getPixelSize(style) : 5;
}

float DipDataProxy::lineWidth(const_iterator it) const
{
    float value = 0.0f;
    if (readFloat(m_lineWidth, it->key, value))
        return value;
    const auto table = dataTypeSymbolTable(it);
    std::uint64_t style = 0;
    return styleOf(it, table, style) ? float(table->getLineWidth(style)) : 2.0f;
}

std::string DipDataProxy::type(const_iterator it) const
{
    if (holds(m_type, it->key))
        return text(m_type, it->key);
    const auto table = dataTypeSymbolTable(it);
    std::uint64_t style = 0;
    return styleOf(it, table, style) ? table->getType(style).toStdString() : std::string();
}

// Styles -------------------------------------------------------------------

namespace {

template<class Table>
int tableStyle(const std::shared_ptr<Table>& table, bool hasStyle, std::uint64_t style, bool map, int fallback)
{
    if (!table || !hasStyle)
        return fallback;
    return map ? table->styleMap(style) : table->styleSection(style);
}

} // namespace

#define NQ_KIND_STYLES(Getter, Table, Fallback)                                                              \
    int DipDataProxy::Getter##2DMap(const_iterator it) const                                                 \
    {                                                                                                        \
        return tableStyle(Table, holds(m_symbolStyle, it->key), symbolStyleKey(it), true, Fallback);         \
    }                                                                                                        \
    int DipDataProxy::Getter##2DSection(const_iterator it) const                                             \
    {                                                                                                        \
        return tableStyle(Table, holds(m_symbolStyle, it->key), symbolStyleKey(it), false, Fallback);        \
    }

NQ_KIND_STYLES(faultStructureStyle, m_faultSymbols, 1)
NQ_KIND_STYLES(foldStructureStyle, m_foldSymbols, 3)
NQ_KIND_STYLES(lineationStructureStyle, m_lineationSymbols, 1)
NQ_KIND_STYLES(pointStyle, m_pointSymbols, 16)
NQ_KIND_STYLES(wellMarkerStyle, m_wellMarkerSymbols, 16)
#undef NQ_KIND_STYLES

int DipDataProxy::style2DMap(const_iterator it) const
{
    if (m_dipSymbols && holds(m_symbolStyle, it->key))
        return m_dipSymbols->styleMap(symbolStyleKey(it));
    if (holds(m_dip, it->key) || holds(m_azimuth, it->key))
        return isTrue(m_overturned, it->key) ? 1 : 0;
    if (m_geo && m_geo->isGeoRefVertexCloud())
        return 34;
    if (isOriginData())
        return 35;
    return isMarker(it) ? 33 : 9;
}

int DipDataProxy::style2DSection(const_iterator it) const
{
    if (m_dipSymbols && holds(m_symbolStyle, it->key))
        return m_dipSymbols->styleSection(symbolStyleKey(it));
    if (holds(m_dip, it->key) || holds(m_azimuth, it->key))
        return isTrue(m_overturned, it->key) ? 11 : 9;
    if (m_geo && m_geo->isGeoRefVertexCloud())
        return 34;
    if (isOriginData())
        return 35;
    return isMarker(it) ? 33 : 0;
}

int DipDataProxy::style3D(const_iterator it) const
{
    const std::string kind = dataType(it);
    if (kind == FOLD_STRUCTURE_DATA_TYPE.toStdString() || kind == FAULT_STRUCTURE_DATA_TYPE.toStdString())
        return 20;
    if (kind == LINEATION_DATA_TYPE.toStdString())
        return geo::OrientationSymbolsContainer::eStyle3DCone;
    if (holds(m_style3D, it->key))
        return m_style3D->value(it->key).toInt();
    const auto table = dataTypeSymbolTable(it);
    std::uint64_t style = 0;
    if (styleOf(it, table, style))
        return table->style3D(style);
    if (holds(m_dip, it->key) || holds(m_azimuth, it->key)) {
        if (isTrue(m_overturned, it->key))
            return 21;
        const std::string planeType = text(m_type, it->key);
        if (planeType == "Crestal_Plane" || planeType == "Axial_Plane" || planeType == "Inflection_Plane")
            return 22;
        if (planeType == "Fault")
            return 23;
        return 20;
    }
    if (m_geo && m_geo->isGeoRefVertexCloud())
        return geo::OrientationSymbolsContainer::eStyle3DCross;
    if (isOriginData())
        return geo::OrientationSymbolsContainer::eStyle3DOrigin;
    return isMarker(it) ? 33 : geo::OrientationSymbolsContainer::eStyle3DSquare;
}

// Labels and positions -----------------------------------------------------

std::string DipDataProxy::label(const_iterator it) const
{
    return m_geo && m_geo->isOwnerValid() ? pointLabelAttributesText(it) : std::string();
}

std::string DipDataProxy::pointLabelAttributesText(const_iterator it) const
{
    QString result;
    if (!m_pointLabelAttributes || !m_geo || !m_geo->attributes())
        return std::string();
    const auto set = std::as_const(*m_geo->attributes()).get_attribute_set(kVertices);
    if (!set || set->empty() || !holds(m_pointLabelAttributes, it->key))
        return std::string();
    const QString chosen = m_pointLabelAttributes->value(it->key).toString();
    if (chosen == QLatin1String("empty"))
        return std::string();
    AttributeRegistry* registry = m_geo->isOwnerValid() ? &m_geo->owner().attribute_registry() : nullptr;
    for (const QString& part : chosen.split(QLatin1Char(','))) {
        const int index = part.toInt();
        const auto column = set->container(index);
        if (!column || !column->displayOnLabels())
            continue;
        QString piece;
        const QVariant value = column->value(it->key);
        const bool real = dynamic_cast<const attribute::RealContainer*>(column.get()) != nullptr;
        const bool integer = dynamic_cast<const attribute::IntegerContainer*>(column.get()) != nullptr;
        if (real || integer) {
            double number = value.toDouble();
            const auto units = registry ? registry->property_unit_manager(column->name().toStdString()) : nullptr;
            int precision = 0;
            if (units) {
                number = units->convertModelToDisplay(number);
                precision = units->precision();
            }
            piece = QString::number(number, 'g', 6);
            if (real)
                piece = QString::number(number, 'f', precision);
            if (!piece.isEmpty() && units)
                piece += QLatin1Char(' ') + units->getDisplayUnitTag();
        } else {
            piece = value.toString();
        }
        if (!result.isEmpty() && !piece.isEmpty())
            result += QStringLiteral(", ");
        result += piece;
    }
    return result.toStdString();
}

const Point3<double>& DipDataProxy::vertex(const_iterator it) const
{
    return std::as_const(*m_geo).vertexShape()->getVertexByKey(it->key);
}

Point3<double> DipDataProxy::vertexFromMeasuredDepth(const_iterator it) const
{
    // Positions by measured depth come from a well's marker data, which
    // only well proxies carry; vertex data answers its vertex.
    return vertex(it);
}

// Lineations ---------------------------------------------------------------

bool DipDataProxy::plunge(const_iterator it, float& plungeOut, float& plungeAzimuth) const
{
    if (!((m_geo && m_geo->isLineationVertexCloud()) || isLineationData(it)))
        return false;
    float dipValue = 0.0f;
    float azimuthValue = 0.0f;
    const bool hasDip = dip(it, dipValue);
    const bool hasAzimuth = azimuth(it, azimuthValue);
    plungeOut = 0.0f;
    plungeAzimuth = 0.0f;
    if (isPlunge(it, plungeOut, plungeAzimuth))
        return true;
    if (hasDip && hasAzimuth) {
        float pitchValue = 0.0f;
        pitch(it, pitchValue);
        double plungeResult = 0.0;
        double azimuthResult = 0.0;
        rkBase::MatrixData::plungeAndAzimuth(plungeResult, azimuthResult, dipValue, azimuthValue, pitchValue,
            QString::fromStdString(direction(it)));
        plungeOut = float(plungeResult);
        plungeAzimuth = float(azimuthResult);
    }
    return true;
}

bool DipDataProxy::sectionDipDirection(const_iterator it, bool& leftDip) const
{
    if (!m_sectionDipDirection || m_sectionDipDirection->empty() || !holds(m_sectionDipDirection, it->key))
        return false;
    const QVariant value = m_sectionDipDirection->value(it->key);
    if (value.isValid())
        leftDip = value.toBool();
    return true;
}

// Setters ------------------------------------------------------------------

std::shared_ptr<AttributeContainer> DipDataProxy::writableColumn(const std::string& name)
{
    if (!m_geo || !m_geo->attributes() || !m_geo->attributes()->registry_or_null())
        return nullptr;
    const auto set = m_geo->attributes()->get_attribute_set(kVertices);
    return set ? set->container(name) : nullptr;
}

namespace {

template<class C>
std::shared_ptr<C> ensureBound(std::shared_ptr<const C>& handle,
    const std::function<std::shared_ptr<AttributeContainer>()>& make)
{
    if (!handle)
        handle = std::dynamic_pointer_cast<const C>(make());
    return std::const_pointer_cast<C>(handle);
}

} // namespace

#define NQ_SETTER(Name, Handle, Column, Kind, Arg, Convert)                                                  \
    void DipDataProxy::Name(iterator it, Arg value)                                                          \
    {                                                                                                        \
        const auto column = ensureBound<Kind>(Handle, [this] { return writableColumn(Column); });            \
        if (column)                                                                                          \
            column->setValue(it->key, Convert);                                                              \
    }

NQ_SETTER(setDataType, m_dataType, AttributeName::DATA_TYPE, attribute::TextContainer, const std::string&,
    QString::fromStdString(value))
NQ_SETTER(setHorizonName, m_horizon, AttributeName::HORIZON, attribute::TextContainer, const std::string&,
    QString::fromStdString(value))
NQ_SETTER(setMarkerName, m_name, AttributeName::NAME, attribute::TextContainer, const std::string&,
    QString::fromStdString(value))
NQ_SETTER(setPointLabelAttributes, m_pointLabelAttributes, AttributeName::POINT_LABEL_ATTRIBUTES,
    attribute::TextContainer, const std::string&, QString::fromStdString(value))
NQ_SETTER(setRemarks, m_remarks, AttributeName::REMARKS, attribute::TextContainer, const std::string&,
    QString::fromStdString(value))
NQ_SETTER(setType, m_type, AttributeName::TYPE, attribute::TextContainer, const std::string&,
    QString::fromStdString(value))
NQ_SETTER(setLineWidth, m_lineWidth, AttributeName::LINE_WIDTH, attribute::RealContainer, float, value)
NQ_SETTER(setMetricSize, m_size, AttributeName::SIZE, attribute::RealContainer, float, value)
NQ_SETTER(setPixelSize, m_pixelSize, AttributeName::PIXEL_SIZE, attribute::IntegerContainer, int, value)
NQ_SETTER(setSectionDipDirection, m_sectionDipDirection, AttributeName::SECTION_DIP_DIRECTION,
    attribute::BooleanContainer, bool, value)
NQ_SETTER(setShowText, m_displayText, AttributeName::DISPLAY_TEXT, AttributeContainer, bool, QVariant(value))
NQ_SETTER(setVisible, m_visible, AttributeName::VISIBILITY, AttributeContainer, bool, QVariant(value))
#undef NQ_SETTER

void DipDataProxy::setColor(iterator it, const QColor& value)
{
    if (m_vertexColour)
        std::const_pointer_cast<attribute::ColorContainer>(m_vertexColour)->setValue(it->key, value);
}

} // namespace nquarex::model::mdl_utilities
