#pragma once

#include "model/geo/geo_shapes/GeoVertexCloud.h"

namespace nquarex::model::geo::geo_shapes {

// A discrete fracture network: one point per fracture, at its centre. A point
// cloud of its own kind, so that visitors and views can tell it from an
// ordinary cloud; the fracture-set geo keeps each fracture's dip, azimuth,
// size and aperture as vertex attributes.
class GeoDFN : public GeoVertexCloud
{
public:
    GeoDFN() = default;
    GeoDFN(const GeoDFN& other) = default;
    // Shares the other's vertex storage and copies the key list.
    GeoDFN& operator=(const GeoDFN& other) = default;
    ~GeoDFN() override = default;

    AbstractGeoShape* clone() const override { return new GeoDFN(*this); }
    bool accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const override;
    bool accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo) override;
    GeoShapeType shapeType() const override { return GeoShapeType(GeoShapeType::GEOSHAPE_DFN); }

    std::uint64_t numberFractures() const { return numberVertices(); }
};

} // namespace nquarex::model::geo::geo_shapes
