#include "model/inc/SelectionFilter.h"

#include "base/core/MathConstantsDouble.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"
#include "model/inc/TriangleMeasures.h"

#include <algorithm>
#include <cmath>

namespace nquarex::model {

using geo::geo_shapes::GeoTriangleMesh;

namespace {

struct Edges
{
    double e0; // opposite corner 0
    double e1; // opposite corner 1
    double e2; // opposite corner 2
};

Edges edgeLengths(const Point3<double>& p0, const Point3<double>& p1, const Point3<double>& p2)
{
    return {(p1 - p2).length(), (p2 - p0).length(), (p1 - p0).length()};
}

// A bound pair: both active make a range that wraps when max < min.
bool passesRange(bool minActive, double min, bool maxActive, double max, double value)
{
    if (minActive && maxActive) {
        const double lo = std::min(min, max);
        const double hi = std::max(min, max);
        const bool inside = lo <= value && value <= hi;
        return max >= min ? inside : !inside;
    }
    if (minActive && min > value)
        return false;
    if (maxActive && value > max)
        return false;
    return true;
}

} // namespace

SelectionFilter::SelectionFilter(const Model& model, const SelectionItemList& input)
    : m_model(&model)
    , m_input(input)
{
}

SelectionFilter::~SelectionFilter() = default;

SelectionItemList SelectionFilter::filter(Selection::Part part) const
{
    if (m_input.empty())
        return SelectionItemList();
    switch (part) {
    case Selection::PART_GEO:
        return filterObjects();
    case Selection::PART_VERTEX:
        return filterVertices();
    case Selection::PART_FACE:
        return filterFaces();
    default:
        return SelectionItemList();
    }
}

SelectionItemList SelectionFilter::filterObjects() const
{
    return SelectionItemList();
}

SelectionItemList SelectionFilter::filterVertices() const
{
    return m_input;
}

SelectionItemList SelectionFilter::filterFaces() const
{
    SelectionItemList result;
    for (const SelectionItem& item : m_input) {
        if (item.part != Selection::PART_GEO && item.part != Selection::PART_FACE)
            continue;
        const std::shared_ptr<Geo> geo = m_model->findGeo(item.id);
        if (!geo)
            continue;
        const auto mesh = std::dynamic_pointer_cast<GeoTriangleMesh>(geo->shape());
        if (!mesh)
            continue;
        // The boundary test reads the neighbour keys; bring them up to date
        // after edits that left them stale.
        if (m_edgeFacesOnly)
            mesh->updateAdjacencyData(false);
        SelectionItem out = item;
        out.part = Selection::PART_FACE;
        out.keys.clear();
        const std::shared_ptr<const GeoTriangleMesh> constMesh = mesh;
        const auto test = [&](std::uint64_t key, const GeoTriangleMesh::Triangle& triangle) {
            if (filterTriangle(constMesh, triangle) != m_inverted)
                out.keys.insert(key);
        };
        if (item.part == Selection::PART_GEO) {
            for (auto it = constMesh->beginTriangles(); it != constMesh->endTriangles(); ++it)
                test(it->first, it->second);
        } else {
            std::vector<std::uint64_t> keys(item.keys.begin(), item.keys.end());
            std::sort(keys.begin(), keys.end());
            for (const std::uint64_t key : keys)
                if (constMesh->isMeshTriangleKey(key))
                    test(key, constMesh->keyTriangle(key));
        }
        if (!out.keys.empty())
            result.append(out);
    }
    return result;
}

bool SelectionFilter::filterTriangle(
    const std::shared_ptr<const GeoTriangleMesh>& mesh, const GeoTriangleMesh::Triangle& triangle) const
{
    const Point3<double>& c0 = mesh->getVertexByKey(triangle.mV0);
    const Point3<double>& c1 = mesh->getVertexByKey(triangle.mV1);
    const Point3<double>& c2 = mesh->getVertexByKey(triangle.mV2);
    const Edges e = edgeLengths(c0, c1, c2);
    const bool orientationBounds = m_minDip.active || m_maxDip.active || m_minStrike.active || m_maxStrike.active;
    const bool areaBounds = m_minArea.active || m_maxArea.active;
    const bool edgeBounds = m_minEdgeLength.active || m_maxEdgeLength.active;

    if (m_edgeFacesOnly) {
        if (triangle.mT0 != NULL_KEY && triangle.mT1 != NULL_KEY && triangle.mT2 != NULL_KEY)
            return false;
        // With only edge or shape bounds, the longest edge itself must lie on
        // the boundary (ties go to the later edge).
        if ((m_aspectRatio.active || edgeBounds) && !orientationBounds && !areaBounds) {
            std::uint64_t across = 0;
            if (e.e0 > e.e1)
                across = e.e0 > e.e2 ? triangle.mT0 : triangle.mT2;
            else
                across = e.e1 > e.e2 ? triangle.mT1 : triangle.mT2;
            if (across != NULL_KEY)
                return false;
        }
    }

    if (orientationBounds) {
        double dip = 0.0;
        double azimuth = 0.0;
        if (mesh->triangleDipAzimuth(triangle, dip, azimuth)) {
            if (!passesRange(m_minDip.active, m_minDip.value, m_maxDip.active, m_maxDip.value, dip))
                return false;
            if (!passesRange(
                    m_minStrike.active, m_minStrike.value, m_maxStrike.active, m_maxStrike.value, azimuth))
                return false;
        }
    }

    if (areaBounds) {
        const double area = triangleAreaHeron(c0, c1, c2);
        if (m_minArea.active && m_minArea.value > area)
            return false;
        if (m_maxArea.active && area > m_maxArea.value)
            return false;
    }

    if (edgeBounds) {
        const double longest = std::max({e.e0, e.e1, e.e2});
        if (m_minEdgeLength.active && longest < m_minEdgeLength.value)
            return false;
        if (m_maxEdgeLength.active && longest > m_maxEdgeLength.value)
            return false;
    }

    if (m_aspectRatio.active && triangleShapeRatio(c0, c1, c2) > m_aspectRatio.value)
        return false;
    return true;
}

} // namespace nquarex::model
