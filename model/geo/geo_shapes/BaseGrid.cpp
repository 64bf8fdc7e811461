#include "model/geo/geo_shapes/BaseGrid.h"

#include "base/core/MathConstantsDouble.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/maths/Invert4x4.h"

#include <algorithm>
#include <cmath>

namespace nquarex::model::geo::geo_shapes {

using rkx::rkUtils::rkMath::MathConstantsDouble;

namespace {

constexpr double kMatrixTolerance = 1e-6;

// A floored grid coordinate as an index; far-off points (and the NaN of a
// grid without spacing) map to indices far outside any grid.
int toIndex(double f)
{
    if (!(f > -2.0e9))
        return -2000000000;
    if (f > 2.0e9)
        return 2000000000;
    return int(f);
}

// The frame counts as the identity only with a non-negative diagonal: a
// mirrored frame must still be taken into the local system.
bool isIdentityFrame(const Matrix4x4<double>& m)
{
    for (int r = 0; r < 4; ++r) {
        if (m(r, r) < 0.0)
            return false;
    }
    return LocalCoordinateProxy::isIdentity(m, kMatrixTolerance);
}

} // namespace

BaseGrid::BaseGrid() = default;

BaseGrid::BaseGrid(
    const Point3<double>& origin, double iSpacing, double jSpacing, int iSize, int jSize, double orientation)
    : m_origin(origin)
    , m_orientation(orientation)
    , m_iSpacing(iSpacing)
    , m_jSpacing(jSpacing)
    , m_iSize(iSize)
    , m_jSize(jSize)
{
}

void BaseGrid::setGeometry(
    const Point3<double>& origin, double iSpacing, double jSpacing, int iSize, int jSize, double orientation)
{
    m_origin = origin;
    m_iSpacing = iSpacing;
    m_jSpacing = jSpacing;
    m_iSize = iSize;
    m_jSize = jSize;
    m_orientation = orientation;
}

bool BaseGrid::operator==(const BaseGrid& other) const
{
    return m_origin.x() == other.m_origin.x() && m_origin.y() == other.m_origin.y()
        && m_origin.z() == other.m_origin.z() && m_orientation == other.m_orientation
        && m_iSpacing == other.m_iSpacing && m_jSpacing == other.m_jSpacing && m_iSize == other.m_iSize
        && m_jSize == other.m_jSize && m_usingLocalCoordinates == other.m_usingLocalCoordinates;
}

std::uint64_t BaseGrid::numberGridVerticesMax() const
{
    return std::uint64_t(std::int64_t(m_iSize) * std::int64_t(m_jSize));
}

double BaseGrid::getCellDiagonal() const
{
    return std::sqrt(m_iSpacing * m_iSpacing + m_jSpacing * m_jSpacing);
}

bool BaseGrid::isRotated(double tolerance) const
{
    return std::fabs(m_orientation) >= tolerance;
}

double BaseGrid::x(int i, int j) const
{
    return m_origin.x() + i * m_iSpacing * std::cos(m_orientation) + j * m_jSpacing * std::sin(m_orientation);
}

double BaseGrid::y(int i, int j) const
{
    return m_origin.y() - i * m_iSpacing * std::sin(m_orientation) + j * m_jSpacing * std::cos(m_orientation);
}

Point3<double> BaseGrid::getModelCentre() const
{
    const int i = m_iSize - 1;
    const int j = m_jSize - 1;
    return Point3<double>((m_origin.x() + x(i, j)) / 2.0, (m_origin.y() + y(i, j)) / 2.0, m_origin.z());
}

Point3<double> BaseGrid::worldOrigin() const
{
    if (m_usingLocalCoordinates)
        return modelToLocal().transform(m_origin);
    return m_origin;
}

Point3<double> BaseGrid::vertexWorld(int i, int j) const
{
    const Matrix4x4<double>& m = modelToLocal();
    if (LocalCoordinateProxy::isZero(m, kMatrixTolerance))
        return Point3<double>(x(i, j), y(i, j), 0.0);
    return m.transform(Point3<double>(x(i, j), y(i, j), m_origin.z()));
}

std::uint64_t BaseGrid::hashKey(const GridPair& p) const
{
    return hashKey(std::uint64_t(std::int64_t(p.i)), std::uint64_t(std::int64_t(p.j)));
}

std::uint64_t BaseGrid::hashKey(std::uint64_t i, std::uint64_t j) const
{
    return std::uint64_t(std::int64_t(m_iSize)) * j + i;
}

std::uint64_t BaseGrid::hashKey(const GridPair& p, int iSize, int /*jSize*/)
{
    // Widened before multiplying: large grids must not overflow 32 bits.
    return std::uint64_t(std::int64_t(p.j) * std::int64_t(iSize) + std::int64_t(p.i));
}

std::uint64_t BaseGrid::hashKey(std::uint64_t i, std::uint64_t j, std::uint64_t iSize, std::uint64_t /*jSize*/)
{
    return i + j * iSize;
}

GridPair BaseGrid::gridVertexFromHashKey(std::uint64_t key) const
{
    return gridVertexFromHashKey(key, m_iSize, m_jSize);
}

GridPair BaseGrid::gridVertexFromHashKey(std::uint64_t key, int iSize, int /*jSize*/)
{
    if (iSize <= 0)
        return GridPair();
    const auto j = std::int32_t(std::floor(double(key) / double(iSize)));
    const auto i = std::int32_t(std::int64_t(key) - std::int64_t(j) * iSize);
    return GridPair(i, j);
}

void BaseGrid::uv(double px, double py, double& u, double& v) const
{
    const double dx = px - m_origin.x();
    const double dy = py - m_origin.y();
    const double c = std::cos(m_orientation);
    const double s = std::sin(m_orientation);
    u = (dx * c - dy * s) / m_iSpacing;
    v = (dx * s + dy * c) / m_jSpacing;
}

GridPair BaseGrid::gridIJFromXY(double px, double py, bool floorI, bool floorJ) const
{
    double u = 0.0;
    double v = 0.0;
    uv(px, py, u, v);
    const double fi = floorI ? std::floor(u) : std::ceil(u);
    const double fj = floorJ ? std::floor(v) : std::ceil(v);
    if (!(fi >= 0.0 && fi <= m_iSize - 1 && fj >= 0.0 && fj <= m_jSize - 1))
        return GridPair();
    return GridPair(std::int32_t(fi), std::int32_t(fj));
}

bool BaseGrid::gridIJFromXY(double px, double py, int& i, double& fi, int& j, double& fj) const
{
    double u = 0.0;
    double v = 0.0;
    uv(px, py, u, v);
    const double fu = std::floor(u);
    const double fv = std::floor(v);
    i = toIndex(fu);
    j = toIndex(fv);
    fi = u - fu;
    fj = v - fv;
    return fu >= 0.0 && fu <= m_iSize - 1 && fv >= 0.0 && fv <= m_jSize - 1;
}

bool BaseGrid::gridIFromXY(double px, int& i, double& fi) const
{
    const double u = (px - m_origin.x()) / m_iSpacing;
    const double fu = std::floor(u);
    i = toIndex(fu);
    fi = u - fu;
    return fu >= 0.0 && fu <= m_iSize - 1;
}

bool BaseGrid::insideGrid(double px, double py) const
{
    double u = 0.0;
    double v = 0.0;
    uv(px, py, u, v);
    const double fu = std::floor(u);
    const double fv = std::floor(v);
    return fu >= 0.0 && fu <= m_iSize - 1 && fv >= 0.0 && fv <= m_jSize - 1;
}

void BaseGrid::setCentre(const Point3<double>& centre)
{
    const Point3<double> old = getModelCentre();
    m_origin = Point3<double>(
        m_origin.x() + centre.x() - old.x(), m_origin.y() + centre.y() - old.y(), centre.z());
}

void BaseGrid::setISize(int n, bool keepCentre)
{
    const Point3<double> centre = getModelCentre();
    m_iSize = n;
    if (keepCentre)
        setCentre(Point3<double>(centre.x(), centre.y(), m_origin.z()));
}

void BaseGrid::setJSize(int n, bool keepCentre)
{
    const Point3<double> centre = getModelCentre();
    m_jSize = n;
    if (keepCentre)
        setCentre(Point3<double>(centre.x(), centre.y(), m_origin.z()));
}

void BaseGrid::setOrientation(double theta, bool keepCentre)
{
    if (keepCentre) {
        const Point3<double> before = getModelCentre();
        m_orientation = theta;
        const Point3<double> after = getModelCentre();
        m_origin = Point3<double>(
            m_origin.x() + before.x() - after.x(), m_origin.y() + before.y() - after.y(), m_origin.z());
    }
    const double twoPi = MathConstantsDouble::TWO_PI;
    if (theta < 0.0)
        theta += (std::trunc(-theta / twoPi) + 1.0) * twoPi;
    else if (theta > twoPi)
        theta -= std::trunc(theta / twoPi) * twoPi;
    m_orientation = theta;
    calculateXyzToUvw();
}

void BaseGrid::calculateXyzToUvw()
{
    m_modelToUVW = modelToLocal();
    if (m_orientation == 0.0)
        return;
    // The turn by -θ about the origin makes the grid's axes the frame's axes.
    const Matrix4x4<double> toOrigin = Matrix4x4<double>::translation(-m_origin.x(), -m_origin.y(), -m_origin.z());
    const Matrix4x4<double> back = Matrix4x4<double>::translation(m_origin.x(), m_origin.y(), m_origin.z());
    Matrix4x4<double> turn;
    const double c = std::cos(m_orientation);
    const double s = std::sin(m_orientation);
    turn(0, 0) = c;
    turn(0, 1) = -s;
    turn(1, 0) = s;
    turn(1, 1) = c;
    m_modelToUVW = back * (turn * (toOrigin * m_modelToUVW));
}

std::vector<std::pair<Point3<double>, Point3<double>>> BaseGrid::gridLines(
    double elevation, bool constantILinesOnly, const Matrix4x4<double>& transform) const
{
    const bool apply = !LocalCoordinateProxy::isIdentity(transform, kMatrixTolerance)
        && !LocalCoordinateProxy::isZero(transform, kMatrixTolerance);
    auto node = [&](int i, int j) {
        const Point3<double> p(x(i, j), y(i, j), elevation);
        return apply ? transform.transform(p) : p;
    };
    std::vector<std::pair<Point3<double>, Point3<double>>> lines;
    if (m_iSize <= 0 || m_jSize <= 0)
        return lines;
    for (int i = 0; i < m_iSize; ++i)
        lines.emplace_back(node(i, 0), node(i, m_jSize - 1));
    if (!constantILinesOnly) {
        for (int j = 0; j < m_jSize; ++j)
            lines.emplace_back(node(0, j), node(m_iSize - 1, j));
    }
    return lines;
}

void BaseGrid::buildShape(GeoPolylineCollection* shape, double elevation, bool constantILinesOnly,
    const Matrix4x4<double>& transform, const Matrix4x4<double>& frame)
{
    m_usingLocalCoordinates = false;
    if (isIdentityFrame(frame)) {
        m_localCoordinates.reset();
    } else {
        m_usingLocalCoordinates = true;
        m_localCoordinates.setLocalCoordinates(math::invert4x4(frame), frame);
    }
    if (shape) {
        shape->clearVertices();
        for (const auto& line : gridLines(elevation, constantILinesOnly, transform)) {
            shape->addVertex(line.first);
            shape->addVertex(line.second);
        }
    }
    calculateXyzToUvw();
}

BaseGrid BaseGrid::fit(BoundingBox<double> box, std::uint64_t nodes, double factor, bool reduce)
{
    const double dx = box.max.x() - box.min.x();
    const double dy = box.max.y() - box.min.y();
    const double n = double(nodes);
    if (nodes < 2 || !(dx + dy >= 2.0))
        return null();

    double countI = 0.0;
    double countJ = 0.0;
    if (dx <= 0.0 || dy <= 0.0) {
        // A box collapsed on one axis: every node asked for goes along the
        // other axis and the collapsed axis keeps the floor of 10 nodes at
        // spacing 0 (a step size of dx / n or dy / n would divide by 0).
        countI = dx <= 0.0 ? 0.0 : n;
        countJ = dy <= 0.0 ? 0.0 : n;
    } else if (dx < 1.0) {
        const double s = dx / n;
        countI = std::trunc(dx / s);
        countJ = std::trunc(dy / s);
    } else if (dy < 1.0) {
        const double s = dy / n;
        countI = std::trunc(dx / s);
        countJ = std::trunc(dy / s);
    } else {
        countI = std::trunc(std::sqrt(n * dy / dx) + 1.0);
        countJ = std::trunc(std::sqrt(n * dx / dy) + 1.0);
    }
    // Far beyond any grid that fits in memory; keeps the conversion defined.
    countI = std::min(countI, 1.0e9);
    countJ = std::min(countJ, 1.0e9);
    std::int64_t I = std::int64_t(countI);
    std::int64_t J = std::int64_t(countJ);

    if (factor != 0.0) {
        I += std::int64_t(std::trunc(double(I) * factor));
        J += std::int64_t(std::trunc(double(J) * factor));
    } else {
        const double p = double(I) * double(J);
        if (reduce) {
            if (p > 10000.0) {
                const double g = p / 5000.0;
                I = std::int64_t(std::trunc(double(I) / g));
                J = std::int64_t(std::trunc(double(J) / g));
            }
        } else if (p < 5000.0) {
            I *= 2;
            J *= 2;
        } else if (p < 10000.0) {
            I += I / 2;
            J += J / 2;
        }
    }
    I = std::max<std::int64_t>(I, 10);
    J = std::max<std::int64_t>(J, 10);
    I = std::min<std::int64_t>(I, 2000000000);
    J = std::min<std::int64_t>(J, 2000000000);

    const double di = dx > 0.0 ? dx / double(I - 1) : 0.0;
    const double dj = dy > 0.0 ? dy / double(J - 1) : 0.0;
    return BaseGrid(box.min, di, dj, int(I), int(J), 0.0);
}

BoundingBox<double> BaseGrid::gridBoundingBox(bool rotated) const
{
    double minX = 1e20;
    double minY = 1e20;
    double maxX = -1e20;
    double maxY = -1e20;
    auto take = [&](double px, double py) {
        minX = std::min(minX, px);
        minY = std::min(minY, py);
        maxX = std::max(maxX, px);
        maxY = std::max(maxY, py);
    };
    const int li = m_iSize - 1;
    const int lj = m_jSize - 1;
    if (rotated) {
        take(x(0, 0), y(0, 0));
        take(x(li, 0), y(li, 0));
        take(x(li, lj), y(li, lj));
        take(x(0, lj), y(0, lj));
    } else {
        take(m_origin.x(), m_origin.y());
        take(m_origin.x() + li * m_iSpacing, m_origin.y() + lj * m_jSpacing);
    }
    BoundingBox<double> box;
    box.min = Point3<double>(minX, minY, 0.0);
    box.max = Point3<double>(maxX, maxY, 0.0);
    return box;
}

} // namespace nquarex::model::geo::geo_shapes
