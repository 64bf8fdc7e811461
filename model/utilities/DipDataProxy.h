#pragma once

#include <QColor>
#include <QString>

#include "model/inc/Point3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace nquarex::model {
class AttributeContainer;
class Geo;
class Selection;

namespace attribute {
class BooleanContainer;
class ColorContainer;
class IntegerContainer;
class RealContainer;
class TextContainer;
} // namespace attribute

namespace geo {
class FaultSymbolsAttributeContainer;
class FoldSymbolsAttributeContainer;
class GeoSymbolsAttributeContainer;
class LineationSymbolsAttributeContainer;
class OrientationSymbolsContainer;
class PointSymbolAttributeContainer;
class WellMarkerSymbolAttributeContainer;
} // namespace geo
} // namespace nquarex::model

namespace nquarex::model::mdl_utilities {

// The structured view of the orientation data a geo keeps as vertex
// attributes (dip, azimuth, markers, data types, symbol styles...): a list
// of items (vertex position and key) and handles to the attribute columns
// and the model's symbol tables, bound once at construction so that each
// later per-item question is one key look-up.
//
// The proxy does not own the geo, which must outlive it, and does not watch
// it: when the geo's vertices, columns or tables change, its owner drops the
// proxy and builds a new one. No locks: one thread at a time.
class DipDataProxy
{
public:
    // One vertex of the view; items compare by index alone.
    struct DipDataItem
    {
        std::uint64_t index = 0;
        std::uint64_t key = 0;
        bool operator<(const DipDataItem& other) const { return index < other.index; }
    };
    using ItemList = std::vector<DipDataItem>;
    using iterator = ItemList::iterator;
    using const_iterator = ItemList::const_iterator;

    DipDataProxy();
    // The whole geo (vertex clouds, wells and fracture networks; other
    // geos give an empty proxy). With useDecimated the active dip and
    // azimuth are the decimated columns.
    DipDataProxy(Geo* geo, bool useDecimated);
    // The geo's selected vertices.
    DipDataProxy(Geo* geo, const Selection& selection, bool useDecimated);
    // The one vertex at index.
    DipDataProxy(Geo* geo, unsigned long long index, bool useDecimated);
    DipDataProxy(const DipDataProxy& other);
    DipDataProxy& operator=(const DipDataProxy& other);
    virtual ~DipDataProxy();

    Geo* geo() const { return m_geo; }

    // Items.
    std::uint64_t numberOfItems() const { return m_items.size(); }
    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    // The first item of that vertex position or key; end() when none.
    virtual iterator findByIndex(unsigned long long index);
    virtual const_iterator findByIndex(unsigned long long index) const;
    iterator findByKey(unsigned long long key);
    const_iterator findByKey(unsigned long long key) const;
    bool isDefinedByIndex(std::uint64_t index) const;
    bool isDefinedByKey(std::uint64_t key) const;
    // Adds the vertex (no include rule) and keeps the items sorted by
    // position; an existing item is returned as it is. The geo needs a
    // vertex shape; without one the answer is end(). Iterators taken before
    // are invalid afterwards.
    iterator insertItemByIndex(unsigned long long index);
    iterator insertItemByKey(unsigned long long key);

    // Data types of the geo as a whole.
    bool isDipData() const;
    bool isPointData() const;
    bool isOriginData() const;
    bool isFaultStructureData() const;
    bool isFoldStructureData() const;
    bool isLineationData() const;
    bool isStructuralData() const;
    // Of one item: its "Data_Type" value when it has one, else the geo's.
    bool isDipData(const_iterator it) const;
    bool isPointData(const_iterator it) const;
    bool isOriginData(const_iterator it) const;
    bool isFaultStructureData(const_iterator it) const;
    bool isFoldStructureData(const_iterator it) const;
    bool isLineationData(const_iterator it) const;
    bool isMarkerDataType(const_iterator it) const;
    bool isWellMarkerData(const_iterator it) const;
    bool isMarkerOnWell(const_iterator it) const;
    // The geo's data type first, else the item's "Data_Type".
    std::string dataType(const_iterator it) const;
    // The model's symbol table of the item's data type (the item's value
    // first); empty when none applies.
    virtual std::shared_ptr<geo::GeoSymbolsAttributeContainer> dataTypeSymbolTable(const_iterator it) const;

    bool isUsingDecimatedData() const { return m_useDecimated; }

    // Values stored per item; defaults when a column or value is missing.
    // Angles in degrees.
    bool dip(const_iterator it, float& dip) const;
    bool azimuth(const_iterator it, float& azimuth) const;
    bool originalDip(const_iterator it, float& dip) const;
    bool originalAzimuth(const_iterator it, float& azimuth) const;
    bool pitch(const_iterator it, float& pitch) const;
    bool isPlunge(const_iterator it, float& plunge, float& plungeAzimuth) const;
    float measuredDepth(const_iterator it) const;
    float vertexAttributeSize(const_iterator it) const;
    int labelPixelSize(const_iterator it) const;
    std::uint64_t symbolStyleKey(const_iterator it) const;
    std::string horizonName(const_iterator it) const;
    std::string markerName(const_iterator it) const;
    std::string remarks(const_iterator it) const;
    std::string direction(const_iterator it) const;
    bool showText(const_iterator it) const;
    bool visible(const_iterator it) const;
    bool isDipDefined(const_iterator it) const;
    bool isAzimuthDefined(const_iterator it) const;
    bool isColourDefined(const_iterator it) const;
    bool isSymbolStyleDefined(const_iterator it) const;

    bool hasMarkerData() const { return !m_items.empty(); }
    bool hasPlainMarkerData() const;
    bool hasZADOMarkerData() const;
    bool hasPointLabelAttributes(const_iterator it) const;

    // Classification of an item.
    bool isDip(const_iterator it) const;
    bool isHorizon(const_iterator it) const;
    bool isMarker(const_iterator it) const;
    bool isZADOMarker(const_iterator it) const;
    bool isTop(const_iterator it) const;
    bool isTZClinoSighting(const_iterator it) const;

    // Colours: by the geo's colour setting for vertex clouds; opaque black
    // where nothing gives one.
    QColor color(const_iterator it) const;
    QColor vertexColor(const_iterator it) const;
    QColor symbolColor(const_iterator it) const;
    QColor attributeColor(const_iterator it) const;
    // Sizes in model units (50 without a style), pixels (5) and line widths
    // (2).
    bool isSizedByAttribute() const;
    float metricSize(const_iterator it) const;
    // Maps a value of the sizing attribute into [min(a, b), max(a, b)] by the
    // geo's scaling equation over the attribute's value range.
    void scaleToRange(float& value, float a, float b) const;
    int pixelSize(const_iterator it) const;
    float lineWidth(const_iterator it) const;
    std::string type(const_iterator it) const;

    // Symbol styles.
    int style2DMap(const_iterator it) const;
    int style2DSection(const_iterator it) const;
    int style3D(const_iterator it) const;
    int faultStructureStyle2DMap(const_iterator it) const;
    int faultStructureStyle2DSection(const_iterator it) const;
    int foldStructureStyle2DMap(const_iterator it) const;
    int foldStructureStyle2DSection(const_iterator it) const;
    int lineationStructureStyle2DMap(const_iterator it) const;
    int lineationStructureStyle2DSection(const_iterator it) const;
    int pointStyle2DMap(const_iterator it) const;
    int pointStyle2DSection(const_iterator it) const;
    int wellMarkerStyle2DMap(const_iterator it) const;
    int wellMarkerStyle2DSection(const_iterator it) const;

    // Labels and positions.
    std::string label(const_iterator it) const;
    std::string pointLabelAttributesText(const_iterator it) const;
    const Point3<double>& vertex(const_iterator it) const;
    Point3<double> vertexFromMeasuredDepth(const_iterator it) const;

    // Lineations: the stored plunge, else the one the dip, azimuth and pitch
    // give; false only for items that are no lineation.
    bool plunge(const_iterator it, float& plunge, float& plungeAzimuth) const;
    bool sectionDipDirection(const_iterator it, bool& leftDip) const;

    // Setters; all but setColor make a missing column first.
    void setDataType(iterator it, const std::string& value);
    void setHorizonName(iterator it, const std::string& value);
    void setMarkerName(iterator it, const std::string& value);
    void setPointLabelAttributes(iterator it, const std::string& value);
    void setRemarks(iterator it, const std::string& value);
    void setType(iterator it, const std::string& value);
    void setLineWidth(iterator it, float value);
    void setMetricSize(iterator it, float value);
    void setPixelSize(iterator it, int value);
    void setSectionDipDirection(iterator it, bool value);
    void setShowText(iterator it, bool value);
    void setVisible(iterator it, bool value);
    void setColor(iterator it, const QColor& value);

protected:
    // Appends the item when the include rule (with includeAll as its last
    // condition) takes it.
    void addItem(const DipDataItem& item, bool& includeAll);
    // Empties the items and binds the tables and columns afresh; the
    // argument is not consulted, the decimated flag decides.
    virtual void rebuildAllContainer(bool useDecimated);

    // Whether the vertex of that key passes the include rule.
    bool includes(std::uint64_t key, bool includeAll) const;
    // The geo's own include-all condition (fracture networks only when
    // asked).
    bool includeAll(bool withFractureNetworks) const;
    // The item's "Data_Type" value; false without one.
    bool itemDataType(const_iterator it, QString& type) const;
    // The symbol-style key of the item in the table; false without either.
    bool styleOf(const_iterator it, const std::shared_ptr<geo::GeoSymbolsAttributeContainer>& table,
        std::uint64_t& style) const;
    // The geo's vertex column of the name, made when missing; null when the
    // geo cannot make it.
    std::shared_ptr<AttributeContainer> writableColumn(const std::string& name);

    Geo* m_geo = nullptr;
    ItemList m_items;

    std::shared_ptr<geo::OrientationSymbolsContainer> m_dipSymbols;
    std::shared_ptr<geo::FoldSymbolsAttributeContainer> m_foldSymbols;
    std::shared_ptr<geo::FaultSymbolsAttributeContainer> m_faultSymbols;
    std::shared_ptr<geo::LineationSymbolsAttributeContainer> m_lineationSymbols;
    std::shared_ptr<geo::PointSymbolAttributeContainer> m_pointSymbols;
    std::shared_ptr<geo::WellMarkerSymbolAttributeContainer> m_wellMarkerSymbols;

    bool m_useDecimated = false;

    std::shared_ptr<const attribute::RealContainer> m_dip;
    std::shared_ptr<const attribute::RealContainer> m_azimuth;
    std::shared_ptr<const attribute::RealContainer> m_originalDip;
    std::shared_ptr<const attribute::RealContainer> m_originalAzimuth;
    std::shared_ptr<const attribute::RealContainer> m_pitch;
    std::shared_ptr<const attribute::TextContainer> m_lineationDirection;
    std::shared_ptr<const attribute::RealContainer> m_plunge;
    std::shared_ptr<const attribute::RealContainer> m_plungeAzimuth;
    std::shared_ptr<const attribute::RealContainer> m_measuredDepth;
    std::shared_ptr<const attribute::TextContainer> m_type;
    std::shared_ptr<const attribute::TextContainer> m_horizon;
    std::shared_ptr<const attribute::RealContainer> m_size;
    std::shared_ptr<const attribute::IntegerContainer> m_pixelSize;
    std::shared_ptr<const attribute::RealContainer> m_lineWidth;
    std::shared_ptr<const attribute::ColorContainer> m_vertexColour;
    std::shared_ptr<const attribute::ColorContainer> m_colour;
    std::shared_ptr<const AttributeContainer> m_visible;
    std::shared_ptr<const AttributeContainer> m_displayText;
    std::shared_ptr<const AttributeContainer> m_marker;
    std::shared_ptr<const AttributeContainer> m_overturned;
    std::shared_ptr<const AttributeContainer> m_projection;
    std::shared_ptr<const attribute::TextContainer> m_projectionDetails;
    std::shared_ptr<const attribute::BooleanContainer> m_sectionDipDirection;
    // Never bound: no data of the system carries such markers.
    std::shared_ptr<const AttributeContainer> m_zadoMarker;
    std::shared_ptr<const attribute::TextContainer> m_name;
    std::shared_ptr<const attribute::TextContainer> m_remarks;
    std::shared_ptr<const attribute::TextContainer> m_pointLabelAttributes;
    std::shared_ptr<const attribute::IntegerContainer> m_labelPixelSize;
    std::shared_ptr<const attribute::IntegerContainer> m_pointSymbolStyle;
    std::shared_ptr<const attribute::IntegerContainer> m_style3D;
    std::shared_ptr<const attribute::IntegerContainer> m_symbolStyle;
    std::shared_ptr<const attribute::TextContainer> m_dataType;
};

} // namespace nquarex::model::mdl_utilities
