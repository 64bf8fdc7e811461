#include "model/geo/geo_shapes/BoundingBox2D.h"

#include <cmath>

namespace nquarex::model::geo::geo_shapes {

BoundingBox2D::BoundingBox2D(double xmin, double xmax, double ymin, double ymax)
    : m_centre(xmin + (xmax - xmin) / 2.0, ymin + (ymax - ymin) / 2.0)
    , m_xWidth(xmax - xmin)
    , m_yWidth(ymax - ymin)
{
}

double BoundingBox2D::diameter() const
{
    return std::sqrt(m_xWidth * m_xWidth + m_yWidth * m_yWidth);
}

} // namespace nquarex::model::geo::geo_shapes
