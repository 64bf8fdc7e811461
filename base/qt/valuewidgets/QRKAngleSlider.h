#pragma once

#include "base/qt/valuewidgets/QRKAbstractAngleWidget.h"

#include "base/qt/ui_QRKAngleSlider.h"

namespace rkBase {

// An angle typed into a unit spin box or dragged on a horizontal slider of whole
// degrees whose scale is the mode's range of angles.
class QRKAngleSlider : public QRKAbstractAngleWidget, public Ui::QRKAngleSlider
{
    Q_OBJECT

public:
    explicit QRKAngleSlider(QWidget* parent = nullptr);
    ~QRKAngleSlider() override;

    // Sets the slider's range for the mode and puts it at 0, then the spin box's.
    void setMode(Mode mode) override;

    QUnitDoubleSpinBox* doubleSpinBox() const override;
    QAbstractSlider* slider() const override;
    int modelToSlider(double value) const override;
    double sliderToModel(int position) const override;
};

} // namespace rkBase
