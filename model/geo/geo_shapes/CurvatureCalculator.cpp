#include "model/geo/geo_shapes/CurvatureCalculator.h"

#include "base/core/MathConstantsDouble.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/inc/NullKey.h"

#include <Eigen/Eigenvalues>

#include <cmath>
#include <set>

namespace nquarex::model::geo::geo_shapes {

std::map<CurvatureCalculator::GeologicalClassification, double>
    CurvatureCalculator::m_geologicalClassificationToValue;
std::map<CurvatureCalculator::GeologicalClassification, std::string>
    CurvatureCalculator::m_geologicalClassificationToName;

namespace {

// Change between two unit normals from their dot product: 0 when parallel,
// 1 at right angles, 2 when opposite.
double normalChange(double d)
{
    return d >= 0.0 ? std::sqrt(std::fabs(1.0 - d)) : 2.0 - std::sqrt(std::fabs(d + 1.0));
}

double sign(double v)
{
    return v < 0.0 ? -1.0 : (v > 0.0 ? 1.0 : v);
}

} // namespace

CurvatureCalculator::CurvatureCalculator(std::shared_ptr<const CurvatureSurface> surface)
    : m_surface(std::move(surface))
{
}

CurvatureCalculator::CurvatureCalculator(const std::shared_ptr<GeoTriangleMesh>& mesh)
    : m_surface(std::make_shared<const CurvatureSurface>(
        mesh ? CurvatureSurface::fromMesh(*mesh) : CurvatureSurface()))
{
}

std::vector<std::vector<std::uint64_t>> CurvatureCalculator::incidentTriangles() const
{
    const CurvatureSurface& s = *m_surface;
    std::vector<std::vector<std::uint64_t>> incident(s.largestVertexKey() + 1);
    for (const auto& t : s.triangles) {
        for (std::uint64_t v : t.v)
            incident[v].push_back(t.key);
    }
    // A vertex on a boundary edge has an incomplete fan: no value for it.
    for (const auto& t : s.triangles) {
        for (int k = 0; k < 3; ++k) {
            if (t.neighbour[k] == NULL_KEY) {
                incident[t.v[(k + 1) % 3]].clear();
                incident[t.v[(k + 2) % 3]].clear();
            }
        }
    }
    return incident;
}

void CurvatureCalculator::simple_curvature()
{
    const CurvatureSurface& s = *m_surface;
    const std::size_t n = s.largestVertexKey() + 1;
    std::vector<Point3<double>> normals(n);
    for (const auto& t : s.triangles) {
        const Point3<double> tn = s.triangleNormal(t);
        for (std::uint64_t v : t.v)
            normals[v] += tn;
    }
    for (auto& nv : normals) {
        const double l = nv.length();
        if (l > 1e-6)
            nv = nv * (1.0 / l);
    }
    std::vector<double> sum(n, 0.0);
    std::vector<double> weight(n, 0.0);
    for (const auto& t : s.triangles) {
        for (int k = 0; k < 3; ++k) {
            const std::uint64_t u = t.v[k];
            const std::uint64_t v = t.v[(k + 1) % 3];
            const double length = (s.points[v] - s.points[u]).length();
            const double w = length > 0.0 ? 1.0 / length : 0.0;
            const double h = normalChange(normals[u].dotProduct(normals[v]));
            sum[u] += h * w;
            sum[v] += h * w;
            weight[u] += w;
            weight[v] += w;
        }
    }
    m_curvatureVals.assign(n, null_val());
    for (std::size_t i = 0; i < n; ++i) {
        if (weight[i] > 0.0)
            m_curvatureVals[i] = sum[i] / weight[i];
    }
}

void CurvatureCalculator::guassian_curvature(GridGaussianCurvatureMode /*mode*/)
{
    const CurvatureSurface& s = *m_surface;
    const auto incident = incidentTriangles();
    m_curvatureVals.assign(incident.size(), null_val());
    for (std::uint64_t key = 0; key < incident.size(); ++key) {
        if (!s.isVertexKey(key) || incident[key].empty())
            continue;
        double area = 0.0;
        double angles = 0.0;
        for (std::uint64_t tk : incident[key]) {
            if (const auto* t = s.triangleByKey(tk)) {
                area += s.area(*t);
                angles += s.angleSubtendedBy(*t, key);
            }
        }
        if (area != 0.0)
            m_curvatureVals[key] = (rkx::rkUtils::rkMath::MathConstantsDouble::TWO_PI - angles) / (area / 3.0);
    }
}

void CurvatureCalculator::meanCurvature()
{
    const CurvatureSurface& s = *m_surface;
    const auto incident = incidentTriangles();
    m_curvatureVals.assign(incident.size(), null_val());
    for (std::uint64_t c = 0; c < incident.size(); ++c) {
        if (!s.isVertexKey(c) || incident[c].empty())
            continue;
        double area = 0.0;
        std::set<std::uint64_t> neighbours;
        std::multimap<std::uint64_t, const CurvatureSurface::Triangle*> byVertex;
        for (std::uint64_t tk : incident[c]) {
            const auto* t = s.triangleByKey(tk);
            if (!t)
                continue;
            area += s.area(*t);
            for (std::uint64_t v : t->v) {
                neighbours.insert(v);
                byVertex.emplace(v, t);
            }
        }
        neighbours.erase(c);
        byVertex.erase(c);
        area /= 3.0;
        if (!(area > 0.0))
            continue;

        Point3<double> normal;
        for (std::uint64_t j : neighbours) {
            const auto range = byVertex.equal_range(j);
            std::vector<const CurvatureSurface::Triangle*> sharing;
            for (auto it = range.first; it != range.second; ++it)
                sharing.push_back(it->second);
            NQUAREX_CHECK_TEXT(sharing.size() == 2, "triangleKeys.size() == 2");
            // An edge with one triangle (a damaged fan) carries no weight: the
            // cotangent formula needs the angles on both sides of the edge.
            if (sharing.size() < 2)
                continue;
            const std::uint64_t lo = std::min(c, j);
            const std::uint64_t hi = std::max(c, j);
            const double alpha = s.angleSubtendedBy(*sharing[0], thirdVertexKey(*sharing[0], lo, hi));
            const double beta = s.angleSubtendedBy(*sharing[1], thirdVertexKey(*sharing[1], lo, hi));
            normal += (s.points[j] - s.points[c]) * (1.0 / std::tan(beta) + 1.0 / std::tan(alpha));
        }
        normal = normal * (1.0 / (4.0 * area));
        const double length = normal.length();
        m_curvatureVals[c] = normal.z() < 0.0 ? length : -length;
    }
}

void CurvatureCalculator::initClassificationVals()
{
    m_geologicalClassificationToValue[SynformalSaddle] = 0.75;
    m_geologicalClassificationToValue[Saddle] = -4.0;
    m_geologicalClassificationToValue[AntiformalSaddle] = -0.5;
    m_geologicalClassificationToValue[Dome] = -2.5;
    m_geologicalClassificationToValue[Plane] = 0.2;
    m_geologicalClassificationToValue[Synform] = 2.0;
    m_geologicalClassificationToValue[Antiform] = -1.5;
    m_geologicalClassificationToValue[Basin] = 3.0;
    m_geologicalClassificationToName[SynformalSaddle] = "Synformal Saddle";
    m_geologicalClassificationToName[Saddle] = "Saddle";
    m_geologicalClassificationToName[AntiformalSaddle] = "Antiformal Saddle";
    m_geologicalClassificationToName[Dome] = "Dome";
    m_geologicalClassificationToName[Plane] = "Plane";
    m_geologicalClassificationToName[Synform] = "Synform";
    m_geologicalClassificationToName[Antiform] = "Antiform";
    m_geologicalClassificationToName[Basin] = "Basin";
}

double CurvatureCalculator::geologicalCurvature(double kmin, double kmax, double threshold) const
{
    if (m_geologicalClassificationToValue.empty())
        initClassificationVals();
    double a = kmin;
    double b = kmax;
    if (!std::isfinite(a) || !std::isfinite(b))
        return null_val();
    if (threshold > std::fabs(a))
        a = 0.0;
    if (threshold > std::fabs(b))
        b = 0.0;
    const double g = sign(a * b);
    const double m = sign((a + b) / 2.0);

    // Later rules override earlier ones. A saddle whose curvatures cancel
    // exactly stays Saddle also with no positive threshold.
    GeologicalClassification c = Saddle;
    if (g < 0 && m < 0)
        c = SynformalSaddle;
    if (g < 0 && threshold > std::fabs(a + b))
        c = Saddle;
    if (g < 0 && m > 0)
        c = AntiformalSaddle;
    if (g > 0 && m > 0)
        c = Dome;
    if (m == 0 && g == 0)
        c = Plane;
    if (g == 0 && m < 0)
        c = Synform;
    if (g == 0 && m > 0)
        c = Antiform;
    if (g > 0 && m < 0)
        c = Basin;
    const auto it = m_geologicalClassificationToValue.find(c);
    return it != m_geologicalClassificationToValue.end() ? it->second : 0.0;
}

std::string CurvatureCalculator::geologicalClassification(double classValue)
{
    if (m_geologicalClassificationToValue.empty())
        initClassificationVals();
    GeologicalClassification c = SynformalSaddle;
    for (const auto& entry : m_geologicalClassificationToValue) {
        if (entry.second == classValue) {
            c = entry.first;
            break;
        }
    }
    const auto it = m_geologicalClassificationToName.find(c);
    return it != m_geologicalClassificationToName.end() ? it->second : std::string();
}

bool CurvatureCalculator::curvatureValuesAndDirections(double E, double F, double G, double L, double M, double N,
    double fx, double fy, double orientation, double& kmax, double& kmin, Point3<double>& maxDirection,
    Point3<double>& minDirection) const
{
    const double det = E * G - F * F;
    if (!(std::fabs(det) > 1e-12))
        return false;
    Eigen::Matrix2d first;
    first << E, F, F, G;
    Eigen::Matrix2d second;
    second << L, M, M, N;
    const Eigen::Matrix2d shape = first.inverse() * second;
    if (!shape.allFinite())
        return false;
    Eigen::EigenSolver<Eigen::Matrix2d> solver(shape, true);
    if (solver.info() != Eigen::Success)
        return false;
    const auto values = solver.eigenvalues();
    const auto vectors = solver.eigenvectors();
    const int big = values(0).real() > values(1).real() ? 0 : 1;
    const int small = 1 - big;

    // Tangent of an eigenvector on the height field, pointing upwards, turned
    // from grid axes into model axes.
    auto direction = [&](int k) {
        const double u = vectors(0, k).real();
        const double v = vectors(1, k).real();
        Point3<double> t(u, v, u * fx + v * fy);
        const double l = t.length();
        if (l > 0.0)
            t = t * (1.0 / l);
        if (!(t.z() > 0.0))
            t = -t;
        const double c = std::cos(orientation);
        const double s = std::sin(orientation);
        return Point3<double>(t.x() * c + t.y() * s, -t.x() * s + t.y() * c, t.z());
    };
    kmax = values(big).real();
    kmin = values(small).real();
    maxDirection = direction(big);
    minDirection = direction(small);
    return true;
}

} // namespace nquarex::model::geo::geo_shapes
