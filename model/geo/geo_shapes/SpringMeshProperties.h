#pragma once

namespace nquarex::model::geo::geo_shapes {

// How a spring mesh of the restoration solver was built: from which shape
// kind (0 triangle mesh, 1 grid, 2 tetrahedral volume, 3 corner-point
// volume; its own scale, not the shape tags), its spring kind (4 to 6), its
// volume kind (7 to 11, 21), how positions are updated (12 and above) and
// how mass is spread (16 constant, 17 area-weighted). All -1 by default.
class SpringMeshProperties
{
public:
    SpringMeshProperties() = default;
    // Note the argument order: it differs from the order of the fields.
    SpringMeshProperties(
        int springMeshType, int volumeType, int originalShapeType, int positionUpdateType, int massDistributionType)
        : m_originalShapeType(originalShapeType)
        , m_springMeshType(springMeshType)
        , m_volumeType(volumeType)
        , m_positionUpdateType(positionUpdateType)
        , m_massDistributionType(massDistributionType)
    {
    }

    int getOriginalShapeType() const { return m_originalShapeType; }
    void setOriginalShapeType(int type) { m_originalShapeType = type; }
    int getSpringMeshType() const { return m_springMeshType; }
    void setSpringMeshType(int type) { m_springMeshType = type; }
    int getVolumeType() const { return m_volumeType; }
    void setVolumeType(int type) { m_volumeType = type; }
    int getPositionUpdateType() const { return m_positionUpdateType; }
    void setPositionUpdateType(int type) { m_positionUpdateType = type; }
    int getMassDistributionType() const { return m_massDistributionType; }
    void setMassDistributionType(int type) { m_massDistributionType = type; }

    bool isBuiltFromGeoTriangleMesh() const { return m_originalShapeType == 0; }
    bool isBuiltFromGeoGrid() const { return m_originalShapeType == 1; }
    bool isBuiltFromGeoTetraVolume() const { return m_originalShapeType == 2; }
    bool isBuiltFromCornerPtVolume() const { return m_originalShapeType == 3; }
    bool isAnisotropicSpringMesh() const { return m_springMeshType == 4; }
    bool isAxialSpringMesh() const { return m_springMeshType == 5; }
    bool isVolumetricSpringMesh() const { return m_volumeType == 7 || m_volumeType == 21; }
    bool isTemplateSurfaceSpringMesh() const { return m_volumeType == 8; }
    bool isPassiveProjectedSurfaceSpringMesh() const { return m_volumeType == 9; }
    bool isPassiveUnfoldingSurfaceSpringMesh() const { return m_volumeType == 10; }
    bool isFaultMesh() const { return m_volumeType == 11; }
    bool isTemplateGeocellularSpringMesh() const { return m_volumeType == 21; }
    bool isSurfaceSpringMesh() const { return m_volumeType >= 8 && m_volumeType <= 10; }
    bool isConstantAverageDensity() const { return m_massDistributionType == 16; }
    bool isAreaWeightedAverageDensity() const { return m_massDistributionType == 17; }

    // The mass distribution takes no part: meshes that differ only in it
    // are built alike.
    bool isEqual(const SpringMeshProperties& other) const
    {
        return m_originalShapeType == other.m_originalShapeType && m_springMeshType == other.m_springMeshType
            && m_volumeType == other.m_volumeType && m_positionUpdateType == other.m_positionUpdateType;
    }
    bool isValidSpringMeshProperties() const
    {
        return isValidOriginalShapeType(m_originalShapeType) && isValidSpringMeshType(m_springMeshType)
            && isValidVolumeType(m_volumeType) && isValidPositionUpdateType(m_positionUpdateType);
    }

    static bool isValidOriginalShapeType(int type) { return type >= -1 && type <= 3; }
    static bool isValidSpringMeshType(int type) { return type >= 4 && type <= 6; }
    static bool isValidVolumeType(int type) { return (type >= 7 && type <= 11) || type == 21; }
    static bool isValidPositionUpdateType(int type) { return type >= 12; }

private:
    int m_originalShapeType = -1;
    int m_springMeshType = -1;
    int m_volumeType = -1;
    int m_positionUpdateType = -1;
    int m_massDistributionType = -1;
};

} // namespace nquarex::model::geo::geo_shapes
