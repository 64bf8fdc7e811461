#include "model/geo/geo_shapes/Triangle.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/geo/geo_shapes/StraightLine.h"
#include "model/inc/TriangleMeasures.h"
#include "model/maths/Matrix3x3.h"
#include "model/mechanics/FiniteStrainTensor2D.h"
#include "model/mechanics/FiniteStrainTensor3D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nquarex::model::geo::geo_shapes {

namespace {

constexpr double kDegrees = 57.29577951;

double clampedAcos(double c)
{
    if (c <= -1.0)
        return M_PI;
    if (c >= 1.0)
        return 0.0;
    return std::acos(c);
}

bool isUpwardNormal(const Point3<double>& a, const Point3<double>& b, const Point3<double>& c)
{
    Point3<double> p0(a), p1(b), p2(c);
    Point3<double> n;
    // A degenerate triangle reports (0, 0, 1) but has no plane to face up.
    return Triangle(&p0, &p1, &p2).normal(n) && n.samePoint(Point3<double>(0.0, 0.0, 1.0), 1e-6);
}

Point3<double>& storagePoint(const GeoVertexShape& shape, std::uint64_t key)
{
    // The triangle views the shape's own storage, which the shape owns and
    // keeps while it is unchanged.
    return const_cast<Point3<double>&>(shape.getVertexByKey(key));
}

} // namespace

Triangle::Triangle(const GeoVertexShape& shape, std::uint64_t k0, std::uint64_t k1, std::uint64_t k2)
    : V0(&storagePoint(shape, k0))
    , V1(&storagePoint(shape, k1))
    , V2(&storagePoint(shape, k2))
{
}

Triangle::Triangle(const std::shared_ptr<const GeoVertexShape>& shape, std::uint64_t k0, std::uint64_t k1, std::uint64_t k2)
    : Triangle(*shape, k0, k1, k2)
{
}

bool Triangle::normal(Point3<double>& n) const
{
    const Point3<double> cross = (*V1 - *V0).crossProduct(*V2 - *V0);
    const double length = cross.length();
    if (length < 1e-5) {
        n.set(0.0, 0.0, 1.0);
        return false;
    }
    n = cross * (1.0 / length);
    return true;
}

bool Triangle::dipAzimuth(double& dip, double& azimuth) const
{
    Point3<double> n;
    if (!normal(n))
        return false;
    dip = n.planeDip();
    azimuth = n.planeAzimuth();
    return true;
}

double Triangle::area() const
{
    return triangleAreaHeron(*V0, *V1, *V2);
}

double Triangle::aspectRatio() const
{
    return triangleShapeRatio(*V0, *V1, *V2);
}

void Triangle::centroid(Point3<double>& c) const
{
    c = (*V0 + *V1 + *V2) * (1.0 / 3.0);
}

double Triangle::faceSize() const
{
    Point3<double> c;
    centroid(c);
    double sum = 0.0;
    for (const Point3<double>* v : {V0, V1, V2}) {
        if (!v->samePoint(c, 1e-6))
            sum += (*v - c).length();
    }
    return 2.0 * sum / 3.0;
}

void Triangle::boundingBoxMinMaxPoints(Point3<double>& min, Point3<double>& max) const
{
    min.set(std::min({V0->x(), V1->x(), V2->x()}), std::min({V0->y(), V1->y(), V2->y()}),
        std::min({V0->z(), V1->z(), V2->z()}));
    max.set(std::max({V0->x(), V1->x(), V2->x()}), std::max({V0->y(), V1->y(), V2->y()}),
        std::max({V0->z(), V1->z(), V2->z()}));
}

BoundingBox<double> Triangle::boundingBox() const
{
    Point3<double> min, max;
    boundingBoxMinMaxPoints(min, max);
    return BoundingBox<double>(min, max);
}

int Triangle::closestVertex(const Point3<double>& point, double& distance) const
{
    int best = -1;
    double bestDistance = std::numeric_limits<double>::max();
    const Point3<double>* vertices[] = {V0, V1, V2};
    for (int i = 0; i < 3; ++i) {
        const double d = (*vertices[i] - point).length();
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    distance = bestDistance;
    return best;
}

void Triangle::edge(int i, StraightLine& line) const
{
    if (i == 0)
        line = StraightLine(*V1, *V2);
    else if (i == 1)
        line = StraightLine(*V2, *V0);
    else
        line = StraightLine(*V0, *V1);
}

void Triangle::interiorVertexAngles(double& a0, double& a1, double& a2, bool degrees) const
{
    const double a = edge0Length();
    const double b = edge1Length();
    const double c = edge2Length();
    a0 = clampedAcos((b * b + c * c - a * a) / (2.0 * b * c));
    a1 = clampedAcos((a * a + c * c - b * b) / (2.0 * a * c));
    a2 = clampedAcos((a * a + b * b - c * c) / (2.0 * a * b));
    if (degrees) {
        a0 *= kDegrees;
        a1 *= kDegrees;
        a2 *= kDegrees;
    }
}

double Triangle::interpolation(const Point3<double>& point, double value0, double value1, double value2) const
{
    const double whole = area();
    if (!(whole > 0.0))
        return 0.0; // a degenerate triangle has no area coordinates
    const double w0 = triangleAreaHeron(point, *V1, *V2) / whole;
    const double w1 = triangleAreaHeron(point, *V2, *V0) / whole;
    const double w2 = triangleAreaHeron(point, *V0, *V1) / whole;
    return w0 * value0 + w1 * value1 + w2 * value2;
}

bool Triangle::isInsideBbox(const BoundingBox<double>& box, bool tolerant) const
{
    const bool valid = box.valid();
    const auto inside = [&box](const Point3<double>& p) {
        return p.x() >= box.min.x() && p.x() <= box.max.x() && p.y() >= box.min.y() && p.y() <= box.max.y()
            && p.z() >= box.min.z() && p.z() <= box.max.z();
    };
    for (const Point3<double>* v : {V0, V1, V2}) {
        const bool in = valid && inside(*v);
        if (!in && !(tolerant && box.isPointOnFace(*v, 1e-6)))
            return false;
    }
    return true;
}

bool Triangle::localAxes_dip_strike_normal(Matrix3x3& matrix) const
{
    Point3<double> n;
    normal(n);
    Point3<double> d(1.0, 0.0, 0.0);
    Point3<double> s(0.0, 1.0, 0.0);
    if (!n.samePoint(Point3<double>(0.0, 0.0, 1.0), 1e-6)) {
        s = n.crossProduct(Point3<double>(0.0, 0.0, 1.0));
        d = s.crossProduct(n);
        s.normalise(1e-6);
        d.normalise(1e-6);
    }
    bool ok = true;
    const Point3<double>* rows[] = {&d, &s, &n};
    for (int r = 0; r < 3; ++r) {
        double l = 0.0, m = 0.0, k = 0.0;
        if (!rows[r]->directionCosines(l, m, k, 1e-6)) {
            ok = false;
            continue;
        }
        matrix.setValue(l, r, 0);
        matrix.setValue(m, r, 1);
        matrix.setValue(k, r, 2);
    }
    return ok;
}

bool Triangle::rotationToXYPlane(
    Matrix4x4<double>& forward, Matrix4x4<double>& inverse, Point3<double>& p0, Point3<double>& p1, Point3<double>& p2) const
{
    forward = Matrix4x4<double>();
    inverse = Matrix4x4<double>();
    Point3<double> n;
    if (!normal(n))
        return false;
    const Point3<double> up(0.0, 0.0, 1.0);
    const double theta = clampedAcos(n.cosineBetween(up));
    Point3<double> c;
    centroid(c);
    // The turn by theta anticlockwise about n × z carries n onto +z;
    // setRotation turns clockwise, hence the signs.
    Matrix4x4<double> q;
    q.setRotation(n.crossProduct(up), -theta);
    forward = Matrix4x4<double>::translation(-c.x(), -c.y(), -c.z()) * q;
    Matrix4x4<double> qInverse;
    qInverse.setRotation(n.crossProduct(up), theta);
    inverse = qInverse * Matrix4x4<double>::translation(c.x(), c.y(), c.z());
    p0 = forward.transform(*V0);
    p1 = forward.transform(*V1);
    p2 = forward.transform(*V2);
    return isUpwardNormal(p0, p1, p2);
}

void Triangle::scaledTriangle(double sx, double sy, double sz, const Point3<double>& origin, Triangle& out) const
{
    *out.V0 = V0->scaledPoint(sx, sy, sz, origin);
    *out.V1 = V1->scaledPoint(sx, sy, sz, origin);
    *out.V2 = V2->scaledPoint(sx, sy, sz, origin);
}

void Triangle::scaledTriangleAboutCentroid(double sx, double sy, double sz, Triangle& out) const
{
    Point3<double> c;
    centroid(c);
    scaledTriangle(sx, sy, sz, c, out);
}

void Triangle::makeNull()
{
    V0->set(0.0, 0.0, 0.0);
    V1->set(0.0, 0.0, 0.0);
    V2->set(0.0, 0.0, 0.0);
}

bool Triangle::finiteStrainTensor(
    const Triangle& other, FiniteStrainTensor3D& tensor, const FiniteStrainTensor::LagrangianEulerian& space)
{
    Matrix3x3 undeformedFrame(true);
    Matrix3x3 deformedFrame(true);
    other.localAxes_dip_strike_normal(undeformedFrame);
    localAxes_dip_strike_normal(deformedFrame);
    const std::vector<Point3<double>> undeformed {
        undeformedFrame * *other.V0, undeformedFrame * *other.V1, undeformedFrame * *other.V2};
    const std::vector<Point3<double>> deformed {deformedFrame * *V0, deformedFrame * *V1, deformedFrame * *V2};
    if (!isUpwardNormal(undeformed[0], undeformed[1], undeformed[2])
        || !isUpwardNormal(deformed[0], deformed[1], deformed[2]))
        return false;
    tensor.setCoordSpace(space);
    const FiniteStrainTensor2D planar(deformed, undeformed, space);
    const Matrix2x2& strain = planar.tensor();
    const Matrix2x2 gradient = planar.displacementGradientMatrix();
    tensor.tensor() = Matrix3x3(strain[0][0], strain[0][1], 0.0, strain[1][0], strain[1][1], 0.0, 0.0, 0.0, 0.0);
    tensor.setDisplacementGradientMatrix(
        Matrix3x3(gradient[0][0], gradient[0][1], 0.0, gradient[1][0], gradient[1][1], 0.0, 0.0, 0.0, 0.0));
    if (space == FiniteStrainTensor::LAGRANGIAN)
        tensor.rotateAllTensors(undeformedFrame);
    else if (space == FiniteStrainTensor::EULERIAN)
        tensor.rotateAllTensors(deformedFrame);
    else
        housekeeping::ErrorProtocol::const_instance().log_assert("false", __PRETTY_FUNCTION__, __FILE__, __LINE__);
    return true;
}

bool Triangle::tetrahedralFiniteStrainTensor(
    const Triangle& other, FiniteStrainTensor3D& tensor, double height, const FiniteStrainTensor::LagrangianEulerian& space)
{
    if (!(other.area() > 1e-6) || !(area() > 1e-6))
        return false;
    Point3<double> undeformedNormal, deformedNormal, undeformedCentre, deformedCentre;
    other.normal(undeformedNormal);
    normal(deformedNormal);
    other.centroid(undeformedCentre);
    centroid(deformedCentre);
    if (std::fabs(height) < 1e-6)
        height = ((*V0 - *V1).length() + height + (*V1 - *V2).length() + (*V2 - *V0).length()) / 3.0;
    const std::vector<Point3<double>> deformed {
        *V0, *V1, *V2, deformedCentre.pointAlongVector(deformedNormal, height)};
    const std::vector<Point3<double>> undeformed {
        *other.V0, *other.V1, *other.V2, undeformedCentre.pointAlongVector(undeformedNormal, height)};
    tensor = FiniteStrainTensor3D(deformed, undeformed, space);
    return !tensor.isZeroMatrix(1e-6);
}

} // namespace nquarex::model::geo::geo_shapes
