#include "model/geo/geo_shapes/GeoVertexShapeVectorStorage.h"

#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "housekeeping/ErrorProtocol.h"

#include <Eigen/Dense>
#include <ogr_spatialref.h>

#include <cmath>

namespace nquarex::model::geo::geo_shapes {

GeoVertexShapeVectorStorage::~GeoVertexShapeVectorStorage() = default;

std::uint64_t GeoVertexShapeVectorStorage::addVertex(std::uint64_t key, const Point3<double>& point)
{
    if (key >= mVertices.size())
        mVertices.resize(key + 1, Point3<double>(0, 0, 0));
    mVertices[key] = point;
    return key;
}

std::uint64_t GeoVertexShapeVectorStorage::addVertex(const Point3<double>& point)
{
    mVertices.push_back(point);
    return mVertices.size() - 1;
}

bool GeoVertexShapeVectorStorage::clearVertices()
{
    mVertices.clear();
    return true;
}

Point3<double>& GeoVertexShapeVectorStorage::getVertexByKey(std::uint64_t key)
{
    NQUAREX_CHECK_TEXT(key < mVertices.size(), "key < mVertices.size()");
    if (key < mVertices.size())
        return mVertices[key];
    static thread_local Point3<double> scratch;
    scratch = Point3<double>::null();
    return scratch;
}

const Point3<double>& GeoVertexShapeVectorStorage::getVertexByKey(std::uint64_t key) const
{
    NQUAREX_CHECK_TEXT(key < mVertices.size(), "key < mVertices.size()");
    return key < mVertices.size() ? mVertices[key] : Point3<double>::null();
}

bool GeoVertexShapeVectorStorage::removeVertex(std::uint64_t)
{
    return true;
}

bool GeoVertexShapeVectorStorage::setVertexByKey(const Point3<double>& point, std::uint64_t key)
{
    if (key >= mVertices.size())
        return false;
    mVertices[key] = point;
    return true;
}

bool GeoVertexShapeVectorStorage::setVertexXByKey(double x, std::uint64_t key)
{
    if (key >= mVertices.size())
        return false;
    mVertices[key].setX(x);
    return true;
}

bool GeoVertexShapeVectorStorage::setVertexYByKey(double y, std::uint64_t key)
{
    if (key >= mVertices.size())
        return false;
    mVertices[key].setY(y);
    return true;
}

bool GeoVertexShapeVectorStorage::setVertexZByKey(double z, std::uint64_t key)
{
    if (key >= mVertices.size())
        return false;
    mVertices[key].setZ(z);
    return true;
}

void GeoVertexShapeVectorStorage::transform(const Matrix4x4<double>& matrix)
{
    bool zero = true;
    for (int r = 0; r < 4 && zero; ++r)
        for (int c = 0; c < 4 && zero; ++c)
            zero = std::fabs(matrix(r, c)) <= 1e-6;
    if (zero)
        return;
    for (Point3<double>& p : mVertices)
        p = matrix.transform(p);
}

void GeoVertexShapeVectorStorage::transform2(const Point3<double>& scale)
{
    if (scale.x() == 0.0 && scale.y() == 0.0 && scale.z() == 0.0)
        return;
    for (Point3<double>& p : mVertices)
        p = Point3<double>(p.x() * scale.x(), p.y() * scale.y(), p.z() * scale.z());
}

bool GeoVertexShapeVectorStorage::transformCoordSystem(const rkBase::RKCoordinateSystem& from,
    const rkBase::RKCoordinateSystem& to, const Model&, rkBase::AbstractProgress*)
{
    OGRCoordinateTransformation* transformation = from.create_transform(to);
    if (!transformation)
        return false;
    bool ok = true;
    for (Point3<double>& p : mVertices) {
        double x = p.x(), y = p.y();
        if (!transformation->Transform(1, &x, &y)) {
            ok = false;
            break;
        }
        p.setX(x);
        p.setY(y);
    }
    OGRCoordinateTransformation::DestroyCT(transformation);
    return ok;
}

void GeoVertexShapeVectorStorage::translate(const Point3<double>& offset)
{
    for (Point3<double>& p : mVertices)
        p = p - offset;
}

void GeoVertexShapeVectorStorage::rotate(const Point3<double>& centre, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    for (Point3<double>& p : mVertices) {
        const double dx = p.x() - centre.x(), dy = p.y() - centre.y();
        p.setX(c * dx + s * dy + centre.x());
        p.setY(centre.y() - s * dx + c * dy);
    }
}

void GeoVertexShapeVectorStorage::rotateXYConstZ(const double& angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    for (Point3<double>& p : mVertices) {
        const double x = p.x(), y = p.y();
        p.setX(c * x - s * y);
        p.setY(c * y + s * x);
    }
}

// --- Plane fits --------------------------------------------------------------

std::vector<Point3<double>> GeoVertexShapeVectorStorage::pointsOf(const QSet<quint64>& keys) const
{
    if (keys.isEmpty())
        return mVertices;
    std::vector<Point3<double>> points;
    points.reserve(std::size_t(keys.size()));
    for (const quint64 key : keys)
        points.push_back(getVertexByKey(key));
    return points;
}

int GeoVertexShapeVectorStorage::isParallelToCoordinatePlane(double tol) const
{
    if (mVertices.empty())
        return -1;
    bool constant[3] = {true, true, true};
    const Point3<double>& first = mVertices.front();
    for (std::size_t i = 1; i < mVertices.size(); ++i) {
        for (int c = 0; c < 3; ++c)
            if (constant[c] && std::fabs(mVertices[i][c] - first[c]) > tol)
                constant[c] = false;
        if (!constant[0] && !constant[1] && !constant[2])
            return -1;
    }
    if (constant[2])
        return 0;
    if (constant[0])
        return 1;
    if (constant[1])
        return 2;
    return -1;
}

// Points projected by dropping one coordinate (2 for XY, 1 for XZ, 0 for
// YZ) all lie on one line: the plane through that line perpendicular to
// the reference plane holds them.
bool GeoVertexShapeVectorStorage::isOnVerticalPlane(
    int dropped, double tol, Point3<double>& normal, const QSet<quint64>& keys) const
{
    std::vector<Point3<double>> points = pointsOf(keys);
    if (points.size() < 3)
        return true;
    for (Point3<double>& p : points)
        p[dropped] = 0.0;
    const Point3<double> p0 = points.front();
    std::size_t second = 0;
    for (std::size_t i = 1; i < points.size() && !second; ++i)
        for (int c = 0; c < 3; ++c)
            if (c != dropped && std::fabs(points[i][c] - p0[c]) > tol)
                second = i;
    if (!second)
        return false;
    Point3<double> d = points[second] - p0;
    if (d.length() > 1e-6) {
        d = d / d.length();
        d.cleanNormal();
    } else {
        d = Point3<double>(0, 0, 0);
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point3<double>& q = points[i];
        const Point3<double> foot = p0 + d * (q - p0).dotProduct(d);
        if ((foot - q).length() > tol)
            return false;
    }
    Point3<double> n = points[second] - p0;
    n = n.length() > 1e-6 ? n / n.length() : Point3<double>(0, 0, 0);
    if (dropped == 2)
        normal = Point3<double>(-n.y(), n.x(), 0);
    else if (dropped == 1)
        normal = Point3<double>(-n.z(), 0, n.x());
    else
        normal = Point3<double>(0, n.z(), -n.y());
    return true;
}

bool GeoVertexShapeVectorStorage::isPointsPlaneOrthogonalToXYPlane(
    double tol, Point3<double>& normal, const QSet<quint64>& keys) const
{
    return isOnVerticalPlane(2, tol, normal, keys);
}

bool GeoVertexShapeVectorStorage::isPointsPlaneOrthogonalToXZPlane(
    double tol, Point3<double>& normal, const QSet<quint64>& keys) const
{
    return isOnVerticalPlane(1, tol, normal, keys);
}

bool GeoVertexShapeVectorStorage::isPointsPlaneOrthogonalToYZPlane(
    double tol, Point3<double>& normal, const QSet<quint64>& keys) const
{
    return isOnVerticalPlane(0, tol, normal, keys);
}

double GeoVertexShapeVectorStorage::orthogonalPlaneFit(
    const Point3<double>& centroid, Point3<double>& normal, const QSet<quint64>& keys) const
{
    Eigen::Matrix3d scatter = Eigen::Matrix3d::Zero();
    for (const Point3<double>& p : pointsOf(keys)) {
        const Eigen::Vector3d d(p.x() - centroid.x(), p.y() - centroid.y(), p.z() - centroid.z());
        scatter += d * d.transpose();
    }
    // Eigenvalues come in increasing order: the first vector is the axis of
    // least spread, the plane's normal.
    const Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> solver(scatter);
    const Eigen::Vector3d n = solver.eigenvectors().col(0);
    normal = Point3<double>(n.x(), n.y(), n.z());
    return 0.0;
}

double GeoVertexShapeVectorStorage::lsPlaneFit(const Point3<double>& centroid, double, double, double,
    Point3<double>& normal, const QSet<quint64>& keys) const
{
    // z - cz = a (x - cx) + b (y - cy) + c in the least-squares sense.
    double sxx = 0, sxy = 0, syy = 0, szx = 0, szy = 0, sz = 0, sx = 0, sy = 0, n = 0;
    for (const Point3<double>& p : pointsOf(keys)) {
        const double dx = p.x() - centroid.x(), dy = p.y() - centroid.y(), dz = p.z() - centroid.z();
        sxx += dx * dx;
        sxy += dx * dy;
        syy += dy * dy;
        szx += dz * dx;
        szy += dz * dy;
        sz += dz;
        sx += dx;
        sy += dy;
        n += 1;
    }
    const double m[3][3] = {{sxx, sxy, sx}, {sxy, syy, sy}, {sx, sy, n}};
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
        - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    if (std::fabs(det) <= 1e-8) {
        normal = Point3<double>(0, 0, 1);
        return 0.0;
    }
    const double rhs[3] = {szx, szy, sz};
    // Cramer's rule for a and b.
    const auto detWith = [&](int column) {
        double a[3][3];
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                a[r][c] = c == column ? rhs[r] : m[r][c];
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0])
            + a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    Point3<double> fitted(-detWith(0) / det, -detWith(1) / det, 1.0);
    fitted = fitted / fitted.length();
    normal = fitted;
    return 0.0;
}

double GeoVertexShapeVectorStorage::lsOrthogonalPlaneFit(
    bool orthogonal, Point3<double>& centroid, Point3<double>& normal, const QSet<quint64>& keys) const
{
    if (mVertices.empty())
        return 0.0;
    double sumX = 0, sumY = 0, sumZ = 0;
    const std::vector<Point3<double>> points = pointsOf(keys);
    for (const Point3<double>& p : points) {
        sumX += p.x();
        sumY += p.y();
        sumZ += p.z();
    }
    const double count = double(points.size());
    centroid = Point3<double>(sumX / count, sumY / count, sumZ / count);
    switch (isParallelToCoordinatePlane(0.001)) {
    case 0:
        normal = Point3<double>(0, 0, 1);
        return 0.0;
    case 1:
        normal = Point3<double>(1, 0, 0);
        return 0.0;
    case 2:
        normal = Point3<double>(0, 1, 0);
        return 0.0;
    default:
        break;
    }
    if (isPointsPlaneOrthogonalToXYPlane(0.001, normal, keys) || isPointsPlaneOrthogonalToYZPlane(0.001, normal, keys)
        || isPointsPlaneOrthogonalToXZPlane(0.001, normal, keys))
        return 0.0;
    if (orthogonal)
        orthogonalPlaneFit(centroid, normal, keys);
    else
        lsPlaneFit(centroid, sumX, sumY, sumZ, normal, keys);
    return 0.0;
}

double GeoVertexShapeVectorStorage::lsOrthogonalPlaneFit(
    bool orthogonal, Point3<double>& centroid, Point3<double>& normal) const
{
    return lsOrthogonalPlaneFit(orthogonal, centroid, normal, QSet<quint64>());
}

double GeoVertexShapeVectorStorage::lsOrthogonalPlaneFit(
    bool orthogonal, Point3<double>& centroid, Point3<double>& normal, const std::vector<quint64>& keys) const
{
    return lsOrthogonalPlaneFit(orthogonal, centroid, normal, QSet<quint64>(keys.begin(), keys.end()));
}

} // namespace nquarex::model::geo::geo_shapes
