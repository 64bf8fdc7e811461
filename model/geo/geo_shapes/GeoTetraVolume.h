#pragma once

#include "model/geo/geo_shapes/GeoVertexSolid.h"
#include "model/geo/geo_shapes/KeyStraightLine.h"
#include "model/inc/NullKey.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

class Tetrahedron;

// A volume of tetrahedra over keyed vertices. Each tetrahedron is kept under
// a 64-bit key (in ascending key order everywhere) with the keys of its four
// corners and of the four tetrahedra across its faces. The shape also keeps
// the set of vertex keys that tetrahedra use and the list of keys added
// through it: numberVertices, getVertexByIndex work on the first,
// getVertexKeyFromIndex, isVertexKey and visitVertices on the second.
//
// Face adjacency, outside faces, volume and cell-size statistics may run in
// parallel on the global Qt Concurrent pool, the calling thread waiting; the
// workers only read the tetrahedra and the storage, so nobody may edit the
// shape meanwhile. No lock of its own.
class GeoTetraVolume : public GeoVertexSolid
{
public:
    // Three vertex keys, largest first: the key of a face does not depend on
    // the order in which its corners are named.
    class TetrahedronFace
    {
    public:
        TetrahedronFace() = default;
        TetrahedronFace(std::uint64_t a, std::uint64_t b, std::uint64_t c);
        std::uint64_t key(int n) const { return m_keys[std::size_t(n)]; }
        const std::array<std::uint64_t, 3>& keys() const { return m_keys; }
        bool operator==(const TetrahedronFace& o) const { return m_keys == o.m_keys; }
        bool operator!=(const TetrahedronFace& o) const { return m_keys != o.m_keys; }
        bool operator<(const TetrahedronFace& o) const { return m_keys < o.m_keys; }

    private:
        std::array<std::uint64_t, 3> m_keys {{0, 0, 0}};
    };

    // Four corner keys V0..V3 and the keys T0..T3 of the tetrahedra across
    // the faces opposite each corner (the null key for none or not known).
    class Tetrahedron
    {
    public:
        Tetrahedron() = default;
        Tetrahedron(std::uint64_t k0, std::uint64_t k1, std::uint64_t k2, std::uint64_t k3);
        // With ascending, the corner keys are sorted smallest first.
        Tetrahedron(std::uint64_t k0, std::uint64_t k1, std::uint64_t k2, std::uint64_t k3, bool ascending);

        std::uint64_t getV0Key() const { return m_v[0]; }
        std::uint64_t getV1Key() const { return m_v[1]; }
        std::uint64_t getV2Key() const { return m_v[2]; }
        std::uint64_t getV3Key() const { return m_v[3]; }
        void setV0Key(std::uint64_t k) { m_v[0] = k; }
        void setV1Key(std::uint64_t k) { m_v[1] = k; }
        void setV2Key(std::uint64_t k) { m_v[2] = k; }
        void setV3Key(std::uint64_t k) { m_v[3] = k; }
        std::uint64_t getT0Key() const { return m_t[0]; }
        std::uint64_t getT1Key() const { return m_t[1]; }
        std::uint64_t getT2Key() const { return m_t[2]; }
        std::uint64_t getT3Key() const { return m_t[3]; }
        void setT0Key(std::uint64_t k) { m_t[0] = k; }
        void setT1Key(std::uint64_t k) { m_t[1] = k; }
        void setT2Key(std::uint64_t k) { m_t[2] = k; }
        void setT3Key(std::uint64_t k) { m_t[3] = k; }
        std::uint64_t vertexKey(int n) const { return m_v[std::size_t(n)]; }
        std::uint64_t neighbourKey(int n) const { return m_t[std::size_t(n)]; }
        void setNeighbourKey(int n, std::uint64_t k) { m_t[std::size_t(n)] = k; }
        void set(std::uint64_t k0, std::uint64_t k1, std::uint64_t k2, std::uint64_t k3) { m_v = {{k0, k1, k2, k3}}; }
        // The corner keys agree position by position.
        bool isEqual(const Tetrahedron& other) const { return m_v == other.m_v; }
        void vertexKeysAscending(std::vector<std::uint64_t>& keys) const;
        // V0-V1, V1-V2, V0-V2, V0-V3, V1-V3, V2-V3, smaller key first.
        void getEdges(std::vector<KeyStraightLine>& edges) const;

        TetrahedronFace face012() const { return TetrahedronFace(m_v[0], m_v[1], m_v[2]); }
        TetrahedronFace face013() const { return TetrahedronFace(m_v[0], m_v[1], m_v[3]); }
        TetrahedronFace face023() const { return TetrahedronFace(m_v[0], m_v[2], m_v[3]); }
        TetrahedronFace face123() const { return TetrahedronFace(m_v[1], m_v[2], m_v[3]); }
        TetrahedronFace face321() const { return TetrahedronFace(m_v[3], m_v[2], m_v[1]); }
        void face012(TetrahedronFace& f) const { f = face012(); }
        void face013(TetrahedronFace& f) const { f = face013(); }
        void face031(TetrahedronFace& f) const { f = face013(); }
        void face023(TetrahedronFace& f) const { f = face023(); }
        void face123(TetrahedronFace& f) const { f = face123(); }
        void face321(TetrahedronFace& f) const { f = face321(); }
        // The four faces in the order 012, 013, 023, 123.
        void getTetrahedronFaces(std::vector<TetrahedronFace>& faces) const;

    private:
        std::array<std::uint64_t, 4> m_v {{0, 0, 0, 0}};
        std::array<std::uint64_t, 4> m_t {{NULL_KEY, NULL_KEY, NULL_KEY, NULL_KEY}};
    };

    using TetrahedronMap = std::map<std::uint64_t, Tetrahedron>;
    using tetrahedron_iterator = TetrahedronMap::const_iterator;
    // A face and the key of the tetrahedron that owns it.
    using FaceRecord = std::pair<TetrahedronFace, std::uint64_t>;
    using FaceToTetrahedronPairMap = std::map<TetrahedronFace, std::pair<std::uint64_t, std::uint64_t>>;

    GeoTetraVolume();
    explicit GeoTetraVolume(const VertexStorageType& type);
    explicit GeoTetraVolume(std::shared_ptr<GeoVertexShapeStorage> storage);
    // Shares the storage, copies the tetrahedra and computes their neighbours.
    GeoTetraVolume(std::shared_ptr<GeoVertexShapeStorage> storage, const TetrahedronMap& tetrahedra);
    GeoTetraVolume(const GeoTetraVolume& other);
    // Shares the other's storage and copies everything else.
    GeoTetraVolume& operator=(const GeoTetraVolume& other);
    ~GeoTetraVolume() override;

    AbstractGeoShape* clone() const override { return new GeoTetraVolume(*this); }

    // --- Tetrahedra ----------------------------------------------------------

    // Stores under the next free automatic key and returns it. Keys taken by
    // explicit insertion are skipped, so no stored tetrahedron is replaced.
    std::uint64_t addTetrahedron(const Tetrahedron& t);
    // Stores under the given key; the null key (nothing changed) when the key
    // is taken or is itself the null key.
    std::uint64_t addTetrahedron(std::uint64_t key, const Tetrahedron& t);
    std::uint64_t addTetrahedron(std::uint64_t k0, std::uint64_t k1, std::uint64_t k2, std::uint64_t k3);
    std::uint64_t addTetrahedron(
        std::uint64_t key, std::uint64_t k0, std::uint64_t k1, std::uint64_t k2, std::uint64_t k3);
    bool removeTetrahedron(std::uint64_t key);
    // Replaces the tetrahedra, neighbour keys included, as they are.
    void setTetrahedra(const TetrahedronMap& tetrahedra);
    void clear();
    // No tetrahedron.
    bool isEmpty() const override;
    bool isTetrahedronKey(std::uint64_t key) const { return mTetrahedra.count(key) != 0; }
    // The key must be stored.
    Tetrahedron& keyTetrahedron(std::uint64_t key);
    const Tetrahedron& keyTetrahedron(std::uint64_t key) const;
    // Points out's corners at the storage positions of the key's corners;
    // false (out untouched) for a key that is not stored.
    bool tetrahedron(std::uint64_t key, geo_shapes::Tetrahedron& out) const;
    std::uint64_t getCellIndexFromKey(std::uint64_t key) const;
    // The null key past the end.
    std::uint64_t getCellKeyFromIndex(std::uint64_t index) const;
    virtual std::uint64_t getTetrahedraKeyFromIndex(std::uint64_t index) const;
    std::uint64_t numberTetrahedra() const { return mTetrahedra.size(); }
    tetrahedron_iterator beginTetrahedra() const { return mTetrahedra.begin(); }
    tetrahedron_iterator endTetrahedra() const { return mTetrahedra.end(); }

    const Point3<double>& tetrahedronVertex0(const Tetrahedron& t) const { return getVertexByKey(t.getV0Key()); }
    const Point3<double>& tetrahedronVertex1(const Tetrahedron& t) const { return getVertexByKey(t.getV1Key()); }
    const Point3<double>& tetrahedronVertex2(const Tetrahedron& t) const { return getVertexByKey(t.getV2Key()); }
    const Point3<double>& tetrahedronVertex3(const Tetrahedron& t) const { return getVertexByKey(t.getV3Key()); }
    Point3<double> tetrahedronCentroid(const Tetrahedron& t) const;
    Point3<double> tetrahedronFaceCentroid(const TetrahedronFace& f) const;

    // --- Vertices ------------------------------------------------------------

    std::uint64_t addVertex(const Point3<double>& point) override;
    std::uint64_t addVertex(std::uint64_t key, const Point3<double>& point) override;
    // Not supported: vertices of a volume stay. Logs and answers false.
    bool removeVertexByKey(std::uint64_t key) override;
    void clearVertices() override;
    bool isVertexKey(std::uint64_t key) const override;
    std::uint64_t numberVertices() const override { return mVolumeVertexIndices.size(); }
    // The null key past the end.
    std::uint64_t getVertexKeyFromIndex(std::uint64_t index) const override;
    using GeoVertexShape::getVertexKeyFromIndex;
    // The storage's point for any stored key, tetrahedra corners or not.
    const Point3<double>& getVertexByKey(std::uint64_t key) const override;
    // The null point past the end.
    const Point3<double>& getVertexByIndex(std::uint64_t index) const override;
    void visitVertices(const VertexVisitor& visitor) override;
    void visitVertices(const VertexVisitor& visitor) const override;

    // --- Faces and adjacency ---------------------------------------------------

    void getFaceToTetrahedronPairMap(FaceToTetrahedronPairMap& map) const;
    // Recomputes the neighbour keys when they are out of date or forced.
    void updateAdjacencyData(bool force);
    bool adjacencyOutOfDate() const { return mAdjacencyOutOfDate; }
    // The outside faces as an indexed triangle list with its own point table.
    void getOutsideFaces(std::vector<std::vector<std::uint64_t>>& faces, std::map<std::uint64_t, std::uint64_t>& owners,
        std::vector<Point3<double>>& points, std::map<std::uint64_t, std::uint64_t>& keyToPoint,
        std::map<std::uint64_t, std::uint64_t>& pointToKey);
    // All outside faces; in parallel when asked and allowed, the order of
    // the tetrahedra then not fixed.
    void getOutsideFacesOpt(std::vector<FaceRecord>& list, bool parallel);
    // The outside faces that face up (bottom false) or down, dipping less
    // than 81 degrees.
    void getFacesOpt(std::vector<FaceRecord>& list, bool bottom);
    void getFaces(std::vector<std::vector<std::uint64_t>>& faces, std::map<std::uint64_t, std::uint64_t>& owners,
        std::vector<Point3<double>>& points, std::map<std::uint64_t, std::uint64_t>& keyToPoint,
        std::map<std::uint64_t, std::uint64_t>& pointToKey, bool bottom);
    // Whether a ray from the owner's centroid along direction meets the face
    // scaled by scale about its centroid; false for an unknown owner.
    bool tetrahedronFaceIntersectsVector(const FaceRecord& record, const Point3<double>& direction, double scale) const;
    bool tetrahedronFaceDipsLessThanThreshold(const FaceRecord& record, double thresholdDegrees) const;
    // The outside faces of one tetrahedron in the order T0..T3.
    static void outsideFacesOf(std::uint64_t key, const Tetrahedron& t, std::vector<FaceRecord>& out);

    // --- Statistics ------------------------------------------------------------

    // The sum of the tetrahedra's absolute volumes; 0 without tetrahedra.
    double volume() const;
    // Cell size: twice the mean distance of the corners from the centroid.
    void cellSizeMinMaxAverage(double& minimum, double& maximum, double& average) const;
    double cellSize(const Tetrahedron& t) const;

protected:
    BoundingBox<double> updatedBoundingBox() const override;
    TetrahedronMap& tetrahedra() { return mTetrahedra; }
    const TetrahedronMap& tetrahedra() const { return mTetrahedra; }
    std::set<std::uint64_t>& volumeVertexIndices() { return mVolumeVertexIndices; }
    const std::set<std::uint64_t>& volumeVertexIndices() const { return mVolumeVertexIndices; }
    std::vector<std::uint64_t>& volumeVertexKeys() { return mVolumeVertexKeys; }
    const std::vector<std::uint64_t>& volumeVertexKeys() const { return mVolumeVertexKeys; }

private:
    void store(std::uint64_t key, const Tetrahedron& t);
    void addOutsideFace(std::uint64_t owner, const TetrahedronFace& face,
        std::vector<std::vector<std::uint64_t>>& faces, std::map<std::uint64_t, std::uint64_t>& owners,
        std::vector<Point3<double>>& points, std::map<std::uint64_t, std::uint64_t>& keyToPoint,
        std::map<std::uint64_t, std::uint64_t>& pointToKey) const;

    TetrahedronMap mTetrahedra;
    bool mAdjacencyOutOfDate = false;
    std::uint64_t mNextTetrahedronKey = 0;
    std::set<std::uint64_t> mVolumeVertexIndices;
    std::vector<std::uint64_t> mVolumeVertexKeys;
};

} // namespace nquarex::model::geo::geo_shapes
