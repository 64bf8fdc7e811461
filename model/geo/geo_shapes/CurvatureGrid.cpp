// Principal curvatures of a triangle surface estimated on a regular grid.
#include "model/geo/geo_shapes/ConstructionGrid2D.h"
#include "model/geo/geo_shapes/CurvatureCalculator.h"

#include "housekeeping/ErrorProtocol.h"

#include <cmath>

namespace nquarex::model::geo::geo_shapes {

namespace {

// Finite differences along one axis of an ni x nj array (index i + j * ni),
// writing null where the neighbours do not allow one.
std::vector<double> difference(const std::vector<double>& f, int ni, int nj, double spacing, bool alongI)
{
    const double nul = CurvatureCalculator::null_val();
    std::vector<double> d(f.size(), nul);
    const int n = alongI ? ni : nj;
    const int lines = alongI ? nj : ni;
    auto at = [&](int line, int k) { return std::size_t(alongI ? k + line * ni : line + k * ni); };
    auto defined = [&](double v) { return v != nul; };
    if (n < 2)
        return d;
    for (int line = 0; line < lines; ++line) {
        if (defined(f[at(line, 0)]) && defined(f[at(line, 1)]))
            d[at(line, 0)] = (f[at(line, 1)] - f[at(line, 0)]) / spacing;
        for (int k = 1; k <= n - 2; ++k) {
            const double a = f[at(line, k)];
            if (!defined(a))
                continue;
            const double b = f[at(line, k + 1)];
            const double c = f[at(line, k - 1)];
            if (defined(b) && defined(c))
                d[at(line, k)] = (b - c) / (2.0 * spacing);
            else if (defined(b))
                d[at(line, k)] = (b - a) / spacing;
            else if (defined(c))
                d[at(line, k)] = (a - c) / spacing;
        }
        if (defined(f[at(line, n - 1)]) && defined(f[at(line, n - 2)]))
            d[at(line, n - 1)] = (f[at(line, n - 1)] - f[at(line, n - 2)]) / spacing;
    }
    return d;
}

} // namespace

void CurvatureCalculator::calculate_curvature(
    CurvatureMode mode, GridGaussianCurvatureMode gridMode, const BaseGrid& grid, double threshold)
{
    if (mode == SimpleCurvature)
        simple_curvature();
    else if (mode == TriangleGaussianCurvature)
        guassian_curvature(gridMode);
    else
        guassian_curvature(gridMode, grid, threshold, false, false, false);
}

std::shared_ptr<ConstructionGrid2D> CurvatureCalculator::guassian_curvature(GridGaussianCurvatureMode mode,
    const BaseGrid& grid, double thresholdFactor, bool directions, bool allValues, bool faceValues)
{
    const double nul = null_val();
    // The surface in the grid's local frame; the caller's surface is not moved.
    CurvatureSurface local = *m_surface;
    const LocalCoordinateProxy& frame = grid.localCoordinateSystem();
    if (!LocalCoordinateProxy::isIdentity(frame.modelToLocal(), 1e-6)) {
        for (auto& p : local.points)
            frame.modelToLocal(p);
    }

    // Resample: the heights of the surface at the grid's nodes.
    auto sampled = std::make_shared<ConstructionGrid2D>();
    sampled->initialize(grid);
    for (const auto& t : local.triangles)
        sampled->addTriangle(local.points[t.v[0]], local.points[t.v[1]], local.points[t.v[2]]);
    sampled->normalize();

    const int ni = grid.getISize();
    const int nj = grid.getJSize();
    std::vector<double> z(std::size_t(std::max(0, ni)) * std::size_t(std::max(0, nj)), nul);
    for (int j = 0; j < nj; ++j)
        for (int i = 0; i < ni; ++i)
            if (sampled->w(i, j) > 0.0f && !BaseGrid::isGridNan(sampled->z(i, j)))
                z[std::size_t(i + j * ni)] = sampled->z(i, j);
    const double di = grid.getISpacing();
    const double dj = grid.getJSpacing();
    const auto fx = difference(z, ni, nj, di, true);
    const auto fy = difference(z, ni, nj, dj, false);
    const auto fxx = difference(fx, ni, nj, di, true);
    const auto fxy = difference(fx, ni, nj, dj, false);
    const auto fyy = difference(fy, ni, nj, dj, false);

    ConstructionGrid2D gfx;
    ConstructionGrid2D gfy;
    ConstructionGrid2D gfxx;
    ConstructionGrid2D gfxy;
    ConstructionGrid2D gfyy;
    for (ConstructionGrid2D* g : {&gfx, &gfy, &gfxx, &gfxy, &gfyy})
        g->initialize(grid);
    for (int j = 0; j < nj; ++j) {
        for (int i = 0; i < ni; ++i) {
            const std::size_t k = std::size_t(i + j * ni);
            if (fxx[k] == nul || fxy[k] == nul || fyy[k] == nul)
                continue;
            gfx.addVertex(i, j, fx[k], 1.0f);
            gfy.addVertex(i, j, fy[k], 1.0f);
            gfxx.addVertex(i, j, fxx[k], 1.0f);
            gfxy.addVertex(i, j, fxy[k], 1.0f);
            gfyy.addVertex(i, j, fyy[k], 1.0f);
        }
    }

    const std::size_t n = faceValues ? local.triangles.size() : std::size_t(local.largestVertexKey() + 1);
    m_curvatureVals.assign(n, nul);
    if (directions) {
        m_minVectors.assign(n, Point3<double>());
        m_maxVectors.assign(n, Point3<double>());
    }
    const bool geological = mode == GridGeological;
    if (directions || allValues || geological) {
        m_kmaxVals.assign(n, nul);
        m_kminVals.assign(n, nul);
    }
    if (directions || allValues)
        m_kmeanVals.assign(n, nul);
    if (allValues || geological)
        m_geologicalVals.assign(n, nul);

    double maxKmax = -1.0;
    double maxKmin = -1.0;
    for (std::size_t e = 0; e < n; ++e) {
        Point3<double> p;
        if (faceValues)
            p = local.triangleCentroid(local.triangles[e]);
        else if (local.isVertexKey(e))
            p = local.points[e];
        else
            continue;
        if (BaseGrid::isGridNan(gfxx.z(p.x(), p.y(), true)))
            continue;
        const double dx = gfx.z(p.x(), p.y(), true);
        const double dy = gfy.z(p.x(), p.y(), true);
        const double w = std::sqrt(dx * dx + dy * dy + 1.0);
        double kmax = 0.0;
        double kmin = 0.0;
        Point3<double> dmax;
        Point3<double> dmin;
        const bool ok = curvatureValuesAndDirections(1 + dx * dx, dx * dy, 1 + dy * dy,
            -gfxx.z(p.x(), p.y(), true) / w, -gfxy.z(p.x(), p.y(), true) / w, -gfyy.z(p.x(), p.y(), true) / w, dx,
            dy, grid.getOrientation(), kmax, kmin, dmax, dmin);
        // Only non-finite derivatives fail: the element keeps its nulls.
        if (!ok)
            continue;
        switch (mode) {
        case GridGaussian:
            m_curvatureVals[e] = kmax * kmin;
            break;
        case GridMaximum:
            m_curvatureVals[e] = kmax;
            break;
        case GridMinimum:
            m_curvatureVals[e] = kmin;
            break;
        default:
            m_curvatureVals[e] = (kmax + kmin) / 2.0;
            break;
        }
        if (directions) {
            m_minVectors[e] = dmin;
            m_maxVectors[e] = dmax;
        }
        if (allValues)
            m_kmeanVals[e] = (kmax + kmin) / 2.0;
        if (allValues || geological) {
            m_kmaxVals[e] = kmax;
            m_kminVals[e] = kmin;
            if (std::fabs(kmax) >= maxKmax)
                maxKmax = std::fabs(kmax);
            if (std::fabs(kmin) >= maxKmin)
                maxKmin = std::fabs(kmin);
        }
    }

    if (geological || allValues) {
        const double threshold = (maxKmin + maxKmax) * (thresholdFactor / 10.0);
        for (std::size_t i = 0; i < n; ++i) {
            if (m_kminVals[i] == nul)
                continue;
            NQUAREX_CHECK_TEXT(m_kmaxVals[i] != nul, "m_kmaxVals[i] != null_val()");
            const double value = geologicalCurvature(m_kminVals[i], m_kmaxVals[i], threshold);
            if (allValues)
                m_geologicalVals[i] = value;
            if (geological)
                m_curvatureVals[i] = value;
        }
    }
    return sampled;
}

} // namespace nquarex::model::geo::geo_shapes
