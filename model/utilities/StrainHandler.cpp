#include "model/utilities/StrainHandler.h"

#include "base/qt/progress/AbstractProgress.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoVertexShapeStorage.h"
#include "model/geo/geo_shapes/GeoVertexSurface.h"
#include "model/inc/Geo.h"
#include "model/inc/TriangleMeasures.h"

namespace nquarex::model::mdl_utilities {

StrainHandler::StrainHandler(Geo* geo)
    : m_geo(geo)
{
    NQUAREX_CHECK(m_geo);
}

StrainHandler::StrainHandler(const StrainHandler& other, Geo* p_geo)
    : m_geo(p_geo)
    , m_sets(other.m_sets)
    , m_active(other.m_active)
    , m_geoEdited(other.m_geoEdited)
    , m_progress(other.m_progress)
    , m_progressIncrement(other.m_progressIncrement)
    , m_progressValue(other.m_progressValue)
    , m_strainRadius(other.m_strainRadius)
    , m_strainTestMode(other.m_strainTestMode)
{
    NQUAREX_CHECK(p_geo && other.m_geo && p_geo->geoType() == other.m_geo->geoType());
}

StrainHandler::~StrainHandler() = default;

int StrainHandler::saveState(const StrainHandlerStepId& id, const std::string& name)
{
    m_sets.push_back(StrainSet {id, name, nullptr});
    return int(m_sets.size()) - 1;
}

int StrainHandler::saveState(const StrainHandlerStepId& id, const std::string& name,
    std::shared_ptr<const geo::geo_shapes::GeoVertexShapeStorage> vertices)
{
    m_sets.push_back(StrainSet {id, name, std::move(vertices)});
    return int(m_sets.size()) - 1;
}

const Point3<double>& StrainHandler::position(int step, std::uint64_t key) const
{
    const bool saved = step >= 0 && step < size() && m_sets[std::size_t(step)].vertices;
    NQUAREX_CHECK_TEXT(saved, "step >= 0 && step < size() && vertices");
    if (!saved)
        return Point3<double>::null();
    const auto& vertices = *m_sets[std::size_t(step)].vertices;
    const bool known = vertices.isVertexKey(key);
    NQUAREX_CHECK_TEXT(known, "vertices.isVertexKey(key)");
    if (!known)
        return Point3<double>::null();
    return vertices.getVertexByKey(key);
}

namespace {

bool isNullPoint(const Point3<double>& p)
{
    return &p == &Point3<double>::null();
}

} // namespace

Point3<double> StrainHandler::displacement(int from, int to, std::uint64_t key) const
{
    const Point3<double>& a = position(from, key);
    const Point3<double>& b = position(to, key);
    if (isNullPoint(a) || isNullPoint(b))
        return Point3<double>(0.0, 0.0, 0.0);
    return b - a;
}

Point3<double> StrainHandler::positionWithOffset(
    int step, std::uint64_t key, const Point3<double>& direction, const double& distance) const
{
    const Point3<double>& p = position(step, key);
    if (isNullPoint(p))
        return p;
    return p + direction * distance;
}

double StrainHandler::triangleArea(int step, const geo::geo_shapes::GeoTriangleMesh::Triangle& t) const
{
    const Point3<double>& a = position(step, t.mV0);
    const Point3<double>& b = position(step, t.mV1);
    const Point3<double>& c = position(step, t.mV2);
    if (isNullPoint(a) || isNullPoint(b) || isNullPoint(c))
        return 0.0;
    return triangleAreaHeron(a, b, c);
}

Point3<double> StrainHandler::triangleNormal(int step, std::uint64_t ka, std::uint64_t kb, std::uint64_t kc) const
{
    const Point3<double>& a = position(step, ka);
    const Point3<double>& b = position(step, kb);
    const Point3<double>& c = position(step, kc);
    if (isNullPoint(a) || isNullPoint(b) || isNullPoint(c))
        return Point3<double>(0.0, 0.0, 1.0);
    return geo::geo_shapes::GeoVertexSurface::triangleNormal(a, b, c);
}

void StrainHandler::incrementProgress()
{
    if (!m_progress)
        return;
    m_progressValue += m_progressIncrement;
    m_progress->set_progress(int(m_progressValue));
}

void StrainHandler::reset()
{
    m_sets.clear();
}

QStringList StrainHandler::attachments(const QString&) const
{
    return QStringList();
}

} // namespace nquarex::model::mdl_utilities
