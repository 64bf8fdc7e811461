#pragma once

namespace nquarex::model::mdl_utilities::kdtree {

// The coordinates of the k-d tree's 3D points, addressable by index 0, 1, 2.
template<class T>
class Point3D
{
public:
    Point3D() = default;
    Point3D(T x, T y, T z)
        : m_v {x, y, z}
    {
    }
    T operator[](int i) const { return m_v[i]; }
    T& operator[](int i) { return m_v[i]; }
    T x() const { return m_v[0]; }
    T y() const { return m_v[1]; }
    T z() const { return m_v[2]; }
    bool operator==(const Point3D& o) const
    {
        return m_v[0] == o.m_v[0] && m_v[1] == o.m_v[1] && m_v[2] == o.m_v[2];
    }
    bool operator!=(const Point3D& o) const { return !(*this == o); }

private:
    T m_v[3] = {T(0), T(0), T(0)};
};

} // namespace nquarex::model::mdl_utilities::kdtree
