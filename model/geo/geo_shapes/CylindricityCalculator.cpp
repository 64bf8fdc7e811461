#include "model/geo/geo_shapes/CylindricityCalculator.h"

#include "base/core/MathConstantsDouble.h"
#include "base/core/rkUtils.h"
#include "base/qt/matrixdata/MatrixData.h"
#include "housekeeping/ErrorProtocol.h"

#include <Eigen/Eigenvalues>

#include <algorithm>
#include <cmath>

namespace nquarex::model::geo::geo_shapes {

using rkx::rkUtils::rkMath::MathConstantsDouble;

namespace {

constexpr double kDegrees = 180.0 / MathConstantsDouble::PI;

// Dip and dip azimuth (degrees, azimuth clockwise from north) of a facet
// with the given normal.
void dipAzimuth(Point3<double> n, double& dip, double& azimuth)
{
    if (n.z() < 0.0)
        n = -n;
    dip = rkUtils::acos(n.z()) * kDegrees;
    azimuth = std::atan2(n.x(), n.y()) * kDegrees;
    if (azimuth < 0.0)
        azimuth += 360.0;
}

// The upward normal of a plane of the given dip and azimuth (degrees).
Point3<double> planeNormal(double azimuth, double dip)
{
    const double a = azimuth / kDegrees;
    const double d = dip / kDegrees;
    return Point3<double>(std::sin(a) * std::sin(d), std::cos(a) * std::sin(d), std::cos(d));
}

// The plane (dip, azimuth) whose normal is the least-spread direction of the
// area-weighted upward poles of the rows; false without a usable row.
bool meanDirectionPlane(const rkBase::MatrixData& dips, const rkBase::MatrixData& azimuths,
    const rkBase::MatrixData& areas, double& planeDip, double& planeAzimuth)
{
    Eigen::Matrix3d orientation = Eigen::Matrix3d::Zero();
    bool any = false;
    for (int row = 0; row < dips.rowCount(); ++row) {
        const double w = areas.toDouble(row, 0);
        if (!(w > 0.0))
            continue;
        const Point3<double> pole = planeNormal(azimuths.toDouble(row, 0), dips.toDouble(row, 0));
        const Eigen::Vector3d v(pole.x(), pole.y(), pole.z());
        orientation += w * v * v.transpose();
        any = true;
    }
    if (!any)
        return false;
    Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> solver(orientation);
    if (solver.info() != Eigen::Success)
        return false;
    const Eigen::Vector3d least = solver.eigenvectors().col(0);
    dipAzimuth(Point3<double>(least.x(), least.y(), least.z()), planeDip, planeAzimuth);
    return true;
}

} // namespace

CylindricityCalculator::CylindricityCalculator(std::shared_ptr<const CurvatureSurface> surface, const Point3<double>& axis)
    : m_surface(std::move(surface))
    , m_axis(axis)
{
}

CylindricityCalculator::CylindricityCalculator(
    const std::shared_ptr<GeoTriangleMesh>& mesh, const Point3<double>& axis)
    : m_surface(std::make_shared<const CurvatureSurface>(
        mesh ? CurvatureSurface::fromMesh(*mesh) : CurvatureSurface()))
    , m_axis(axis)
{
}

double CylindricityCalculator::calculate_deviation_angle(const Point3<double>& normal) const
{
    const double d = std::clamp(normal.dotProduct(m_axis), -1.0, 1.0);
    return (std::fabs(rkUtils::acos(d)) - 1.5707963267948966) * 180.0 / MathConstantsDouble::PI;
}

Point3<double> CylindricityCalculator::calculate_cylinder_axis(
    const std::vector<std::shared_ptr<const CurvatureSurface>>& surfaces)
{
    // The tables are owned here and outlive the mean-direction computation
    // that reads them.
    rkBase::MatrixData azimuths(QStringLiteral("azimuth"), 0, 1, QVariant::Double, true);
    rkBase::MatrixData dips(QStringLiteral("dip"), 0, 1, QVariant::Double, true);
    rkBase::MatrixData areas(QStringLiteral("area"), 0, 1, QVariant::Double, true);
    for (const auto& surface : surfaces) {
        if (!surface)
            continue;
        for (const auto& t : surface->triangles) {
            double dip = 0.0;
            double azimuth = 0.0;
            dipAzimuth(surface->triangleNormal(t), dip, azimuth);
            azimuths.appendValue(0, azimuth);
            dips.appendValue(0, dip);
            areas.appendValue(0, surface->area(t));
        }
    }
    double planeDip = 0.0;
    double planeAzimuth = 0.0;
    meanDirectionPlane(dips, azimuths, areas, planeDip, planeAzimuth);
    return -planeNormal(planeAzimuth, planeDip);
}

Point3<double> CylindricityCalculator::calculate_cylinder_axis(
    const std::vector<std::shared_ptr<GeoTriangleMesh>>& meshes)
{
    std::vector<std::shared_ptr<const CurvatureSurface>> surfaces;
    surfaces.reserve(meshes.size());
    for (const auto& mesh : meshes)
        if (mesh)
            surfaces.push_back(std::make_shared<const CurvatureSurface>(CurvatureSurface::fromMesh(*mesh)));
    return calculate_cylinder_axis(surfaces);
}

void CylindricityCalculator::calculate_cylindrical_deviation_using_face_normals()
{
    m_values.assign(m_surface->triangles.size(), 0.0);
    for (std::size_t i = 0; i < m_surface->triangles.size(); ++i)
        m_values[i] = calculate_deviation_angle(m_surface->triangleNormal(m_surface->triangles[i]));
}

void CylindricityCalculator::calculate_cylindrical_deviation_using_vertex_normals()
{
    const std::size_t n = m_surface->largestVertexKey() + 1;
    std::vector<Point3<double>> normals(n);
    for (const auto& t : m_surface->triangles) {
        const Point3<double> tn = m_surface->triangleNormal(t);
        for (std::uint64_t v : t.v)
            normals[v] += tn;
    }
    m_values.assign(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        const double l = normals[i].length();
        m_values[i] = l > 1e-6 ? calculate_deviation_angle(normals[i] * (1.0 / l)) : null_val();
    }
}

double CylindricityCalculator::cylindrictyVal(std::uint64_t index) const
{
    if (!(index < m_values.size())) {
        NQUAREX_CHECK_TEXT(false, "false");
        return 0.0;
    }
    return m_values[index];
}

} // namespace nquarex::model::geo::geo_shapes
