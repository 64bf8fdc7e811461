#pragma once

#include "model/inc/Matrix4x4.h"
#include "model/inc/Point3.h"
#include "model/maths/Rotation.h"

#include "DBCommonUtilities.pb.h"

// Conversions between the model's matrices, points and rotations and their
// store messages. The to-functions read unset fields as zero.

namespace nquarex::model::db {

// Field mRC is the element of row R and column C.
RKXProtoBuffers::Matrix4x4d fromModelMatrix(const Matrix4x4<double>& matrix);
Matrix4x4<double> toModelMatrix(const RKXProtoBuffers::Matrix4x4d& message);
RKXProtoBuffers::Point3 fromModelPoint3(const Point3<double>& point);
Point3<double> toModelPoint3(const RKXProtoBuffers::Point3& message);
// The rotation's quaternion in the order x, y, z, w.
RKXProtoBuffers::Quaternion fromModelRotation(const Rotation& rotation);
Rotation toModelRotation(const RKXProtoBuffers::Quaternion& message);

} // namespace nquarex::model::db
