#include "model/geo/geo_shapes/GeoTetraVolume.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoVertexShapeStorage.h"
#include "model/geo/geo_shapes/Tetrahedron.h"

#include <algorithm>
#include <iterator>

namespace nquarex::model::geo::geo_shapes {

// --- Records ---------------------------------------------------------------------

GeoTetraVolume::TetrahedronFace::TetrahedronFace(std::uint64_t a, std::uint64_t b, std::uint64_t c)
    : m_keys {{a, b, c}}
{
    std::sort(m_keys.begin(), m_keys.end(), std::greater<std::uint64_t>());
}

GeoTetraVolume::Tetrahedron::Tetrahedron(std::uint64_t k0, std::uint64_t k1, std::uint64_t k2, std::uint64_t k3)
    : m_v {{k0, k1, k2, k3}}
{
}

GeoTetraVolume::Tetrahedron::Tetrahedron(
    std::uint64_t k0, std::uint64_t k1, std::uint64_t k2, std::uint64_t k3, bool ascending)
    : m_v {{k0, k1, k2, k3}}
{
    if (ascending) {
        std::vector<std::uint64_t> keys;
        vertexKeysAscending(keys);
        NQUAREX_CHECK(keys.size() == 4);
        std::copy(keys.begin(), keys.end(), m_v.begin());
    }
}

void GeoTetraVolume::Tetrahedron::vertexKeysAscending(std::vector<std::uint64_t>& keys) const
{
    keys.assign(m_v.begin(), m_v.end());
    std::sort(keys.begin(), keys.end());
}

void GeoTetraVolume::Tetrahedron::getEdges(std::vector<KeyStraightLine>& edges) const
{
    const auto edge = [](std::uint64_t a, std::uint64_t b) {
        return KeyStraightLine(std::min(a, b), std::max(a, b));
    };
    edges = {edge(m_v[0], m_v[1]), edge(m_v[1], m_v[2]), edge(m_v[0], m_v[2]), edge(m_v[0], m_v[3]),
        edge(m_v[1], m_v[3]), edge(m_v[2], m_v[3])};
}

void GeoTetraVolume::Tetrahedron::getTetrahedronFaces(std::vector<TetrahedronFace>& faces) const
{
    faces = {face012(), face013(), face023(), face123()};
}

// --- Construction ----------------------------------------------------------------

GeoTetraVolume::GeoTetraVolume() = default;

GeoTetraVolume::GeoTetraVolume(const VertexStorageType& type)
    : GeoVertexSolid(type)
{
}

GeoTetraVolume::GeoTetraVolume(std::shared_ptr<GeoVertexShapeStorage> storage)
    : GeoVertexSolid(std::move(storage))
{
}

GeoTetraVolume::GeoTetraVolume(std::shared_ptr<GeoVertexShapeStorage> storage, const TetrahedronMap& tetrahedra)
    : GeoVertexSolid(std::move(storage))
    , mTetrahedra(tetrahedra)
    , mAdjacencyOutOfDate(true)
{
    updateAdjacencyData(false);
}

GeoTetraVolume::GeoTetraVolume(const GeoTetraVolume& other) = default;

GeoTetraVolume& GeoTetraVolume::operator=(const GeoTetraVolume& other)
{
    if (this == &other)
        return *this;
    GeoVertexSolid::operator=(other);
    mTetrahedra = other.mTetrahedra;
    mAdjacencyOutOfDate = other.mAdjacencyOutOfDate;
    mNextTetrahedronKey = other.mNextTetrahedronKey;
    mVolumeVertexIndices = other.mVolumeVertexIndices;
    mVolumeVertexKeys = other.mVolumeVertexKeys;
    return *this;
}

GeoTetraVolume::~GeoTetraVolume() = default;

// --- Tetrahedra --------------------------------------------------------------------

void GeoTetraVolume::store(std::uint64_t key, const Tetrahedron& t)
{
    mTetrahedra[key] = t;
    for (int n = 0; n < 4; ++n)
        mVolumeVertexIndices.insert(t.vertexKey(n));
    mAdjacencyOutOfDate = true;
    boundingBoxInvalid();
}

std::uint64_t GeoTetraVolume::addTetrahedron(const Tetrahedron& t)
{
    // Explicitly keyed tetrahedra may sit at or above the counter: step over
    // them rather than replace one.
    while (mTetrahedra.count(mNextTetrahedronKey) != 0)
        ++mNextTetrahedronKey;
    const std::uint64_t key = mNextTetrahedronKey++;
    store(key, t);
    return key;
}

std::uint64_t GeoTetraVolume::addTetrahedron(std::uint64_t key, const Tetrahedron& t)
{
    if (key == NULL_KEY || mTetrahedra.count(key) != 0)
        return NULL_KEY;
    store(key, t);
    return key;
}

std::uint64_t GeoTetraVolume::addTetrahedron(std::uint64_t k0, std::uint64_t k1, std::uint64_t k2, std::uint64_t k3)
{
    mAdjacencyOutOfDate = true;
    return addTetrahedron(Tetrahedron(k0, k1, k2, k3));
}

std::uint64_t GeoTetraVolume::addTetrahedron(
    std::uint64_t key, std::uint64_t k0, std::uint64_t k1, std::uint64_t k2, std::uint64_t k3)
{
    mAdjacencyOutOfDate = true;
    return addTetrahedron(key, Tetrahedron(k0, k1, k2, k3));
}

bool GeoTetraVolume::removeTetrahedron(std::uint64_t key)
{
    if (mTetrahedra.erase(key) == 0)
        return false;
    boundingBoxInvalid();
    return true;
}

void GeoTetraVolume::setTetrahedra(const TetrahedronMap& tetrahedra)
{
    if (&tetrahedra != &mTetrahedra)
        mTetrahedra = tetrahedra;
    boundingBoxInvalid();
}

void GeoTetraVolume::clear()
{
    mTetrahedra.clear();
    mVolumeVertexIndices.clear();
    mVolumeVertexKeys.clear();
    mNextTetrahedronKey = 0;
    boundingBoxInvalid();
}

bool GeoTetraVolume::isEmpty() const
{
    return mTetrahedra.empty();
}

GeoTetraVolume::Tetrahedron& GeoTetraVolume::keyTetrahedron(std::uint64_t key)
{
    return mTetrahedra.at(key);
}

const GeoTetraVolume::Tetrahedron& GeoTetraVolume::keyTetrahedron(std::uint64_t key) const
{
    return mTetrahedra.at(key);
}

bool GeoTetraVolume::tetrahedron(std::uint64_t key, geo_shapes::Tetrahedron& out) const
{
    const auto found = mTetrahedra.find(key);
    if (found == mTetrahedra.end())
        return false;
    const Tetrahedron& t = found->second;
    out.setV0V1V2V3(const_cast<Point3<double>*>(&tetrahedronVertex0(t)),
        const_cast<Point3<double>*>(&tetrahedronVertex1(t)), const_cast<Point3<double>*>(&tetrahedronVertex2(t)),
        const_cast<Point3<double>*>(&tetrahedronVertex3(t)));
    return true;
}

std::uint64_t GeoTetraVolume::getCellIndexFromKey(std::uint64_t key) const
{
    const auto found = mTetrahedra.find(key);
    NQUAREX_CHECK_TEXT(found != mTetrahedra.end(), "it != mTetrahedra.end()");
    return std::uint64_t(std::distance(mTetrahedra.begin(), found));
}

std::uint64_t GeoTetraVolume::getCellKeyFromIndex(std::uint64_t index) const
{
    NQUAREX_CHECK_TEXT(index < mTetrahedra.size(), "it != mTetrahedra.end()");
    if (index >= mTetrahedra.size())
        return NULL_KEY;
    return std::next(mTetrahedra.begin(), std::ptrdiff_t(index))->first;
}

std::uint64_t GeoTetraVolume::getTetrahedraKeyFromIndex(std::uint64_t index) const
{
    return getCellKeyFromIndex(index);
}

Point3<double> GeoTetraVolume::tetrahedronCentroid(const Tetrahedron& t) const
{
    return (tetrahedronVertex0(t) + tetrahedronVertex1(t) + tetrahedronVertex2(t) + tetrahedronVertex3(t)) * 0.25;
}

Point3<double> GeoTetraVolume::tetrahedronFaceCentroid(const TetrahedronFace& f) const
{
    return (getVertexByKey(f.key(0)) + getVertexByKey(f.key(1)) + getVertexByKey(f.key(2))) * 0.333333;
}

BoundingBox<double> GeoTetraVolume::updatedBoundingBox() const
{
    BoundingBox<double> box;
    for (const auto& entry : mTetrahedra)
        for (int n = 0; n < 4; ++n)
            box.expandBy(getVertexByKey(entry.second.vertexKey(n)));
    return box;
}

// --- Vertices ----------------------------------------------------------------------

std::uint64_t GeoTetraVolume::addVertex(const Point3<double>& point)
{
    boundingBoxInvalid();
    const std::uint64_t key = storage().addVertex(point);
    mVolumeVertexKeys.push_back(key);
    return key;
}

std::uint64_t GeoTetraVolume::addVertex(std::uint64_t key, const Point3<double>& point)
{
    boundingBoxInvalid();
    const std::uint64_t stored = storage().addVertex(key, point);
    mVolumeVertexKeys.push_back(stored);
    return stored;
}

bool GeoTetraVolume::removeVertexByKey(std::uint64_t)
{
    NQUAREX_CHECK_TEXT(false, "false");
    return false;
}

void GeoTetraVolume::clearVertices()
{
    if (getVertices()) {
        storage().clearVertices();
        boundingBoxInvalid();
    }
    clear();
}

bool GeoTetraVolume::isVertexKey(std::uint64_t key) const
{
    return std::find(mVolumeVertexKeys.begin(), mVolumeVertexKeys.end(), key) != mVolumeVertexKeys.end();
}

std::uint64_t GeoTetraVolume::getVertexKeyFromIndex(std::uint64_t index) const
{
    NQUAREX_CHECK(index < mVolumeVertexKeys.size());
    return index < mVolumeVertexKeys.size() ? mVolumeVertexKeys[index] : NULL_KEY;
}

const Point3<double>& GeoTetraVolume::getVertexByKey(std::uint64_t key) const
{
    if (!getVertices() || !storage().isVertexKey(key))
        return Point3<double>::null();
    return storage().getVertexByKey(key);
}

const Point3<double>& GeoTetraVolume::getVertexByIndex(std::uint64_t index) const
{
    if (index >= mVolumeVertexIndices.size())
        return Point3<double>::null();
    return getVertexByKey(*std::next(mVolumeVertexIndices.begin(), std::ptrdiff_t(index)));
}

void GeoTetraVolume::visitVertices(const VertexVisitor& visitor)
{
    static_cast<const GeoTetraVolume*>(this)->visitVertices(visitor);
}

void GeoTetraVolume::visitVertices(const VertexVisitor& visitor) const
{
    for (std::size_t i = 0; i < mVolumeVertexKeys.size(); ++i)
        if (visitor(i, mVolumeVertexKeys[i], getVertexByKey(mVolumeVertexKeys[i])))
            return;
}

} // namespace nquarex::model::geo::geo_shapes
