#pragma once

#include "base/core/IndexObject3D.h"
#include "base/core/gdfVertex.h"

#include <cstddef>
#include <vector>

namespace rkx::rkUtils::rkGeo {

// An index shape with its own copy of the point list that its indices select
// from. Constructing, copying and setPoints all copy the list, so a shape
// stays valid whatever happens to the caller's list, at the price of one list
// copy per shape. Indices count from 0; −1 marks an unset index.
class IndexPointObject3D : public IndexObject3D
{
public:
    IndexPointObject3D() = default;
    explicit IndexPointObject3D(const std::vector<gdfVertex>& points);
    IndexPointObject3D(const IndexPointObject3D&) = default;
    IndexPointObject3D& operator=(const IndexPointObject3D&) = default;
    ~IndexPointObject3D() override;

    std::vector<gdfVertex>& getPoints() { return m_points; }
    const std::vector<gdfVertex>& getPoints() const { return m_points; }
    void setPoints(const std::vector<gdfVertex>& points);

    std::size_t numberPoints() const { return m_points.size(); }
    std::size_t minPointIndex() const { return 0; }
    // numberPoints() − 1 in unsigned arithmetic: meaningful only for a
    // non-empty list (an empty one wraps to the largest size).
    std::size_t maxPointIndex() const { return m_points.size() - 1; }
    // True when the list is not empty.
    bool isValid() const { return !m_points.empty(); }

protected:
    // The geometric operations read through indices without checking them;
    // an index must lie within the shape's own list.
    const gdfVertex& at(int index) const { return m_points[std::size_t(index)]; }
    gdfVertex& at(int index) { return m_points[std::size_t(index)]; }

    // Lengths of the edges of the triangle a, b, c combined by Heron's rule.
    // A degenerate triangle yields 0: rounding can make Heron's product a
    // tiny negative number, which is clamped instead of giving NaN.
    static double heronArea(const gdfVertex& a, const gdfVertex& b, const gdfVertex& c);

private:
    std::vector<gdfVertex> m_points;
};

} // namespace rkx::rkUtils::rkGeo
