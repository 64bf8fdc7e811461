#pragma once

#include "model/inc/BoundingBox.h"
#include "model/inc/Matrix4x4.h"
#include "model/inc/Point3.h"

namespace nquarex::model::geo::geo_shapes {

// A local coordinate frame: the affine map from model coordinates into a
// local system (usually one whose z axis is a plane's normal) and its
// inverse. This holds the two matrices and converts points and boxes; the
// register of shapes carried into the frame joins it with the vertex shapes.
class LocalCoordinateProxy
{
public:
    LocalCoordinateProxy() = default;
    LocalCoordinateProxy(const LocalCoordinateProxy&) = default;
    LocalCoordinateProxy& operator=(const LocalCoordinateProxy&) = default;

    // Stores both matrices as handed over, without checking that the second
    // is the inverse of the first.
    void setLocalCoordinates(const Matrix4x4<double>& modelToLocal, const Matrix4x4<double>& localToModel);
    // A frame that only moves the origin to o.
    void setLocalCoordinatesOffset(const Point3<double>& origin);
    // Both matrices back to the identity.
    void reset();

    void modelToLocal(Point3<double>& p) const { p = m_modelToLocal.transform(p); }
    void localToModel(Point3<double>& p) const { p = m_localToModel.transform(p); }
    // The smallest axis-aligned box holding the eight mapped corners.
    void modelToLocal(BoundingBox<double>& box) const;
    void localToModel(BoundingBox<double>& box) const;

    const Matrix4x4<double>& modelToLocal() const { return m_modelToLocal; }
    const Matrix4x4<double>& localToModel() const { return m_localToModel; }

    // Every entry within tolerance of the identity's.
    static bool isIdentity(const Matrix4x4<double>& m, double tolerance);
    // Every entry within tolerance of 0.
    static bool isZero(const Matrix4x4<double>& m, double tolerance);

private:
    Matrix4x4<double> m_modelToLocal;
    Matrix4x4<double> m_localToModel;
};

} // namespace nquarex::model::geo::geo_shapes
