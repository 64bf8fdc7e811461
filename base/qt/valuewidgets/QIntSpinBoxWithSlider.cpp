#include "base/qt/valuewidgets/QIntSpinBoxWithSlider.h"

#include "ui_QIntSpinBoxWithSlider.h"

#include <QAbstractSlider>
#include <QSignalBlocker>

namespace rkBase {

QIntSpinBoxWithSlider::QIntSpinBoxWithSlider(QWidget* parent)
    : QSpinBoxWithSlider(parent)
    , m_ui(std::make_unique<Ui::QIntSpinBoxWithSlider>())
{
    m_ui->setupUi(this);
    setUp();
    initialise(0, 100, 1);
}

QIntSpinBoxWithSlider::QIntSpinBoxWithSlider(int min, int max, int step, QWidget* parent)
    : QSpinBoxWithSlider(parent)
    , m_ui(std::make_unique<Ui::QIntSpinBoxWithSlider>())
{
    m_ui->setupUi(this);
    setUp();
    initialise(min, max, step < 1 ? 1 : step);
}

QIntSpinBoxWithSlider::~QIntSpinBoxWithSlider() = default;

void QIntSpinBoxWithSlider::setUp()
{
    // Automatic page step and tick interval from the start, so that the first
    // range already gets them.
    m_pageStepSetting = -1;
    m_tickIntervalSetting = -1;
    m_sliderPressed = false;
    m_modifiedTracking = false;
    m_tracking = true;
    {
        const QSignalBlocker blocker(edit());
        edit()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    edit()->setKeyboardTracking(false);
    connect(edit(), qOverload<int>(&QSpinBox::valueChanged), this, &QIntSpinBoxWithSlider::editValueChanged);
    connect(slider(), &QSlider::valueChanged, this, &QIntSpinBoxWithSlider::sliderValueChanged);
    connect(slider(), &QSlider::sliderReleased, this, &QIntSpinBoxWithSlider::sliderReleasedSlot);
    connect(slider(), &QSlider::sliderPressed, this, &QIntSpinBoxWithSlider::sliderPressedSlot);
    connect(slider(), &QSlider::actionTriggered, this, &QIntSpinBoxWithSlider::slideTriggeredSlot);
    connect(edit(), &QSpinBox::editingFinished, this, &QIntSpinBoxWithSlider::editingFinishedSlot);
    connect(edit(), &QAutoRepeatSpinBox::allowAutoRepeatChanged, this,
        &QIntSpinBoxWithSlider::spinBoxAllowAutoRepeatChanged);
}

void QIntSpinBoxWithSlider::initialise(int min, int max, int step)
{
    if (step <= 0)
        step = 1;
    m_modelMinimum = min;
    m_modelMaximum = max;
    m_modelStep = step;
    QSpinBoxWithSlider::initialise(min, max, step);
}

void QIntSpinBoxWithSlider::setTracking(bool tracking)
{
    m_tracking = tracking;
}

void QIntSpinBoxWithSlider::setModifiedTracking(bool on)
{
    if (on)
        m_tracking = false;
    m_modifiedTracking = on;
}

bool QIntSpinBoxWithSlider::spinBoxAllowAutoRepeat() const
{
    return edit()->allowAutoRepeat();
}

void QIntSpinBoxWithSlider::setSpinBoxAllowAutoRepeat(bool allow)
{
    // The spin box announces the change, which is passed on as spinBoxAllowAutoRepeatChanged.
    edit()->setAllowAutoRepeat(allow);
}

QAutoRepeatSpinBox* QIntSpinBoxWithSlider::edit()
{
    return m_ui->spinBox;
}

const QAutoRepeatSpinBox* QIntSpinBoxWithSlider::edit() const
{
    return m_ui->spinBox;
}

QSlider* QIntSpinBoxWithSlider::slider()
{
    return m_ui->slider;
}

const QSlider* QIntSpinBoxWithSlider::slider() const
{
    return m_ui->slider;
}

void QIntSpinBoxWithSlider::emitChange(int value)
{
    emit valueChanged(value);
}

void QIntSpinBoxWithSlider::emitModified(int value)
{
    emit valueModified(value);
}

void QIntSpinBoxWithSlider::displayUnitChanged(const QString& category)
{
    onDisplayUnitChanged(category);
}

void QIntSpinBoxWithSlider::sliderValueChanged()
{
    onSliderValueChanged();
}

void QIntSpinBoxWithSlider::sliderReleasedSlot()
{
    onSliderReleased();
}

void QIntSpinBoxWithSlider::sliderPressedSlot()
{
    onSliderPressed();
}

void QIntSpinBoxWithSlider::editValueChanged()
{
    onEditValueChanged();
}

void QIntSpinBoxWithSlider::applyDefaultValue()
{
    setValue(defaultValue());
}

void QIntSpinBoxWithSlider::editingFinishedSlot()
{
    emit editingFinished();
}

void QIntSpinBoxWithSlider::slideTriggeredSlot(int action)
{
    if (action >= QAbstractSlider::SliderSingleStepAdd && action <= QAbstractSlider::SliderPageStepSub)
        sliderReleasedSlot();
}

void QIntSpinBoxWithSlider::showSliderValue(int displayValue)
{
    edit()->setValue(displayValue);
}

int QIntSpinBoxWithSlider::currentModelValue() const
{
    return getValue();
}

void QIntSpinBoxWithSlider::emitSliderMoved(int value)
{
    emit sliderMoved(value);
}

void QIntSpinBoxWithSlider::emitSliderPressed()
{
    emit sliderPressed();
}

void QIntSpinBoxWithSlider::emitSliderReleased()
{
    emit sliderReleased();
}

} // namespace rkBase
