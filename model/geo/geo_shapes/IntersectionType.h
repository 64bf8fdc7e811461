#pragma once

namespace nquarex::model::geo::geo_shapes {

// What an intersection produced: nothing (0, the default), points, line
// pieces, rays, a plane, triangles, polygons or tetrahedra (1 to 15).
class IntersectionType
{
public:
    IntersectionType() = default;
    explicit IntersectionType(int type)
        : m_type(type)
    {
    }

    int getIntersectionType() const { return m_type; }
    void setIntersectionType(int type) { m_type = type; }

    bool isNone() { return m_type == 0; }
    bool isPoint() { return m_type == 1; }
    bool isPoints() { return m_type == 2; }
    bool isStraightLineSegment() { return m_type == 3; }
    bool isStraightLineSegments() { return m_type == 4; }
    bool isInfiniteStraightLine() { return m_type == 5; }
    bool isInfiniteStraightLines() { return m_type == 6; }
    bool isRay() { return m_type == 7; }
    bool isRays() { return m_type == 8; }
    bool isPlane() { return m_type == 9; }
    bool isTriangle() { return m_type == 10; }
    bool isTriangles() { return m_type == 11; }
    bool isPolygon() { return m_type == 12; }
    bool isPolygons() { return m_type == 13; }
    bool isTetrahedron() { return m_type == 14; }
    bool isTetrahedra() { return m_type == 15; }

    bool isValid() { return isValid(m_type); }
    static bool isValid(int type) { return type >= 0 && type <= 15; }

private:
    int m_type = 0;
};

} // namespace nquarex::model::geo::geo_shapes
