#include "model/geo/geo_shapes/LocalCoordinateProxy.h"

#include <cmath>

namespace nquarex::model::geo::geo_shapes {

namespace {

BoundingBox<double> mappedBox(const Matrix4x4<double>& m, const BoundingBox<double>& box)
{
    BoundingBox<double> result;
    for (int c = 0; c < 8; ++c) {
        const Point3<double> corner((c & 1) ? box.max.x() : box.min.x(), (c & 2) ? box.max.y() : box.min.y(),
            (c & 4) ? box.max.z() : box.min.z());
        result.expandBy(m.transform(corner));
    }
    return result;
}

} // namespace

void LocalCoordinateProxy::setLocalCoordinates(
    const Matrix4x4<double>& modelToLocal, const Matrix4x4<double>& localToModel)
{
    m_modelToLocal = modelToLocal;
    m_localToModel = localToModel;
}

void LocalCoordinateProxy::setLocalCoordinatesOffset(const Point3<double>& origin)
{
    m_modelToLocal = Matrix4x4<double>::translation(-origin.x(), -origin.y(), -origin.z());
    m_localToModel = Matrix4x4<double>::translation(origin.x(), origin.y(), origin.z());
}

void LocalCoordinateProxy::reset()
{
    m_modelToLocal = Matrix4x4<double>();
    m_localToModel = Matrix4x4<double>();
}

void LocalCoordinateProxy::modelToLocal(BoundingBox<double>& box) const
{
    box = mappedBox(m_modelToLocal, box);
}

void LocalCoordinateProxy::localToModel(BoundingBox<double>& box) const
{
    box = mappedBox(m_localToModel, box);
}

bool LocalCoordinateProxy::isIdentity(const Matrix4x4<double>& m, double tolerance)
{
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            if (std::fabs(m(r, c) - (r == c ? 1.0 : 0.0)) > tolerance)
                return false;
        }
    }
    return true;
}

bool LocalCoordinateProxy::isZero(const Matrix4x4<double>& m, double tolerance)
{
    for (int i = 0; i < 16; ++i) {
        if (std::fabs(m[i]) > tolerance)
            return false;
    }
    return true;
}

} // namespace nquarex::model::geo::geo_shapes
