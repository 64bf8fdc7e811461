#pragma once

#include "base/qt/units/UnitManager.h"

#include <QDoubleSpinBox>
#include <QMetaObject>
#include <QSlider>
#include <QString>
#include <QWidget>

#include <memory>

namespace rkBase {

class QAutoRepeatSpinBox;

// A number entered with a horizontal slider and a spin box kept in step, the
// behaviour shared by the integer and the real member of the family. With a unit
// manager, values given to and returned by the widget are in the manager's model
// unit while the spin box shows the current display unit of its category;
// without one both are the same. Ranges and steps that the widget keeps as
// "display" values are in the display unit.
//
// The slider works in whole steps: its range is 0 to N, N being the number of
// single steps between the display minimum and maximum, so the single step is
// its resolution. A range narrower than one step, or a step that is not
// positive, leaves the slider a single position. Typing a value beyond the range
// widens it up to the absolute range.
template<typename T, typename SpinBox>
class QSpinBoxWithSlider : public QWidget
{
public:
    // Markers of the unlimited ranges, in display units.
    static constexpr T UnlimitedMinimum = T(-100000000);
    static constexpr T UnlimitedMaximum = T(100000000);

    ~QSpinBoxWithSlider() override;

    // The range, with the absolute range that typed values may widen it to.
    virtual void initialise(T min, T max, T absoluteMin, T absoluteMax, T step);
    // Range and single step in model units.
    virtual void initialise(T min, T max, T step);
    // The spin box's value in model units.
    virtual T getValue() const;
    virtual T value() const;
    virtual void setValue(T value);
    // The range last given to initialise, in model units.
    virtual T getMin() const;
    virtual T getMax() const;
    virtual void setMin(T value);
    virtual void setMax(T value);
    virtual T defaultValue() const;
    // Stores the default value and sets it.
    virtual void setDefaultValue(T value);
    virtual void setRange(T min, T max);
    // The range from -value to value.
    virtual void setRange(T value);
    // The argument is not used: both install their range.
    virtual void setUnlimitedRange(bool unlimited);
    virtual void setUnlimitedPositiveRange(bool unlimited);
    virtual bool hasUnlimitedRange() const;
    virtual bool hasUnlimitedPositiveRange() const;
    virtual void resetSliderRange();
    virtual void setAbsoluteRange(T min, T max);
    // The spin box's single step, in display units.
    virtual T getSingleStep() const;
    virtual void setSingleStep(T step);
    // The setting, or the value at slider position 10 when it is automatic (-1).
    virtual T getPageStep() const;
    virtual void setPageStep(T step);
    virtual T getTickInterval() const;
    virtual void setTickInterval(T interval);
    virtual int getSpinBoxWidth() const;
    virtual void setSpinBoxWidth(int width);
    virtual int getSpinBoxMaxWidth() const;
    virtual void setSpinBoxMaxWidth(int width);
    virtual int getSpinBoxMinWidth() const;
    virtual void setSpinBoxMinWidth(int width);
    virtual int getSpinBoxHeight() const;
    virtual void setSpinBoxHeight(int height);
    virtual Qt::Alignment getAlignment();
    virtual void setAlignment(Qt::Alignment alignment);
    virtual bool hasTracking() const;
    virtual void setTracking(bool tracking);
    virtual bool keyboardTracking() const;
    virtual void setKeyboardTracking(bool tracking);
    virtual QSlider::TickPosition getTickPosition();
    virtual void setTickPosition(QSlider::TickPosition position);
    virtual std::shared_ptr<UnitManager> unitManager();
    // Follows the display changes of the manager's category from now on.
    virtual void unitManager(std::shared_ptr<UnitManager> manager);
    virtual T modelToDisplay(T value);
    virtual T displayToModel(T value);
    virtual QString suffix();
    virtual void setSuffix(const QString& suffix);
    virtual QString prefix();
    virtual void setPrefix(const QString& prefix);
    virtual SpinBox* edit() = 0;
    virtual const SpinBox* edit() const = 0;
    virtual QSlider* slider() = 0;
    virtual const QSlider* slider() const = 0;
    // Slider position of a model value.
    virtual int valueToSlider(T value) const;
    // Display value at a slider position.
    virtual T sliderToValue(int position) const;
    virtual void defaultLayout();
    virtual void emitChange(T value) = 0;
    virtual void emitModified(T value) = 0;

    // The widget's own tracking: with it off, a drag reports its value at the release.
    bool tracking() const { return m_tracking; }

protected:
    explicit QSpinBoxWithSlider(QWidget* parent);

    // What the members' slots run.
    void onDisplayUnitChanged(const QString& category);
    void onSliderValueChanged();
    void onSliderReleased();
    void onSliderPressed();
    void onEditValueChanged();

    // Member-specific steps of the shared behaviour.
    // Shows a display value taken from the slider in the spin box, silently.
    virtual void showSliderValue(T displayValue) = 0;
    // The value that slider changes report, in model units.
    virtual T currentModelValue() const = 0;
    // A typed value widened the display range at its maximum or minimum end.
    virtual void editWidenedRange(T modelValue, bool atMaximum);
    virtual void emitSliderMoved(T value) = 0;
    virtual void emitSliderPressed() = 0;
    virtual void emitSliderReleased() = 0;

    T m_pageStepSetting = T(1);
    T m_tickIntervalSetting = T(10);
    T m_displayMinimum = T(0);
    T m_displayMaximum = T(99);
    T m_absoluteMinimum = T(0);
    T m_absoluteMaximum = T(99);
    T m_displayStep = T(10);
    T m_defaultValue = T(0);
    T m_modelMinimum = T(0);
    T m_modelMaximum = T(0);
    T m_modelStep = T(0);
    bool m_sliderPressed = false;
    bool m_modifiedTracking = false;
    bool m_tracking = true;
    std::shared_ptr<UnitManager> m_unitManager;

private:
    // Number of single steps between the display minimum and maximum.
    int sliderSteps() const;

    QMetaObject::Connection m_displayConnection; // to the manager's display-unit manager
};

extern template class QSpinBoxWithSlider<int, QAutoRepeatSpinBox>;
extern template class QSpinBoxWithSlider<double, QDoubleSpinBox>;

} // namespace rkBase
