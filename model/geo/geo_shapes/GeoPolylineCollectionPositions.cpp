// Along-line distances and points, and the local positions of section
// traces (plan distance along the trace, optionally continued straight
// beyond its ends).
#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include <cmath>
#include <limits>

namespace nquarex::model::geo::geo_shapes {

namespace {

double tolerantDistance(const Point3<double>& p, const Point3<double>& q)
{
    return p.distance_between(q);
}

double planDistance(const Point3<double>& p, const Point3<double>& q)
{
    return std::hypot(q.x() - p.x(), q.y() - p.y());
}

// 2e-5 times the power of ten nearest to the length on a log scale.
double snapTolerance(double length)
{
    return std::pow(10.0, std::floor(std::log10(length) + 0.5)) * 2e-5;
}

double compassAzimuth(double dx, double dy, double dz)
{
    return Point3<double>(dx, dy, dz).vectorAzimuth();
}

} // namespace

// --- Along-line distances and points ------------------------------------------

bool GeoPolylineCollection::alongLineDistance(const Point3<double>& point, double& distance, int& segment) const
{
    distance = 0.0;
    const std::uint64_t n = numberVertices();
    for (std::uint64_t i = 0; i + 1 < n; ++i) {
        const Point3<double>& a = getVertexByIndex(i);
        const double s = (getVertexByIndex(i + 1) - a).length();
        const double m = (point - a).length();
        if (s >= m) {
            distance += m;
            segment = int(i);
            return true;
        }
        distance += s;
    }
    return false;
}

bool GeoPolylineCollection::alongLinePoint(int segment, double fraction, Point3<double>& point) const
{
    const std::uint64_t n = numberVertices();
    if (mNumberPolylines == 0 || n < 2 || segment < 0 || std::uint64_t(segment) >= n - 1)
        return false;
    const Point3<double>& a = getVertexByIndex(std::uint64_t(segment));
    const Point3<double>& b = getVertexByIndex(std::uint64_t(segment) + 1);
    point = a + (b - a) * fraction;
    return true;
}

bool GeoPolylineCollection::alongLinePoint(double distance, int& segment, bool& atEnd, double& fraction) const
{
    const std::uint64_t n = numberVertices();
    double a = 0.0;
    for (std::uint64_t i = 0; i + 1 < n; ++i) {
        const double s = (getVertexByIndex(i + 1) - getVertexByIndex(i)).length();
        const double e = a + s;
        atEnd = std::fabs(e - distance) < 0.005;
        if (distance < e || atEnd) {
            segment = int(i);
            fraction = s > 0.0 ? (distance - a) / s : 0.0;
            return true;
        }
        a = e;
    }
    return false;
}

bool GeoPolylineCollection::alongLinePoint(double distance, int& vertex, bool& atEnd, Point3<double>& point) const
{
    int segment = 0;
    double fraction = 0.0;
    if (!alongLinePoint(distance, segment, atEnd, fraction))
        return false;
    vertex = atEnd ? segment + 1 : segment;
    return alongLinePoint(segment, fraction, point);
}

bool GeoPolylineCollection::alongLinePoint(double distance, Point3<double>& point, int& segment, int& polyline) const
{
    PointWalker walker(this);
    const bool found = walker.addDistance(distance);
    point = walker.getPoint();
    segment = walker.getSegment();
    polyline = walker.polyline();
    return found;
}

bool GeoPolylineCollection::alongLinePoint(double distance, Point3<double>& point, int& segment) const
{
    int polyline = 0;
    return alongLinePoint(distance, point, segment, polyline);
}

bool GeoPolylineCollection::alongLinePointForPolyline(int i, double distance, Point3<double>& point) const
{
    if (i < 0 || i >= mNumberPolylines)
        i = 0;
    if (mNumberPolylines == 0)
        return false;
    const auto& keys = mPolylines[std::size_t(i)].getVertexKeys();
    double a = 0.0;
    for (std::size_t j = 0; j + 1 < keys.size(); ++j) {
        const Point3<double>& q = getVertexByKey(keys[j]);
        const Point3<double>& r = getVertexByKey(keys[j + 1]);
        const double s = (r - q).length();
        const double e = a + s;
        if (distance < e || std::fabs(e - distance) < 0.005) {
            const double t = s > 0.0 ? (distance - a) / s : 0.0;
            point = q + (r - q) * t;
            return true;
        }
        a = e;
    }
    return false;
}

// --- The point walker ---------------------------------------------------------

GeoPolylineCollection::PointWalker::PointWalker(const GeoPolylineCollection* collection)
    : mCollection(collection)
{
    if (mCollection && mCollection->mNumberPolylines > 0 && !mCollection->mPolylines.front().isEmpty()) {
        mCurrentKey = mCollection->mPolylines.front().getFrontVertexKey();
        mPoint = mCollection->getVertexByKey(mCurrentKey);
    }
}

bool GeoPolylineCollection::PointWalker::addDistance(double distance)
{
    mTarget += distance;
    if (!mCollection)
        return false;
    for (; mPolyline < mCollection->mNumberPolylines; ++mPolyline, mSegmentPosition = 0) {
        const auto& keys = mCollection->mPolylines[std::size_t(mPolyline)].getVertexKeys();
        for (; mSegmentPosition >= 0 && std::size_t(mSegmentPosition) < keys.size(); ++mSegmentPosition) {
            mCurrentKey = keys[std::size_t(mSegmentPosition)];
            if (std::size_t(mSegmentPosition) + 1 == keys.size())
                break;
            const Point3<double>& q = mCollection->getVertexByKey(mCurrentKey);
            const Point3<double>& r = mCollection->getVertexByKey(keys[std::size_t(mSegmentPosition) + 1]);
            const double s = double(float(tolerantDistance(q, r)));
            const double e = mSegmentStart + s;
            mAtVertex = std::fabs(e - mTarget) < 0.005;
            if (mTarget < e || mAtVertex) {
                mParameter = s > 0.0 ? (mTarget - mSegmentStart) / s : 0.0;
                mPoint = q + (r - q) * mParameter;
                return true;
            }
            mSegmentStart = e;
        }
    }
    return false;
}

int GeoPolylineCollection::PointWalker::getSegment() const
{
    return mCollection ? int(mCollection->getVertexIndexFromKey(mCurrentKey)) : 0;
}

// --- Middle point and centroid ------------------------------------------------

bool GeoPolylineCollection::calcMidVertex(Point3<double>& out) const
{
    const std::uint64_t n = numberVertices();
    if (n == 0)
        return false;
    if (n == 1) {
        out = getVertexByIndex(0);
        return true;
    }
    if (mClosed) {
        out = boundingBox(0).center();
        return true;
    }
    PointWalker walker(this);
    const bool found = walker.addDistance(length() / 2.0);
    out = walker.getPoint();
    return found;
}

bool GeoPolylineCollection::calcMidVertex(int polyline, Point3<double>& out) const
{
    const std::uint64_t n = numberVertices();
    if (n == 0)
        return false;
    if (n == 1) {
        out = getVertexByIndex(0);
        return true;
    }
    if (mClosed) {
        out = boundingBox(polyline).center();
        return true;
    }
    return alongLinePointForPolyline(polyline, length(polyline) * 0.5, out);
}

Point3<double> GeoPolylineCollection::centroid()
{
    Point3<double> out(0, 0, 0);
    calcMidVertex(out);
    return out;
}

Point3<double> GeoPolylineCollection::centroid(int polyline)
{
    Point3<double> out(0, 0, 0);
    calcMidVertex(polyline, out);
    return out;
}

// --- Section positions --------------------------------------------------------

int GeoPolylineCollection::polylineDistance(
    const Point3<double>& p, const Point3<double>& q, double x, double y, double tolerance, double& local) const
{
    const double h = planDistance(p, q);
    const double t2 = tolerance * tolerance;
    if ((p.x() - x) * (p.x() - x) + (p.y() - y) * (p.y() - y) <= t2)
        return 0;
    if ((q.x() - x) * (q.x() - x) + (q.y() - y) * (q.y() - y) <= t2) {
        local += h;
        return 1;
    }
    if (x >= std::min(p.x(), q.x()) - tolerance && x <= std::max(p.x(), q.x()) + tolerance
        && y >= std::min(p.y(), q.y()) - tolerance && y <= std::max(p.y(), q.y()) + tolerance) {
        const double t = std::fabs(q.x() - p.x()) > std::fabs(q.y() - p.y()) ? (x - p.x()) / (q.x() - p.x())
                                                                              : (y - p.y()) / (q.y() - p.y());
        local += h * t;
        return 2;
    }
    local += h;
    return 3;
}

Point3<double> GeoPolylineCollection::extensionPoint(const Point3<double>& v, const Point3<double>& w) const
{
    Point3<double> u = v - w;
    const double l = u.length();
    if (l > 0.0)
        u = u * (1.0 / l);
    return Point3<double>(v.x() + u.x() * mSceneExtention.x(), v.y() + u.y() * mSceneExtention.y(),
        v.z() + u.z() * mSceneExtention.z());
}

bool GeoPolylineCollection::localPosOnExtension(
    const Point3<double>& v, const Point3<double>& w, double x, double y, double& t, double& r) const
{
    const Point3<double> e = extensionPoint(v, w);
    r = planDistance(v, e);
    const double g = snapTolerance((v - w).length());
    const bool inX = (x >= e.x() - g && x <= v.x() + g) || (x >= v.x() - g && x <= e.x() + g);
    const bool inY = (y >= e.y() - g && y <= v.y() + g) || (y >= v.y() - g && y <= e.y() + g);
    if (!inX || !inY)
        return false;
    if (std::fabs(e.x() - v.x()) > 5e-4)
        t = (x - v.x()) / (e.x() - v.x());
    else if (std::fabs(e.y() - v.y()) > 5e-4)
        t = (y - v.y()) / (e.y() - v.y());
    else
        return false;
    return true;
}

bool GeoPolylineCollection::localPos_Extended_start(double x, double y, double& local) const
{
    if (numberVertices() < 2)
        return false;
    double t = 0.0, r = 0.0;
    if (!localPosOnExtension(getVertexByIndex(0), getVertexByIndex(1), x, y, t, r))
        return false;
    local = -r * t;
    return true;
}

bool GeoPolylineCollection::localPos_Extended_end(double x, double y, double length, double& local) const
{
    const std::uint64_t n = numberVertices();
    if (n < 2)
        return false;
    double t = 0.0, r = 0.0;
    if (!localPosOnExtension(getVertexByIndex(n - 1), getVertexByIndex(n - 2), x, y, t, r))
        return false;
    local = length + r * t;
    return true;
}

bool GeoPolylineCollection::localPos(const Point3<double>& point, int& segment, double& local, bool extend, bool walkAll) const
{
    const std::uint64_t n = numberVertices();
    if (n == 0)
        return false;
    local = 0.0;
    const double tolerance = snapTolerance(planDistance(getVertexByIndex(0), getVertexByIndex(n - 1)));
    bool found = false;
    if (mDogLeg || walkAll) {
        std::uint64_t k = 1;
        for (; k < n; ++k) {
            segment = int(k);
            if (polylineDistance(getVertexByIndex(k - 1), getVertexByIndex(k), point.x(), point.y(), tolerance, local)
                != 3) {
                found = true;
                break;
            }
        }
        if (!found)
            segment = int(k);
    } else {
        segment = 0;
        found = polylineDistance(getVertexByIndex(0), getVertexByIndex(n - 1), point.x(), point.y(), tolerance, local)
            != 3;
    }
    if (found || !extend)
        return found;
    const double traceLength = local;
    return localPos_Extended_start(point.x(), point.y(), local)
        || localPos_Extended_end(point.x(), point.y(), traceLength, local);
}

bool GeoPolylineCollection::localPosExtendedOnly(const Point3<double>& point, double& local, double traceLength) const
{
    if (localPos_Extended_start(point.x(), point.y(), local))
        return true;
    return localPos_Extended_end(point.x(), point.y(), traceLength <= 0.0 ? length() : traceLength, local);
}

bool GeoPolylineCollection::globalPos_Extended_start(double local, double& x, double& y) const
{
    if (numberVertices() < 2)
        return false;
    const Point3<double> v = getVertexByIndex(0);
    const Point3<double> w = getVertexByIndex(1);
    if (planDistance(v, w) == 0.0)
        return false;
    const Point3<double> e = extensionPoint(v, w);
    const double r = planDistance(v, e);
    if (local < -r || local > 0.0 || r <= 0.0)
        return false;
    const double t = (local + r) / r;
    x = e.x() + (v.x() - e.x()) * t;
    y = e.y() + (v.y() - e.y()) * t;
    return true;
}

bool GeoPolylineCollection::globalPos_Extended_end(double local, double length, double& x, double& y) const
{
    const std::uint64_t n = numberVertices();
    if (n < 2)
        return false;
    const Point3<double> v = getVertexByIndex(n - 1);
    const Point3<double> w = getVertexByIndex(n - 2);
    if (planDistance(v, w) == 0.0)
        return false;
    const Point3<double> e = extensionPoint(v, w);
    const double r = planDistance(v, e);
    if (local < length || local > length + r || r <= 0.0)
        return false;
    const double t = (local - length) / r;
    x = v.x() + (e.x() - v.x()) * t;
    y = v.y() + (e.y() - v.y()) * t;
    return true;
}

bool GeoPolylineCollection::globalPos(const double& local, int& segment, Point3<double>& out, bool extend) const
{
    out = Point3<double>(0, 0, 0);
    segment = -1;
    const std::uint64_t n = numberVertices();
    double a = 0.0;
    for (std::uint64_t b = 0; b + 1 < n; ++b) {
        const Point3<double>& p = getVertexByIndex(b);
        const Point3<double>& q = getVertexByIndex(b + 1);
        const double s = planDistance(p, q);
        if (std::fabs(local - a) < 0.05) {
            segment = int(b);
            out = Point3<double>(p.x(), p.y(), 0.0);
            return true;
        }
        if (std::fabs(local - (a + s)) < 0.05) {
            segment = int(b);
            out = Point3<double>(q.x(), q.y(), 0.0);
            return true;
        }
        if (a <= local && local <= a + s) {
            segment = int(b);
            const double t = (local - a) / s;
            const double dx = q.x() - p.x();
            out = Point3<double>(std::fabs(dx) > 0.05 ? p.x() + dx * t : p.x(), p.y() + (q.y() - p.y()) * t, 0.0);
            return true;
        }
        a += s;
    }
    if (!extend)
        return false;
    double x = 0.0, y = 0.0;
    if (globalPos_Extended_start(local, x, y)) {
        segment = 0;
    } else if (globalPos_Extended_end(local, a, x, y)) {
        segment = int(n) - 2;
    } else {
        return false;
    }
    out = Point3<double>(x, y, 0.0);
    return true;
}

bool GeoPolylineCollection::globalPosExtendedOnly(const double& local, Point3<double>& out, double traceLength) const
{
    double x = 0.0, y = 0.0;
    bool found = false;
    if (local < 0.0) {
        found = globalPos_Extended_start(local, x, y);
    } else {
        if (traceLength <= 0.0)
            traceLength = length();
        found = traceLength < local && globalPos_Extended_end(local, traceLength, x, y);
    }
    if (found)
        out = Point3<double>(x, y, 0.0);
    return found;
}

// --- Reading a section line at a given x or y -----------------------------------------

bool GeoPolylineCollection::calcVertexX(double& x, double y, double& along, double& azimuth, bool extrapolate) const
{
    x = 0.0;
    along = 0.0;
    bool hit = false;
    for (int i = 0; i < mNumberPolylines && !hit; ++i) {
        const auto& keys = mPolylines[std::size_t(i)].getVertexKeys();
        for (std::size_t k = 0; k + 1 < keys.size(); ++k) {
            const Point3<double>& q = getVertexByKey(keys[k]);
            const Point3<double>& r = getVertexByKey(keys[k + 1]);
            if (q.x() == r.x())
                continue;
            if ((y >= q.y() && y <= r.y()) || (y >= r.y() && y <= q.y())) {
                x = ((q.y() - y) / (q.y() - r.y())) * r.x() + ((r.y() - y) / (r.y() - q.y())) * q.x();
                along += tolerantDistance(q, Point3<double>(x, y, q.z()));
                azimuth = compassAzimuth(r.x() - q.x(), -(r.y() - q.y()), r.z() - q.z());
                hit = true;
                break;
            }
            along += tolerantDistance(q, r);
        }
    }
    if (!hit && extrapolate && mNumberPolylines == 1 && numberVertices() >= 2) {
        const std::uint64_t n = numberVertices();
        const Point3<double> f = getVertexByIndex(0);
        const Point3<double> l = getVertexByIndex(n - 1);
        const Point3<double>* v = nullptr;
        Point3<double> d;
        if ((y >= 0 && f.y() >= 0 && y < f.y()) || (y <= 0 && f.y() <= 0 && y > f.y())) {
            v = &f;
            d = f - getVertexByIndex(1);
            along = 0.0;
        } else if ((y >= 0 && l.y() >= 0 && y > l.y()) || (y <= 0 && l.y() <= 0 && y < l.y())) {
            v = &l;
            d = l - getVertexByIndex(n - 2);
        }
        if (v) {
            const double s = d.length();
            const Point3<double> g(v->x() + d.x() / s * 1000.0, v->y() + d.y() / s * 1000.0, v->z());
            if (v->y() != g.y()) {
                x = ((g.y() - y) / (g.y() - v->y())) * v->x() + ((v->y() - y) / (v->y() - g.y())) * g.x();
                hit = true;
            }
        }
    }
    if (!std::isfinite(x)) {
        x = 0.0;
        return false;
    }
    return hit;
}

bool GeoPolylineCollection::calcVertexX(double& x, double y, bool extrapolate) const
{
    double along = 0.0, azimuth = 0.0;
    return calcVertexX(x, y, along, azimuth, extrapolate);
}

bool GeoPolylineCollection::calcVertexY(double x, double& y, double& along, double& azimuth, bool extrapolate) const
{
    const std::uint64_t n = numberVertices();
    if (n <= 1)
        return false;
    y = 0.0;
    along = 0.0;
    const Point3<double> f = getVertexByKey(mPolylines.front().getFrontVertexKey());
    const Point3<double> l = getVertexByKey(mPolylines[std::size_t(mNumberPolylines - 1)].getBackVertexKey());
    const bool forward = l.x() > f.x();
    for (int i = 0; i < mNumberPolylines; ++i) {
        const auto& keys = mPolylines[std::size_t(i)].getVertexKeys();
        for (std::size_t step = 0; step + 1 < keys.size(); ++step) {
            const std::size_t k = forward ? step : keys.size() - 1 - step;
            const Point3<double>& q = getVertexByKey(keys[k]);
            const Point3<double>& r = getVertexByKey(forward ? keys[k + 1] : keys[k - 1]);
            if (q.x() != r.x() && q.x() <= x && x <= r.x()) {
                y = ((q.x() - x) / (q.x() - r.x())) * r.y() + ((r.x() - x) / (r.x() - q.x())) * q.y();
                along += tolerantDistance(q, Point3<double>(x, y, q.z()));
                azimuth = compassAzimuth(r.x() - q.x(), -(r.y() - q.y()), r.z() - q.z());
                return true;
            }
            along += tolerantDistance(q, r);
        }
    }
    if (!extrapolate || mNumberPolylines != 1)
        return false;
    const Point3<double> second = getVertexByIndex(1);
    const Point3<double> beforeLast = getVertexByIndex(n - 2);
    Point3<double> v, d;
    if (forward ? x < f.x() : x > f.x()) {
        v = f;
        d = f - second;
    } else if (forward ? x > l.x() : x < l.x()) {
        v = l;
        d = l - beforeLast;
    } else {
        return false;
    }
    const double s = d.length();
    const Point3<double> g(v.x() + d.x() / s * 1000.0, v.y() + d.y() / s * 1000.0, v.z());
    if (v.x() == g.x())
        return false;
    y = ((g.x() - x) / (g.x() - v.x())) * v.y() + ((v.x() - x) / (v.x() - g.x())) * g.y();
    return true;
}

bool GeoPolylineCollection::calcVertexY(double x, double& y) const
{
    double along = 0.0, azimuth = 0.0;
    return calcVertexY(x, y, along, azimuth, true);
}

} // namespace nquarex::model::geo::geo_shapes
