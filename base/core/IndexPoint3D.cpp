#include "base/core/IndexPoint3D.h"

namespace rkx::rkUtils::rkGeo {

IndexPoint3D::IndexPoint3D(const std::vector<gdfVertex>& points, int index)
    : IndexPointObject3D(points)
    , m_index(index)
{
}

IndexPoint3D::~IndexPoint3D() = default;

} // namespace rkx::rkUtils::rkGeo
