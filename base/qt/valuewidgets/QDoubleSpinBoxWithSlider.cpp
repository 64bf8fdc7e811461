#include "base/qt/valuewidgets/QDoubleSpinBoxWithSlider.h"

#include "base/qt/valuewidgets/MinMaxSliderDialog.h"
#include "base/qt/unitwidgets/QUnitDoubleSpinBox.h"
#include "base/qt/unitwidgets/QUnitLineEdit.h"
#include "base/qt/units/UnitRegistry.h"
#include "ui_QDoubleSpinBoxWithSlider.h"

#include <QCoreApplication>
#include <QIcon>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace rkBase {

namespace {

const char* const RangeIcon = ":/rkBaseQt/Resources/bullet_wrench.png";
const char* const ResetIcon = ":/rkBaseQt/Resources/resetproperty.png";

QString translated(const char* text)
{
    return QCoreApplication::translate("QDoubleSpinBoxWithSlider", text);
}

} // namespace

QDoubleSpinBoxWithSlider::QDoubleSpinBoxWithSlider(QWidget* parent)
    : QDoubleSpinBoxWithSlider(0.0, 100.0, 1.0, parent)
{
}

QDoubleSpinBoxWithSlider::QDoubleSpinBoxWithSlider(double min, double max, double step, QWidget* parent)
    : QSpinBoxWithSlider(parent)
    , m_ui(std::make_unique<Ui::QDoubleSpinBoxWithSlider>())
{
    m_ui->setupUi(this);
    // Automatic page step and tick interval from the start, so that the first
    // range already gets them.
    m_pageStepSetting = -1;
    m_tickIntervalSetting = -1;
    setUnlimitedRange(true);
    initialise(min, max, step);
    setUp();
}

QDoubleSpinBoxWithSlider::~QDoubleSpinBoxWithSlider() = default;

void QDoubleSpinBoxWithSlider::setUp()
{
    m_sliderPressed = false;
    m_modifiedTracking = false;
    m_tracking = true;
    {
        const QSignalBlocker blocker(edit());
        edit()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    edit()->setKeyboardTracking(false);
    connect(unitSpinBox(), &QUnitDoubleSpinBox::modelValueChanged, this,
        &QDoubleSpinBoxWithSlider::editValueChanged);
    connect(slider(), &QSlider::valueChanged, this, &QDoubleSpinBoxWithSlider::sliderValueChanged);
    connect(slider(), &QSlider::sliderReleased, this, &QDoubleSpinBoxWithSlider::sliderReleasedSlot);
    connect(slider(), &QSlider::sliderPressed, this, &QDoubleSpinBoxWithSlider::sliderPressedSlot);
    connect(edit(), &QDoubleSpinBox::editingFinished, this, &QDoubleSpinBoxWithSlider::editingFinished);
    connect(unitSpinBox(), &QAutoRepeatDoubleSpinBox::allowAutoRepeatChanged, this,
        &QDoubleSpinBoxWithSlider::spinBoxAllowAutoRepeatChanged);
    connect(rangeButton(), &QToolButton::clicked, this, &QDoubleSpinBoxWithSlider::editMinMax);
}

void QDoubleSpinBoxWithSlider::initialise(double min, double max, double step)
{
    m_modelMinimum = min;
    m_modelMaximum = max;
    m_modelStep = step;
    QSpinBoxWithSlider::initialise(min, max, step);
    if (hasUnlimitedRange())
        setUnlimitedRange(true);
    else if (hasUnlimitedPositiveRange())
        setUnlimitedPositiveRange(true);

    const bool blockedHere = !signalsBlocked();
    if (blockedHere)
        blockSignals(true);
    if (m_unitManager)
        m_decimals = m_unitManager->precision();
    QUnitDoubleSpinBox* box = unitSpinBox();
    box->setSingleStep(step);
    box->setModelRange(min, max);
    box->setDecimals(m_decimals);
    box->setModelValue(box->modelValue(), false);
    if (blockedHere)
        blockSignals(false);
}

void QDoubleSpinBoxWithSlider::setValue(double value)
{
    setModelValue(value, false);
}

double QDoubleSpinBoxWithSlider::widenedBound(double value, bool upwards) const
{
    if (!(m_modelStep > 0.0))
        return value; // no step to round to
    // The count of steps is compared with the value itself, as the range always
    // has been widened: with a step of 0.5, 12.5 (25 steps) widens to 13.
    const double k = std::trunc(value / m_modelStep);
    if (value == k)
        return value;
    return (upwards ? k + 1.0 : k - 1.0) * m_modelStep;
}

void QDoubleSpinBoxWithSlider::setModelValue(double value, bool emitSignal)
{
    // Widening sets the range again, which reports the value held so far.
    if (value > m_modelMaximum && value <= m_absoluteMaximum) {
        m_modelMaximum = widenedBound(value, true);
        setMinMax(m_modelMinimum, m_modelMaximum);
        resetSliderRange();
    }
    if (value < m_modelMinimum && value >= m_absoluteMinimum) {
        m_modelMinimum = widenedBound(value, false);
        setMinMax(m_modelMinimum, m_modelMaximum);
        resetSliderRange();
    }
    // Spin box and slider are blocked one at a time: setting the range above
    // unblocks every child, and the spin box unblocks itself after each value.
    {
        const QSignalBlocker blocker(edit());
        unitSpinBox()->setModelValue(value, false);
    }
    {
        const QSignalBlocker blocker(slider());
        slider()->setValue(valueToSlider(value));
    }
    if (emitSignal)
        emitChange(getValue());
}

void QDoubleSpinBoxWithSlider::setMinMax(double a, double b)
{
    m_modelMinimum = std::min(a, b);
    m_modelMaximum = std::max(a, b);
    double value = modelValue();
    if (value > b)
        value = b;
    if (value < a)
        value = a;
    setRange(m_modelMinimum, m_modelMaximum);
    setModelValue(value, false);
    emitChange(value);
}

void QDoubleSpinBoxWithSlider::changeRange(double a, double b, double step)
{
    if (b < a)
        std::swap(a, b);
    if (a == m_modelMinimum && b == m_modelMaximum && step == m_modelStep)
        return;
    if (!hasUnlimitedRange())
        a = std::max(a, m_absoluteMinimum);
    if (!hasUnlimitedRange() && !hasUnlimitedPositiveRange())
        b = std::min(b, m_absoluteMaximum);
    if (step > 0.0 && step < m_modelMaximum - m_modelMinimum) {
        m_modelStep = step;
        m_displayStep = modelToDisplay(step);
    }
    setMinMax(a, b);
}

void QDoubleSpinBoxWithSlider::setSliderMinMax(double a, double b)
{
    const QSignalBlocker blocker(slider());
    slider()->setMinimum(valueToSlider(a));
    slider()->setMaximum(valueToSlider(b));
}

void QDoubleSpinBoxWithSlider::flipValues()
{
    blockSignals(true);
    const double value = modelValue();
    const double min = m_modelMinimum;
    const double max = m_modelMaximum;
    const bool unlimited = hasUnlimitedRange();
    const bool unlimitedPositive = hasUnlimitedPositiveRange();
    const double step = edit()->singleStep();
    initialise(-max, -min, step);
    if (unlimited)
        setUnlimitedRange(true);
    if (unlimitedPositive)
        setUnlimitedPositiveRange(true);
    setModelValue(-value, false);
    blockSignals(false);
}

int QDoubleSpinBoxWithSlider::getDecimals() const
{
    return edit()->decimals();
}

void QDoubleSpinBoxWithSlider::setDecimals(int decimals)
{
    m_decimals = decimals;
    edit()->setDecimals(decimals);
}

double QDoubleSpinBoxWithSlider::modelValue() const
{
    return unitSpinBox()->modelValue();
}

QString QDoubleSpinBoxWithSlider::text()
{
    return edit()->text();
}

bool QDoubleSpinBoxWithSlider::blockSignals(bool block)
{
    const QList<QObject*> descendants = findChildren<QObject*>();
    if (block) {
        if (m_blockDepth++ == 0) {
            for (QObject* object : descendants)
                object->blockSignals(true);
        }
        QObject::blockSignals(true);
    } else {
        if (m_blockDepth-- <= 1) {
            m_blockDepth = 0;
            for (QObject* object : descendants)
                object->blockSignals(false);
            QObject::blockSignals(false);
        }
    }
    return block;
}

void QDoubleSpinBoxWithSlider::setTracking(bool tracking)
{
    m_tracking = tracking;
}

void QDoubleSpinBoxWithSlider::setModifiedTracking(bool on)
{
    if (on)
        m_tracking = true;
    m_modifiedTracking = on;
}

void QDoubleSpinBoxWithSlider::setResetButton(bool on)
{
    m_resetButton = on;
    QToolButton* button = rangeButton();
    disconnect(button, &QToolButton::clicked, this, nullptr);
    QIcon icon;
    icon.addFile(on ? ResetIcon : RangeIcon, QSize(), QIcon::Normal, QIcon::Off);
    button->setIcon(icon);
    if (on) {
        button->setToolTip(translated("Reset to Default"));
        connect(button, &QToolButton::clicked, this, &QDoubleSpinBoxWithSlider::applyDefaultValue);
    } else {
        button->setToolTip(translated("Change Min/Max Range"));
        connect(button, &QToolButton::clicked, this, &QDoubleSpinBoxWithSlider::editMinMax);
    }
}

bool QDoubleSpinBoxWithSlider::resetButton()
{
    return m_resetButton;
}

void QDoubleSpinBoxWithSlider::unitManager(std::shared_ptr<UnitManager> manager)
{
    QSpinBoxWithSlider::unitManager(manager);
    unitSpinBox()->unitManager(manager, nullptr, std::string());
}

bool QDoubleSpinBoxWithSlider::spinBoxAllowAutoRepeat() const
{
    return unitSpinBox()->allowAutoRepeat();
}

void QDoubleSpinBoxWithSlider::setSpinBoxAllowAutoRepeat(bool allow)
{
    // The spin box announces the change, which is passed on as spinBoxAllowAutoRepeatChanged.
    unitSpinBox()->setAllowAutoRepeat(allow);
}

QDoubleSpinBox* QDoubleSpinBoxWithSlider::edit()
{
    return m_ui->doubleUnitSpinBox;
}

const QDoubleSpinBox* QDoubleSpinBoxWithSlider::edit() const
{
    return m_ui->doubleUnitSpinBox;
}

QSlider* QDoubleSpinBoxWithSlider::slider()
{
    return m_ui->horizontalSlider;
}

const QSlider* QDoubleSpinBoxWithSlider::slider() const
{
    return m_ui->horizontalSlider;
}

QUnitDoubleSpinBox* QDoubleSpinBoxWithSlider::unitSpinBox() const
{
    return m_ui->doubleUnitSpinBox;
}

QToolButton* QDoubleSpinBoxWithSlider::rangeButton() const
{
    return m_ui->minMaxRangeChangeToolButton;
}

void QDoubleSpinBoxWithSlider::emitChange(double value)
{
    emit valueChanged(value);
}

void QDoubleSpinBoxWithSlider::emitModified(double value)
{
    emit valueModified(value);
}

void QDoubleSpinBoxWithSlider::applyDefaultValue()
{
    setModelValue(defaultValue(), true);
}

void QDoubleSpinBoxWithSlider::editMinMax()
{
    blockSignals(true);
    MinMaxSliderDialog dialog(this, std::min(m_modelMinimum, m_modelMaximum),
        std::max(m_modelMinimum, m_modelMaximum), m_modelStep, m_unitManager, m_decimals);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    blockSignals(false);
    if (accepted) {
        changeRange(dialog.minField()->modelValue(), dialog.maxField()->modelValue(),
            dialog.stepField()->modelValue());
    }
}

void QDoubleSpinBoxWithSlider::displayUnitChanged(const QString& category)
{
    onDisplayUnitChanged(category);
}

void QDoubleSpinBoxWithSlider::sliderValueChanged()
{
    onSliderValueChanged();
}

void QDoubleSpinBoxWithSlider::sliderReleasedSlot()
{
    onSliderReleased();
}

void QDoubleSpinBoxWithSlider::sliderPressedSlot()
{
    onSliderPressed();
}

void QDoubleSpinBoxWithSlider::editValueChanged()
{
    onEditValueChanged();
}

void QDoubleSpinBoxWithSlider::showSliderValue(double displayValue)
{
    unitSpinBox()->setModelValue(displayToModel(displayValue), false);
}

double QDoubleSpinBoxWithSlider::currentModelValue() const
{
    return modelValue();
}

void QDoubleSpinBoxWithSlider::editWidenedRange(double modelValue, bool atMaximum)
{
    if (atMaximum)
        m_modelMaximum = modelValue;
    else
        m_modelMinimum = modelValue;
}

void QDoubleSpinBoxWithSlider::emitSliderMoved(double value)
{
    emit sliderMoved(value);
}

void QDoubleSpinBoxWithSlider::emitSliderPressed()
{
    emit sliderPressed();
}

void QDoubleSpinBoxWithSlider::emitSliderReleased()
{
    emit sliderReleased();
}

} // namespace rkBase
