#pragma once

#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/WellSurveyFormat.h"

#include <memory>

namespace nquarex::model::geo::geo_shapes {

// The path of a well, normally one polyline from the well head downwards.
// Its vertices are held in one of three survey forms (see
// rkx::WellSurveyFormat) and can be converted between them. Depths are
// measured along the path in model units; the depth look-ups match a depth
// within the well position tolerance.
class GeoWell : public GeoPolylineCollection
{
public:
    GeoWell() = default;
    GeoWell(const GeoWell& other) = default;
    GeoWell& operator=(const GeoWell& other) = default;

    AbstractGeoShape* clone() const override { return new GeoWell(*this); }
    // Hands the well to a GeoWellVisitor (ConstGeoWellVisitor for the const
    // form), otherwise to the polyline collection's dispatch.
    bool accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const override;
    bool accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo) override;
    // A polyline and at least one vertex.
    bool isValid() const override;

    rkx::WellSurveyFormat wellSurveyType() const { return m_surveyType; }
    void setWellSurveyType(rkx::WellSurveyFormat type) { m_surveyType = type; }
    const Point3<double>& wellTop() const { return m_wellTop; }
    void setWellTop(const Point3<double>& top) { m_wellTop = top; }

    double getWellPositionTolerance() const { return m_positionTolerance; }
    // Lowers the tolerance: a larger value than the current one is ignored.
    void setWellPositionTolerance(double tolerance);
    void resetWellPositionTolerance(double tolerance) { m_positionTolerance = tolerance; }

    // From the XYZ form: the top becomes the well top, every vertex
    // (inclination, azimuth, measured depth). True when already directional;
    // false for the offset form or an empty well.
    bool convertToDirectional();
    // From the directional or offset form to positions; method is the survey
    // calculation of rkUtils (tangential 0 ... radius of curvature 4), used
    // from three vertices on. The well top leads the path. False for an
    // unknown form.
    bool convertToXyz(int method);
    // Replaces the z of every vertex by the measured depth of that elevation
    // along path (read as positions): 0 above its top, extrapolated along its
    // last segment below its end. False, nothing changed, when this well has
    // no vertex or the path fewer than two.
    bool convertToMD(std::shared_ptr<GeoWell> path);

    // Inclination from the vertical and azimuth clockwise from north, in
    // degrees, of the segment from vertex index to index + 1 (read as
    // positions). An index without a following vertex is reported through
    // the error protocol and answers 0.
    double deviationVal(quint64 index) const;
    double directionVal(quint64 index) const;

    // The key of the vertex at measured depth md (within the tolerance), or
    // the null key. Not for the offset form.
    virtual quint64 duplicateVertexExists(double md) const;
    // The key of the vertex at measured depth md, inserted on its segment
    // when none is there (a copy of the vertex found, with force); beyond
    // the end only with extend. The null key when nothing fits.
    quint64 insertVertex(const double& md, bool extend, bool force);
    // Wells take vertices by depth only: the null key, nothing changes.
    quint64 insertVertex(const Point3<double>& point);
    // The position at measured depth md along the 3D path, with the angle of
    // its segment in the x-z plane; false (outputs untouched) beyond the end
    // or with fewer than two vertices.
    bool measuredDepth2Point(const double& md, Point3<double>& point, double& angle) const;

    // Adds a vertex unless it repeats the last one (the same position, or in
    // the directional form the same measured depth), when the last vertex's
    // key is returned; force adds it anyway.
    virtual quint64 addVertex(quint64 key, const Point3<double>& point, bool force = false);
    virtual quint64 addVertex(const Point3<double>& point, bool force = false);

private:
    // The cumulative depth at the end of the segment from vertex i to i + 1:
    // 3D length in the XYZ form, measured-depth step in the directional form.
    double segmentDepth(quint64 i) const;
    bool segmentChecked(quint64 index) const;

    rkx::WellSurveyFormat m_surveyType = rkx::WELL_SURVEY_XYZ;
    Point3<double> m_wellTop {0.0, 0.0, 0.0};
    double m_positionTolerance = 0.05;
};

} // namespace nquarex::model::geo::geo_shapes
