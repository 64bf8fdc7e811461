// Plane fits, normals, areas, volumes and point-to-line distances.

#include "base/core/rk3DTools.h"

#include "base/core/rkEigen.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace rk3DTools {

namespace {

// Start value of searches for a smallest distance: the largest float.
constexpr double kNoDistance = static_cast<double>(std::numeric_limits<float>::max());

constexpr double kAxisTolerance = 0.001; // axis test of the plain and indexed fits
constexpr double kFlaggedTolerance = 0.01; // axis and vertical-plane tests of the flagged fit
constexpr double kSnapLimit = 0.98; // cleanNormal

// Centroid and second moments about it of a sequence of points.
struct Moments
{
    gdfVertex centroid;
    double sxx = 0.0, sxy = 0.0, sxz = 0.0, syy = 0.0, syz = 0.0, szz = 0.0;
};

// at(k) gives the k-th point of the sequence, for k in [0, count); count > 0.
template<typename At>
Moments computeMoments(std::size_t count, At at)
{
    Moments m;
    double sx = 0.0, sy = 0.0, sz = 0.0;
    for (std::size_t k = 0; k < count; ++k) {
        const gdfVertex& p = at(k);
        sx += p.x();
        sy += p.y();
        sz += p.z();
    }
    const double n = double(count);
    m.centroid = gdfVertex(sx / n, sy / n, sz / n);
    for (std::size_t k = 0; k < count; ++k) {
        const gdfVertex d = at(k) - m.centroid;
        m.sxx += d.x() * d.x();
        m.sxy += d.x() * d.y();
        m.sxz += d.x() * d.z();
        m.syy += d.y() * d.y();
        m.syz += d.y() * d.z();
        m.szz += d.z() * d.z();
    }
    return m;
}

// Whether coordinate c of every point lies within tol (inclusive) of that of
// the first point.
template<typename At>
bool allShareCoordinate(std::size_t count, At at, std::size_t c, double tol)
{
    const double ref = at(0)[c];
    for (std::size_t k = 1; k < count; ++k) {
        if (std::fabs(at(k)[c] - ref) > tol)
            return false;
    }
    return true;
}

// Normal of the total least-squares plane: the eigenvector of the smallest
// eigenvalue, as the decomposition gives it. Leaves the normal untouched when
// the moments are not finite.
void eigenFit(const Moments& m, gdfVertex& normal)
{
    const double s[3][3] = {{m.sxx, m.sxy, m.sxz}, {m.sxy, m.syy, m.syz}, {m.sxz, m.syz, m.szz}};
    double values[3];
    double vectors[3][3];
    if (rkEigen::decomposeSymmetric3(s, values, vectors))
        normal = gdfVertex(vectors[0][2], vectors[1][2], vectors[2][2]);
}

// Normal of the plane z = a + b·x + c·y fitted by least squares to z. The
// normal equations, taken about the centroid, separate a from (b, c); a
// singular system gives the vertical (0, 0, 1).
void regressionFit(const Moments& m, std::size_t count, gdfVertex& normal)
{
    const double minor = m.sxx * m.syy - m.sxy * m.sxy;
    const double det = double(count) * minor;
    if (std::fabs(det) <= 1e-8) {
        normal = Z_AXIS;
        return;
    }
    // The inverse of the 3×3 system is diag(1/n, [[Syy, −Sxy], [−Sxy, Sxx]] / minor).
    const double inverse[4] = {1.0 / double(count), m.syy / minor, m.sxy / minor, m.sxx / minor};
    bool anyEntry = false;
    for (double e : inverse)
        anyEntry = anyEntry || std::fabs(e) > 1e-26;
    if (!anyEntry) {
        normal = Z_AXIS;
        return;
    }
    const double b = (m.syy * m.sxz - m.sxy * m.syz) / minor;
    const double c = (m.sxx * m.syz - m.sxy * m.sxz) / minor;
    gdfVertex n(-b, -c, 1.0);
    n.normalise();
    normal = (n == ORIGIN) ? Z_AXIS : n;
}

// The plain and indexed fits share everything but the way they reach a point.
template<typename At>
void axisOrEigenFit(std::size_t count, At at, gdfVertex& centroid, gdfVertex& normal)
{
    const Moments m = computeMoments(count, at);
    centroid = m.centroid;
    if (allShareCoordinate(count, at, 2, kAxisTolerance))
        normal = Z_AXIS;
    else if (allShareCoordinate(count, at, 1, kAxisTolerance))
        normal = Y_AXIS;
    else if (allShareCoordinate(count, at, 0, kAxisTolerance))
        normal = X_AXIS;
    else
        eigenFit(m, normal);
}

// Vertical-plane test in the coordinate pair (a, b); the third coordinate is
// ignored. The plane's normal is (u[b], −u[a]) in that pair, u being the unit
// direction of the points' line.
bool isPointsPlaneOrthogonalTo(
    const std::vector<gdfVertex>& points, double tol, std::size_t a, std::size_t b, gdfVertex& normal)
{
    if (points.size() < 3)
        return true;

    const gdfVertex& p0 = points[0];
    auto projected = [&](const gdfVertex& p) {
        gdfVertex w;
        w[a] = p[a] - p0[a];
        w[b] = p[b] - p0[b];
        return w;
    };

    std::size_t i = 1;
    while (i < points.size()) {
        const gdfVertex w = projected(points[i]);
        if (std::fabs(w[a]) >= tol || std::fabs(w[b]) >= tol)
            break;
        ++i;
    }
    if (i == points.size())
        return false;

    gdfVertex u = projected(points[i]);
    u.normalise();
    for (std::size_t k = 1; k < points.size(); ++k) {
        const gdfVertex w = projected(points[k]);
        if ((u * (w * u) - w).length() > tol)
            return false;
    }

    gdfVertex n;
    n[a] = u[b];
    n[b] = -u[a];
    normal = n;
    return true;
}

} // namespace

double lsOrthogonalPlaneFit(const std::vector<gdfVertex>& points, gdfVertex& centroid, gdfVertex& normal)
{
    if (!points.empty())
        axisOrEigenFit(
            points.size(), [&](std::size_t k) -> const gdfVertex& { return points[k]; }, centroid, normal);
    return 0.0;
}

double lsOrthogonalPlaneFit(const std::vector<gdfVertex>& points, const std::vector<int>& indices,
    gdfVertex& centroid, gdfVertex& normal)
{
    // Without an index there is no reference point and no centroid; an index
    // outside the list would read beyond it.
    if (indices.empty())
        return 0.0;
    for (int i : indices) {
        if (i < 0 || std::size_t(i) >= points.size())
            return 0.0;
    }
    axisOrEigenFit(
        indices.size(), [&](std::size_t k) -> const gdfVertex& { return points[indices[k]]; }, centroid,
        normal);
    return 0.0;
}

double lsOrthogonalPlaneFit(
    const std::vector<gdfVertex>& points, const bool& flag, gdfVertex& centroid, gdfVertex& normal)
{
    if (points.empty())
        return 0.0;

    auto at = [&](std::size_t k) -> const gdfVertex& { return points[k]; };
    const Moments m = computeMoments(points.size(), at);
    centroid = m.centroid;

    // Priority z, x, y (the plain fit takes z, y, x).
    if (allShareCoordinate(points.size(), at, 2, kFlaggedTolerance)) {
        normal = Z_AXIS;
        return 0.0;
    }
    if (allShareCoordinate(points.size(), at, 0, kFlaggedTolerance)) {
        normal = X_AXIS;
        return 0.0;
    }
    if (allShareCoordinate(points.size(), at, 1, kFlaggedTolerance)) {
        normal = Y_AXIS;
        return 0.0;
    }

    if (isPointsPlaneOrthogonalToXYPlane(points, kFlaggedTolerance, normal)
        || isPointsPlaneOrthogonalToYZPlane(points, kFlaggedTolerance, normal)
        || isPointsPlaneOrthogonalToXZPlane(points, kFlaggedTolerance, normal))
        return 0.0;

    if (flag)
        eigenFit(m, normal);
    else
        regressionFit(m, points.size(), normal);
    return 0.0;
}

bool isPointsPlaneOrthogonalToXYPlane(
    const std::vector<gdfVertex>& points, const double& tolerance, gdfVertex& normal)
{
    return isPointsPlaneOrthogonalTo(points, tolerance, 0, 1, normal);
}

bool isPointsPlaneOrthogonalToXZPlane(
    const std::vector<gdfVertex>& points, const double& tolerance, gdfVertex& normal)
{
    return isPointsPlaneOrthogonalTo(points, tolerance, 0, 2, normal);
}

bool isPointsPlaneOrthogonalToYZPlane(
    const std::vector<gdfVertex>& points, const double& tolerance, gdfVertex& normal)
{
    return isPointsPlaneOrthogonalTo(points, tolerance, 1, 2, normal);
}

const gdfVertex calcAverageNormal(const std::vector<gdfVertex>& points)
{
    gdfVertex centroid;
    gdfVertex normal(0.0, 0.0, 0.0);
    lsOrthogonalPlaneFit(points, true, centroid, normal);
    cleanNormal(normal);
    return normal;
}

const gdfVertex calcAverageNormal(const std::vector<gdfVertex>& points, const std::vector<int>& indices)
{
    gdfVertex centroid;
    gdfVertex normal(0.0, 0.0, 0.0);
    lsOrthogonalPlaneFit(points, indices, centroid, normal);
    cleanNormal(normal);
    return normal;
}

void cleanNormal(gdfVertex& n)
{
    if (n.z() > kSnapLimit)
        n = gdfVertex(0.0, 0.0, 1.0);
    else if (n.z() < -kSnapLimit)
        n = gdfVertex(0.0, 0.0, -1.0);
    else if (n.x() > kSnapLimit)
        n = gdfVertex(1.0, 0.0, 0.0);
    else if (n.y() > kSnapLimit)
        n = gdfVertex(0.0, 1.0, 0.0);
    else if (n.x() < -kSnapLimit)
        n = gdfVertex(-1.0, 0.0, 0.0);
    else if (n.y() < -kSnapLimit)
        n = gdfVertex(0.0, -1.0, 0.0);
}

const gdfVertex calcAverageVertex(const std::vector<gdfVertex>& points)
{
    if (points.empty())
        return gdfVertex(0.0, 0.0, 0.0);
    gdfVertex sum(0.0, 0.0, 0.0);
    for (const gdfVertex& p : points)
        sum += p;
    return sum / double(points.size());
}

double getArea(const gdfVertex& p1, const gdfVertex& p2, const gdfVertex& p3, const gdfVertex& direction)
{
    const gdfVertex e = (p2 - p1) ^ (p3 - p2);
    return 0.5 * (e * direction);
}

double getArea(const gdfVertex& p1, const gdfVertex& p2, const gdfVertex& p3)
{
    const gdfVertex e = (p2 - p1) ^ (p3 - p2);
    return 0.5 * e.length();
}

double getMapArea(const gdfVertex& p1, const gdfVertex& p2, const gdfVertex& p3)
{
    return std::fabs(getArea(p1, p2, p3, Z_AXIS));
}

double getVolume(const gdfVertex& p1, const gdfVertex& p2, const gdfVertex& p3, const gdfVertex& p4)
{
    return std::fabs(((p2 - p1) ^ (p3 - p1)) * (p4 - p1)) / 6.0;
}

double getPerpendicularDistance(const gdfVertex& a, const gdfVertex& b, const gdfVertex& p)
{
    gdfVertex u = b - a;
    u.normalise();
    const gdfVertex foot = a + u * ((p - a) * u);
    return (foot - p).length();
}

double getMaximumPerpendicularDistance(const std::vector<gdfVertex>& line, const gdfVertex& p)
{
    double best = 0.0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const double d = getPerpendicularDistance(line[i], line[i + 1], p);
        if (d > best)
            best = d;
    }
    return best;
}

double getMinimumDistanceToSegment(const gdfVertex& a, const gdfVertex& b, const gdfVertex& p)
{
    const gdfVertex ab = b - a;
    const double length = ab.length();
    if (length == 0.0)
        return (p - a).length();
    if (ab * (p - a) >= 0.0 && ab * (b - p) >= 0.0)
        return (ab ^ (p - b)).length() / length;
    const double da = (p - a).length();
    const double db = (p - b).length();
    return da < db ? da : db;
}

double getMinimumDistanceToLine(const std::vector<gdfVertex>& line, const gdfVertex& p)
{
    double best = kNoDistance;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const double d = getMinimumDistanceToSegment(line[i], line[i + 1], p);
        if (d < best)
            best = d;
    }
    return best;
}

} // namespace rk3DTools
