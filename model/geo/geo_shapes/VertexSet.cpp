#include "model/geo/geo_shapes/VertexSet.h"

#include "model/geo/geo_shapes/BoundingBoxOriented.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/geo/geo_shapes/Ray3D.h"
#include "model/maths/Matrix3x3.h"

#include <algorithm>

namespace nquarex::model::geo::geo_shapes {

namespace {

// The base library's zero tolerance, below which the covariance's corner
// element is taken as zero.
constexpr double kZeroTolerance = 1e-8;

} // namespace

VertexSet::VertexSet(const GeoVertexShape& shape, const std::vector<std::uint64_t>& keys)
{
    m_vertices.reserve(keys.size());
    for (const std::uint64_t key : keys)
        m_vertices.push_back(shape.getVertexByKey(key));
}

VertexSet::VertexSet(const std::shared_ptr<const GeoVertexShape>& shape, const std::vector<std::uint64_t>& keys)
    : VertexSet(*shape, keys)
{
}

bool VertexSet::gaussDistributionPointsFit(Point3<double>& mean, double& l0, double& l1, double& l2,
    Point3<double>& a0, Point3<double>& a1, Point3<double>& a2) const
{
    if (m_vertices.empty())
        return false;
    const double inverseCount = 1.0 / double(m_vertices.size());
    Point3<double> sum(0.0, 0.0, 0.0);
    for (const auto& p : m_vertices)
        sum = sum + p;
    mean = sum * inverseCount;
    double xx = 0, xy = 0, xz = 0, yy = 0, yz = 0, zz = 0;
    for (const auto& p : m_vertices) {
        const Point3<double> d = p - mean;
        xx += d.x() * d.x();
        xy += d.x() * d.y();
        xz += d.x() * d.z();
        yy += d.y() * d.y();
        yz += d.y() * d.z();
        zz += d.z() * d.z();
    }
    const Matrix3x3 covariance(xx * inverseCount, xy * inverseCount, xz * inverseCount, xy * inverseCount,
        yy * inverseCount, yz * inverseCount, xz * inverseCount, yz * inverseCount, zz * inverseCount);
    Matrix3x3 rot(true);
    // Without convergence the variances stay those of the zeroed work
    // matrix and the axes those of the partial rotation.
    Matrix3x3 diag(true);
    covariance.EigenDecomposition(rot, diag, kZeroTolerance);
    l0 = diag(0, 0);
    l1 = diag(1, 1);
    l2 = diag(2, 2);
    a0.set(rot(0, 0), rot(1, 0), rot(2, 0));
    a1.set(rot(0, 1), rot(1, 1), rot(2, 1));
    a2.set(rot(0, 2), rot(1, 2), rot(2, 2));
    return true;
}

bool VertexSet::boundingBoxOriented(BoundingBoxOriented& box) const
{
    Point3<double> mean, axes[3];
    double l[3];
    if (!gaussDistributionPointsFit(mean, l[0], l[1], l[2], axes[0], axes[1], axes[2]))
        return false;
    double low[3], high[3];
    for (std::size_t i = 0; i < m_vertices.size(); ++i) {
        const Point3<double> d = m_vertices[i] - mean;
        for (int j = 0; j < 3; ++j) {
            const double t = d.dotProduct(axes[j]);
            if (i == 0) {
                low[j] = high[j] = t;
            } else if (t < low[j]) {
                low[j] = t;
            } else if (t > high[j]) {
                high[j] = t;
            }
        }
    }
    Point3<double> centre = mean;
    for (int j = 0; j < 3; ++j)
        centre = centre + axes[j] * ((low[j] + high[j]) / 2.0);
    box = BoundingBoxOriented(
        centre, axes[0], axes[1], axes[2], high[0] - low[0], high[1] - low[1], high[2] - low[2]);
    return true;
}

Ray3D VertexSet::straightLineThroughPointSet() const
{
    Point3<double> mean, a0, a1, a2;
    double l0, l1, l2;
    if (!gaussDistributionPointsFit(mean, l0, l1, l2, a0, a1, a2))
        return Ray3D();
    return Ray3D(mean, a2);
}

} // namespace nquarex::model::geo::geo_shapes
