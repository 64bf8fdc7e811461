#include "model/inc/Section.h"

#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"

namespace nquarex::model {

Section::Section()
{
    type(SECTION_SET_TYPE);
}

Section::~Section() = default;

void Section::setTraceLine(std::shared_ptr<Geo> trace)
{
    m_traceGeo = std::move(trace);
    m_traceLine = m_traceGeo ? m_traceGeo->typedShape<geo::geo_shapes::GeoPolylineCollection>() : nullptr;
    if (m_traceGeo && m_traceGeo->isObliqueTraceLine())
        m_oblique = true;
}

double Section::traceLineAngle(double& dip, bool& oblique) const
{
    if (!m_traceGeo && !m_traceLine)
        return 0.0;
    oblique = m_oblique;
    if (m_oblique) {
        // The plane of an oblique section is given by its trace geo's strike
        // and dip, not by the direction of the trace on the map.
        float strike = 0.0f;
        float planeDip = 0.0f;
        if (m_traceGeo) {
            m_traceGeo->object_attribute(AttributeName::STRIKE, strike);
            m_traceGeo->object_attribute(AttributeName::DIP, planeDip);
        }
        dip = planeDip;
        return strike;
    }
    if (!m_traceLine || m_traceLine->numberVertices() == 0)
        return 0.0;
    const Point3<double> first = m_traceLine->getVertexByIndex(0);
    const Point3<double> last = m_traceLine->getVertexByIndex(m_traceLine->numberVertices() - 1);
    return (last - first).vectorAzimuth();
}

} // namespace nquarex::model
