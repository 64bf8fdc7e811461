#pragma once

namespace rkx::rkUtils::rkGeo {

// Root of the index geometry: shapes described by indices into a list of
// vertices. It holds nothing; its only virtual operation is the destructor.
class IndexObject3D
{
public:
    IndexObject3D() = default;
    IndexObject3D(const IndexObject3D&) = default;
    IndexObject3D& operator=(const IndexObject3D&) = default;
    virtual ~IndexObject3D();
};

} // namespace rkx::rkUtils::rkGeo
