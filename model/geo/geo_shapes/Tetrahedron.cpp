#include "model/geo/geo_shapes/Tetrahedron.h"

#include "base/core/FloatingPointColumnVector.h"
#include "base/core/FloatingPointFullMatrix.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/geo/geo_shapes/Triangle.h"
#include "model/maths/Invert4x4.h"
#include "model/maths/Matrix3x3.h"
#include "model/maths/Rotation.h"
#include "model/mechanics/FiniteStrainTensor3D.h"
#include "utilities/Exception.h"

#include <algorithm>
#include <cmath>

namespace nquarex::model::geo::geo_shapes {

using rkx::rkUtils::rkMath::FloatingPointColumnVector;
using rkx::rkUtils::rkMath::FloatingPointFullMatrix;

namespace {

Point3<double>& storagePoint(const GeoVertexShape& shape, std::uint64_t key)
{
    // The tetrahedron views the shape's own storage, which the shape keeps
    // while it is unchanged.
    return const_cast<Point3<double>&>(shape.getVertexByKey(key));
}

double det3(double a, double b, double c, double d, double e, double f, double g, double h, double i)
{
    return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
}

// Turns each point by the rotation about the origin through the column-
// vector transform of its 4x4 matrix, which needs the inverted quaternion.
void turn(const Rotation& rotation, std::array<Point3<double>, 4>& points)
{
    Matrix4x4<double> m;
    rotation.inverse().getValue(m);
    for (auto& p : points)
        p = m.transform(p);
}

} // namespace

Tetrahedron::Tetrahedron(const GeoVertexShape& shape, std::uint64_t k0, std::uint64_t k1, std::uint64_t k2, std::uint64_t k3)
    : V0(&storagePoint(shape, k0))
    , V1(&storagePoint(shape, k1))
    , V2(&storagePoint(shape, k2))
    , V3(&storagePoint(shape, k3))
{
}

Tetrahedron::Tetrahedron(const std::shared_ptr<const GeoVertexShape>& shape, std::uint64_t k0, std::uint64_t k1,
    std::uint64_t k2, std::uint64_t k3)
    : Tetrahedron(*shape, k0, k1, k2, k3)
{
}

double Tetrahedron::signedVolume(
    const Point3<double>& a, const Point3<double>& b, const Point3<double>& c, const Point3<double>& d)
{
    return (b - a).dotProduct((c - a).crossProduct(d - a)) / 6.0;
}

double Tetrahedron::volume(const Point3<double>& a, const Point3<double>& b, const Point3<double>& c, const Point3<double>& d)
{
    return std::fabs(signedVolume(a, b, c, d));
}

double Tetrahedron::minEdgeLength() const
{
    return std::min({(*V0 - *V1).length(), (*V1 - *V2).length(), (*V2 - *V3).length(), (*V3 - *V0).length()});
}

void Tetrahedron::centroid(Point3<double>& c) const
{
    c = (*V0 + *V1 + *V2 + *V3) * 0.25;
}

BoundingBox<double> Tetrahedron::boundingBox() const
{
    const Point3<double> min(std::min({V0->x(), V1->x(), V2->x(), V3->x()}), std::min({V0->y(), V1->y(), V2->y(), V3->y()}),
        std::min({V0->z(), V1->z(), V2->z(), V3->z()}));
    const Point3<double> max(std::max({V0->x(), V1->x(), V2->x(), V3->x()}), std::max({V0->y(), V1->y(), V2->y(), V3->y()}),
        std::max({V0->z(), V1->z(), V2->z(), V3->z()}));
    return BoundingBox<double>(min, max);
}

void Tetrahedron::face(int i, Triangle& triangle) const
{
    switch (i) {
    case 0:
        triangle.setV0V1V2(V0, V1, V2);
        break;
    case 1:
        triangle.setV0V1V2(V0, V1, V3);
        break;
    case 2:
        triangle.setV0V1V2(V0, V2, V3);
        break;
    default:
        triangle.setV0V1V2(V1, V2, V3);
        break;
    }
}

void Tetrahedron::face012(Triangle& triangle) const
{
    face(0, triangle);
}

void Tetrahedron::face013(Triangle& triangle) const
{
    face(1, triangle);
}

void Tetrahedron::face023(Triangle& triangle) const
{
    face(2, triangle);
}

void Tetrahedron::face123(Triangle& triangle) const
{
    face(3, triangle);
}

void Tetrahedron::interiorVertexAngleSum(double& s0, double& s1, double& s2, double& s3, bool degrees)
{
    double a = 0, b = 0, c = 0;
    s0 = s1 = s2 = s3 = 0.0;
    Triangle t;
    face(0, t);
    t.interiorVertexAngles(a, b, c, degrees);
    s0 += a, s1 += b, s2 += c;
    face(1, t);
    t.interiorVertexAngles(a, b, c, degrees);
    s0 += a, s1 += b, s3 += c;
    face(2, t);
    t.interiorVertexAngles(a, b, c, degrees);
    s0 += a, s2 += b, s3 += c;
    face(3, t);
    t.interiorVertexAngles(a, b, c, degrees);
    s1 += a, s2 += b, s3 += c;
}

bool Tetrahedron::calculateTetrahedronVertices(
    const Point3<double>& c, Point3<double>& p0, Point3<double>& p1, Point3<double>& p2, Point3<double>& p3, double s)
{
    const double r6 = std::sqrt(6.0);
    const double r3 = std::sqrt(3.0);
    p0 = c + Point3<double>(0.0, 0.0, -(r6 / 3.0) * s);
    p1 = c + Point3<double>((r3 / 3.0) * s, 0.0, (r6 / 12.0) * s);
    p2 = c + Point3<double>(-(r3 / 6.0) * s, s / 2.0, (r6 / 12.0) * s);
    p3 = c + Point3<double>(-(r3 / 6.0) * s, -s / 2.0, (r6 / 12.0) * s);
    return true;
}

Tetrahedron Tetrahedron::axisAlignedTetrahedron(double length, std::array<Point3<double>, 4>& points)
{
    Point3<double> c;
    centroid(c);
    const Point3<double>* vertices[] = {V0, V1, V2, V3};
    for (int k = 0; k < 4; ++k) {
        Point3<double> direction = *vertices[k] - c;
        direction.normalise(1e-6);
        points[std::size_t(k)] = c + direction * length;
    }
    return Tetrahedron(&points[0], &points[1], &points[2], &points[3]);
}

std::vector<double> Tetrahedron::shapeFunctionCoefficients(int node)
{
    if (node < 0 || node > 3)
        throw nquarex::Exception(0, "Tetrahedron.shapeFunctionCoefficients(...,ni,...); ni is out of range [0:3]", "Tetrahedron", 0);
    const Point3<double>* vertices[] = {V0, V1, V2, V3};
    // The rows of A other than the node's, as (1, x, y, z).
    double rows[3][4];
    int r = 0;
    for (int j = 0; j < 4; ++j) {
        if (j == node)
            continue;
        rows[r][0] = 1.0;
        rows[r][1] = vertices[j]->x();
        rows[r][2] = vertices[j]->y();
        rows[r][3] = vertices[j]->z();
        ++r;
    }
    // Cofactors along the node's row: the determinant of A with that row
    // replaced by (1, x, y, z) is a + b·x + c·y + d·z.
    std::vector<double> coefficients(4);
    for (int col = 0; col < 4; ++col) {
        double minor[9];
        int m = 0;
        for (int i = 0; i < 3; ++i) {
            for (int k = 0; k < 4; ++k) {
                if (k != col)
                    minor[m++] = rows[i][k];
            }
        }
        const double sign = ((node + col) % 2 == 0) ? 1.0 : -1.0;
        coefficients[std::size_t(col)] = sign
            * det3(minor[0], minor[1], minor[2], minor[3], minor[4], minor[5], minor[6], minor[7], minor[8]);
    }
    const double scale = 6.0 * std::fabs(signedVolume());
    for (double& value : coefficients)
        value /= scale;
    return coefficients;
}

FloatingPointFullMatrix<double> Tetrahedron::bMatrix(int)
{
    FloatingPointFullMatrix<double> b(6, 12, 0.0);
    for (int i = 0; i < 4; ++i) {
        const std::vector<double> n = shapeFunctionCoefficients(i);
        const double bi = n[1], ci = n[2], di = n[3];
        const int c = 3 * i;
        b.setValue(bi, 0, c, false);
        b.setValue(ci, 1, c + 1, false);
        b.setValue(di, 2, c + 2, false);
        b.setValue(ci, 3, c, false);
        b.setValue(bi, 3, c + 1, false);
        b.setValue(di, 4, c + 1, false);
        b.setValue(ci, 4, c + 2, false);
        b.setValue(di, 5, c, false);
        b.setValue(bi, 5, c + 2, false);
    }
    return b;
}

bool Tetrahedron::rotateToCoincidentV0V1edge(
    const Tetrahedron& other, Point3<double>& p0, Point3<double>& p1, Point3<double>& p2, Point3<double>& p3) const
{
    Triangle mine, theirs;
    face(3, mine);
    other.face(3, theirs);
    Point3<double> n, nOther;
    if (!mine.normal(n) || !theirs.normal(nOther))
        return false;
    std::array<Point3<double>, 4> p {*other.V0, *other.V1, *other.V2, *other.V3};
    turn(Rotation(nOther, n), p);
    turn(Rotation(p[1] - p[0], *V1 - *V0), p);
    p0 = p[0];
    p1 = p[1];
    p2 = p[2];
    p3 = p[3];
    return true;
}

FloatingPointColumnVector<double> Tetrahedron::strain(const Tetrahedron& other, bool checkVolumes)
{
    FloatingPointColumnVector<double> result(6, 0.0);
    if (checkVolumes && (!(volume() > 1e-6) || !(other.volume() > 1e-6)))
        return result;
    std::array<Point3<double>, 4> p;
    if (!rotateToCoincidentV0V1edge(other, p[0], p[1], p[2], p[3]))
        throw nquarex::Exception(0, "Tetrahedron.rotateToCoincidentV0V1edge(t0,...); cannot calculate normals", "Tetrahedron", 0);
    const Point3<double>* vertices[] = {V0, V1, V2, V3};
    const Point3<double> shift = *V0 - p[0];
    double u[12];
    for (int k = 0; k < 4; ++k) {
        const Point3<double> d = (*vertices[k] - p[std::size_t(k)]) - shift;
        u[3 * k] = d.x();
        u[3 * k + 1] = d.y();
        u[3 * k + 2] = d.z();
    }
    const FloatingPointFullMatrix<double> b = bMatrix(0);
    for (int r = 0; r < 6; ++r) {
        double sum = 0.0;
        for (int c = 0; c < 12; ++c)
            sum += b.getValue(r, c) * u[c];
        result.setValue(sum, r);
    }
    return result;
}

bool Tetrahedron::finiteStrainTensor(const Tetrahedron& other, FiniteStrainTensor3D& tensor, bool checkVolumes,
    const FiniteStrainTensor::LagrangianEulerian& space)
{
    if (checkVolumes && (!(volume() > 1e-6) || !(other.volume() > 1e-6)))
        return false;
    tensor = FiniteStrainTensor3D({*V0, *V1, *V2, *V3}, {*other.V0, *other.V1, *other.V2, *other.V3}, space);
    return !tensor.isZeroMatrix(1e-6);
}

bool Tetrahedron::finiteStrainTensorAxisAligned(const Tetrahedron& other, FiniteStrainTensor3D& tensor,
    bool checkVolumes, const FiniteStrainTensor::LagrangianEulerian& space)
{
    if (checkVolumes && (!(volume() > 1e-6) || !(other.volume() > 1e-6)))
        return false;
    const Point3<double>* undeformed[] = {other.V0, other.V1, other.V2, other.V3};
    const Point3<double>* deformed[] = {V0, V1, V2, V3};
    Matrix4x4<double> a;
    for (int k = 0; k < 4; ++k) {
        a(0, k) = 1.0;
        a(1, k) = undeformed[k]->x();
        a(2, k) = undeformed[k]->y();
        a(3, k) = undeformed[k]->z();
    }
    const Matrix4x4<double> inverse = math::invert4x4(a);
    bool allZero = true;
    for (int i = 0; i < 16; ++i)
        allZero = allZero && std::fabs(inverse[i]) <= 1e-6;
    if (allZero)
        return false;
    std::vector<Point3<double>> displaced;
    for (int j = 0; j < 4; ++j) {
        const Point3<double>& q = *undeformed[j];
        const double column[4] = {1.0, q.x(), q.y(), q.z()};
        Point3<double> shift(0.0, 0.0, 0.0);
        for (int k = 0; k < 4; ++k) {
            double w = 0.0;
            for (int c = 0; c < 4; ++c)
                w += inverse(k, c) * column[c];
            shift = shift + (*deformed[k] - *undeformed[k]) * w;
        }
        displaced.push_back(q + shift);
    }
    tensor = FiniteStrainTensor3D(displaced, {*other.V0, *other.V1, *other.V2, *other.V3}, space);
    return !tensor.isZeroMatrix(1e-6);
}

} // namespace nquarex::model::geo::geo_shapes
