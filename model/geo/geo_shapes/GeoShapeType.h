#pragma once

namespace nquarex::model::geo::geo_shapes {

// The kind tag of a shape, as shapeType() reports it. The numbers are
// stored with shapes and read by other libraries, so they never change.
// A default tag is unknown (-1).
class GeoShapeType
{
public:
    static constexpr int GEOSHAPE_UNKNOWN = -1;
    static constexpr int GEOSHAPE_VERTEX = 0;
    static constexpr int GEOSHAPE_VERTEX_CLOUD = 1;
    static constexpr int GEOSHAPE_POLYLINE_COLLECTION = 2;
    static constexpr int GEOSHAPE_POLYGON = 3;
    static constexpr int GEOSHAPE_GRID = 4;
    static constexpr int GEOSHAPE_TRI_MESH = 5;
    static constexpr int GEOSHAPE_TETRAVOLUME = 6;
    static constexpr int GEOSHAPE_WELL = 7;
    static constexpr int GEOSHAPE_PIN = 8;
    static constexpr int GEOSHAPE_POST = 9;
    static constexpr int GEOSHAPE_DFN = 10;
    static constexpr int GEOSHAPE_POINT_REFERENCED_IMAGE = 11;
    static constexpr int GEOSHAPE_HORIZONTAL_IMAGE = 12;
    static constexpr int GEOSHAPE_VERTICAL_IMAGE = 13;
    static constexpr int GEOSHAPE_SEGY_IMAGE = 14;
    static constexpr int GEOSHAPE_CORNER_PT_VOLUME = 15;
    static constexpr int GEOSHAPE_CONSTRUCTION_GRID_2D = 16;
    static constexpr int GEOSHAPE_CONSTRUCTION_GRID_3D = 17;
    static constexpr int GEOSHAPE_SEGY_SLICE = 18;
    static constexpr int GEOSHAPE_LABEL = 19;
    static constexpr int GEOSHAPE_OSGEARTH_LAYER = 20;
    static constexpr int GEOSHAPE_SEGY_VOLUME = 21;
    static constexpr int GEOSHAPE_GUIDELINE = 22;

    GeoShapeType() = default;
    explicit GeoShapeType(int type)
        : m_type(type)
    {
    }

    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }
    bool isEqual(const GeoShapeType& other) const { return m_type == other.m_type; }

    // The tags a stored shape may carry. Fracture networks, corner-point
    // volumes, construction grids, slices and labels are never stored under
    // their tag, so those numbers are not valid here although shapes report
    // them.
    static bool isValidType(int type)
    {
        return (type >= 0 && type <= 9) || (type >= 11 && type <= 14) || (type >= 20 && type <= 22);
    }

    bool isVertex() const { return m_type == GEOSHAPE_VERTEX; }
    bool isVertexCloud() const { return m_type == GEOSHAPE_VERTEX_CLOUD; }
    bool isPolylineCollection() const { return m_type == GEOSHAPE_POLYLINE_COLLECTION; }
    bool isPolygon() const { return m_type == GEOSHAPE_POLYGON; }
    bool isGrid() const { return m_type == GEOSHAPE_GRID; }
    bool isTriMesh() const { return m_type == GEOSHAPE_TRI_MESH; }
    bool isTetraVolume() const { return m_type == GEOSHAPE_TETRAVOLUME; }
    bool isWell() const { return m_type == GEOSHAPE_WELL; }
    bool isPin() const { return m_type == GEOSHAPE_PIN; }
    bool isPost() const { return m_type == GEOSHAPE_POST; }
    bool isDFN() const { return m_type == GEOSHAPE_DFN; }
    bool isPointReferencedImage() const { return m_type == GEOSHAPE_POINT_REFERENCED_IMAGE; }
    bool isHorizontalImage() const { return m_type == GEOSHAPE_HORIZONTAL_IMAGE; }
    bool isVerticalImage() const { return m_type == GEOSHAPE_VERTICAL_IMAGE; }
    bool isSegyImage() const { return m_type == GEOSHAPE_SEGY_IMAGE; }
    bool isCornerPtVolume() const { return m_type == GEOSHAPE_CORNER_PT_VOLUME; }
    bool isSegySlice() const { return m_type == GEOSHAPE_SEGY_SLICE; }
    bool isLabel() const { return m_type == GEOSHAPE_LABEL; }
    bool isOsgEarthLayer() const { return m_type == GEOSHAPE_OSGEARTH_LAYER; }
    bool isSegyVolume() const { return m_type == GEOSHAPE_SEGY_VOLUME; }
    bool isGuideLine() const { return m_type == GEOSHAPE_GUIDELINE; }
    // The picture kinds; a SEG-Y slice is not one of them.
    bool isImage() const { return m_type >= GEOSHAPE_POINT_REFERENCED_IMAGE && m_type <= GEOSHAPE_SEGY_IMAGE; }

private:
    int m_type = GEOSHAPE_UNKNOWN;
};

} // namespace nquarex::model::geo::geo_shapes
