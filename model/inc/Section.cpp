#include "model/inc/Section.h"

#include "model/geo/geo_shapes/GeoPolylineCollection.h"

namespace nquarex::model {

Section::Section()
{
    type(SECTION_SET_TYPE);
}

Section::~Section() = default;

double Section::traceLineAngle(double& dip, bool& oblique) const
{
    if (!m_traceLine || m_traceLine->numberVertices() == 0)
        return 0.0;
    if (m_oblique) {
        dip = 90.0;
        oblique = true;
        return 0.0;
    }
    oblique = false;
    const Point3<double> first = m_traceLine->getVertexByIndex(0);
    const Point3<double> last = m_traceLine->getVertexByIndex(m_traceLine->numberVertices() - 1);
    return (last - first).vectorAzimuth();
}

} // namespace nquarex::model
