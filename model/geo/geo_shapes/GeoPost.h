#pragma once

#include "model/geo/geo_shapes/GeoPolylineCollection.h"

namespace nquarex::model::geo::geo_shapes {

// A post: a vertical line at one map position, vertex 0 its bottom
// (X, Y, ZMin) and vertex 1 its top (X, Y, ZMax). Every setter first brings
// the post to exactly two vertices, keeping the first and the last.
class GeoPost : public GeoPolylineCollection
{
public:
    GeoPost() = default;
    GeoPost(const GeoPost& other) = default;
    GeoPost& operator=(const GeoPost& other) = default;

    AbstractGeoShape* clone() const override { return new GeoPost(*this); }
    // Hands the shape to a GeoPostVisitor (ConstGeoPostVisitor for the
    // const form), otherwise to the dispatch of GeoPolylineCollection.
    bool accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const override;
    bool accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo) override;

    void X(double x);
    void Y(double y);
    void ZMin(double z);
    void ZMax(double z);
    void configure(double x, double y, double zMin, double zMax);
    // 0 without vertices.
    double X() const;
    double Y() const;
    double ZMin() const;
    // The z of the last vertex.
    double ZMax() const;

private:
    void normalise();
};

} // namespace nquarex::model::geo::geo_shapes
