#pragma once

namespace nquarex::model::geo::geo_shapes {

// Which vertex storage holds a shape's vertices. A default value is unknown.
class VertexStorageType
{
public:
    enum Type
    {
        UNKNOWN_STORAGE = -1,
        HASH_MAP_STORAGE = 0,
        VECTOR_STORAGE = 1,
        GRID_MAP_STORAGE = 2,
        DATABASE_STORAGE = 3,
        DATABASE_BLOB_STORAGE = 4,
        DATABASE_XYZ_STORAGE = 5,
        KDTREE_STORAGE = 6,
        MASS3_STORAGE = 7
    };

    VertexStorageType() = default;
    VertexStorageType(Type type)
        : m_type(type)
    {
    }

    Type type() const { return m_type; }
    int getStorageType() const { return m_type; }
    void setStorageType(int type) { m_type = Type(type); }
    bool isEqual(const VertexStorageType& other) const { return m_type == other.m_type; }
    bool isHashMapStorage() const { return m_type == HASH_MAP_STORAGE; }
    bool isVectorStorage() const { return m_type == VECTOR_STORAGE; }
    bool isGridMapStorage() const { return m_type == GRID_MAP_STORAGE; }
    bool isDatabaseStorage() const { return m_type == DATABASE_STORAGE; }
    bool isDatabaseBlobStorage() const { return m_type == DATABASE_BLOB_STORAGE; }
    bool isDatabaseXYZStorage() const { return m_type == DATABASE_XYZ_STORAGE; }
    bool isKDTreeStorage() const { return m_type == KDTREE_STORAGE; }
    bool isMass3Storage() const { return m_type == MASS3_STORAGE; }
    // The database blob and XYZ variants and the unknown value are no storages.
    bool isValidStorageType() const { return isValidStorageType(m_type); }
    static bool isValidStorageType(int type)
    {
        return type == 0 || type == 1 || type == 2 || type == 3 || type == 6 || type == 7;
    }

    bool operator==(const VertexStorageType& other) const { return m_type == other.m_type; }
    bool operator!=(const VertexStorageType& other) const { return m_type != other.m_type; }

private:
    Type m_type = UNKNOWN_STORAGE;
};

} // namespace nquarex::model::geo::geo_shapes
