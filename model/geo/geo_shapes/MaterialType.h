#pragma once

namespace nquarex::model::geo::geo_shapes {

// A material of spring meshes; -1 (unknown) by default.
class MaterialType
{
public:
    static constexpr int UNKNOWN_MATERIAL = -1;
    static constexpr int LINEAR_ELASTIC = 0;
    static constexpr int LINEAR_ELASTIC_SPRING = 1;
    static constexpr int ANISOTROPIC_LINEAR_ELASTIC_SPRING = 2;

    MaterialType() = default;
    explicit MaterialType(int type)
        : m_type(type)
    {
    }

    int getMaterialType() const { return m_type; }
    void setMaterialType(int type) { m_type = type; }
    bool isEqual(const MaterialType& other) const { return m_type == other.m_type; }
    bool isLinearElasticMaterial() const { return m_type == LINEAR_ELASTIC; }
    bool isLinearElasticSpringMaterial() const { return m_type == LINEAR_ELASTIC_SPRING; }
    bool isAnisotropicLinearElasticSpringMaterial() const { return m_type == ANISOTROPIC_LINEAR_ELASTIC_SPRING; }
    bool isValidMaterialType() const { return isValidMaterialType(m_type); }
    static bool isValidMaterialType(int type) { return type >= 0 && type <= 2; }

private:
    int m_type = UNKNOWN_MATERIAL;
};

} // namespace nquarex::model::geo::geo_shapes
