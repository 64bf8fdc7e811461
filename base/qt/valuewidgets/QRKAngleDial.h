#pragma once

#include "base/qt/valuewidgets/QRKAbstractAngleWidget.h"

#include "base/qt/ui_QRKAngleDial.h"

namespace rkBase {

// An angle typed into a unit spin box or turned on a wrapping dial of whole
// degrees (0 to 360); each mode puts its angles on its own part of the dial.
class QRKAngleDial : public QRKAbstractAngleWidget, public Ui::QRKAngleDial
{
    Q_OBJECT

public:
    explicit QRKAngleDial(QWidget* parent = nullptr);
    ~QRKAngleDial() override;

    void setMode(Mode mode) override;

    QUnitDoubleSpinBox* doubleSpinBox() const override;
    QAbstractSlider* slider() const override;
    int modelToSlider(double value) const override;
    double sliderToModel(int position) const override;

    // Hide or show the dial, leaving the spin box.
    virtual void hideDial();
    virtual void showDial();
};

} // namespace rkBase
