#include "base/qt/valuewidgets/QRKAngleDial.h"

#include "base/qt/unitwidgets/QUnitDoubleSpinBox.h"
#include "base/qt/units/UnitRegistry.h"

#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace rkBase {

QRKAngleDial::QRKAngleDial(QWidget* parent)
    : QRKAbstractAngleWidget(parent)
{
    setupUi(this);
    m_doubleUnitSpinBox->setModelValue(0.0, false);
    m_doubleUnitSpinBox->setKeyboardTracking(false);
    m_dial->setValue(270);
    connectControls();
}

QRKAngleDial::~QRKAngleDial() = default;

void QRKAngleDial::setMode(Mode mode)
{
    QRKAbstractAngleWidget::setMode(mode);
    const QSignalBlocker blocker(m_dial);
    m_dial->setValue(modelToSlider(m_doubleUnitSpinBox->modelValue()));
}

QUnitDoubleSpinBox* QRKAngleDial::doubleSpinBox() const
{
    return m_doubleUnitSpinBox;
}

QAbstractSlider* QRKAngleDial::slider() const
{
    return m_dial;
}

void QRKAngleDial::hideDial()
{
    m_dial->hide();
}

void QRKAngleDial::showDial()
{
    m_dial->show();
}

int QRKAngleDial::modelToSlider(double x) const
{
    if (std::isnan(x))
        x = 0.0; // no position for it; the start of the scale
    const Mode m = mode();
    if (m == RightApexMode)
        x = std::clamp(x, -90.0, 0.0);
    else if (m == LeftApexMode)
        x = std::clamp(x, 0.0, 90.0);
    else if (isFullCircle(m))
        x = std::clamp(x, 0.0, 360.0);
    else
        x = std::clamp(x, -90.0, 90.0);

    // The dial's 0 points down; its scale runs clockwise.
    double position = x;
    switch (m) {
    case RightDipMode:
    case RightApexMode:
        position = x + 270.0;
        break;
    case LeftDipMode:
    case LeftApexMode:
        position = x + 90.0;
        break;
    case AzimuthMode:
        position = x + 180.0;
        if (position > 360.0)
            position -= 360.0;
        break;
    case ShearVectorMode:
        position = x >= 0.0 ? 270.0 - x : 90.0 - x;
        break;
    case ShearAngleMode:
        position = x + 180.0;
        break;
    case TrigMode:
        position = static_cast<int>(x) + 180.0;
        if (position > 360.0)
            position -= 360.0;
        break;
    case QtDialMode:
        break;
    }
    return static_cast<int>(position);
}

double QRKAngleDial::sliderToModel(int position) const
{
    const double v = position;
    switch (mode()) {
    case RightDipMode:
        if (v >= 180.0)
            return v - 270.0;
        return v < 90.0 ? 90.0 : -90.0;
    case LeftDipMode:
        if (v < 180.0)
            return v - 90.0;
        return v < 270.0 ? 90.0 : -90.0;
    case RightApexMode:
        if (v >= 180.0 && v <= 270.0)
            return v - 270.0;
        if (v >= 90.0 && v < 180.0)
            return -90.0;
        return 0.0;
    case LeftApexMode:
        if (v >= 90.0 && v <= 180.0)
            return v - 90.0;
        if (v > 180.0 && v <= 270.0)
            return 90.0;
        return 0.0;
    case AzimuthMode:
    case TrigMode: {
        const double angle = v - 180.0;
        return angle < 0.0 ? angle + 360.0 : angle;
    }
    case ShearVectorMode:
        if (v >= 90.0 && v < 180.0)
            return 90.0 - v;
        if (v >= 180.0 && v <= 270.0)
            return 270.0 - v;
        return 0.0;
    case ShearAngleMode:
        if (v >= 90.0 && v <= 270.0)
            return v - 180.0;
        return v < 90.0 ? -90.0 : 90.0;
    case QtDialMode:
        break;
    }
    return v;
}

} // namespace rkBase
