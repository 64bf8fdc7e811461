#pragma once

#include "model/geo/geo_shapes/GeoVertexShape.h"

namespace nquarex::model::geo::geo_shapes {

// The shape of a text label: one anchor position, the single vertex of key
// 0, set by the first setPosition (or addVertex) and overwritten by later
// ones. A label refuses removal; only clearVertices empties it.
class GeoLabel : public GeoVertexShape
{
public:
    GeoLabel() = default;
    GeoLabel(const GeoLabel& other) = default;
    GeoLabel& operator=(const GeoLabel& other) = default;
    ~GeoLabel() override;

    AbstractGeoShape* clone() const override { return new GeoLabel(*this); }
    // Hands the shape to a GeoLabelVisitor (ConstGeoLabelVisitor for the
    // const form), otherwise to the dispatch of GeoVertexShape.
    bool accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const override;
    bool accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo) override;
    bool isValid() const override { return true; }

    void setPosition(const Point3<double>& point) { addVertex(point); }
    const Point3<double>& position() const { return getVertexByKey(0); }

    // 0 for every index.
    std::uint64_t getVertexKeyFromIndex(std::uint64_t index) const override;
    const Point3<double>& getVertexByIndex(std::uint64_t index) const override;
    // The key is ignored: sets the anchor and answers 0.
    std::uint64_t addVertex(std::uint64_t key, const Point3<double>& point) override;
    std::uint64_t addVertex(const Point3<double>& point) override;
    // False: a label keeps its anchor.
    bool removeVertexByKey(std::uint64_t key) override;
};

} // namespace nquarex::model::geo::geo_shapes
