// The read-only measures of a triangle mesh: areas, normals, corner angles
// and edge and face statistics, serial or as a map-reduce on Qt's pool.

#include "model/geo/geo_shapes/GeoTriangleMesh.h"

#include "housekeeping/ApplicationManager.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace nquarex::model::geo::geo_shapes {

namespace {

using Entry = std::pair<const std::uint64_t, GeoTriangleMesh::Triangle>;

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kSmallestNormal = std::numeric_limits<double>::min();
// The missing-value marker of grids and per-vertex value columns.
constexpr double kGridNan = std::numeric_limits<double>::max();

bool useMultiThreading()
{
    return housekeeping::ApplicationManager::const_instance().useMultiThreading();
}

} // namespace

// Per-triangle values and their reduction; one running result each.
struct MinMaxAverage
{
    double minimum = kLargest;
    double maximum = -kLargest;
    double total = 0.0;
};

struct PositiveNegative
{
    double positive = 0.0;
    double negative = 0.0;
};

void reduceDouble(double& sum, const double& value)
{
    sum += value;
}

void reduceMinMaxAverage(MinMaxAverage& sum, const MinMaxAverage& value)
{
    sum.total += value.total;
    if (value.minimum < sum.minimum)
        sum.minimum = value.minimum;
    if (value.maximum > sum.maximum)
        sum.maximum = value.maximum;
}

void reducePositiveNegative(PositiveNegative& sum, const PositiveNegative& value)
{
    sum.positive += value.positive;
    sum.negative += value.negative;
}

void reducePoint(Point3<double>& sum, const Point3<double>& value)
{
    sum += value;
}

struct TriangleAreaStruct
{
    using result_type = double;
    const GeoTriangleMesh* mesh;
    double operator()(const Entry& entry) const { return mesh->area(entry.second); }
};

struct TriangleAreaMaxStruct
{
    using result_type = PositiveNegative;
    const GeoTriangleMesh* mesh;
    Point3<double> direction;
    PositiveNegative operator()(const Entry& entry) const
    {
        const auto& t = entry.second;
        const Point3<double>& p0 = mesh->getVertexByKey(t.mV0);
        const Point3<double>& p1 = mesh->getVertexByKey(t.mV1);
        const Point3<double>& p2 = mesh->getVertexByKey(t.mV2);
        const double a = ((p1 - p0) ^ (p2 - p1)).dotProduct(direction) / 2.0;
        PositiveNegative value;
        if (a >= 0)
            value.positive = a;
        else
            value.negative = -a;
        return value;
    }
};

struct TriangleNormalStruct
{
    using result_type = Point3<double>;
    const GeoTriangleMesh* mesh;
    Point3<double> operator()(const Entry& entry) const
    {
        return mesh->area(entry.second) > 0.0 ? mesh->triangleNormal(entry.second) : Point3<double>(0, 0, 0);
    }
};

struct TriangleNormalKeyStruct
{
    using result_type = Point3<double>;
    const GeoTriangleMesh* mesh;
    Point3<double> operator()(const quint64& key) const
    {
        const auto& t = mesh->keyTriangle(key);
        return mesh->area(t) > 0.0 ? mesh->triangleNormal(t) : Point3<double>(0, 0, 0);
    }
};

struct EdgeLengthMinMaxAverageStruct
{
    using result_type = MinMaxAverage;
    const GeoTriangleMesh* mesh;
    MinMaxAverage operator()(const Entry& entry) const
    {
        const auto& t = entry.second;
        const Point3<double>& p0 = mesh->getVertexByKey(t.mV0);
        const Point3<double>& p1 = mesh->getVertexByKey(t.mV1);
        const Point3<double>& p2 = mesh->getVertexByKey(t.mV2);
        double l[3] = {(p1 - p0).length2(), (p2 - p1).length2(), (p0 - p2).length2()};
        std::sort(l, l + 3);
        return MinMaxAverage {l[0], l[2], (l[0] + l[1] + l[2]) / 3.0};
    }
};

struct FaceSizeMinMaxAverageStruct
{
    using result_type = MinMaxAverage;
    const GeoTriangleMesh* mesh;
    MinMaxAverage operator()(const Entry& entry) const
    {
        const auto& t = entry.second;
        const Point3<double> p[3] = {mesh->getVertexByKey(t.mV0), mesh->getVertexByKey(t.mV1), mesh->getVertexByKey(t.mV2)};
        const Point3<double> g((p[0].x() + p[1].x() + p[2].x()) / 3.0, (p[0].y() + p[1].y() + p[2].y()) / 3.0,
            (p[0].z() + p[1].z() + p[2].z()) / 3.0);
        double sum = 0.0;
        for (const Point3<double>& q : p) {
            const bool atCentroid = std::fabs(q.x() - g.x()) <= 1e-6 && std::fabs(q.y() - g.y()) <= 1e-6
                && std::fabs(q.z() - g.z()) <= 1e-6;
            sum += atCentroid ? 0.0 : (q - g).length();
        }
        const double size = 2.0 * sum / 3.0;
        return MinMaxAverage {size, size, size};
    }
};

namespace {

// Maps and reduces a sequence on the global pool, or in a plain loop in
// the sequence's order; both start from the result type's start value.
template<class Result, class Sequence, class Map, class Reduce>
Result mapReduce(bool parallel, const Sequence& sequence, const Map& map, Reduce reduce)
{
    if (parallel)
        return QtConcurrent::blockingMappedReduced<Result>(sequence, map, reduce);
    Result result {};
    for (const auto& element : sequence)
        reduce(result, map(element));
    return result;
}

double cornerAngle(const Point3<double>& u, const Point3<double>& v)
{
    return std::acos(std::max(-1.0, std::min(1.0, u.cosineBetween(v))));
}

} // namespace

double GeoTriangleMesh::area(const Triangle& record) const
{
    const Point3<double>& p0 = getVertexByKey(record.mV0);
    const Point3<double>& p1 = getVertexByKey(record.mV1);
    const Point3<double>& p2 = getVertexByKey(record.mV2);
    const double d01 = (p1 - p0).length();
    const double d12 = (p2 - p1).length();
    const double d20 = (p0 - p2).length();
    const double s = (d01 + d12 + d20) / 2.0;
    const double q = s * (s - d01) * (s - d12) * (s - d20);
    // The threshold is on the squared area: slivers below 0.001 count as none.
    return q < 1e-6 ? 0.0 : std::sqrt(q);
}

double GeoTriangleMesh::area() const
{
    return mapReduce<double>(useMultiThreading(), m_triangles, TriangleAreaStruct {this}, reduceDouble);
}

bool GeoTriangleMesh::areaGreaterThan(double limit) const
{
    double sum = 0.0;
    for (const auto& entry : m_triangles) {
        sum += area(entry.second);
        if (sum > limit)
            return true;
    }
    return false;
}

bool GeoTriangleMesh::mapAreaGreaterThan(double limit) const
{
    double sum = 0.0;
    for (const auto& entry : m_triangles) {
        const Triangle& t = entry.second;
        Point3<double> p0 = getVertexByKey(t.mV0), p1 = getVertexByKey(t.mV1), p2 = getVertexByKey(t.mV2);
        p0.setZ(0);
        p1.setZ(0);
        p2.setZ(0);
        sum += ((p1 - p0) ^ (p2 - p1)).length() / 2.0;
        if (sum > limit)
            return true;
    }
    return false;
}

double GeoTriangleMesh::maximumArea(const Point3<double>& direction, const QSet<quint64>& keys) const
{
    const TriangleAreaMaxStruct map {this, direction};
    PositiveNegative totals;
    if (keys.isEmpty()) {
        totals = mapReduce<PositiveNegative>(useMultiThreading(), m_triangles, map, reducePositiveNegative);
    } else {
        TriangleMap selected;
        for (const quint64 key : keys) {
            const auto it = m_triangles.find(key);
            if (it != m_triangles.end())
                selected.insert(*it);
        }
        totals = mapReduce<PositiveNegative>(useMultiThreading(), selected, map, reducePositiveNegative);
    }
    return totals.positive >= totals.negative ? totals.positive : totals.negative;
}

Point3<double> GeoTriangleMesh::averageNormal()
{
    Point3<double> sum = mapReduce<Point3<double>>(
        useMultiThreading(), m_triangles, TriangleNormalStruct {this}, reducePoint);
    sum.normalise(1e-6);
    return sum;
}

Point3<double> GeoTriangleMesh::averageFaceNormal(const QSet<quint64>& keys) const
{
    Point3<double> sum = mapReduce<Point3<double>>(useMultiThreading(), keys, TriangleNormalKeyStruct {this}, reducePoint);
    sum.normalise(1e-6);
    return sum;
}

void GeoTriangleMesh::vertexNormals(std::vector<Point3<double>>& normals) const
{
    std::unordered_map<quint64, Point3<double>> sums;
    for (const auto& entry : m_triangles) {
        const Triangle& t = entry.second;
        const Point3<double> n = triangleNormal(t) * area(t);
        for (const quint64 corner : {t.mV0, t.mV1, t.mV2})
            sums[corner] += n;
    }
    normals.assign(numberVertices(), Point3<double>(0, 0, 0));
    for (std::uint64_t i = 0; i < normals.size(); ++i) {
        const auto it = sums.find(getVertexKeyFromIndex(i));
        if (it != sums.end()) {
            normals[i] = it->second;
            normals[i].normalise(1e-6);
        }
    }
}

double GeoTriangleMesh::subtended_angle(std::uint64_t corner, const Triangle& record) const
{
    const Point3<double>& p0 = getVertexByKey(record.mV0);
    const Point3<double>& p1 = getVertexByKey(record.mV1);
    const Point3<double>& p2 = getVertexByKey(record.mV2);
    if (corner == 0)
        return cornerAngle(p1 - p0, p2 - p0);
    if (corner == 1)
        return cornerAngle(p2 - p1, p0 - p1);
    return cornerAngle(p0 - p2, p1 - p2);
}

void GeoTriangleMesh::edgeAngleSumMap(std::map<quint64, double>& sums) const
{
    sums.clear();
    for (std::uint64_t key = 0, n = numberVertices(); key < n; ++key)
        sums[key] = 0.0;
    for (const auto& entry : m_triangles) {
        const Triangle& t = entry.second;
        sums[t.mV0] += subtended_angle(0, t);
        sums[t.mV1] += subtended_angle(1, t);
        sums[t.mV2] += subtended_angle(2, t);
    }
}

double GeoTriangleMesh::sumOfEdgeAnglesAtVertex(const quint64& vertexKey) const
{
    double sum = 0.0;
    for (const auto& entry : m_triangles) {
        const Triangle& t = entry.second;
        if (t.mV0 == vertexKey)
            sum += subtended_angle(0, t);
        else if (t.mV1 == vertexKey)
            sum += subtended_angle(1, t);
        else if (t.mV2 == vertexKey)
            sum += subtended_angle(2, t);
    }
    return sum;
}

double GeoTriangleMesh::curvatureVal(const Triangle& record, const std::vector<double>& values) const
{
    double sum = 0.0;
    int count = 0;
    for (const quint64 corner : {record.mV0, record.mV1, record.mV2})
        if (values[corner] != kGridNan) {
            sum += values[corner];
            ++count;
        }
    return count ? sum / count : kGridNan;
}

bool GeoTriangleMesh::isBoundaryTriangle(std::uint64_t key) const
{
    const auto it = m_triangles.find(key);
    if (it == m_triangles.end())
        return false;
    const Triangle& t = it->second;
    return t.mT0 == NULL_KEY || t.mT1 == NULL_KEY || t.mT2 == NULL_KEY;
}

void GeoTriangleMesh::edgeLengthAverageLongestEdge(double& average) const
{
    average = 0.0;
    if (m_triangles.empty())
        return;
    const MinMaxAverage sum = mapReduce<MinMaxAverage>(
        useMultiThreading(), m_triangles, EdgeLengthMinMaxAverageStruct {this}, reduceMinMaxAverage);
    average = std::sqrt(sum.total / double(m_triangles.size()));
}

void GeoTriangleMesh::edgeLengthMinMaxAverage(double& minimum, double& maximum, double& average, bool boundaryOnly) const
{
    average = 0.0;
    minimum = kLargest;
    maximum = kSmallestNormal;
    if (m_triangles.empty())
        return;
    if (useMultiThreading() && !boundaryOnly) {
        const MinMaxAverage sum = QtConcurrent::blockingMappedReduced<MinMaxAverage>(
            m_triangles, EdgeLengthMinMaxAverageStruct {this}, reduceMinMaxAverage);
        minimum = sum.minimum;
        maximum = sum.maximum;
        average = sum.total / double(m_triangles.size());
    } else {
        std::uint64_t count = 0;
        const auto take = [&](std::uint64_t a, std::uint64_t b) {
            const double l = (getVertexByKey(b) - getVertexByKey(a)).length2();
            if (l < minimum)
                minimum = l;
            if (l > maximum)
                maximum = l;
            average += std::fabs(l);
            ++count;
        };
        for (const auto& entry : m_triangles) {
            const Triangle& t = entry.second;
            if (boundaryOnly) {
                if (!isBoundaryTriangle(entry.first))
                    continue;
                if (t.mT2 == NULL_KEY)
                    take(t.mV0, t.mV1);
                if (t.mT0 == NULL_KEY)
                    take(t.mV1, t.mV2);
                if (t.mT1 == NULL_KEY)
                    take(t.mV2, t.mV0);
            } else {
                take(t.mV0, t.mV1);
                take(t.mV1, t.mV2);
                take(t.mV2, t.mV0);
            }
        }
        if (count >= 1)
            average /= double(count);
    }
    minimum = std::sqrt(minimum);
    maximum = std::sqrt(maximum);
    average = std::sqrt(average);
}

void GeoTriangleMesh::faceSizeMinMaxAverage(double& minimum, double& maximum, double& average) const
{
    if (useMultiThreading()) {
        const MinMaxAverage sum = QtConcurrent::blockingMappedReduced<MinMaxAverage>(
            m_triangles, FaceSizeMinMaxAverageStruct {this}, reduceMinMaxAverage);
        minimum = sum.minimum;
        maximum = sum.maximum;
        average = m_triangles.empty() ? 0.0 : sum.total / double(m_triangles.size());
        return;
    }
    minimum = kLargest;
    maximum = kSmallestNormal;
    average = 0.0;
    if (m_triangles.empty())
        return;
    const FaceSizeMinMaxAverageStruct size {this};
    for (const auto& entry : m_triangles) {
        const double s = size(entry).total;
        if (s < minimum)
            minimum = s;
        if (s > maximum)
            maximum = s;
        average += s;
    }
    average /= double(m_triangles.size());
}

} // namespace nquarex::model::geo::geo_shapes
