// Work along a triangle mesh's boundary: ordering selected boundary
// vertices and merging duplicate boundary vertices.

#include "model/geo/geo_shapes/GeoTriangleMesh.h"

#include "base/core/rk2DTools.h"
#include "base/qt/progress/AbstractProgress.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace nquarex::model::geo::geo_shapes {

bool GeoTriangleMesh::orderedSelectedBoundaryKeys(
    const std::vector<quint64>& selected, std::vector<quint64>& ordered, rkBase::AbstractProgress* progress) const
{
    bool exterior = false;
    const std::vector<KeyPolyStraightLine> lines = exteriorFirstBoundaryLines(exterior);
    if (lines.empty())
        return false;
    for (const KeyPolyStraightLine& line : lines) {
        if (progress && progress->is_cancelled())
            return false;
        const std::uint64_t n = line.numberVertices();
        std::vector<std::vector<quint64>> runs;
        std::vector<std::uint64_t> starts;
        bool inRun = false;
        for (std::uint64_t k = 0; k + 1 < n; ++k) {
            if (progress && progress->is_cancelled())
                break;
            const quint64 key = line.vertexKey(k);
            if (std::find(selected.begin(), selected.end(), key) != selected.end()) {
                if (!inRun) {
                    runs.emplace_back();
                    starts.push_back(k);
                }
                runs.back().push_back(key);
                inRun = true;
            } else {
                inRun = false;
            }
        }
        if (runs.empty())
            continue;
        if (runs.size() == 1) {
            ordered.insert(ordered.end(), runs[0].begin(), runs[0].end());
            return true;
        }
        // A selection across the start of a closed line comes as two runs.
        if (runs.size() == 2 && starts[0] == 0 && starts[1] + runs[1].size() == n - 1) {
            ordered.insert(ordered.end(), runs[1].begin(), runs[1].end());
            ordered.insert(ordered.end(), runs[0].begin(), runs[0].end());
            return true;
        }
        return false;
    }
    return false;
}

bool GeoTriangleMesh::removeDuplicateBoundaryVertices(double tolerance, rkBase::AbstractProgress* progress)
{
    const std::uint64_t total = numberVertices() + 2 * m_triangles.size();
    if (progress)
        progress->set_caption("Removing Duplicate Boundary Vertices");
    if (numberVertices() == 0)
        return false;
    const auto isBoundary = [](const Triangle& t) {
        return t.mT0 == NULL_KEY || t.mT1 == NULL_KEY || t.mT2 == NULL_KEY;
    };
    std::vector<std::pair<std::array<double, 3>, quint64>> records;
    std::map<quint64, quint64> mapping;
    std::uint64_t i = 0;
    for (const auto& entry : m_triangles) {
        const Triangle& t = entry.second;
        if (isBoundary(t))
            for (const quint64 key : {t.mV0, t.mV1, t.mV2}) {
                const Point3<double>& p = getVertexByKey(key);
                const std::pair<std::array<double, 3>, quint64> record({p.x(), p.y(), p.z()}, key);
                if (std::find(records.begin(), records.end(), record) == records.end())
                    records.push_back(record);
                mapping[key] = key;
            }
        if (progress) {
            progress->set_progress(int(double(i) / double(total) * 100.0));
            if (progress->is_cancelled())
                return false;
        }
        ++i;
    }
    std::sort(records.begin(), records.end());
    QSet<quint64> removed;
    for (std::size_t a = 0; a < records.size(); ++a)
        for (std::size_t b = a + 1; b < records.size(); ++b) {
            const auto& p = records[a].first;
            const auto& q = records[b].first;
            if (std::fabs(p[0] - q[0]) <= tolerance && std::fabs(p[1] - q[1]) <= tolerance
                && std::fabs(p[2] - q[2]) <= tolerance) {
                removed.insert(records[a].second);
                mapping[records[a].second] = records[b].second;
            } else if (std::fabs(q[0] - p[0]) >= tolerance) {
                break;
            }
        }
    if (progress && progress->is_cancelled())
        return false;
    if (!removed.isEmpty()) {
        for (auto& entry : m_triangles) {
            Triangle& t = entry.second;
            if (!isBoundary(t))
                continue;
            t.mV0 = mapping.at(t.mV0);
            t.mV1 = mapping.at(t.mV1);
            t.mV2 = mapping.at(t.mV2);
        }
        forgetVertexKeys(removed);
    }
    if (progress)
        progress->set_progress(100);
    if (removed.isEmpty())
        return false;
    boundingBoxInvalid();
    m_adjacencyInfoDirty = true;
    return true;
}

bool GeoTriangleMesh::boundaryLines(GeoPolylineCollection& lines, bool exteriorFirst, bool) const
{
    // The neighbours are refreshed only when they are out of date, so a
    // caller that vouches for them costs nothing more.
    bool exterior = false;
    const std::vector<KeyPolyStraightLine> found
        = exteriorFirst ? exteriorFirstBoundaryLines(exterior) : allBoundaryLines();
    lines.clearVertices();
    for (const KeyPolyStraightLine& line : found)
        lines.addPolyline(line.getVertexKeys());
    return exteriorFirst ? exterior : !found.empty();
}

bool GeoTriangleMesh::interiorBoundaries(GeoPolylineCollection& lines) const
{
    lines.clearVertices();
    const std::vector<KeyPolyStraightLine> found = allBoundaryLines();
    if (found.size() < 2)
        return false;
    for (std::size_t k = 1; k < found.size(); ++k)
        lines.addPolyline(found[k].getVertexKeys());
    return true;
}

bool GeoTriangleMesh::exteriorBoundary(KeyPolyStraightLine& line) const
{
    const std::vector<KeyPolyStraightLine> lines = allBoundaryLines();
    if (lines.empty())
        return false;
    line = lines.front();
    return true;
}

bool GeoTriangleMesh::filterTrianglesUsingBoundaryLines(const std::vector<std::vector<gdfVertex>>& lines)
{
    QSet<quint64> marked;
    for (auto it = beginTriangles(); it != endTriangles(); ++it) {
        const Triangle& t = it->second;
        const Point3<double>& p0 = getVertexByKey(t.mV0);
        const Point3<double>& p1 = getVertexByKey(t.mV1);
        const Point3<double>& p2 = getVertexByKey(t.mV2);
        const gdfVertex a(p0.x(), p0.y());
        const gdfVertex b(p1.x(), p1.y());
        const gdfVertex c(p2.x(), p2.y());
        for (const auto& boundary : lines) {
            gdfVertex hit;
            if (rk2DTools::getLineSegmentIntersect(boundary, a, b, hit, 0.0)
                || rk2DTools::getLineSegmentIntersect(boundary, a, c, hit, 0.0)
                || rk2DTools::getLineSegmentIntersect(boundary, b, c, hit, 0.0)) {
                marked.insert(it->first);
                break;
            }
        }
    }
    if (std::uint64_t(marked.size()) > numberMeshTriangles() / 2)
        return false;
    removeTriangles(marked, true);
    return !marked.isEmpty();
}

} // namespace nquarex::model::geo::geo_shapes
