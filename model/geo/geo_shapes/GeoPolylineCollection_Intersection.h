#pragma once

#include "model/geo/geo_shapes/GeoPolylineCollectionIntersectionInfo.h"
#include "model/geo/geo_shapes/GeoShapeIntersections.h"

#include <vector>

namespace nquarex::model::geo::geo_shapes {

class GeoPolylineCollection;

// Finds where two polyline collections cross, or where one collection
// crosses a straight segment; optionally through an extension of the line
// ends when the lines themselves do not meet. The collections are referenced,
// not copied: they must outlive the finder and stay unchanged while it
// searches. Each search clears the results first.
class GeoPolylineCollection_Intersection : public GeoShapeIntersections
{
public:
    GeoPolylineCollection_Intersection(const GeoPolylineCollection& first, const GeoPolylineCollection& second);
    // The collection is both first and second; the segment runs from
    // segmentStart to segmentEnd.
    GeoPolylineCollection_Intersection(const GeoPolylineCollection& collection, const Point3<double>& segmentStart,
        const Point3<double>& segmentEnd);

    // Every crossing of a segment of the first collection with one of the
    // second; segments the two lines share give none.
    bool findIntersectionPoints();
    // Every crossing of the first collection with the segment.
    bool findLineIntersectionPoints();
    // Some stored result lies within the tolerance of p on every axis.
    bool isIntersectionPoint(const Point3<double>& p) const;
    const std::vector<GeoPolylineCollectionIntersectionInfo>& getIntersectionPoints() const { return m_results; }

    void setCollectParametricVariables(bool collect) { m_collectParameters = collect; }
    void setExtendCollection0(bool extend) { m_extendFirst = extend; }
    void setExtendCollection1(bool extend) { m_extendSecond = extend; }
    void setPreventDuplication(bool prevent) { m_preventDuplication = prevent; }
    // Only segments running towards larger x take part in the segment search.
    void setUseClockwiseIntersectionsOnly() { m_clockwiseOnly = true; }
    // No parameters and no end-on-segment test.
    void setUseFastIntersections()
    {
        m_collectParameters = false;
        m_endsOnSegment = false;
    }

private:
    bool segmentTest(const Point3<double>& a0, const Point3<double>& a1, const Point3<double>& b0,
        const Point3<double>& b1, Point3<double>& out) const;
    void extendFrom(const GeoPolylineCollection& line, const GeoPolylineCollection& other, double reach,
        bool lineIsFirst);

    const GeoPolylineCollection* m_first;
    const GeoPolylineCollection* m_second;
    Point3<double> m_segmentStart {0.0, 0.0, 0.0};
    Point3<double> m_segmentEnd {0.0, 0.0, 0.0};
    bool m_extendFirst = false;
    bool m_extendSecond = false;
    bool m_clockwiseOnly = false;
    bool m_collectParameters = false;
    bool m_endsOnSegment = true;
    bool m_parallelTouching = false;
    bool m_preventDuplication = true;
    std::vector<GeoPolylineCollectionIntersectionInfo> m_results;
};

} // namespace nquarex::model::geo::geo_shapes
