// The surface geometry of the grid: cell triangles, heights at any plan
// position, area, outline edges, normals, resampling and the model
// transformation.
#include "model/geo/geo_shapes/GeoGrid.h"

#include "base/qt/matrixdata/ContourSettings.h"
#include "model/geo/geo_shapes/ContourGenerator.h"
#include "model/geo/geo_shapes/CutSurface.h"

#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoVertexShapeVectorStorage.h"
#include "model/geo/geo_shapes/Quadrilateral.h"

#include <gdal_priv.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace nquarex::model::geo::geo_shapes {

namespace {

double triangleArea(const Point3<double>& a, const Point3<double>& b, const Point3<double>& c)
{
    const Point3<double> n = (b - a) ^ (c - a);
    return 0.5 * std::sqrt(n * n);
}

constexpr double exactnessLimit = 1e-5;

} // namespace

int GeoGrid::gridTriangles(int i, int j, GridTriangle& t1, GridTriangle& t2) const
{
    t1.makeInvalid();
    t2.makeInvalid();
    const GridPair c0(i, j), c1(i + 1, j), c2(i + 1, j + 1), c3(i, j + 1);
    const bool p0 = isVertex(c0), p1 = isVertex(c1), p2 = isVertex(c2), p3 = isVertex(c3);
    const int count = int(p0) + int(p1) + int(p2) + int(p3);
    if (count == 4) {
        if (std::fabs(z(c0) - z(c2)) <= std::fabs(z(c1) - z(c3))) {
            t1 = GridTriangle(c0, c1, c2);
            t2 = GridTriangle(c0, c2, c3);
        } else {
            t1 = GridTriangle(c1, c2, c3);
            t2 = GridTriangle(c1, c3, c0);
        }
        return 2;
    }
    if (count != 3)
        return 0;
    if (!p3)
        t1 = GridTriangle(c0, c1, c2);
    else if (!p1)
        t1 = GridTriangle(c0, c2, c3);
    else if (!p2)
        t1 = GridTriangle(c0, c1, c3);
    else
        t1 = GridTriangle(c1, c2, c3);
    return 1;
}

bool GeoGrid::getPlaneCoefficients(const GridTriangle& t, double& a, double& b, double& c, double& d) const
{
    if (!t.hasValidGridPoints())
        return false;
    const Point3<double> p0 = xyz(t.getVertex0()), p1 = xyz(t.getVertex1()), p2 = xyz(t.getVertex2());
    const double x0 = p0.x(), y0 = p0.y(), z0 = p0.z();
    const double x1 = p1.x(), y1 = p1.y(), z1 = p1.z();
    const double x2 = p2.x(), y2 = p2.y(), z2 = p2.z();
    a = y0 * (z1 - z2) + y1 * (z2 - z0) + y2 * (z0 - z1);
    b = z0 * (x1 - x2) + z1 * (x2 - x0) + z2 * (x0 - x1);
    c = x0 * (y1 - y2) + x1 * (y2 - y0) + x2 * (y0 - y1);
    d = -(x0 * (y1 * z2 - y2 * z1) + x1 * (y2 * z0 - y0 * z2) + x2 * (y0 * z1 - y1 * z0));
    return true;
}

bool GeoGrid::pointInTriangle(Point3<double>& p, const GridTriangle& t) const
{
    double a = 0, b = 0, c = 0, d = 0;
    if (!getPlaneCoefficients(t, a, b, c, d) || std::fabs(c) < 1e-12)
        return false;
    // Plan barycentric test with the tolerance of a vertical ray test.
    const Point3<double> p0 = xyz(t.getVertex0()), p1 = xyz(t.getVertex1()), p2 = xyz(t.getVertex2());
    const double det = (p1.x() - p0.x()) * (p2.y() - p0.y()) - (p2.x() - p0.x()) * (p1.y() - p0.y());
    if (std::fabs(det) < 1e-12)
        return false;
    const double u = ((p.x() - p0.x()) * (p2.y() - p0.y()) - (p2.x() - p0.x()) * (p.y() - p0.y())) / det;
    const double v = ((p1.x() - p0.x()) * (p.y() - p0.y()) - (p.x() - p0.x()) * (p1.y() - p0.y())) / det;
    constexpr double tolerance = 0.001;
    if (u < -tolerance || v < -tolerance || u + v > 1.0 + tolerance)
        return false;
    p.setZ(-(a * p.x() + b * p.y() + d) / c);
    return true;
}

bool GeoGrid::insideQuadrilateral(double px, double py) const
{
    int i = 0, j = 0;
    double fi = 0, fj = 0;
    gridIJFromXY(px, py, i, fi, j, fj);
    return isValidQuadrilateral(i, j);
}

bool GeoGrid::quadrilateral(int i, int j, Quadrilateral& out) const
{
    if (!isValidQuadrilateral(i, j)) {
        out = Quadrilateral();
        return false;
    }
    m_quadrilateralCorners[0] = xyz(i, j);
    m_quadrilateralCorners[1] = xyz(i + 1, j);
    m_quadrilateralCorners[2] = xyz(i + 1, j + 1);
    m_quadrilateralCorners[3] = xyz(i, j + 1);
    out = Quadrilateral(
        m_quadrilateralCorners[0], m_quadrilateralCorners[1], m_quadrilateralCorners[2], m_quadrilateralCorners[3]);
    return true;
}

bool GeoGrid::intersectionZ(Point3<double>& p, GridPair& cell) const
{
    int i = 0, j = 0;
    double fi = 0, fj = 0;
    gridIJFromXY(p.x(), p.y(), i, fi, j, fj);
    cell = GridPair(i, j);
    const bool q00 = present(i, j), q10 = present(std::int64_t(i) + 1, j), q01 = present(i, std::int64_t(j) + 1),
               q11 = present(std::int64_t(i) + 1, std::int64_t(j) + 1);
    const int count = int(q00) + int(q10) + int(q01) + int(q11);
    if (count == 4) {
        p.setZ((1 - fi) * (1 - fj) * z(i, j) + fi * (1 - fj) * z(i + 1, j) + (1 - fi) * fj * z(i, j + 1)
            + fi * fj * z(i + 1, j + 1));
        return true;
    }
    if (count == 3) {
        GridTriangle t1, t2;
        gridTriangles(i, j, t1, t2);
        return pointInTriangle(p, t1);
    }
    if (count == 2) {
        if (q00 && q10) {
            p.setZ((1 - fi) * z(i, j) + fi * z(i + 1, j));
            return true;
        }
        if (q00 && q01) {
            p.setZ((1 - fj) * z(i, j) + fj * z(i, j + 1));
            return true;
        }
        if (q10 && q11) {
            p.setZ((1 - fj) * z(i + 1, j) + fj * z(i + 1, j + 1));
            return true;
        }
        if (q01 && q11) {
            p.setZ((1 - fi) * z(i, j + 1) + fi * z(i + 1, j + 1));
            return true;
        }
    }
    return false;
}

bool GeoGrid::intersectionZ(Point3<double>& p) const
{
    GridPair cell;
    return intersectionZ(p, cell);
}

double GeoGrid::area() const
{
    if (isEmpty())
        return 0.0;
    double sum = 0.0;
    for (auto it = beginQuadrilaterals(), end = endQuadrilaterals(); it != end; it.increment()) {
        const GridQuadrilateral& q = it.currentGridQuadrilateral();
        const Point3<double> c0 = xyz(q.getVertex0()), c1 = xyz(q.getVertex1()), c2 = xyz(q.getVertex2()),
                             c3 = xyz(q.getVertex3());
        sum += triangleArea(c0, c1, c2) + triangleArea(c0, c2, c3);
    }
    return sum;
}

void GeoGrid::collectQuadrilateralEdges(int i, int j, bool first, std::vector<GridEdge>& edges) const
{
    if (first || !present(i, std::int64_t(j) - 1) || !present(std::int64_t(i) + 1, std::int64_t(j) - 1))
        edges.emplace_back(GridPair(i, j), GridPair(i + 1, j));
    if (i == getISize() - 2 || !present(std::int64_t(i) + 2, j) || !present(std::int64_t(i) + 2, std::int64_t(j) + 1))
        edges.emplace_back(GridPair(i + 1, j), GridPair(i + 1, j + 1));
    if (j == getJSize() - 2 || !present(i, std::int64_t(j) + 2) || !present(std::int64_t(i) + 1, std::int64_t(j) + 2))
        edges.emplace_back(GridPair(i, j + 1), GridPair(i + 1, j + 1));
    if (i == 0 || !present(std::int64_t(i) - 1, j) || !present(std::int64_t(i) - 1, std::int64_t(j) + 1))
        edges.emplace_back(GridPair(i, j), GridPair(i, j + 1));
}

void GeoGrid::boundaryEdges(std::vector<GridEdge>& edges) const
{
    edges.clear();
    for (int i = 0; i <= getISize() - 2; ++i) {
        bool first = true;
        for (int j = 0; j <= getJSize() - 2; ++j) {
            if (isValidQuadrilateral(i, j)) {
                collectQuadrilateralEdges(i, j, first, edges);
                first = false;
            } else {
                first = true;
            }
        }
    }
}

bool GeoGrid::isLastValidBeforeEdge(std::uint64_t key) const
{
    const GridPair p = getGridPairFromVertexKey(key);
    const auto inside = [this](int i, int j) { return i >= 0 && j >= 0 && i < getISize() && j < getJSize(); };
    return inside(p.i + 1, p.j) || inside(p.i - 1, p.j) || inside(p.i, p.j + 1) || inside(p.i, p.j - 1);
}

bool GeoGrid::boundaryLines(GeoPolylineCollection& lines, std::vector<GridEdge>& edges) const
{
    if (edges.empty())
        return false;
    // Empty the collection without touching the storage it held, which it
    // may share with this grid or another shape, then let it share the
    // grid's nodes.
    lines.setVertices(std::make_shared<GeoVertexShapeVectorStorage>());
    lines.clearVertices();
    lines.boundingBoxInvalid();
    lines.setVertices(std::const_pointer_cast<GeoVertexShapeStorage>(getVertices()));

    // Chain the edges into polylines the way every key-line outline is
    // chained: each edge extends the polyline whose end it meets, or joins
    // two of them, and a ring closes on its first key.
    GeoPolylineCollection chained;
    for (const GridEdge& e : edges) {
        if (!e.getP().isValidGridPoint() || !e.getQ().isValidGridPoint())
            continue;
        const std::uint64_t kp = hashKey(e.getP()), kq = hashKey(e.getQ());
        chained.addEdgeAndJoinPolylines(KeyStraightLine(std::min(kp, kq), std::max(kp, kq)));
    }
    int first = -1;
    for (int i = 0; i < chained.numberPolylines() && first < 0; ++i) {
        const auto& keys = chained.polylineKeys(i);
        if (!keys.empty() && isLastValidBeforeEdge(keys.front()))
            first = i;
    }
    if (first < 0)
        return false;
    lines.addPolyline(chained.getPolyline(first));
    for (int i = 0; i < chained.numberPolylines(); ++i) {
        if (i != first)
            lines.addPolyline(chained.getPolyline(i));
    }
    return true;
}

bool GeoGrid::boundaryLines(GeoPolylineCollection& lines, bool, bool) const
{
    std::vector<GridEdge> edges;
    boundaryEdges(edges);
    return !edges.empty() && boundaryLines(lines, edges);
}

bool GeoGrid::properties(int& count, double& areaOut, GeoPolylineCollection& outline) const
{
    count = 0;
    areaOut = 0.0;
    std::vector<GridEdge> edges;
    for (auto it = beginQuadrilaterals(), end = endQuadrilaterals(); it != end; it.increment()) {
        const GridQuadrilateral q = it.currentGridQuadrilateral();
        if (!isValidQuadrilateral(q))
            continue;
        const Point3<double> c0 = xyz(q.getVertex0()), c1 = xyz(q.getVertex1()), c2 = xyz(q.getVertex2()),
                             c3 = xyz(q.getVertex3());
        if (std::fabs(c1.z() - c3.z()) >= std::fabs(c0.z() - c2.z()))
            areaOut += triangleArea(c0, c1, c2) + triangleArea(c0, c2, c3);
        else
            areaOut += triangleArea(c1, c2, c3) + triangleArea(c1, c3, c0);
        const GridPair cell = q.minimumGridij();
        collectQuadrilateralEdges(cell.i, cell.j, cell.j == 0, edges);
        ++count;
    }
    if (count > 0)
        boundaryLines(outline, edges);
    return count > 0;
}

Point3<double> GeoGrid::vertexNormal(const GridPair& n) const
{
    const Point3<double> p = xyz(n);
    const int i = n.i, j = n.j;
    const bool hasW = i > 0 && isVertex(i - 1, j), hasN = isVertex(i, j + 1), hasE = isVertex(i + 1, j),
               hasS = j > 0 && isVertex(i, j - 1);
    Point3<double> sum(0, 0, 0);
    if (hasW && hasN)
        sum += triangleNormal(p, xyz(i - 1, j), xyz(i, j + 1));
    if (hasN && hasE)
        sum += triangleNormal(p, xyz(i, j + 1), xyz(i + 1, j));
    if (hasE && hasS)
        sum += triangleNormal(p, xyz(i + 1, j), xyz(i, j - 1));
    if (hasS && hasW)
        sum += triangleNormal(p, xyz(i, j - 1), xyz(i - 1, j));
    const double length = std::sqrt(sum * sum);
    if (length <= exactnessLimit)
        return Point3<double>(0, 0, 1);
    return sum * (1.0 / length);
}

std::vector<Point3<double>> GeoGrid::vertexNormals() const
{
    std::vector<Point3<double>> normals;
    normals.reserve(m_gridPairs.size());
    for (const GridPair& pair : m_gridPairs)
        normals.push_back(vertexNormal(pair));
    return normals;
}

void GeoGrid::resizedGrid(const Point3<double>& origin, double iSpacing, double jSpacing, int iSize, int jSize,
    double orientation, GeoGrid& out) const
{
    out.clearVertices();
    out.gdal_dataset_invalid();
    out.setGeometry(origin, iSpacing, jSpacing, iSize, jSize, orientation);
    out.calculateXyzToUvw();
    out.storage().setBaseGrid(&out);
    for (int i = 0; i < iSize; ++i)
        for (int j = 0; j < jSize; ++j) {
            Point3<double> p(out.x(i, j), out.y(i, j), 0.0);
            if (intersectionZ(p))
                out.addVertex(GridPair(i, j), p.z());
        }
    out.boundingBoxInvalid();
}

void GeoGrid::resampledGrid(double iSpacing, double jSpacing, GeoGrid& out) const
{
    const int iSize = int(std::ceil((getISize() - 1) * getISpacing() / iSpacing)) + 1;
    const int jSize = int(std::ceil((getJSize() - 1) * getJSpacing() / jSpacing)) + 1;
    resizedGrid(getOrigin(), iSpacing, jSpacing, iSize, jSize, getOrientation(), out);
}

void GeoGrid::transform(const Matrix4x4<double>& m)
{
    // The raster no longer matches; its file (if any) stays for its owner.
    if (m_dataset) {
        GDALClose(GDALDataset::ToHandle(m_dataset));
        m_dataset = nullptr;
        m_rasterFileName.clear();
    }
    const double oldZ = getOrigin().z();
    const bool originMissing = !isVertex(0, 0);
    const Point3<double> n1 = m.transform(Point3<double>(x(1, 0), y(1, 0), 0.0));
    const Point3<double> n2 = m.transform(Point3<double>(x(0, 1), y(0, 1), 0.0));
    const Point3<double> o = m.transform(getOrigin());
    const double di = std::hypot(n1.x() - o.x(), n1.y() - o.y());
    const double dj = std::hypot(n2.x() - o.x(), n2.y() - o.y());
    const Point3<double> d(n1.x() - o.x(), n1.y() - o.y(), 0.0);
    const Point3<double> r(1000.0, 0.0, 0.0);
    double cosine = di > 0 ? (d * r) / (di * 1000.0) : 1.0;
    cosine = std::max(-1.0, std::min(1.0, cosine));
    const double angle = std::acos(cosine);
    const double orientation = (d ^ r).z() > 0 ? angle : 2.0 * M_PI - angle;
    setGeometry(o, di, dj, getISize(), getJSize(), orientation);
    calculateXyzToUvw();
    if (std::fabs(o.z() - oldZ) > 2.220446049250313e-16)
        storage().transform(m);
    if (originMissing)
        setOrigin(Point3<double>(o.x(), o.y(), 0.0));
    boundingBoxInvalid();
}

std::vector<std::shared_ptr<GeoPolylineCollection>> GeoGrid::contours(const std::vector<double>& levels) const
{
    return ContourGenerator().contourGrid(this, levels, nullptr, std::string());
}

std::vector<std::shared_ptr<GeoPolylineCollection>> GeoGrid::contours(const rkBase::ContourSettings& settings) const
{
    rkBase::ContourSettings levels(settings);
    return contours(levels.contourVals());
}

std::shared_ptr<GeoPolylineCollection> GeoGrid::cutWithPlane(const Plane3D& plane) const
{
    return CutSurface().sliceGrid(this, plane);
}

std::shared_ptr<GeoPolylineCollection> GeoGrid::cutWithPlane(
    const Plane3D& plane, std::shared_ptr<CutSurface> cutSurface) const
{
    if (!cutSurface)
        return cutWithPlane(plane);
    return cutSurface->sliceGrid(this, plane);
}

} // namespace nquarex::model::geo::geo_shapes
