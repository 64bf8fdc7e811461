#include "base/core/rkCordinateConversion.h"

#include "base/core/rk3DTools.h"
#include "base/core/rkUtils.h"

#include <cstddef>

namespace {

// Normals with a z at least this large count as near-horizontal planes.
constexpr double kSteepLimit = 0.9;

void convert(const gdfTransMatrix& m, gdfVertex& p)
{
    if (!m.isIdentity())
        p *= m;
}

void convert(const gdfTransMatrix& m, std::vector<gdfVertex>& points)
{
    if (m.isIdentity())
        return;
    for (gdfVertex& p : points)
        p *= m;
}

void convert(const gdfTransMatrix& m, std::vector<gdfVertex>& points, const std::vector<int>& indices)
{
    if (m.isIdentity())
        return;
    for (int i : indices) {
        if (i >= 0 && std::size_t(i) < points.size())
            points[i] *= m;
    }
}

} // namespace

void rkCordinateConversion::setLocalCoordinates(const gdfVertex& normal, bool force)
{
    m_local.setToIdentity();
    m_model.setToIdentity();
    if (!force && !(-kSteepLimit < normal.z() && normal.z() < kSteepLimit))
        return;

    m_normal = normal;
    const gdfVertex axis = normal ^ Z_AXIS;
    const double angle = rkUtils::acos(normal * Z_AXIS);
    m_local.rotate(axis, angle);
    m_model.rotate(axis, -angle);
}

void rkCordinateConversion::setLocalCoordinates(const std::vector<gdfVertex>& points, bool force)
{
    setLocalCoordinates(rk3DTools::calcAverageNormal(points), force);
}

void rkCordinateConversion::setLocalCoordinates(
    const std::vector<gdfVertex>& points, const std::vector<int>& indices, bool force)
{
    setLocalCoordinates(rk3DTools::calcAverageNormal(points, indices), force);
}

void rkCordinateConversion::convertToLocalCoordinates(gdfVertex& p) const
{
    convert(m_local, p);
}

void rkCordinateConversion::convertToLocalCoordinates(std::vector<gdfVertex>& points) const
{
    convert(m_local, points);
}

void rkCordinateConversion::convertToLocalCoordinates(
    std::vector<gdfVertex>& points, const std::vector<int>& indices) const
{
    convert(m_local, points, indices);
}

void rkCordinateConversion::convertToModelCoordinates(gdfVertex& p) const
{
    convert(m_model, p);
}

void rkCordinateConversion::convertToModelCoordinates(std::vector<gdfVertex>& points) const
{
    convert(m_model, points);
}

void rkCordinateConversion::convertToModelCoordinates(
    std::vector<gdfVertex>& points, const std::vector<int>& indices) const
{
    convert(m_model, points, indices);
}
