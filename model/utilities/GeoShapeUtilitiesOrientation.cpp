// Orientation data of lines: dip and dip azimuth per vertex, in 3D from
// planes through neighbouring vertices or on a section from the slope of
// each segment.
#include "model/utilities/GeoShapeUtilities.h"

#include "base/qt/matrixdata/MatrixData.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/inc/Section.h"

#include <algorithm>
#include <cmath>

namespace nquarex::model {

using geo::geo_shapes::GeoPolylineCollection;

namespace {

constexpr double kDegrees = 57.29577951308232;

// The signed dip of the segment a-b in the section frame (u along the
// trace, v growing downwards): positive when it descends towards growing
// u; a vertical segment gives ±89, never 90.
double sectionSlopeDip(const Point3<double>& a, const Point3<double>& b)
{
    const double alpha = 360.0 - GeoShapeUtilities::azimuth(a, b);
    double dip = 0.0;
    if (alpha == 180.0)
        dip = 89.0;
    else if (alpha == 0.0 || alpha == 360.0)
        dip = -89.0;
    else if (alpha >= 0.0 && alpha <= 180.0)
        dip = alpha - 90.0;
    else
        dip = alpha - 270.0;
    return std::fabs(dip) < 5e-13 ? 0.0 : dip;
}

Point3<double> unit(const Point3<double>& v)
{
    Point3<double> u(v);
    u.normalise(1e-6);
    return u;
}

bool parallel(const Point3<double>& u1, const Point3<double>& u2)
{
    return std::fabs(std::fabs(unit(u1).dotProduct(unit(u2))) - 1.0) <= 5e-5;
}

struct Tables {
    rkBase::MatrixData* dips;
    rkBase::MatrixData* azimuths;
    std::vector<std::uint64_t>& keys;
    rkBase::MatrixData* xs;
    rkBase::MatrixData* ys;
    rkBase::MatrixData* zs;

    void append(double dip, double azimuth, const Point3<double>& position, std::uint64_t key) const
    {
        dips->appendValue(0, QVariant(dip));
        azimuths->appendValue(0, QVariant(azimuth));
        if (xs && ys && zs) {
            xs->appendValue(0, QVariant(position.x()));
            ys->appendValue(0, QVariant(position.y()));
            zs->appendValue(0, QVariant(position.z()));
        }
        keys.push_back(key);
    }
};

} // namespace

bool GeoShapeUtilities::dipAzimuthFromGlobalPositionsInSection(const Point3<double>& p1, const Point3<double>& p2,
    const std::shared_ptr<Section>& section, double& dip, double& azimuth, bool& reversed)
{
    if (!section)
        return false;
    double uA = 0.0, vA = 0.0, uB = 0.0, vB = 0.0;
    if (!section->localPos(p1, uA, vA) || !section->localPos(p2, uB, vB))
        return false;
    const double delta = sectionSlopeDip(Point3<double>(uA, vA, 0.0), Point3<double>(uB, vB, 0.0));
    reversed = delta < 0.0;
    dip = std::fabs(delta);
    if (!section->azimuth(uA, azimuth))
        return false;
    if (reversed) {
        azimuth -= 180.0;
        if (azimuth < 0.0)
            azimuth += 360.0;
    }
    return true;
}

void GeoShapeUtilities::initOrientationData2D(const std::shared_ptr<GeoPolylineCollection>& line2D,
    const std::shared_ptr<Section>& section, double& firstLength, rkBase::MatrixData* dips, rkBase::MatrixData* azimuths,
    std::vector<std::uint64_t>& keys, rkBase::MatrixData* xs, rkBase::MatrixData* ys, rkBase::MatrixData* zs)
{
    if (!line2D || !section || !dips || !azimuths)
        return;
    const Tables tables {dips, azimuths, keys, xs, ys, zs};
    bool firstSegment = true;
    double azimuth = 0.0;
    for (int i = 0; i < line2D->numberPolylines(); ++i) {
        const auto& k = line2D->polylineKeys(i);
        if (k.size() < 2)
            continue;
        for (std::size_t j = 0; j < k.size(); ++j) {
            // The first vertex shares the first segment.
            const std::size_t s = j == 0 ? 1 : j;
            const Point3<double>& a = line2D->getVertexByKey(k[s - 1]);
            const Point3<double>& b = line2D->getVertexByKey(k[s]);
            if (firstSegment) {
                firstLength = (a - b).length();
                firstSegment = false;
            }
            const double dip = sectionSlopeDip(a, b);
            double az = 0.0;
            if (section->azimuth(a.x(), az))
                azimuth = az;
            tables.append(dip, azimuth, line2D->getVertexByKey(k[j]), k[j]);
        }
    }
}

void GeoShapeUtilities::initOrientationData(const std::shared_ptr<GeoPolylineCollection>& line,
    const std::shared_ptr<Section>& section, double& firstLength, rkBase::MatrixData* dips, rkBase::MatrixData* azimuths,
    std::vector<std::uint64_t>& keys, rkBase::MatrixData* xs, rkBase::MatrixData* ys, rkBase::MatrixData* zs,
    double fixedDip, bool forceFixed)
{
    if (!line || !dips || !azimuths)
        return;
    if (section) {
        std::shared_ptr<AbstractGeoShape> shape2D;
        updateShape2D(line, shape2D, section);
        initOrientationData2D(std::dynamic_pointer_cast<GeoPolylineCollection>(shape2D), section, firstLength, dips,
            azimuths, keys, xs, ys, zs);
        return;
    }
    const Tables tables {dips, azimuths, keys, xs, ys, zs};
    const BoundingBox<double>& box = line->getBoundingBox();
    const bool fixed = forceFixed || box.min.z() == box.max.z();
    const Point3<double> up(0.0, 0.0, 500.0);
    bool firstLengthTaken = false;
    for (int i = 0; i < line->numberPolylines(); ++i) {
        const auto& k = line->polylineKeys(i);
        const std::size_t n = k.size();
        if (n == 0)
            continue;
        if (n == 2) {
            const Point3<double>& a = line->getVertexByKey(k[0]);
            const Point3<double>& b = line->getVertexByKey(k[1]);
            const Point3<double> u1 = unit(a - b);
            const Point3<double> u2 = unit(a + up - b);
            if (parallel(u1, u2))
                return; // a vertical two-vertex line spans no plane: nothing further
            const Point3<double> normal = u1.crossProduct(u2);
            const double dip = fixed ? fixedDip : normal.planeDip();
            const double az = normal.planeAzimuth();
            tables.append(dip, az, a, k[0]);
            tables.append(dip, az, b, k[1]);
            continue;
        }
        for (std::size_t p = 1; p < n; ++p) {
            const Point3<double>& a = line->getVertexByKey(k[p - 1]);
            const Point3<double>& b = line->getVertexByKey(k[p]);
            if (!firstLengthTaken) {
                firstLength = (a - b).length();
                firstLengthTaken = true;
            }
            const Point3<double> u1 = unit(a - b);
            bool havePlane = false;
            Point3<double> normal;
            for (std::size_t q = p + 1; q < n && !havePlane; ++q) {
                Point3<double> qPoint = line->getVertexByKey(k[q]);
                if (fixed)
                    qPoint = qPoint + up;
                const Point3<double> u2 = unit(qPoint - b);
                if (!parallel(u1, u2)) {
                    normal = u1.crossProduct(u2);
                    havePlane = true;
                }
            }
            if (!havePlane)
                continue;
            double dip = normal.planeDip();
            double az = normal.planeAzimuth();
            if (fixed) {
                Point3<double> v;
                v.setPlaneNormalWithAzimDip(az, fixedDip + 90.0);
                const double lv = v.length();
                const double ln = normal.length();
                const double c = lv > 1e-6 && ln > 1e-6 ? v.dotProduct(normal) / (lv * ln) : -1.0;
                if (std::acos(std::clamp(c, -1.0, 1.0)) * kDegrees <= 90.0) {
                    az += 180.0;
                    if (az > 360.0)
                        az -= 360.0;
                }
                dip = fixedDip;
            }
            if (p == 1)
                tables.append(dip, az, a, k[0]);
            tables.append(dip, az, b, k[p]);
        }
        // The last vertex repeats the orientation of the last record. With
        // no record at all there is nothing to repeat, and the vertex gets
        // none rather than values read past the end of the tables.
        const int rows = dips->rowCount();
        if (rows > 0 && azimuths->rowCount() > 0)
            tables.append(dips->value(rows - 1, 0).toDouble(), azimuths->value(azimuths->rowCount() - 1, 0).toDouble(),
                line->getVertexByKey(k[n - 1]), k[n - 1]);
    }
}

} // namespace nquarex::model
