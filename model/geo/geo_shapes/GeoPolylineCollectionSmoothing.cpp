// Smoothing polyline collections by least-squares polynomials at constant
// height, and replacing their polylines by spline curves.
#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include "base/core/LeastSquaresFit.h"
#include "model/geo/geo_shapes/SplineCurve.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace nquarex::model::geo::geo_shapes {

bool GeoPolylineCollection::leastSquaresSmoothingXYConstZ(const int& degree, const int& percent)
{
    const GeoPolylineCollection copy(*this);
    clearVertices();
    for (int i = 0; i < copy.mNumberPolylines; ++i) {
        std::vector<Point3<double>> points;
        copy.polylineVertices(i, points);
        if (points.empty())
            continue;
        const std::size_t m = points.size();
        double minX = points.front().x(), minY = points.front().y();
        for (const Point3<double>& p : points) {
            minX = std::min(minX, p.x());
            minY = std::min(minY, p.y());
        }
        std::vector<double> xs, ys;
        for (const Point3<double>& p : points) {
            xs.push_back(p.x() - minX);
            ys.push_back(p.y() - minY);
        }
        const double z0 = points.front().z();
        bool ok = false;
        const rkx::rkUtils::rkMath::LeastSquaresFit fit(xs, ys, false);
        const auto polynomial = fit.fitPolynomial(degree, ok);
        if (!ok) {
            // The collection comes back as it was at the call: it takes over
            // the copy's storage, which nothing else holds once the copy goes.
            *this = copy;
            return false;
        }
        std::vector<double> sorted(xs);
        std::sort(sorted.begin(), sorted.end());
        const auto fitted = [&](double x) {
            return Point3<double>(x + minX, polynomial.evaluate(x) + minY, z0);
        };
        if (degree == 1) {
            const Point3<double> a = fitted(sorted.front());
            const Point3<double> b = fitted(sorted.back());
            if (m > 1 && (points[1] - points[0]).isAntiParallel(b - a, 1e-6)) {
                addVertex(b);
                addVertex(a);
            } else {
                addVertex(a);
                addVertex(b);
            }
            continue;
        }
        std::vector<double> samples;
        if (percent != 0) {
            const std::size_t k = percent == 100 ? m : std::size_t(std::max(0.0, std::trunc(percent * double(m) / 100.0)));
            if (k >= m) {
                samples = sorted;
            } else if (k > 0) {
                const std::size_t step = std::max<std::size_t>(m / k, 1);
                for (std::size_t index = 0; index < m; index += step)
                    samples.push_back(sorted[index]);
            }
        }
        if (samples.size() > 1) {
            if (samples.back() != sorted.back())
                samples.push_back(sorted.back());
            for (const double s : samples)
                addVertex(fitted(s));
        } else {
            addVertex(fitted(sorted.front()));
            addVertex(fitted(sorted.back()));
        }
    }
    return true;
}

void GeoPolylineCollection::turnAboutVertical(const Point3<double>& centre, double angle, bool back)
{
    std::set<std::uint64_t> keys;
    for (int i = 0; i < mNumberPolylines; ++i)
        keys.insert(mPolylines[std::size_t(i)].getVertexKeys().begin(), mPolylines[std::size_t(i)].getVertexKeys().end());
    const double c = std::cos(angle), s = std::sin(angle);
    for (const std::uint64_t key : keys) {
        Point3<double> p = getVertexByKey(key);
        if (!back) {
            const double x = p.x() - centre.x(), y = p.y() - centre.y();
            p.setX(x * c - y * s);
            p.setY(x * s + y * c);
        } else {
            const double x = p.x() * c + p.y() * s, y = -p.x() * s + p.y() * c;
            p.setX(x + centre.x());
            p.setY(y + centre.y());
        }
        setVertexByKey(key, p);
    }
    boundingBoxInvalid();
}

bool GeoPolylineCollection::leastSquaresSmoothingXYConstZ(const int& degree, double angle)
{
    const std::uint64_t n = numberVertices();
    if (n == 0 || n == 2)
        return false;
    const int limit = 10000 / (2 * degree + 1);
    if (limit > 0 && n > std::uint64_t(limit))
        reducePoints(int(std::trunc(double(n) / double(limit) + 1.0)));
    const Point3<double> centre = getBoundingBox().center();
    const double radians = angle * 3.141592653589793 / 180.0;
    turnAboutVertical(centre, radians, false);
    const bool fitted = leastSquaresSmoothingXYConstZ(degree, 100);
    turnAboutVertical(centre, radians, true);
    return fitted;
}

std::shared_ptr<GeoPolylineCollection> GeoPolylineCollection::curveFit(SplineCurve::Type type, int count) const
{
    auto result = std::make_shared<GeoPolylineCollection>();
    for (int i = 0; i < mNumberPolylines; ++i) {
        std::vector<Point3<double>> positions;
        polylineVertices(i, positions);
        SplineCurve curve;
        for (const Point3<double>& p : curve.create(count, positions, type))
            result->addVertexEnd(p, i);
    }
    return result;
}

} // namespace nquarex::model::geo::geo_shapes
