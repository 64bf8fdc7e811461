#include "housekeeping/QmlButtonController.h"

namespace nquarex::housekeeping {

QmlButtonController::QmlButtonController(QObject* parent)
    : QObject(parent)
{
}

QmlButtonController::~QmlButtonController() = default;

void QmlButtonController::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged(visible);
}

void QmlButtonController::setGeometry(const QRectF& geometry)
{
    const bool same = qFuzzyCompare(geometry.x(), m_geometry.x())
        && qFuzzyCompare(geometry.y(), m_geometry.y()) && qFuzzyCompare(geometry.width(), m_geometry.width())
        && qFuzzyCompare(geometry.height(), m_geometry.height());
    if (same)
        return;
    m_geometry = geometry;
    emit geometryChanged(m_geometry);
}

} // namespace nquarex::housekeeping
