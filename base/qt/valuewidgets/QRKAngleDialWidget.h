#pragma once

#include "base/qt/valuewidgets/QRKAngleDialGraphicsItem.h"

#include <QPointF>
#include <QWidget>

#include <vector>

class QGraphicsScene;
class QNoScrollGraphicsView;

namespace rkBase {

class QGraphicsArrowItem;

// The angle dial item on an ordinary widget: a frameless, transparent view that
// never scrolls shows the dial, kept square on the widget's height, and, with
// side control on, two arrows beside it that step the needle while held. The
// widget forwards the dial's interface and signals and follows its own enabled
// state; values are those of the dial's mode (see QRKAngleDialGraphicsItem).
class QRKAngleDialWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(rkBase::QRKAngleDialGraphicsItem::Mode mode READ mode WRITE setMode)
    Q_PROPERTY(bool sideControl READ sideControl WRITE setSideControl)

public:
    explicit QRKAngleDialWidget(QWidget* parent = nullptr, bool sideControl = true);
    ~QRKAngleDialWidget() override;

    double value() const;
    void setValue(const double& value);

    QRKAngleDialGraphicsItem::Mode mode() const;
    void setMode(QRKAngleDialGraphicsItem::Mode mode);

    bool leftDipDirection() const;
    void setLeftDipDirection(bool left);

    double singleStep() const;
    void setSingleStep(const double& step);
    double pageStep() const;
    void setPageStep(const double& step);

    void setToleranceValue(const double& degrees);
    void setAnisotropyRatioAndAngle(double ratio, double value);
    void setAnisotropySamples(const std::vector<QPointF>& samples, double ratio, double value);

    bool sideControl() const { return m_sideControl; }
    // On: adds the two arrows (placed at the next resize) unless they are there.
    // Off: takes them away.
    void setSideControl(bool on);

    QRKAngleDialGraphicsItem* item() const { return m_item; }
    QNoScrollGraphicsView* graphicsView() const { return m_view; }

public slots:
    // Disables the dial and its input while leaving the widget itself as it is.
    void setDisabled(bool disabled);

signals:
    void valueChanged(double value);
    // The mouse was released on the dial or on an arrow.
    void chordReleased();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createArrows();
    void removeArrows();
    void fitView();
    void enableDial(bool enabled);

    QNoScrollGraphicsView* m_view = nullptr;
    QGraphicsScene* m_scene = nullptr;
    QRKAngleDialGraphicsItem* m_item = nullptr;
    QGraphicsArrowItem* m_previousArrow = nullptr;
    QGraphicsArrowItem* m_nextArrow = nullptr;
    bool m_sideControl = true;
};

} // namespace rkBase
