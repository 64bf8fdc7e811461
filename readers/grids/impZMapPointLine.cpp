#include "readers/grids/impZMapPointLine.h"

#include "platform/impKernel/impGeoBuilder.h"

namespace {

// A line whose last point lies this close to its first in every coordinate
// returns to it.
constexpr double closingTolerance = 0.1;

} // namespace

void impZMapPointLine::reset()
{
    m_count = 0;
}

void impZMapPointLine::add(impGeoBuilder& builder, double x, double y, double z)
{
    const gdfVertex point(x, y, z);
    builder.pushVertex(point.x(), point.y(), point.z());
    if (m_count == 0)
        m_first = point;
    m_last = point;
    ++m_count;
}

void impZMapPointLine::closeIfReturned(impGeoBuilder& builder) const
{
    if (m_count > 1 && m_first.equal(m_last, closingTolerance))
        builder.setAsClosedLine();
}
