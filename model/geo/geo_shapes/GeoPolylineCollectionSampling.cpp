// Sampling polyline collections: densifying long segments, resampling at a
// fixed spacing along the line (3D) or along x (section lines), and strides
// for a wanted sampling size. Every rebuild issues new keys.
#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include "base/core/MathConstantsDouble.h"
#include "base/core/rkUtils.h"

#include <cmath>
#include <limits>

namespace nquarex::model::geo::geo_shapes {

namespace {

double shortDistance(const Point3<double>& p, const Point3<double>& q)
{
    return p.distance_between(q);
}

} // namespace

void GeoPolylineCollection::startPolyline()
{
    int next = mNumberPolylines;
    growTo(next);
}

void GeoPolylineCollection::snapEnd(const Point3<double>& last, double interval)
{
    const std::uint64_t n = numberVertices();
    if (n == 0) {
        addVertex(last);
        return;
    }
    const Point3<double> written = getVertexByIndex(n - 1);
    if (written == last)
        return;
    if (shortDistance(last, written) >= 0.1 * interval)
        addVertex(last);
    else
        setVertexByIndex(n - 1, last);
}

void GeoPolylineCollection::densifySegment(const Point3<double>& a, const Point3<double>& b, double interval)
{
    const double length = (b - a).length();
    if (length > double(1.3f) * interval) {
        if (length < 2.0 * interval) {
            addVertex(a + (b - a) * 0.5);
        } else {
            const double k = std::trunc(length / interval);
            for (double i = 1; i < k; ++i)
                addVertex(a + (b - a) * (i / k));
        }
    }
    addVertex(b);
}

bool GeoPolylineCollection::carrySegment(const Point3<double>& a, const Point3<double>& b, double interval, double& carried)
{
    const double length = (b - a).length();
    if (length + carried <= interval || length <= 0.0) {
        carried += length;
        return false;
    }
    double r = interval - carried;
    while (r <= length) {
        addVertex(a + (b - a) * (r / length));
        const double t = r + interval;
        if (t > length)
            break;
        r = t;
    }
    carried = length - r;
    return true;
}

bool GeoPolylineCollection::sample(double interval)
{
    if (numberVertices() < 2 || !(interval > 0.0))
        return false;
    const GeoPolylineCollection copy(*this);
    clearVertices();
    for (int i = 0; i < copy.mNumberPolylines; ++i) {
        const auto& keys = copy.mPolylines[std::size_t(i)].getVertexKeys();
        // An empty polyline has nothing to sample and stays empty.
        startPolyline();
        if (keys.empty())
            continue;
        addVertex(copy.getVertexByKey(keys.front()));
        for (std::size_t k = 1; k < keys.size(); ++k)
            densifySegment(copy.getVertexByKey(keys[k - 1]), copy.getVertexByKey(keys[k]), interval);
    }
    return true;
}

bool GeoPolylineCollection::sampleLineFixedInterval(double interval, double angle)
{
    const std::uint64_t n = numberVertices();
    if (mNumberPolylines == 0 || n < 2 || !(interval > 0.0))
        return false;
    std::vector<Point3<double>> v;
    v.reserve(n);
    visitVertices([&v](quint64, quint64, const Point3<double>& p) {
        v.push_back(p);
        return false;
    });
    const double limit = angle * rkx::rkUtils::rkMath::MathConstantsDouble::PI / 180.0;
    std::vector<bool> corner(n, false);
    for (std::uint64_t i = 0; i < n; ++i) {
        const Point3<double>& u = v[i == 0 ? n - 1 : i - 1];
        const Point3<double>& w = v[(i + 1) % n];
        corner[i] = ::rkUtils::acos((v[i] - u).cosineBetween(w - v[i])) > limit;
    }
    clearVertices();
    addVertex(v[0]);
    double carried = 0.0;
    for (std::uint64_t f = 1; f < n; ++f) {
        if (!carrySegment(v[f - 1], v[f], interval, carried) && corner[f]) {
            addVertex(v[f]);
            carried = 0.0;
        }
    }
    snapEnd(v[n - 1], interval);
    return true;
}

bool GeoPolylineCollection::sampleLineFixedInterval2D(double interval, bool)
{
    if (!(interval > 0.0))
        return false;
    if (mClosed) {
        for (int i = 0; i < mNumberPolylines; ++i) {
            KeyPolyStraightLine& line = mPolylines[std::size_t(i)];
            if (line.isEmpty())
                continue;
            const std::uint64_t key = storePoint(getVertexByKey(line.getFrontVertexKey()));
            line.addVertexKeyAfter(key, (long long)line.numberVertices() - 1);
        }
    }
    const GeoPolylineCollection copy(*this);
    clearVertices();
    for (int i = 0; i < copy.mNumberPolylines; ++i) {
        std::vector<Point3<double>> v;
        copy.polylineVertices(i, v);
        if (v.size() < 2)
            continue;
        startPolyline();
        const Point3<double> f = v.front();
        const Point3<double> e = v.back();
        addVertex(f);
        const auto sampleAt = [&v](double x, bool increasing) {
            std::size_t k = 1;
            while (k + 1 < v.size() && (increasing ? v[k].x() < x : v[k].x() > x))
                ++k;
            const Point3<double>& b = v[k];
            if (b.x() == x)
                return Point3<double>(x, b.y(), b.z());
            const Point3<double>& a = v[k - 1];
            const double t = (x - a.x()) / (b.x() - a.x());
            return Point3<double>(x, a.y() + (b.y() - a.y()) * t, a.z() + (b.z() - a.z()) * t);
        };
        double x = f.x();
        if (e.x() > f.x()) {
            do {
                addVertex(sampleAt(x, true));
                x += interval;
            } while (e.x() > x);
        } else if (e.x() < f.x()) {
            do {
                addVertex(sampleAt(x, false));
                x -= interval;
            } while (x > e.x());
        }
        snapEnd(e, interval);
    }
    return true;
}

bool GeoPolylineCollection::sampleLineFixedInterval3D(double interval, bool densifyOnly)
{
    if (mNumberPolylines == 0 || numberVertices() == 0 || !(interval > 0.0))
        return false;
    const GeoPolylineCollection copy(*this);
    clearVertices();
    for (int i = 0; i < copy.mNumberPolylines; ++i) {
        std::vector<Point3<double>> v;
        copy.polylineVertices(i, v);
        if (v.size() < 2)
            continue;
        startPolyline();
        addVertex(v.front());
        double carried = 0.0;
        for (std::size_t k = 1; k < v.size(); ++k) {
            if (densifyOnly)
                densifySegment(v[k - 1], v[k], interval);
            else
                carrySegment(v[k - 1], v[k], interval, carried);
        }
        if (!mClosed) {
            if (numberVertices() == 1)
                addVertex(v.back());
            else
                snapEnd(v.back(), interval);
            continue;
        }
        // A closed line: the closing segment is sampled afresh.
        const Point3<double> a = getVertexByIndex(numberVertices() - 1);
        const Point3<double> b = getVertexByIndex(0);
        const double length = (b - a).length();
        if (a != b && length > interval)
            for (double h = interval; h + 0.1 * interval <= length; h += interval)
                addVertex(a + (b - a) * (h / length));
    }
    return numberVertices() > 0;
}

bool GeoPolylineCollection::resample(double interval, double tolerance)
{
    const std::uint64_t n = numberVertices();
    if (n < 2 || (n == 2 && length() <= 1.25 * interval) || !(interval > 0.0))
        return false;
    if (mClosed) {
        for (int i = 0; i < mNumberPolylines; ++i) {
            KeyPolyStraightLine& line = mPolylines[std::size_t(i)];
            if (line.numberVertices() < 2)
                continue;
            const std::uint64_t key = storePoint(getVertexByKey(line.getFrontVertexKey()));
            line.addVertexKeyAfter(key, (long long)line.numberVertices() - 1);
        }
    }
    const auto within = [tolerance](const Point3<double>& p, const Point3<double>& q) {
        return std::fabs(p.x() - q.x()) <= tolerance && std::fabs(p.y() - q.y()) <= tolerance
            && std::fabs(p.z() - q.z()) <= tolerance;
    };
    const GeoPolylineCollection copy(*this);
    clearVertices();
    for (int i = 0; i < copy.mNumberPolylines; ++i) {
        std::vector<Point3<double>> v;
        copy.polylineVertices(i, v);
        if (v.size() < 2)
            continue;
        startPolyline();
        addVertex(v.front());
        double carried = 0.0;
        for (std::size_t k = 1; k < v.size(); ++k) {
            const Point3<double>& a = v[k - 1];
            const Point3<double>& b = v[k];
            const double length = (b - a).length();
            if (std::fabs(length + carried - interval) < tolerance) {
                addVertex(b);
                carried = 0.0;
            } else if (length + carried > interval && length > 0.0) {
                double r = interval - carried;
                while (true) {
                    const Point3<double> w = a + (b - a) * (r / length);
                    if (within(w, b)) {
                        addVertex(b);
                        break;
                    }
                    addVertex(w);
                    const double t = r + interval;
                    if (std::fabs(t - length) < tolerance) {
                        addVertex(b);
                        r = length;
                        break;
                    }
                    if (t > length)
                        break;
                    r = t;
                }
                carried = length - r;
                if (std::fabs(carried) < tolerance)
                    carried = 0.0;
            } else {
                carried += length;
            }
        }
        snapEnd(v.back(), interval);
    }
    if (mClosed) {
        for (int i = 0; i < mNumberPolylines; ++i) {
            const KeyPolyStraightLine& line = mPolylines[std::size_t(i)];
            if (line.numberVertices() >= 2
                && getVertexByKey(line.getFrontVertexKey()) == getVertexByKey(line.getBackVertexKey()))
                removeVertexByKey(line.getFrontVertexKey());
        }
    }
    return true;
}

std::vector<Point3<double>> GeoPolylineCollection::points_with_max_spacing(double spacing) const
{
    std::vector<Point3<double>> points;
    auto it = beginVertices();
    const auto end = endVertices();
    if (it == end)
        return points;
    Point3<double> a = *it;
    points.push_back(a);
    for (++it; it != end; ++it) {
        const Point3<double> b = *it;
        const double length = shortDistance(a, b);
        if (length > spacing) {
            const double count = std::trunc(length / spacing);
            if (count >= 1.0 && count <= 1000000.0)
                for (double i = 1; i <= count; ++i)
                    points.push_back(a + (b - a) * (i / (count + 1.0)));
        }
        points.push_back(b);
        a = b;
    }
    return points;
}

void GeoPolylineCollection::initDefaultSamplingSize(const double& size, std::vector<std::uint64_t>& out) const
{
    out.clear();
    for (int i = 0; i < mNumberPolylines; ++i) {
        const std::uint64_t m = mPolylines[std::size_t(i)].numberVertices();
        // A size of 0 or less, or one that leaves no whole interval count
        // in range, gives the stride of one vertex.
        const double intervals = size > 0.0 ? std::trunc(length(i) / size) : -1.0;
        std::uint64_t stride = 0;
        if (intervals >= 0.0 && intervals <= double(std::numeric_limits<int>::max())) {
            const int d = std::max(int(intervals), 1);
            stride = m / std::uint64_t(d);
        }
        out.push_back(stride == 0 ? 1 : stride);
    }
}

} // namespace nquarex::model::geo::geo_shapes
