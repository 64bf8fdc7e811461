#include "base/qt/valuewidgets/QRKAbstractAngleWidget.h"

#include "base/qt/unitwidgets/QUnitDoubleSpinBox.h"
#include "base/qt/units/UnitRegistry.h"

#include <QAbstractSlider>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace rkBase {

namespace {

// Sets a flag for the lifetime of the guard and restores it on every way out.
class UpdatingGuard
{
public:
    explicit UpdatingGuard(bool& flag)
        : m_flag(flag)
        , m_previous(flag)
    {
        m_flag = true;
    }
    ~UpdatingGuard() { m_flag = m_previous; }

private:
    bool& m_flag;
    bool m_previous;
};

} // namespace

QRKAbstractAngleWidget::QRKAbstractAngleWidget(QWidget* parent)
    : QWidget(parent)
{
}

QRKAbstractAngleWidget::~QRKAbstractAngleWidget() = default;

bool QRKAbstractAngleWidget::isDipGroup(Mode mode)
{
    return mode == RightDipMode || mode == LeftDipMode || mode == ShearVectorMode || mode == ShearAngleMode;
}

bool QRKAbstractAngleWidget::isFullCircle(Mode mode)
{
    return mode == AzimuthMode || mode == TrigMode || mode == QtDialMode;
}

void QRKAbstractAngleWidget::connectControls()
{
    connect(doubleSpinBox(), &QUnitDoubleSpinBox::modelValueChanged, this,
        &QRKAbstractAngleWidget::unitValueChanged);
    connect(slider(), &QAbstractSlider::valueChanged, this, &QRKAbstractAngleWidget::dialValueChanged);
}

double QRKAbstractAngleWidget::value() const
{
    return modelValue();
}

void QRKAbstractAngleWidget::setValue(double value)
{
    setModelValue(value);
}

double QRKAbstractAngleWidget::modelValue() const
{
    return doubleSpinBox()->modelValue();
}

void QRKAbstractAngleWidget::setModelValue(double value)
{
    const QSignalBlocker blocker(this);
    doubleSpinBox()->setModelValue(value, false);
    const QSignalBlocker controlBlocker(slider());
    slider()->setValue(modelToSlider(value));
}

void QRKAbstractAngleWidget::setMode(Mode mode)
{
    m_mode = mode;
    double minimum = -90.0;
    double maximum = 90.0;
    double start = 0.0;
    switch (mode) {
    case RightApexMode:
        maximum = 0.0;
        break;
    case LeftApexMode:
        minimum = 0.0;
        break;
    case AzimuthMode:
    case TrigMode:
    case QtDialMode:
        minimum = 0.0;
        maximum = 360.0;
        break;
    case ShearVectorMode:
        // One past 90, so that stepping up from 90 can wrap round to -89.
        maximum = 91.0;
        start = 90.0;
        break;
    default:
        break;
    }
    QUnitDoubleSpinBox* box = doubleSpinBox();
    const QSignalBlocker blocker(box);
    box->setMinimum(minimum);
    box->setMaximum(maximum);
    box->setModelValue(start, false);
}

bool QRKAbstractAngleWidget::hasTracking() const
{
    return slider()->hasTracking();
}

void QRKAbstractAngleWidget::setTracking(bool tracking)
{
    slider()->setTracking(tracking);
}

std::shared_ptr<UnitManager> QRKAbstractAngleWidget::unitManager() const
{
    return doubleSpinBox()->unitManager();
}

void QRKAbstractAngleWidget::unitManager(std::shared_ptr<UnitManager> manager)
{
    doubleSpinBox()->unitManager(manager, nullptr, std::string());
}

void QRKAbstractAngleWidget::unitValueChanged(double value)
{
    if (m_updating)
        return;
    const UpdatingGuard guard(m_updating);

    double x = value;
    switch (m_mode) {
    case RightDipMode:
    case LeftDipMode:
    case ShearAngleMode:
        x = std::clamp(x, -90.0, 90.0);
        break;
    case RightApexMode:
        x = std::clamp(x, -90.0, 0.0);
        break;
    case LeftApexMode:
        x = std::clamp(x, 0.0, 90.0);
        break;
    case AzimuthMode:
    case TrigMode:
        // Folded into [0, 360): the control shows 360 at the position of 0.
        x = std::fmod(x, 360.0);
        if (x < 0.0)
            x += 360.0;
        x = std::fmod(x, 360.0);
        break;
    case ShearVectorMode:
        x = std::clamp(x, -90.0, 91.0);
        // The shear vector runs round: one step past either end comes back at the other.
        if (x == -90.0 || x > 90.0) {
            x = x == -90.0 ? 90.0 : -89.0;
            const QSignalBlocker blocker(doubleSpinBox());
            doubleSpinBox()->setModelValue(x, false);
        }
        break;
    case QtDialMode:
        break;
    }
    {
        const QSignalBlocker blocker(slider());
        slider()->setValue(modelToSlider(x));
    }
    emitValue();
}

void QRKAbstractAngleWidget::dialValueChanged(int position)
{
    if (m_updating)
        return;
    const UpdatingGuard guard(m_updating);

    const double m = sliderToModel(position);
    {
        // Snaps the control back into the part of its scale that the mode uses.
        const QSignalBlocker blocker(slider());
        slider()->setValue(modelToSlider(m));
    }
    {
        const QSignalBlocker blocker(doubleSpinBox());
        doubleSpinBox()->setModelValue(m, false);
    }
    emitValue();
}

void QRKAbstractAngleWidget::emitValue()
{
    if (signalsBlocked())
        return;
    emit modelValueChanged(doubleSpinBox()->modelValue());
}

} // namespace rkBase
