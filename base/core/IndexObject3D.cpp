#include "base/core/IndexObject3D.h"

namespace rkx::rkUtils::rkGeo {

IndexObject3D::~IndexObject3D() = default;

} // namespace rkx::rkUtils::rkGeo
