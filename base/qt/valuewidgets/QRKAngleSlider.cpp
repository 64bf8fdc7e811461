#include "base/qt/valuewidgets/QRKAngleSlider.h"

#include "base/qt/unitwidgets/QUnitDoubleSpinBox.h"
#include "base/qt/units/UnitRegistry.h"

#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace rkBase {

QRKAngleSlider::QRKAngleSlider(QWidget* parent)
    : QRKAbstractAngleWidget(parent)
{
    setupUi(this);
    m_doubleUnitSpinBox->setModelValue(0.0, false);
    m_slider->setValue(0);
    m_doubleUnitSpinBox->setKeyboardTracking(false);
    horizontalLayout->setStretchFactor(m_doubleUnitSpinBox, 3);
    horizontalLayout->setStretchFactor(m_slider, 7);
    connectControls();
}

QRKAngleSlider::~QRKAngleSlider() = default;

void QRKAngleSlider::setMode(Mode mode)
{
    setModeOnly(mode);
    {
        const QSignalBlocker blocker(m_slider);
        m_slider->setPageStep(5);
        m_slider->setSingleStep(1);
        m_slider->setValue(0);
        if (isDipGroup(mode))
            m_slider->setRange(-90, 90);
        else if (mode == RightApexMode)
            m_slider->setRange(-90, 0);
        else if (mode == LeftApexMode)
            m_slider->setRange(0, 90);
        else
            m_slider->setRange(0, 360);
    }
    QRKAbstractAngleWidget::setMode(mode);
}

QUnitDoubleSpinBox* QRKAngleSlider::doubleSpinBox() const
{
    return m_doubleUnitSpinBox;
}

QAbstractSlider* QRKAngleSlider::slider() const
{
    return m_slider;
}

int QRKAngleSlider::modelToSlider(double x) const
{
    if (std::isnan(x))
        x = 0.0; // no position for it; the start of the scale
    const Mode m = mode();
    if (isDipGroup(m))
        x = std::clamp(x, -90.0, 90.0);
    else if (m == RightApexMode)
        x = std::clamp(x, -90.0, 0.0);
    else if (m == LeftApexMode)
        x = std::clamp(x, 0.0, 90.0);
    else if (x < 0.0 || x >= 360.0)
        x = 0.0;
    return static_cast<int>(x);
}

double QRKAngleSlider::sliderToModel(int position) const
{
    const Mode m = mode();
    const double v = position;
    if (isDipGroup(m))
        return std::clamp(v, -90.0, 90.0);
    if (isFullCircle(m))
        return std::clamp(v, 0.0, 360.0);
    return v;
}

} // namespace rkBase
