#pragma once

#include "model/geo/geo_shapes/GeoPolylineCollectionIntersectionInfo.h"
#include "model/geo/geo_shapes/GeoShapeIntersections.h"

#include <memory>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

class GeoPolylineCollection;

// Tells whether a polyline collection crosses itself in plan view. The
// results are kept across calls: a repeated search adds only new crossings.
class GeoPolylineCollection_SelfIntersection : public GeoShapeIntersections
{
public:
    explicit GeoPolylineCollection_SelfIntersection(std::shared_ptr<const GeoPolylineCollection> collection)
        : m_collection(std::move(collection))
    {
    }

    // Crossings between non-neighbouring segments of one polyline, heights
    // ignored; the meeting ends of a closed ring do not count.
    bool hasSelfIntersections2D();
    bool isIntersectionPoint(const Point3<double>& p) const;
    const std::vector<GeoPolylineCollectionIntersectionInfo>& getIntersectionPoints() const { return m_results; }

private:
    std::shared_ptr<const GeoPolylineCollection> m_collection;
    std::vector<GeoPolylineCollectionIntersectionInfo> m_results;
};

} // namespace nquarex::model::geo::geo_shapes
