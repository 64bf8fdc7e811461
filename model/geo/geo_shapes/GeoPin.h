#pragma once

#include "model/geo/geo_shapes/GeoPolylineCollection.h"

namespace nquarex::model::geo::geo_shapes {

// A pin: a marker segment held as two vertices, its end points in the
// order given.
class GeoPin : public GeoPolylineCollection
{
public:
    GeoPin() = default;
    GeoPin(const GeoPin& other) = default;
    GeoPin& operator=(const GeoPin& other) = default;

    AbstractGeoShape* clone() const override { return new GeoPin(*this); }
    // Hands the shape to a GeoPinVisitor (ConstGeoPinVisitor for the
    // const form), otherwise to the dispatch of GeoPolylineCollection.
    bool accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const override;
    bool accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo) override;

    // Replaces the vertices by p0 and p1.
    void update(const Point3<double>& p0, const Point3<double>& p1);
    // Replaces the vertices by centre ± direction * length / 2 (the
    // direction is used as given).
    void update(const Point3<double>& centre, const Point3<double>& direction, double length);
};

} // namespace nquarex::model::geo::geo_shapes
