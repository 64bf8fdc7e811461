#include "model/maths/KrigingSolver.h"

#include "model/geo/geo_shapes/GeoVertexShape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace nquarex::model {

namespace {

constexpr double kPi = 3.141592653589793;

// The shape function g(h) of a model at t = h / a, with the bound of the
// models that have a finite range; -1 for an unknown model.
double shapeFunction(double h, double a, int model)
{
    const double t = h / a;
    switch (model) {
    case 0:
        return 1.0 - std::exp(-h / a);
    case 1:
        return h <= a ? 1.5 * t - 0.5 * t * t * t : 1.0;
    case 2:
        return 1.0 - std::exp(-t * t);
    case 3:
        return h <= a ? (2.0 / kPi) * t * std::sqrt(1.0 - t * t) + (2.0 / kPi) * std::asin(t) : 1.0;
    case 4:
        return h <= a ? t : 1.0;
    case 5:
        return h <= a ? 1.875 * t - 1.25 * t * t * t + 0.375 * std::pow(t, 5) : 1.0;
    case 6: {
        const double u = 2.0 * kPi * h / a;
        return 1.0 - std::sin(u) / u;
    }
    default:
        return -1.0;
    }
}

bool knownModel(int model)
{
    return model >= 0 && model <= 6;
}

} // namespace

KrigingSolver::KrigingSolver(int p_capacity, const KrigingInputParameters& p_parameters, int p_vertex_count)
    : CGSolver(p_capacity)
{
    const std::size_t n = std::size_t(capacity());
    m_distances.assign(n * n, 0.0);
    if (p_parameters.anisotropic)
        setAnisotropyMatrix(p_parameters);
    const std::size_t vertices = p_vertex_count < 0 ? 0 : std::size_t(p_vertex_count);
    m_neighbourKeys.resize(vertices);
    m_candidateKeys.resize(vertices);
    for (std::size_t i = 0; i < vertices; ++i)
        m_neighbourKeys[i] = m_candidateKeys[i] = i;
}

KrigingSolver::~KrigingSolver() = default;

KrigingSolver::BoxQuery KrigingSolver::treeQuery(const KDTree2D* tree)
{
    return [tree](double minX, double minY, double maxX, double maxY, std::vector<std::uint64_t>& keys) {
        if (!tree)
            return;
        using mdl_utilities::kdtree::Point2D;
        for (auto it = tree->findInRange(Point2D<double>(minX, minY), Point2D<double>(maxX, maxY)); it != tree->end();
             ++it)
            keys.push_back(it.value());
    };
}

double KrigingSolver::covariance(double h, double a, double /*nugget*/, double sill, int model)
{
    if (!knownModel(model))
        return std::fabs(h);
    if (h == 0.0)
        return sill;
    return sill * (1.0 - shapeFunction(h, a, model));
}

double KrigingSolver::variogram(double h, double a, double nugget, double sill, int model)
{
    if (!knownModel(model))
        return std::fabs(h);
    if (h == 0.0)
        return nugget;
    return nugget + sill * shapeFunction(h, a, model);
}

void KrigingSolver::setAnisotropyMatrix(const KrigingInputParameters& parameters)
{
    const double theta = (360.0 - parameters.anisotropyAzimuth) * kPi / 180.0;
    const double r2 = parameters.anisotropyRatio * parameters.anisotropyRatio;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    m_anisotropy[0] = c * c + r2 * s * s;
    m_anisotropy[1] = m_anisotropy[2] = c * s * (1.0 - r2);
    m_anisotropy[3] = s * s + r2 * c * c;
    m_hasAnisotropy = true;
}

bool KrigingSolver::appendNeighbour(std::uint64_t key)
{
    // The key arrays start as long as the point set, but a vertex on the
    // border of two search windows is found by both, so a selection can be
    // longer: the array grows rather than being written past its end.
    if (std::size_t(m_neighbourCount) >= m_neighbourKeys.size())
        m_neighbourKeys.resize(std::size_t(m_neighbourCount) + 1);
    m_neighbourKeys[std::size_t(m_neighbourCount++)] = key;
    return true;
}

bool KrigingSolver::selectAll(const Shape& shape, double x, double y, double radius)
{
    m_neighbourCount = 0;
    const std::uint64_t count = shape->numberVertices();
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t key = shape->getVertexKeyFromIndex(i);
        if (radius != -1.0) {
            const Point3<double>& p = shape->getVertexByKey(key);
            if (!(std::hypot(p.x() - x, p.y() - y) < radius))
                continue;
        }
        if (!appendNeighbour(key))
            return false;
    }
    return true;
}

bool KrigingSolver::nearestNeighbourInOneQuadrant(const Shape& shape, int count, double x, double y, int maximum)
{
    if (count <= maximum) {
        for (int i = 0; i < count; ++i)
            if (!appendNeighbour(m_candidateKeys[std::size_t(i)]))
                return false;
        return true;
    }
    std::vector<std::pair<double, std::uint64_t>> byDistance;
    byDistance.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const std::uint64_t key = m_candidateKeys[std::size_t(i)];
        const Point3<double>& p = shape->getVertexByKey(key);
        byDistance.emplace_back(std::hypot(p.x() - x, p.y() - y), key);
    }
    std::sort(byDistance.begin(), byDistance.end());
    for (int i = 0; i < maximum; ++i)
        if (!appendNeighbour(byDistance[std::size_t(i)].second))
            return false;
    return true;
}

bool KrigingSolver::collectVertexKeysInsideQuadrant(int quadrant, const Shape& shape, const BoxQuery& query,
    double x, double y, const KrigingInputParameters& parameters)
{
    const double r = parameters.searchRadius;
    double minX = x - r, minY = y - r, maxX = x + r, maxY = y + r;
    switch (quadrant) {
    case 1:
        maxX = x;
        maxY = y;
        break;
    case 2:
        minX = x;
        maxY = y;
        break;
    case 3:
        minX = x;
        minY = y;
        break;
    case 4:
        maxX = x;
        minY = y;
        break;
    default:
        break;
    }
    std::vector<std::uint64_t> found;
    query(minX, minY, maxX, maxY, found);
    if (found.size() > m_candidateKeys.size())
        m_candidateKeys.resize(found.size());
    std::copy(found.begin(), found.end(), m_candidateKeys.begin());
    return nearestNeighbourInOneQuadrant(shape, int(found.size()), x, y, parameters.pointsPerQuadrant);
}

bool KrigingSolver::selectQuadrants(
    const Shape& shape, const BoxQuery& query, double x, double y, const KrigingInputParameters& parameters)
{
    m_neighbourCount = 0;
    for (int quadrant = 1; quadrant <= 4; ++quadrant)
        if (!collectVertexKeysInsideQuadrant(quadrant, shape, query, x, y, parameters))
            return false;
    return true;
}

bool KrigingSolver::initDistanceMatrix(const Shape& shape, double x, double y, bool anisotropic)
{
    const int n = m_neighbourCount + 1;
    if (m_neighbourCount == 0 || n > capacity())
        return false;
    setSize(n);
    std::vector<double> px(static_cast<std::size_t>(n)), py(static_cast<std::size_t>(n));
    px[0] = x;
    py[0] = y;
    for (int k = 1; k < n; ++k) {
        const Point3<double>& p = shape->getVertexByKey(m_neighbourKeys[std::size_t(k - 1)]);
        px[std::size_t(k)] = p.x();
        py[std::size_t(k)] = p.y();
    }
    const double* m = m_anisotropy;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const double dx = px[std::size_t(j)] - px[std::size_t(i)];
            const double dy = py[std::size_t(j)] - py[std::size_t(i)];
            const double d2 = anisotropic ? dx * (m[0] * dx + m[1] * dy) + dy * (m[2] * dx + m[3] * dy)
                                          : dx * dx + dy * dy;
            m_distances[std::size_t(i * n + j)] = std::sqrt(std::max(d2, 0.0));
        }
    }
    return true;
}

void KrigingSolver::initSystem(const KrigingInputParameters& p)
{
    const int n = size();
    const int m = n - 1;
    double* a = matrix();
    const double* d = m_distances.data();
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            a[i * n + j] = i < m && j < m
                ? covariance(d[(i + 1) * n + (j + 1)], p.range, p.nugget, p.sill, p.variogramModel)
                : 1.0;
        }
    }
    a[m * n + m] = 0.0;
    for (int i = 0; i < m; ++i) {
        diagonal()[i] = a[i * n + i];
        rhs()[i] = covariance(d[(i + 1) * n], p.range, p.nugget, p.sill, p.variogramModel);
    }
    diagonal()[m] = 1.0;
    rhs()[m] = 1.0;
    std::fill(startVector(), startVector() + n, 1.0);
}

bool KrigingSolver::solve(const Shape& shape, double x, double y, const KrigingInputParameters& parameters,
    double& estimate, double& variance)
{
    if (m_neighbourCount <= 1)
        return false;
    if (!initDistanceMatrix(shape, x, y, parameters.anisotropic && m_hasAnisotropy))
        return false;
    initSystem(parameters);
    int iterations = 0;
    double residual = 0.0;
    if (!cg_solver(iterations, residual))
        return false;
    const int m = m_neighbourCount;
    double sum = 0.0;
    double weighted = 0.0;
    for (int i = 0; i < m; ++i) {
        const double w = solution()[i];
        sum += w * shape->getVertexByKey(m_neighbourKeys[std::size_t(i)]).z();
        weighted += w * rhs()[i];
    }
    estimate = sum;
    variance = parameters.sill + parameters.nugget - weighted - solution()[m];
    return true;
}

bool KrigingSolver::ordinaryKrigingValue(const Shape& shape, const QList<std::uint64_t>& keys, double x, double y,
    const KrigingInputParameters& parameters, double& estimate, double& variance)
{
    m_neighbourCount = 0;
    for (std::uint64_t key : keys)
        if (!appendNeighbour(key))
            return false;
    return solve(shape, x, y, parameters, estimate, variance);
}

bool KrigingSolver::ordinaryKrigingValue(const Shape& shape, double x, double y,
    const KrigingInputParameters& parameters, double& estimate, double& variance)
{
    if (!selectAll(shape, x, y, parameters.searchRadius))
        return false;
    return solve(shape, x, y, parameters, estimate, variance);
}

bool KrigingSolver::ordinaryKrigingValue(const Shape& shape, double x, double y,
    const KrigingInputParameters& parameters, const BoxQuery& query, double& estimate, double& variance)
{
    if (parameters.searchRadius == -1.0)
        return ordinaryKrigingValue(shape, x, y, parameters, estimate, variance);
    m_neighbourCount = 0;
    if (!collectVertexKeysInsideQuadrant(5, shape, query, x, y, parameters))
        return false;
    return solve(shape, x, y, parameters, estimate, variance);
}

bool KrigingSolver::ordinaryKrigingValueWithQuadrantSearch(const Shape& shape, double& x, double& y,
    const KrigingInputParameters& parameters, const BoxQuery& query, double& estimate, double& variance)
{
    if (parameters.searchRadius == -1.0)
        return ordinaryKrigingValue(shape, x, y, parameters, estimate, variance);
    if (!selectQuadrants(shape, query, x, y, parameters))
        return false;
    return solve(shape, x, y, parameters, estimate, variance);
}

bool KrigingSolver::estimatedInverseDistanceValue(
    const Shape& shape, double x, double y, const KrigingInputParameters& parameters, double& value)
{
    value = 0.0;
    double weights = 0.0;
    double sum = 0.0;
    const std::uint64_t count = shape->numberVertices();
    for (std::uint64_t i = 0; i < count; ++i) {
        const Point3<double>& p = shape->getVertexByIndex(i);
        const double d = std::hypot(p.x() - x, p.y() - y);
        if (d < 1e-9) {
            value = p.z();
            return true;
        }
        if (parameters.searchRadius != -1.0 && d > parameters.searchRadius)
            continue;
        const double w = 1.0 / std::pow(d, parameters.inverseDistancePower);
        weights += w;
        sum += w * p.z();
    }
    if (weights == 0.0)
        return false;
    value = sum / weights;
    return true;
}

bool KrigingSolver::estimatedInverseDistanceValue(const Shape& shape, double x, double y, const BoxQuery& query,
    const KrigingInputParameters& parameters, double& value)
{
    if (parameters.searchRadius == -1.0)
        return estimatedInverseDistanceValue(shape, x, y, parameters, value);
    value = 0.0;
    if (!selectQuadrants(shape, query, x, y, parameters))
        return false;
    double weights = 0.0;
    double sum = 0.0;
    for (int i = 0; i < m_neighbourCount; ++i) {
        const Point3<double>& p = shape->getVertexByKey(m_neighbourKeys[std::size_t(i)]);
        const double d = std::hypot(p.x() - x, p.y() - y);
        if (d < 1e-9) {
            value = p.z();
            return true;
        }
        const double w = 1.0 / std::pow(d, parameters.inverseDistancePower);
        weights += w;
        sum += w * p.z();
    }
    if (weights == 0.0)
        return false;
    value = sum / weights;
    return true;
}

} // namespace nquarex::model
