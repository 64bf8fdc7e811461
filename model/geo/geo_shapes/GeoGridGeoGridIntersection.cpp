#include "model/geo/geo_shapes/GeoGridGeoGridIntersection.h"

#include <cmath>

namespace nquarex::model::geo::geo_shapes {

namespace {

// The cutting surface's height below a plan position: interpolated in its
// cell, or the height of a node that lies exactly there (a node on the far
// rim has no cell of its own).
bool heightBelow(const GeoGrid& grid, double x, double y, double& z)
{
    Point3<double> p(x, y, 0.0);
    if (grid.intersectionZ(p)) {
        z = p.z();
        return true;
    }
    int i = 0, j = 0;
    double fi = 0, fj = 0;
    grid.gridIJFromXY(x, y, i, fi, j, fj);
    constexpr double onNode = 1e-6;
    const int ni = fi > 1 - onNode ? i + 1 : i;
    const int nj = fj > 1 - onNode ? j + 1 : j;
    if ((fi < onNode || fi > 1 - onNode) && (fj < onNode || fj > 1 - onNode) && grid.isVertex(ni, nj)) {
        z = grid.z(ni, nj);
        return true;
    }
    return false;
}

} // namespace

GeoGridGeoGridIntersection::GeoGridGeoGridIntersection(const GeoGrid& surfaceToBeCut, const GeoGrid& cuttingSurface)
    : m_surfaceToBeCut(&surfaceToBeCut)
    , m_cuttingSurface(&cuttingSurface)
{
    initialise();
}

void GeoGridGeoGridIntersection::initialise()
{
    m_resultantSurface = *m_surfaceToBeCut;
}

bool GeoGridGeoGridIntersection::generateResultantSurface()
{
    const GeoGrid& cut = *m_surfaceToBeCut;
    for (int i = 0; i < cut.getISize(); ++i)
        for (int j = 0; j < cut.getJSize(); ++j) {
            if (!cut.isVertex(i, j) || !m_resultantSurface.isVertex(i, j))
                continue;
            double cutting = 0.0;
            if (!heightBelow(*m_cuttingSurface, cut.x(i, j), cut.y(i, j), cutting))
                continue;
            if (m_resultantSurface.z(i, j) < cutting)
                m_resultantSurface.removeVertex(GridPair(i, j));
        }
    return true;
}

} // namespace nquarex::model::geo::geo_shapes
