#pragma once

namespace nquarex::model::geo::geo_shapes {

// A kind of constraint on spring meshes and shapes; -1 (unknown) by default.
class ConstraintType
{
public:
    static constexpr int UNKNOWN_CONSTRAINT = -1;
    static constexpr int FIXED_MASS = 0;
    static constexpr int POLYLINE_POLYLINE = 1;
    static constexpr int SHAPE_SPLINE = 2;
    static constexpr int VERTEX_PLANE3D = 3;
    static constexpr int IN_CENTER_SMOOTH = 4;
    static constexpr int VERTEX_GEOTRIANGLEMESH = 5;
    static constexpr int GLOBAL_FAULT_MODEL = 6;
    static constexpr int AVERAGE_VERTEX = 7;
    static constexpr int SHAPE_GRID = 8;
    static constexpr int SHAPE_GRID_PROGRESSIVE = 9;
    static constexpr int SHAPE_SPLINE_PROGRESSIVE = 10;
    static constexpr int MASS3_TO_EDGE = 11;
    static constexpr int MASS3_TO_MASS3 = 12;

    ConstraintType() = default;
    explicit ConstraintType(int type)
        : m_type(type)
    {
    }

    int getConstraintType() const { return m_type; }
    void setConstraintType(int type) { m_type = type; }
    bool isEqual(const ConstraintType& other) const { return m_type == other.m_type; }

    bool isFixedMassConstraint() const { return m_type == FIXED_MASS; }
    bool isPolylinePolylineConstraint() const { return m_type == POLYLINE_POLYLINE; }
    bool isShapeSplineConstraint() const { return m_type == SHAPE_SPLINE || m_type == SHAPE_SPLINE_PROGRESSIVE; }
    bool isVertexPlane3DConstraint() const { return m_type == VERTEX_PLANE3D; }
    bool isInCenterSmoothingConstraint() const { return m_type == IN_CENTER_SMOOTH; }
    bool isVertexGeoTriangleMeshConstraint() const { return m_type == VERTEX_GEOTRIANGLEMESH; }
    bool isGlobalFaultModelConstraint() const { return m_type == GLOBAL_FAULT_MODEL; }
    bool isAverageVertexConstraint() const { return m_type == AVERAGE_VERTEX; }
    bool isShapeConstructionGrid2DConstraint() const { return m_type == SHAPE_GRID || m_type == SHAPE_GRID_PROGRESSIVE; }
    bool isMass3ToEdgeConstraint() const { return m_type == MASS3_TO_EDGE; }
    bool isMass3ToMass3Constraint() const { return m_type == MASS3_TO_MASS3; }
    bool isMass3Constraint() const { return m_type == MASS3_TO_EDGE || m_type == MASS3_TO_MASS3; }
    bool isValidConstraintType() const { return isValidConstraintType(m_type); }
    static bool isValidConstraintType(int type) { return type >= 0 && type <= 12; }

private:
    int m_type = UNKNOWN_CONSTRAINT;
};

} // namespace nquarex::model::geo::geo_shapes
