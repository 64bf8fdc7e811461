#include "base/qt/valuewidgets/QSpinBoxWithSlider.h"

#include "base/qt/units/DisplayUnitManager.h"
#include "base/qt/valuewidgets/QAutoRepeatSpinBox.h"

#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

namespace rkBase {

namespace {

// Display values computed in double become T: integers truncate toward zero.
template<typename T>
T fromDouble(double value)
{
    if constexpr (std::is_integral_v<T>) {
        const double limited = std::clamp(value, static_cast<double>(std::numeric_limits<T>::lowest()),
            static_cast<double>(std::numeric_limits<T>::max()));
        return static_cast<T>(std::isnan(limited) ? 0.0 : limited);
    } else {
        return static_cast<T>(value);
    }
}

} // namespace

template<typename T, typename SpinBox>
QSpinBoxWithSlider<T, SpinBox>::QSpinBoxWithSlider(QWidget* parent)
    : QWidget(parent)
{
}

template<typename T, typename SpinBox>
QSpinBoxWithSlider<T, SpinBox>::~QSpinBoxWithSlider()
{
    QObject::disconnect(m_displayConnection);
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::initialise(T min, T max, T step)
{
    T a = modelToDisplay(min);
    T b = modelToDisplay(max);
    if (b < a)
        std::swap(a, b);
    m_displayMinimum = a;
    m_displayMaximum = b;
    m_displayStep = modelToDisplay(step);
    const T shown = std::clamp(static_cast<T>(edit()->value()), a, b);
    resetSliderRange();

    const QSignalBlocker blocker(edit());
    edit()->setRange(a, b);
    edit()->setSingleStep(m_displayStep);
    if (m_unitManager)
        edit()->setSuffix(m_unitManager->getDisplayUnitTag());
    edit()->setValue(shown);
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::initialise(T min, T max, T absoluteMin, T absoluteMax, T step)
{
    initialise(min, max, step);
    m_absoluteMinimum = modelToDisplay(std::min(min, absoluteMin));
    m_absoluteMaximum = modelToDisplay(std::max(max, absoluteMax));
    const QSignalBlocker blocker(edit());
    edit()->setRange(m_absoluteMinimum, m_absoluteMaximum);
}

template<typename T, typename SpinBox>
T QSpinBoxWithSlider<T, SpinBox>::getValue() const
{
    return const_cast<QSpinBoxWithSlider*>(this)->displayToModel(static_cast<T>(edit()->value()));
}

template<typename T, typename SpinBox>
T QSpinBoxWithSlider<T, SpinBox>::value() const
{
    return getValue();
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::setValue(T value)
{
    {
        const QSignalBlocker sliderBlocker(slider());
        const QSignalBlocker editBlocker(edit());
        if (m_unitManager) {
            edit()->setSuffix(m_unitManager->getDisplayUnitTag());
            if constexpr (std::is_base_of_v<QDoubleSpinBox, SpinBox>)
                edit()->setDecimals(m_unitManager->precision());
        }
        slider()->setValue(valueToSlider(value));
        edit()->setValue(modelToDisplay(value));
        edit()->update();
    }
    emitChange(getValue());
}

template<typename T, typename SpinBox>
T QSpinBoxWithSlider<T, SpinBox>::getMin() const
{
    return m_modelMinimum;
}

template<typename T, typename SpinBox>
T QSpinBoxWithSlider<T, SpinBox>::getMax() const
{
    return m_modelMaximum;
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::setMin(T value)
{
    initialise(value, m_displayMaximum, getSingleStep());
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::setMax(T value)
{
    initialise(m_displayMinimum, value, getSingleStep());
}

template<typename T, typename SpinBox>
T QSpinBoxWithSlider<T, SpinBox>::defaultValue() const
{
    return m_defaultValue;
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::setDefaultValue(T value)
{
    m_defaultValue = value;
    setValue(value);
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::setRange(T min, T max)
{
    initialise(min, max, displayToModel(m_displayStep));
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::setRange(T value)
{
    initialise(-value, value, getSingleStep());
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::setUnlimitedRange(bool)
{
    m_absoluteMinimum = UnlimitedMinimum;
    m_absoluteMaximum = UnlimitedMaximum;
    const QSignalBlocker blocker(edit());
    edit()->setRange(modelToDisplay(UnlimitedMinimum), modelToDisplay(UnlimitedMaximum));
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::setUnlimitedPositiveRange(bool)
{
    m_absoluteMinimum = T(0);
    m_absoluteMaximum = UnlimitedMaximum;
    const QSignalBlocker blocker(edit());
    edit()->setRange(T(0), modelToDisplay(UnlimitedMaximum));
}

template<typename T, typename SpinBox>
bool QSpinBoxWithSlider<T, SpinBox>::hasUnlimitedRange() const
{
    return m_absoluteMinimum == UnlimitedMinimum;
}

template<typename T, typename SpinBox>
bool QSpinBoxWithSlider<T, SpinBox>::hasUnlimitedPositiveRange() const
{
    return m_absoluteMinimum != UnlimitedMinimum && m_absoluteMaximum == UnlimitedMaximum;
}

template<typename T, typename SpinBox>
int QSpinBoxWithSlider<T, SpinBox>::sliderSteps() const
{
    const double span = static_cast<double>(m_displayMaximum) - static_cast<double>(m_displayMinimum);
    const double step = static_cast<double>(m_displayStep);
    // Without a positive step there is nothing to count; the slider keeps one position.
    if (!(step > 0.0) || !(span > 0.0))
        return 0;
    const double steps = std::trunc(span / step);
    return static_cast<int>(std::min(steps, static_cast<double>(std::numeric_limits<int>::max())));
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::resetSliderRange()
{
    const int n = sliderSteps();
    const QSignalBlocker blocker(slider());
    slider()->setRange(0, n);
    slider()->setSingleStep(1);
    const int page = m_pageStepSetting == T(-1) ? n / 10 : fromDouble<int>(m_pageStepSetting);
    const int tick = m_tickIntervalSetting == T(-1) ? n / 10 : fromDouble<int>(m_tickIntervalSetting);
    slider()->setPageStep(std::max(1, page));
    slider()->setTickInterval(std::max(1, tick));
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::setAbsoluteRange(T min, T max)
{
    m_absoluteMinimum = min;
    m_absoluteMaximum = max;
    setRange(std::max(min, m_modelMinimum), std::min(max, m_modelMaximum));
}

template<typename T, typename SpinBox>
T QSpinBoxWithSlider<T, SpinBox>::getSingleStep() const
{
    return static_cast<T>(edit()->singleStep());
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::setSingleStep(T step)
{
    initialise(m_displayMinimum, m_displayMaximum, step);
}

template<typename T, typename SpinBox>
T QSpinBoxWithSlider<T, SpinBox>::getPageStep() const
{
    return m_pageStepSetting == T(-1) ? sliderToValue(10) : m_pageStepSetting;
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::setPageStep(T step)
{
    m_pageStepSetting = step;
    initialise(m_displayMinimum, m_displayMaximum, getSingleStep());
}

template<typename T, typename SpinBox>
T QSpinBoxWithSlider<T, SpinBox>::getTickInterval() const
{
    return m_tickIntervalSetting == T(-1) ? sliderToValue(10) : m_tickIntervalSetting;
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::setTickInterval(T interval)
{
    m_tickIntervalSetting = interval;
    initialise(m_displayMinimum, m_displayMaximum, getSingleStep());
}

template<typename T, typename SpinBox>
int QSpinBoxWithSlider<T, SpinBox>::getSpinBoxWidth() const
{
    return edit()->width();
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::setSpinBoxWidth(int width)
{
    edit()->setMinimumWidth(width);
    edit()->setMaximumWidth(width);
}

template<typename T, typename SpinBox>
int QSpinBoxWithSlider<T, SpinBox>::getSpinBoxMaxWidth() const
{
    return edit()->maximumWidth();
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::setSpinBoxMaxWidth(int width)
{
    edit()->setMaximumWidth(width);
}

template<typename T, typename SpinBox>
int QSpinBoxWithSlider<T, SpinBox>::getSpinBoxMinWidth() const
{
    return edit()->minimumWidth();
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::setSpinBoxMinWidth(int width)
{
    edit()->setMinimumWidth(width);
}

template<typename T, typename SpinBox>
int QSpinBoxWithSlider<T, SpinBox>::getSpinBoxHeight() const
{
    return edit()->minimumHeight();
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::setSpinBoxHeight(int height)
{
    edit()->setMinimumHeight(height);
    edit()->setMaximumHeight(height);
}

template<typename T, typename SpinBox>
Qt::Alignment QSpinBoxWithSlider<T, SpinBox>::getAlignment()
{
    return edit()->alignment();
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::setAlignment(Qt::Alignment alignment)
{
    edit()->setAlignment(alignment);
}

template<typename T, typename SpinBox>
bool QSpinBoxWithSlider<T, SpinBox>::hasTracking() const
{
    return slider()->hasTracking();
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::setTracking(bool tracking)
{
    slider()->setTracking(tracking);
}

template<typename T, typename SpinBox>
bool QSpinBoxWithSlider<T, SpinBox>::keyboardTracking() const
{
    return edit()->keyboardTracking();
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::setKeyboardTracking(bool tracking)
{
    edit()->setKeyboardTracking(tracking);
}

template<typename T, typename SpinBox>
QSlider::TickPosition QSpinBoxWithSlider<T, SpinBox>::getTickPosition()
{
    return slider()->tickPosition();
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::setTickPosition(QSlider::TickPosition position)
{
    slider()->setTickPosition(position);
}

template<typename T, typename SpinBox>
std::shared_ptr<UnitManager> QSpinBoxWithSlider<T, SpinBox>::unitManager()
{
    return m_unitManager;
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::unitManager(std::shared_ptr<UnitManager> manager)
{
    if (manager == m_unitManager)
        return;
    QObject::disconnect(m_displayConnection);
    m_unitManager = std::move(manager);
    if (m_unitManager && m_unitManager->displayUnitManager()) {
        m_displayConnection
            = QObject::connect(m_unitManager->displayUnitManager(), &DisplayUnitManager::displayChanged, this,
                [this](const QString& category) { onDisplayUnitChanged(category); });
    }
}

template<typename T, typename SpinBox>
T QSpinBoxWithSlider<T, SpinBox>::modelToDisplay(T value)
{
    if (!m_unitManager)
        return value;
    return fromDouble<T>(m_unitManager->convertModelToDisplay(static_cast<double>(value)));
}

template<typename T, typename SpinBox>
T QSpinBoxWithSlider<T, SpinBox>::displayToModel(T value)
{
    if (!m_unitManager)
        return value;
    return fromDouble<T>(m_unitManager->convertDisplayToModel(static_cast<double>(value)));
}

template<typename T, typename SpinBox>
QString QSpinBoxWithSlider<T, SpinBox>::suffix()
{
    return edit()->suffix();
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::setSuffix(const QString& suffix)
{
    edit()->setSuffix(suffix);
}

template<typename T, typename SpinBox>
QString QSpinBoxWithSlider<T, SpinBox>::prefix()
{
    return edit()->prefix();
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::setPrefix(const QString& prefix)
{
    edit()->setPrefix(prefix);
}

template<typename T, typename SpinBox>
int QSpinBoxWithSlider<T, SpinBox>::valueToSlider(T value) const
{
    const int m = slider()->maximum();
    const double span = static_cast<double>(m_displayMaximum) - static_cast<double>(m_displayMinimum);
    if (m == 0 || !(span > 0.0))
        return 0; // a single position: nothing to divide
    const double x = static_cast<double>(const_cast<QSpinBoxWithSlider*>(this)->modelToDisplay(value));
    const double s = std::floor(m / span * (x - static_cast<double>(m_displayMinimum)) + 0.5);
    if (std::isnan(s))
        return 0;
    return static_cast<int>(std::clamp(s, 0.0, static_cast<double>(m)));
}

template<typename T, typename SpinBox>
T QSpinBoxWithSlider<T, SpinBox>::sliderToValue(int position) const
{
    const int m = slider()->maximum();
    if (m == 0)
        return m_displayMinimum;
    const double low = static_cast<double>(m_displayMinimum);
    const double high = static_cast<double>(m_displayMaximum);
    const double v = low + (high - low) / m * position;
    return fromDouble<T>(std::clamp(v, low, high));
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::defaultLayout()
{
    const QSignalBlocker blocker(edit());
    edit()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::editWidenedRange(T, bool)
{
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::onDisplayUnitChanged(const QString& category)
{
    if (!m_unitManager)
        return;
    if (category.isEmpty() || category.toStdString() == m_unitManager->category())
        initialise(m_modelMinimum, m_modelMaximum, m_modelStep);
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::onSliderValueChanged()
{
    const T x = sliderToValue(slider()->value());
    {
        const QSignalBlocker blocker(edit());
        showSliderValue(x);
    }
    const T m = currentModelValue();
    emitSliderMoved(m);
    if (m_modifiedTracking)
        emitModified(m);
    else if (!m_sliderPressed || m_tracking)
        emitChange(m);
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::onSliderPressed()
{
    m_sliderPressed = true;
    emitSliderPressed();
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::onSliderReleased()
{
    // The slider's position, which a step or page action has already moved
    // before the value follows.
    const T x = sliderToValue(slider()->sliderPosition());
    {
        const QSignalBlocker blocker(edit());
        showSliderValue(x);
    }
    m_sliderPressed = false;
    emitChange(getValue());
    emitSliderReleased();
}

template<typename T, typename SpinBox>
void QSpinBoxWithSlider<T, SpinBox>::onEditValueChanged()
{
    const T d = static_cast<T>(edit()->value());
    const T m = currentModelValue();
    if (d > m_displayMaximum && d <= m_absoluteMaximum) {
        m_displayMaximum = d;
        editWidenedRange(m, true);
        resetSliderRange();
    }
    if (d < m_displayMinimum && d >= m_absoluteMinimum) {
        m_displayMinimum = d;
        editWidenedRange(m, false);
        resetSliderRange();
    }
    {
        const QSignalBlocker blocker(slider());
        slider()->setValue(valueToSlider(m));
    }
    emitChange(getValue());
}

template class QSpinBoxWithSlider<int, QAutoRepeatSpinBox>;
template class QSpinBoxWithSlider<double, QDoubleSpinBox>;

} // namespace rkBase
