#pragma once

#include "model/inc/Geo.h"
#include "model/inc/GeoId.h"
#include "model/inc/Point3.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>

namespace nquarex::model {
class AttributeHandler;
namespace mdl_utilities {
class DipDataProxy;
}
} // namespace nquarex::model

namespace nquarex::model::geo {

namespace geo_shapes {
class GeoWell;
}
class WellCurveContainer;
class WellMarkerDataContainer;

// The geo of a borehole: a GeoWell path running from the well head down,
// with the log curves and the marker data kept in two containers the well
// owns. Which stored data belong to the well is recorded in the object
// attributes "$Well_Curve_ID" and "$Well_Marker_Data_ID"; relations to other
// wells (the well a projected copy came from, an interpreted parent) are
// object attributes holding geo identifiers. No lock of its own: callers
// serialise changes through the geo's lock.
class Well : public Geo
{
public:
    static const std::string m_s_key;

    // A new well named from "Well" with the default display settings.
    explicit Well(AttributeRegistry* registry = nullptr);
    // A well around an existing path and handler; no name, no defaults.
    Well(std::shared_ptr<AbstractGeoShape> path, std::shared_ptr<AttributeHandler> handler);
    // Copies the curve and marker data as well; keeps both identifiers.
    Well(const Well& other);
    // Takes the other's data but drops both identifiers.
    Well& operator=(const Well& other);
    ~Well() override;

    const std::string& key() const override { return m_s_key; }
    Geo* create() const override;
    Geo* clone() const override;
    bool accept(GeoVisitor& visitor) const override;
    bool accept(GeoVisitor& visitor) override;
    void setRegistry(AttributeRegistry* registry) override;

    // The path, or null when the main shape is missing or not a well path.
    std::shared_ptr<geo_shapes::GeoWell> wellShape() const;

    WellCurveContainer& curves() { return *m_curves; }
    const WellCurveContainer& curves() const { return *m_curves; }
    WellMarkerDataContainer& markerData() { return *m_markerData; }
    const WellMarkerDataContainer& markerData() const { return *m_markerData; }
    bool hasCurveData() const;
    bool hasMarkerData() const;
    // The handler of the marker data set; the well's own without markers.
    std::shared_ptr<AttributeHandler> markerAttributes();
    void initCurves(const std::string& folder);
    void initMarkerData(const std::string& folder);
    void copyCurves(Well& other);
    void copyMarkerData(Well& other);
    // The dip-data view of the marker data; empty while none can be made.
    std::shared_ptr<mdl_utilities::DipDataProxy> markerDataDipDataProxy();
    void resetMarkerDataDipDataProxy();
    // Moves markers kept as path vertices with a "Data_Type" (the older
    // structure) into the marker data, at their depth along the path.
    // Nothing happens when the well has marker data already.
    void updateForNewMarkerDataStructure();

    std::string wellCurveId() const;
    std::string wellMarkerDataId() const;
    bool wellMarkerDataIdExists() const;
    void setWellCurveId(const std::string& id);
    void setWellCurveId(const QString& id) { setWellCurveId(id.toStdString()); }
    // "$Well_Marker_Data_ID" sets the marker id, any other name the curve id.
    void setContainerId(const std::string& attributeName, const std::string& id);
    void setContainerId(const std::string& attributeName, const QString& id)
    {
        setContainerId(attributeName, id.toStdString());
    }
    // Stores the id; an id whose number (after its last "_") names another
    // well is reported to the log but stored all the same.
    void setWellMarkerDataId(const std::string& id);
    void setWellMarkerDataId(const QString& id) { setWellMarkerDataId(id.toStdString()); }
    void clearWellMarkerDataId();
    void resetCurveDataId();
    // Findings on identifiers and data folders, one per line; empty when the
    // well is consistent. Nothing is repaired.
    QString valid() const;

    GeoId parentWell() const;
    GeoId parentIWell() const;
    std::shared_ptr<Well> parentWellPtr() const;
    std::shared_ptr<Well> parentIWellPtr() const;
    void setParentWell(const GeoId& id);
    void setParentIWell(const GeoId& id);
    bool isProjected() const;
    bool isInterpreted() const;
    bool is2D() const;

    // Head and bottom within 5 model units in x and in y.
    bool isVertical() const;
    double length() const;
    // The largest measured depth of a directional path, else the length.
    double maximumDataMD() const;
    // Adds a vertex length beyond the end, along the last segment (straight
    // down for a one-vertex path). NULL_KEY, nothing added, for a path
    // without vertices or whose last segment has no direction.
    std::uint64_t extendWellShape(double length);
    std::uint64_t extendWellShape(const Point3<double>& point);

private:
    void createDefaultWellAttributes();
    GeoId idAttribute(const std::string& name) const;
    std::shared_ptr<Well> wellById(const GeoId& id) const;
    void setIdAttribute(const std::string& name, const GeoId& id);

    std::unique_ptr<WellCurveContainer> m_curves;
    std::unique_ptr<WellMarkerDataContainer> m_markerData;
    std::shared_ptr<mdl_utilities::DipDataProxy> m_markerProxy;
};

} // namespace nquarex::model::geo
