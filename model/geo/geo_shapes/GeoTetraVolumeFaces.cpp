// Faces of the tetrahedral volume: which tetrahedra share a face, the outside
// faces, and the top or bottom outside faces that surface extraction uses.
#include "model/geo/geo_shapes/GeoTetraVolume.h"

#include "housekeeping/ApplicationManager.h"

#include <QtConcurrent>

#include <cmath>

namespace nquarex::model::geo::geo_shapes {

namespace {

using FaceList = std::vector<GeoTetraVolume::FaceRecord>;
using Entry = GeoTetraVolume::TetrahedronMap::value_type;

bool multiThreading()
{
    return housekeeping::ApplicationManager::const_instance().useMultiThreading();
}

// Appends a partial list; runs on one thread at a time.
void appendFaces(FaceList& result, const FaceList& partial)
{
    result.insert(result.end(), partial.begin(), partial.end());
}

struct GetOutsideFacesStruct
{
    using result_type = FaceList;
    FaceList operator()(const Entry& entry) const
    {
        FaceList faces;
        GeoTetraVolume::outsideFacesOf(entry.first, entry.second, faces);
        return faces;
    }
};

struct GetRayIntersectingFacesStruct
{
    using result_type = FaceList;
    const GeoTetraVolume* volume;
    Point3<double> direction;
    double scale;
    double dipThreshold;

    FaceList operator()(const Entry& entry) const
    {
        FaceList faces;
        GeoTetraVolume::outsideFacesOf(entry.first, entry.second, faces);
        FaceList kept;
        for (const auto& record : faces)
            if (volume->tetrahedronFaceIntersectsVector(record, direction, scale)
                && volume->tetrahedronFaceDipsLessThanThreshold(record, dipThreshold))
                kept.push_back(record);
        return kept;
    }
};

template<class Functor>
void collectFaces(const GeoTetraVolume::TetrahedronMap& tetrahedra, const Functor& functor, bool parallel,
    FaceList& list)
{
    if (parallel) {
        list = QtConcurrent::blockingMappedReduced<FaceList>(
            tetrahedra.begin(), tetrahedra.end(), functor, appendFaces);
        return;
    }
    for (const Entry& entry : tetrahedra)
        appendFaces(list, functor(entry));
}

} // namespace

void GeoTetraVolume::outsideFacesOf(std::uint64_t key, const Tetrahedron& t, std::vector<FaceRecord>& out)
{
    if (t.getT0Key() == NULL_KEY)
        out.emplace_back(t.face123(), key);
    if (t.getT1Key() == NULL_KEY)
        out.emplace_back(t.face023(), key);
    if (t.getT2Key() == NULL_KEY)
        out.emplace_back(t.face013(), key);
    if (t.getT3Key() == NULL_KEY)
        out.emplace_back(t.face012(), key);
}

void GeoTetraVolume::getFaceToTetrahedronPairMap(FaceToTetrahedronPairMap& map) const
{
    std::vector<TetrahedronFace> faces;
    for (const auto& entry : mTetrahedra) {
        entry.second.getTetrahedronFaces(faces);
        for (const TetrahedronFace& face : faces) {
            const auto inserted = map.emplace(face, std::make_pair(entry.first, NULL_KEY));
            if (!inserted.second)
                inserted.first->second.second = entry.first;
        }
    }
}

void GeoTetraVolume::updateAdjacencyData(bool force)
{
    if (!mAdjacencyOutOfDate && !force)
        return;
    FaceToTetrahedronPairMap map;
    getFaceToTetrahedronPairMap(map);
    // Faces 012, 013, 023, 123 lie opposite corners 3, 2, 1, 0.
    const auto link = [this](std::uint64_t owner, const TetrahedronFace& face, std::uint64_t other) {
        const auto found = mTetrahedra.find(owner);
        if (found == mTetrahedra.end())
            return;
        Tetrahedron& t = found->second;
        if (t.face012() == face)
            t.setT3Key(other);
        else if (t.face013() == face)
            t.setT2Key(other);
        else if (t.face023() == face)
            t.setT1Key(other);
        else if (t.face123() == face)
            t.setT0Key(other);
    };
    for (const auto& entry : map) {
        const std::uint64_t a = entry.second.first, b = entry.second.second;
        link(a, entry.first, b);
        if (b != NULL_KEY)
            link(b, entry.first, a);
    }
    mAdjacencyOutOfDate = false;
}

void GeoTetraVolume::addOutsideFace(std::uint64_t owner, const TetrahedronFace& face,
    std::vector<std::vector<std::uint64_t>>& faces, std::map<std::uint64_t, std::uint64_t>& owners,
    std::vector<Point3<double>>& points, std::map<std::uint64_t, std::uint64_t>& keyToPoint,
    std::map<std::uint64_t, std::uint64_t>& pointToKey) const
{
    std::vector<std::uint64_t> indices;
    for (const std::uint64_t key : face.keys()) {
        auto found = keyToPoint.find(key);
        if (found == keyToPoint.end()) {
            const std::uint64_t index = points.size();
            points.push_back(getVertexByKey(key));
            found = keyToPoint.emplace(key, index).first;
            pointToKey[index] = key;
        }
        indices.push_back(found->second);
    }
    owners[faces.size()] = owner;
    faces.push_back(std::move(indices));
}

void GeoTetraVolume::getOutsideFaces(std::vector<std::vector<std::uint64_t>>& faces,
    std::map<std::uint64_t, std::uint64_t>& owners, std::vector<Point3<double>>& points,
    std::map<std::uint64_t, std::uint64_t>& keyToPoint, std::map<std::uint64_t, std::uint64_t>& pointToKey)
{
    updateAdjacencyData(false);
    faces.clear();
    owners.clear();
    points.clear();
    keyToPoint.clear();
    pointToKey.clear();
    std::vector<FaceRecord> records;
    for (const auto& entry : mTetrahedra) {
        records.clear();
        outsideFacesOf(entry.first, entry.second, records);
        for (const FaceRecord& record : records)
            addOutsideFace(record.second, record.first, faces, owners, points, keyToPoint, pointToKey);
    }
}

void GeoTetraVolume::getOutsideFacesOpt(std::vector<FaceRecord>& list, bool parallel)
{
    list.clear();
    updateAdjacencyData(false);
    collectFaces(mTetrahedra, GetOutsideFacesStruct(), parallel && multiThreading(), list);
}

void GeoTetraVolume::getFacesOpt(std::vector<FaceRecord>& list, bool bottom)
{
    list.clear();
    updateAdjacencyData(false);
    const GetRayIntersectingFacesStruct functor {
        this, bottom ? Point3<double>(0, 0, -1) : Point3<double>(0, 0, 1), 3.0, 81.0};
    collectFaces(mTetrahedra, functor, multiThreading(), list);
}

void GeoTetraVolume::getFaces(std::vector<std::vector<std::uint64_t>>& faces,
    std::map<std::uint64_t, std::uint64_t>& owners, std::vector<Point3<double>>& points,
    std::map<std::uint64_t, std::uint64_t>& keyToPoint, std::map<std::uint64_t, std::uint64_t>& pointToKey,
    bool bottom)
{
    updateAdjacencyData(false);
    faces.clear();
    owners.clear();
    points.clear();
    keyToPoint.clear();
    pointToKey.clear();
    std::vector<FaceRecord> records;
    getFacesOpt(records, bottom);
    for (const FaceRecord& record : records)
        addOutsideFace(record.second, record.first, faces, owners, points, keyToPoint, pointToKey);
}

bool GeoTetraVolume::tetrahedronFaceIntersectsVector(
    const FaceRecord& record, const Point3<double>& direction, double scale) const
{
    const auto owner = mTetrahedra.find(record.second);
    if (owner == mTetrahedra.end())
        return false;
    const Point3<double> origin = tetrahedronCentroid(owner->second);
    Point3<double> corner[3] = {getVertexByKey(record.first.key(0)), getVertexByKey(record.first.key(1)),
        getVertexByKey(record.first.key(2))};
    const Point3<double> centre = (corner[0] + corner[1] + corner[2]) * (1.0 / 3.0);
    for (Point3<double>& c : corner)
        c = centre + (c - centre) * scale;
    // A ray that meets the triangle's plane at a non-negative parameter
    // inside the triangle, from either side.
    const Point3<double> e1 = corner[1] - corner[0], e2 = corner[2] - corner[0];
    const Point3<double> normal = e1 ^ e2;
    const double denominator = direction * normal;
    if (std::fabs(denominator) <= 1e-20)
        return false;
    const double t = ((corner[0] - origin) * normal) / denominator;
    if (t < 0)
        return false;
    const Point3<double> hit = origin + direction * t;
    const Point3<double> w = hit - corner[0];
    const double d11 = e1 * e1, d12 = e1 * e2, d22 = e2 * e2, dw1 = w * e1, dw2 = w * e2;
    const double det = d11 * d22 - d12 * d12;
    if (std::fabs(det) <= 0)
        return false;
    const double u = (d22 * dw1 - d12 * dw2) / det, v = (d11 * dw2 - d12 * dw1) / det;
    return u >= 0 && v >= 0 && u + v <= 1;
}

bool GeoTetraVolume::tetrahedronFaceDipsLessThanThreshold(const FaceRecord& record, double thresholdDegrees) const
{
    const Point3<double> a = getVertexByKey(record.first.key(0)), b = getVertexByKey(record.first.key(1)),
                         c = getVertexByKey(record.first.key(2));
    const Point3<double> n = (b - a) ^ (c - a);
    const double length = std::sqrt(n * n);
    double dip = 0.0;
    if (length > 1e-12)
        dip = std::acos(std::min(1.0, std::fabs(n.z()) / length)) * 180.0 / M_PI;
    return thresholdDegrees > dip;
}

} // namespace nquarex::model::geo::geo_shapes
