#pragma once

#include "model/inc/NullKey.h"
#include "model/inc/Point3.h"

#include <cstdint>

namespace nquarex::model::geo::geo_shapes {

// One end of an intersection segment with where it lies on a triangle
// mesh: inside a triangle, on one of its edges (two vertex keys) or on a
// vertex (the first edge key alone). Keys that do not apply are NULL_KEY.
class IntersectSurfaceSSeg
{
public:
    IntersectSurfaceSSeg() = default;
    IntersectSurfaceSSeg(const IntersectSurfaceSSeg&) = default;
    IntersectSurfaceSSeg& operator=(const IntersectSurfaceSSeg&) = default;
    ~IntersectSurfaceSSeg() = default;

    void copy(const IntersectSurfaceSSeg& other) { *this = other; }
    // The point with every key cleared.
    void set(const Point3<double>& p);
    // On the edge a-b of the triangle; point, spare and vertex keys stay.
    void setOnTriangleEdge(std::uint64_t a, std::uint64_t b, std::uint64_t triangle);
    bool isOnTriangleEdge() const { return m_edgeKey1 != NULL_KEY && m_edgeKey2 != NULL_KEY; }
    // On the edge a-b (either way round), or on one of its end vertices.
    bool onTriangleEdge(std::uint64_t a, std::uint64_t b) const;
    // Same vertex and edge keys and exactly the same coordinates.
    bool operator==(const IntersectSurfaceSSeg& other) const;

    Point3<double> point {0.0, 0.0, 0.0};
    std::uint64_t m_insideTriangleKey = NULL_KEY;
    std::uint64_t m_edgeKey1 = NULL_KEY;
    std::uint64_t m_edgeKey2 = NULL_KEY;
    std::uint64_t m_triangleKey = NULL_KEY;
    std::uint64_t m_spareKey = NULL_KEY;
    std::uint64_t m_vertexKey = NULL_KEY;
};

} // namespace nquarex::model::geo::geo_shapes
