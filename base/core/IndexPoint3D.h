#pragma once

#include "base/core/IndexPointObject3D.h"

namespace rkx::rkUtils::rkGeo {

// One point of a list, by its index.
class IndexPoint3D : public IndexPointObject3D
{
public:
    IndexPoint3D() = default;
    IndexPoint3D(const std::vector<gdfVertex>& points, int index);
    IndexPoint3D(const IndexPoint3D&) = default;
    IndexPoint3D& operator=(const IndexPoint3D&) = default;
    ~IndexPoint3D() override;

    int& getPointIndex() { return m_index; }
    const int& getPointIndex() const { return m_index; }
    void setPointIndex(int index) { m_index = index; }

    // The selected vertex of the shape's own list.
    gdfVertex& point() { return at(m_index); }
    const gdfVertex& point() const { return at(m_index); }

    // Same index; the point lists are not compared.
    bool isEqual(const IndexPoint3D& other) const { return m_index == other.m_index; }

private:
    int m_index = -1;
};

} // namespace rkx::rkUtils::rkGeo
