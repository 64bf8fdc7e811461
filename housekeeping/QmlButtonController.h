#pragma once

#include <QObject>
#include <QRectF>

namespace nquarex::housekeeping {

// The state of one button drawn in QML over a view: whether it shows and
// where. The viewer core makes these objects and connects them to its QML
// buttons; not a controller of the registry. GUI thread.
class QmlButtonController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(QRectF geometry READ geometry WRITE setGeometry NOTIFY geometryChanged)

public:
    explicit QmlButtonController(QObject* parent = nullptr);
    ~QmlButtonController() override;

    bool visible() const { return m_visible; }
    // Emits visibleChanged only on a change.
    void setVisible(bool visible);

    QRectF geometry() const { return m_geometry; }
    // Emits geometryChanged only when the rectangle differs beyond Qt's fuzzy
    // comparison in x, y, width or height.
    void setGeometry(const QRectF& geometry);

signals:
    void visibleChanged(bool visible);
    void geometryChanged(QRectF geometry);
    void clicked();

private:
    bool m_visible = true;
    QRectF m_geometry;
};

} // namespace nquarex::housekeeping
