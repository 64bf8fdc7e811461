#pragma once

#include "model/builder/AbstractGeoEdgeBuilder.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <string>
#include <memory>
#include <vector>

namespace nquarex::model {
class AttributeContainer;
class AttributeHandler;
} // namespace nquarex::model

namespace nquarex::model::geo {
class GeoAttributeContainer;
class Well;
namespace geo_shapes {
class GeoWell;
}
} // namespace nquarex::model::geo

namespace nquarex::model::builder {

// Builds one well per start/finish cycle: a Well on a GeoWell path. Path
// points are scaled by the unit factors; in a directional survey only the
// measured depth is, by the size of the z factor. Distances along the path
// are taken as given.
// Calling order per well: start; optionally setDirectionalSurvey,
// setAllowDuplicateVertices, setLoadingFromRkxFile, the source folder and
// entity settings; set_well_top; the vertices; convertToXyz for a
// directional survey; finish. On completion a one-vertex well that carries
// "Vertical_Well_Length" becomes a vertical well of that length, and the
// path's position tolerance is lowered to half its smallest depth step.
// Misuse (no path, a second start) is logged as a failed check; nothing
// throws.
class WellBuilder : public AbstractGeoEdgeBuilder
{
public:
    explicit WellBuilder(const housekeeping::DocumentId& document);
    explicit WellBuilder(Model* model);
    ~WellBuilder() override;

    static std::shared_ptr<WellBuilder> create(const housekeeping::DocumentId& document);
    static std::shared_ptr<WellBuilder> create(Model* model);

    // The completed well's id, or the null id when nothing was built.
    GeoId finish() override;
    // Forgets the path and the directional flag; the well made last and the
    // other flags stay.
    void clear() override;
    GeoId start(const GeoId& id) override;
    // A path with at least one vertex.
    bool valid() const override;
    double objLength() override;
    std::uint64_t insert_vertex(std::uint64_t key, double x, double y, double z) override;
    std::uint64_t insert_vertex(double x, double y, double z) override;
    std::uint64_t numberVertices() const override;
    // A shape that is not a well path leaves the well without a path.
    void setShape(std::shared_ptr<geo::geo_shapes::GeoPolylineCollection> shape) override;

    virtual void setLoadingFromRkxFile() { m_loadingFromRkxFile = true; }
    // A vertex at distance along the path (unscaled): an existing vertex
    // within the position tolerance, an interpolated one, or one past the
    // end. NULL_KEY when none can be placed.
    virtual std::uint64_t insert_vertex_along(double distance);
    // Placing by point is not supported by the path: always NULL_KEY.
    virtual std::uint64_t insert_vertex_along(double x, double y, double z);
    virtual void set_well_top(double x, double y, double z);

    // The coming path's vertices are (deviation, direction, measured depth).
    void setDirectionalSurvey(bool directional) { m_directionalSurvey = directional; }
    void setAllowDuplicateVertices(bool allow) { m_allowDuplicateVertices = allow; }
    // Turns a directional survey into positions from the well top (method as
    // the path's conversion takes it); nothing for any other path.
    void convertToXyz(int method);
    void set_original_well(const GeoId& id);

    // Log curves and marker data by measured depth, between start and
    // finish: one data set open at a time. Column types are the data
    // containers' codes (0 real, 2 text). A finished data set goes to the
    // well under its first column's name, made unique among its data sets.
    void start_log(const std::vector<int>& types, const std::vector<std::string>& names);
    void start_log(int type, const std::string& name);
    void add_log_value(double depth, const QString& value);
    void add_log_value(double depth, double value);
    void add_log_values(double depth, const QList<QVariant>& values);
    void finish_log();
    void start_marker_data(const std::vector<int>& types, const std::vector<std::string>& names);
    void start_marker_data(int type, const std::string& name);
    void add_marker_data_value(double depth, const QString& value);
    void add_marker_data_value(double depth, double value);
    void add_marker_data_values(double depth, const QList<QVariant>& values);
    void finish_marker_data();
    // Adds a ready-made marker data set under the next default name.
    void addMarkerData(std::shared_ptr<geo::GeoAttributeContainer> markers);

    // The well of the last start, kept after finish until the next start.
    std::shared_ptr<geo::Well> well() const { return m_well; }
    const std::vector<std::uint64_t>& insertedKeys() const { return m_vertexIndexToKey; }

protected:
    std::shared_ptr<Geo> complete(bool attach) override;

protected:
    // Lists on each marker's label its horizon and, for dip records, its dip.
    void setDefaultLabelAttributes(std::shared_ptr<AttributeHandler> handler);

private:
    std::shared_ptr<geo::GeoAttributeContainer> startData(
        const std::vector<int>& types, const std::vector<std::string>& names, bool single);
    void addValue(geo::GeoAttributeContainer* data, double depth, const QVariant& value);
    void addValues(geo::GeoAttributeContainer* data, double depth, const QList<QVariant>& values);
    void finishData(std::shared_ptr<geo::GeoAttributeContainer>& data, bool markers);
    bool hasShape() const;
    Point3<double> pathPoint(double x, double y, double z) const;
    void expandToVerticalWell();
    void lowerPositionTolerance();

    std::shared_ptr<geo::geo_shapes::GeoWell> m_wellShape;
    std::shared_ptr<geo::Well> m_well;
    std::shared_ptr<geo::GeoAttributeContainer> m_logContainer;
    std::shared_ptr<AttributeContainer> m_depthColumn;
    std::shared_ptr<AttributeContainer> m_valueColumn;
    std::vector<std::shared_ptr<AttributeContainer>> m_valueColumns;
    std::shared_ptr<geo::GeoAttributeContainer> m_markerContainer;
    // The columns' names, by which the table stores their values.
    std::string m_valueColumnName;
    std::vector<std::string> m_valueColumnNames;
    bool m_directionalSurvey = false;
    bool m_loadingFromRkxFile = false;
    bool m_allowDuplicateVertices = false;
};

} // namespace nquarex::model::builder
