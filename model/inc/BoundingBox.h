#pragma once

#include "model/inc/Point3.h"
#include "utilities/Utilities.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace nquarex::model {

// An axis-aligned box of the model, with the grid interval used when its
// extents are rounded and two flags that mark user-set values. The default
// box is empty (min at the largest value, max at its negative) and invalid;
// expanding it by one point makes it valid. A box is valid when min <= max
// in the lexicographic order of Point3.
template<class T>
class BoundingBox
{
public:
    BoundingBox() = default;
    // Grid interval 500, both flags false.
    BoundingBox(const Point3<T>& minimum, const Point3<T>& maximum)
        : min(minimum)
        , max(maximum)
    {
    }
    BoundingBox(const BoundingBox& other) = default;
    BoundingBox& operator=(const BoundingBox& other) = default;

    // The box of the given size around centre, with a zero grid interval.
    static BoundingBox fromCentreAndSize(const Point3<T>& centre, T dx, T dy, T dz)
    {
        BoundingBox box(Point3<T>(centre.x() - dx / 2, centre.y() - dy / 2, centre.z() - dz / 2),
            Point3<T>(centre.x() + dx / 2, centre.y() + dy / 2, centre.z() + dz / 2));
        box.gridInterval = Point3<T>(T(0), T(0), T(0));
        return box;
    }

    // All nine coordinates exactly and both flags.
    bool operator==(const BoundingBox& other) const
    {
        return min == other.min && max == other.max && gridInterval == other.gridInterval
            && userDefinedIntervals == other.userDefinedIntervals
            && userDefinedBoundaries == other.userDefinedBoundaries;
    }
    bool operator!=(const BoundingBox& other) const { return !(*this == other); }

    bool valid() const { return min <= max; }
    bool invalid() const { return !valid(); }

    // Grows the box to hold the point; true when any component changed.
    bool expandBy(const Point3<T>& p)
    {
        bool changed = false;
        for (int i = 0; i < 3; ++i) {
            if (p[i] < min[i]) {
                min[i] = p[i];
                changed = true;
            }
            if (p[i] > max[i]) {
                max[i] = p[i];
                changed = true;
            }
        }
        return changed;
    }
    // Grows the box to hold a valid other box; an invalid one changes nothing.
    bool expandBy(const BoundingBox& other)
    {
        if (other.invalid())
            return false;
        const bool a = expandBy(other.min);
        const bool b = expandBy(other.max);
        return a || b;
    }
    void unite(const BoundingBox& other)
    {
        if (other.invalid())
            return;
        for (int i = 0; i < 3; ++i) {
            min[i] = std::min(min[i], other.min[i]);
            max[i] = std::max(max[i], other.max[i]);
        }
    }
    // The component-wise union with no validity test; interval and flags
    // are this box's.
    BoundingBox united(const BoundingBox& other) const
    {
        BoundingBox result(*this);
        for (int i = 0; i < 3; ++i) {
            result.min[i] = std::min(min[i], other.min[i]);
            result.max[i] = std::max(max[i], other.max[i]);
        }
        return result;
    }

    Point3<T> center() const
    {
        return Point3<T>((min.x() + max.x()) / 2, (min.y() + max.y()) / 2, (min.z() + max.z()) / 2);
    }
    // Scales the extents about the centre; a flat axis counts as 0.0005 wide.
    void scaleAboutCentre(double f)
    {
        const Point3<T> c = center();
        for (int i = 0; i < 3; ++i) {
            double extent = double(max[i]) - double(min[i]);
            if (extent == 0.0)
                extent = 0.0005;
            min[i] = T(c[i] - f * extent / 2.0);
            max[i] = T(c[i] + f * extent / 2.0);
        }
    }

    // Closed intervals; z is left out with ignoreZ.
    bool contains(const Point3<T>& p, bool ignoreZ = false) const
    {
        if (invalid())
            return false;
        if (p.x() < min.x() || p.x() > max.x() || p.y() < min.y() || p.y() > max.y())
            return false;
        return ignoreZ || (p.z() >= min.z() && p.z() <= max.z());
    }
    bool containsBox(const BoundingBox& other, bool ignoreZ = false) const
    {
        if (invalid() || other.invalid())
            return false;
        if (!contains(other.cornerMinXMinYMinZ(), ignoreZ) || !contains(other.cornerMaxXMinYMinZ(), ignoreZ)
            || !contains(other.cornerMinXMaxYMinZ(), ignoreZ)
            || !contains(other.cornerMaxXMaxYMinZ(), ignoreZ))
            return false;
        if (ignoreZ)
            return true;
        return contains(other.cornerMinXMinYMaxZ(), false) && contains(other.cornerMaxXMinYMaxZ(), false)
            && contains(other.cornerMinXMaxYMaxZ(), false) && contains(other.cornerMaxXMaxYMaxZ(), false);
    }
    // Closed ranges: boxes that touch at a face intersect.
    bool intersects(const BoundingBox& other, bool ignoreZ = false) const
    {
        if (invalid() || other.invalid())
            return false;
        if (max.x() < other.min.x() || other.max.x() < min.x())
            return false;
        if (max.y() < other.min.y() || other.max.y() < min.y())
            return false;
        return ignoreZ || !(max.z() < other.min.z() || other.max.z() < min.z());
    }
    // Strictly within tol of a face plane and inside that face's closed extent.
    bool isPointOnFace(const Point3<T>& p, double tol) const
    {
        if (invalid())
            return false;
        auto within = [&](int axis, T lo, T hi) { return p[axis] >= lo && p[axis] <= hi; };
        auto onPlane = [&](int axis, T value) { return std::fabs(double(p[axis]) - double(value)) < tol; };
        auto face = [&](int axis, T value) {
            const int a = (axis + 1) % 3;
            const int b = (axis + 2) % 3;
            return onPlane(axis, value) && within(a, min[a], max[a]) && within(b, min[b], max[b]);
        };
        return face(2, min.z()) || face(0, max.x()) || face(2, max.z()) || face(0, min.x())
            || face(1, max.y()) || face(1, min.y());
    }

    Point3<T> cornerMinXMinYMinZ() const { return min; }
    Point3<T> cornerMaxXMinYMinZ() const { return Point3<T>(max.x(), min.y(), min.z()); }
    Point3<T> cornerMinXMaxYMinZ() const { return Point3<T>(min.x(), max.y(), min.z()); }
    Point3<T> cornerMaxXMaxYMinZ() const { return Point3<T>(max.x(), max.y(), min.z()); }
    Point3<T> cornerMinXMinYMaxZ() const { return Point3<T>(min.x(), min.y(), max.z()); }
    Point3<T> cornerMaxXMinYMaxZ() const { return Point3<T>(max.x(), min.y(), max.z()); }
    Point3<T> cornerMinXMaxYMaxZ() const { return Point3<T>(min.x(), max.y(), max.z()); }
    Point3<T> cornerMaxXMaxYMaxZ() const { return max; }
    // The eight corners, bottom face first, each face counter-clockwise from
    // its minimum corner seen from above.
    void corners(std::vector<Point3<T>>& list) const
    {
        list.clear();
        list.push_back(cornerMinXMinYMinZ());
        list.push_back(cornerMaxXMinYMinZ());
        list.push_back(cornerMaxXMaxYMinZ());
        list.push_back(cornerMinXMaxYMinZ());
        list.push_back(cornerMinXMinYMaxZ());
        list.push_back(cornerMaxXMinYMaxZ());
        list.push_back(cornerMaxXMaxYMaxZ());
        list.push_back(cornerMinXMaxYMaxZ());
    }

    // (max - min) / n per axis unless the user set the interval.
    const Point3<T>& computeGridInterval(int n)
    {
        if (!userDefinedIntervals) {
            for (int i = 0; i < 3; ++i)
                gridInterval[i] = T((double(max[i]) - double(min[i])) / n);
        }
        return gridInterval;
    }
    // Makes the interval a nice number and moves min down and max up to
    // multiples of it (whole numbers first on large boxes); the result holds
    // the box it started from.
    void roundToNiceExtents()
    {
        if (!userDefinedIntervals) {
            for (int i = 0; i < 3; ++i)
                gridInterval[i] = T(utilities::nice_number(double(gridInterval[i]), false));
        }
        double lo[3] = {double(min.x()), double(min.y()), double(min.z())};
        double hi[3] = {double(max.x()), double(max.y()), double(max.z())};
        // Whole numbers first on large boxes: minima go down and maxima up,
        // so that the rounded box still holds everything the box held
        // (rounding -250.3 to -250 would cut the deepest data off).
        const double largestFloat = double(std::numeric_limits<float>::max());
        auto roundDown = [largestFloat](double& v) {
            if (v != largestFloat)
                v = std::floor(v);
        };
        auto roundUp = [largestFloat](double& v) {
            if (v != largestFloat)
                v = std::ceil(v);
        };
        const double dx = hi[0] - lo[0];
        const double dy = hi[1] - lo[1];
        if (std::sqrt(dx * dx + dy * dy) > 100.0) {
            roundDown(lo[0]);
            roundDown(lo[1]);
            roundUp(hi[0]);
            roundUp(hi[1]);
        }
        if (hi[2] - lo[2] > 100.0) {
            roundDown(lo[2]);
            roundUp(hi[2]);
        }
        for (int i = 0; i < 3; ++i) {
            const double s = gridInterval[i];
            double n = utilities::nearest_rounded_number(lo[i], s);
            if (lo[i] < n && s > 0.0)
                n -= s;
            min[i] = T(n);
            n = utilities::nearest_rounded_number(hi[i], s);
            if (hi[i] > n && s > 0.0)
                n += s;
            max[i] = T(n);
        }
    }
    // Widens axes narrower than 1 by the grid interval, then x and y to at
    // least a quarter of the height.
    void ensureMinimumSize()
    {
        for (int i = 0; i < 3; ++i) {
            if (double(max[i]) - double(min[i]) < 1.0) {
                min[i] = T(min[i] - gridInterval[i] / 2);
                max[i] = T(max[i] + gridInterval[i] / 2);
            }
        }
        const double q = (double(max.z()) - double(min.z())) * 0.25;
        for (int i = 0; i < 2; ++i) {
            if (q > double(max[i]) - double(min[i])) {
                min[i] = T(min[i] - q / 2.0);
                max[i] = T(max[i] + q / 2.0);
            }
        }
    }

    Point3<T> min {
        std::numeric_limits<T>::max(), std::numeric_limits<T>::max(), std::numeric_limits<T>::max()};
    Point3<T> max {
        -std::numeric_limits<T>::max(), -std::numeric_limits<T>::max(), -std::numeric_limits<T>::max()};
    Point3<T> gridInterval {T(500), T(500), T(500)};
    bool userDefinedIntervals = false;
    bool userDefinedBoundaries = false;
};

template<class T>
std::ostream& operator<<(std::ostream& out, const BoundingBox<T>& box)
{
    return out << '[' << box.min << " - " << box.max << ']';
}

} // namespace nquarex::model
