#pragma once

#include "model/builder/AbstractGeoVertexBuilder.h"

#include <memory>

namespace nquarex::model::geo::geo_shapes {
class GeoPolylineCollection;
}

namespace nquarex::model::builder {

// Adds parts and lines to the vertex builder, for line-like shapes. Here
// they are not supported: newPart and newLine log a failed check, setShape
// ignores the shape; builders of line shapes override them.
class AbstractGeoEdgeBuilder : public AbstractGeoVertexBuilder
{
public:
    ~AbstractGeoEdgeBuilder() override;

    virtual void setShape(std::shared_ptr<geo::geo_shapes::GeoPolylineCollection> shape);
    virtual void newPart();
    virtual void newLine();

protected:
    AbstractGeoEdgeBuilder() = default;
    // When the geo under construction names in "$parentGeoId" a geo of the
    // model that passes isParentKind, appends the built vertices (with their
    // vertex attributes) as one new line of the parent, announces the parent
    // as modified and returns it; null when there is no such parent.
    std::shared_ptr<Geo> appendToParent(const geo::geo_shapes::GeoPolylineCollection& built,
        bool (Geo::*isParentKind)() const);
    AbstractGeoEdgeBuilder(const AbstractGeoEdgeBuilder&) = default;
    AbstractGeoEdgeBuilder& operator=(const AbstractGeoEdgeBuilder&) = default;
};

} // namespace nquarex::model::builder
