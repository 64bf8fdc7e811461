#pragma once

namespace nquarex::model::mdl_utilities::kdtree {

// The coordinates of the k-d tree's 2D points, addressable by index 0, 1.
template<class T>
class Point2D
{
public:
    Point2D() = default;
    Point2D(T x, T y)
        : m_v {x, y}
    {
    }
    T operator[](int i) const { return m_v[i]; }
    T& operator[](int i) { return m_v[i]; }
    T x() const { return m_v[0]; }
    T y() const { return m_v[1]; }
    bool operator==(const Point2D& o) const { return m_v[0] == o.m_v[0] && m_v[1] == o.m_v[1]; }
    bool operator!=(const Point2D& o) const { return !(*this == o); }

private:
    T m_v[2] = {T(0), T(0)};
};

} // namespace nquarex::model::mdl_utilities::kdtree
