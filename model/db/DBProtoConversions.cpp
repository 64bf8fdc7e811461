#include "model/db/DBProtoConversions.h"

namespace nquarex::model::db {

RKXProtoBuffers::Matrix4x4d fromModelMatrix(const Matrix4x4<double>& m)
{
    RKXProtoBuffers::Matrix4x4d out;
    out.set_m00(m(0, 0)); out.set_m01(m(0, 1)); out.set_m02(m(0, 2)); out.set_m03(m(0, 3));
    out.set_m10(m(1, 0)); out.set_m11(m(1, 1)); out.set_m12(m(1, 2)); out.set_m13(m(1, 3));
    out.set_m20(m(2, 0)); out.set_m21(m(2, 1)); out.set_m22(m(2, 2)); out.set_m23(m(2, 3));
    out.set_m30(m(3, 0)); out.set_m31(m(3, 1)); out.set_m32(m(3, 2)); out.set_m33(m(3, 3));
    return out;
}

Matrix4x4<double> toModelMatrix(const RKXProtoBuffers::Matrix4x4d& in)
{
    Matrix4x4<double> m;
    m(0, 0) = in.m00(); m(0, 1) = in.m01(); m(0, 2) = in.m02(); m(0, 3) = in.m03();
    m(1, 0) = in.m10(); m(1, 1) = in.m11(); m(1, 2) = in.m12(); m(1, 3) = in.m13();
    m(2, 0) = in.m20(); m(2, 1) = in.m21(); m(2, 2) = in.m22(); m(2, 3) = in.m23();
    m(3, 0) = in.m30(); m(3, 1) = in.m31(); m(3, 2) = in.m32(); m(3, 3) = in.m33();
    return m;
}

RKXProtoBuffers::Point3 fromModelPoint3(const Point3<double>& point)
{
    RKXProtoBuffers::Point3 out;
    out.set_x(point.x());
    out.set_y(point.y());
    out.set_z(point.z());
    return out;
}

Point3<double> toModelPoint3(const RKXProtoBuffers::Point3& in)
{
    return Point3<double>(in.x(), in.y(), in.z());
}

RKXProtoBuffers::Quaternion fromModelRotation(const Rotation& rotation)
{
    RKXProtoBuffers::Quaternion out;
    out.set_x(rotation.x());
    out.set_y(rotation.y());
    out.set_z(rotation.z());
    out.set_w(rotation.w());
    return out;
}

Rotation toModelRotation(const RKXProtoBuffers::Quaternion& in)
{
    return Rotation(in.x(), in.y(), in.z(), in.w());
}

} // namespace nquarex::model::db
