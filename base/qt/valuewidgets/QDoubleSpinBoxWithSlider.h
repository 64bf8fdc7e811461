#pragma once

#include "base/qt/valuewidgets/QSpinBoxWithSlider.h"

#include <QDoubleSpinBox>

#include <memory>

class QToolButton;

namespace Ui {
class QDoubleSpinBoxWithSlider;
}

namespace rkBase {

class QUnitDoubleSpinBox;

// A real number entered with a slider and a unit spin box kept in step (see
// QSpinBoxWithSlider); the value is held in model units by the spin box. A value
// set outside the range widens the range to the next multiple of the step. The
// tool button beside the spin box either opens the range editor or, in reset
// mode, sets the default value. Values set by program never signal unless
// asked to. blockSignals() blocks the widget and all its children and nests.
class QDoubleSpinBoxWithSlider : public QSpinBoxWithSlider<double, QDoubleSpinBox>
{
    Q_OBJECT
    Q_PROPERTY(double defaultValue READ defaultValue WRITE setDefaultValue)
    Q_PROPERTY(double minValue READ getMin WRITE setMin)
    Q_PROPERTY(double maxValue READ getMax WRITE setMax)
    Q_PROPERTY(double singleStep READ getSingleStep WRITE setSingleStep)
    Q_PROPERTY(int pageStep READ pageStepProperty WRITE setPageStep)
    Q_PROPERTY(int tickInterval READ tickIntervalProperty WRITE setTickInterval)
    Q_PROPERTY(int spinBoxWidth READ getSpinBoxWidth WRITE setSpinBoxWidth)
    Q_PROPERTY(int spinBoxMaxWidth READ getSpinBoxMaxWidth WRITE setSpinBoxMaxWidth)
    Q_PROPERTY(int spinBoxMinWidth READ getSpinBoxMinWidth WRITE setSpinBoxMinWidth)
    Q_PROPERTY(int spinBoxHeight READ getSpinBoxHeight WRITE setSpinBoxHeight)
    Q_PROPERTY(Qt::Alignment alignment READ getAlignment WRITE setAlignment)
    Q_PROPERTY(bool tracking READ hasTracking WRITE setTracking)
    Q_PROPERTY(bool keyboardTracking READ keyboardTracking WRITE setKeyboardTracking)
    Q_PROPERTY(bool unlimitedRange READ hasUnlimitedRange WRITE setUnlimitedRange)
    Q_PROPERTY(bool unlimitedPositiveRange READ hasUnlimitedPositiveRange WRITE setUnlimitedPositiveRange)
    Q_PROPERTY(QString suffix READ suffix WRITE setSuffix)
    Q_PROPERTY(QString prefix READ prefix WRITE setPrefix)
    Q_PROPERTY(int decimals READ getDecimals WRITE setDecimals)
    Q_PROPERTY(bool resetButton READ resetButton WRITE setResetButton)
    Q_PROPERTY(bool allowAutoRepeat READ spinBoxAllowAutoRepeat WRITE setSpinBoxAllowAutoRepeat NOTIFY
            spinBoxAllowAutoRepeatChanged)

public:
    // The range 0 to 100 with step 1, within the unlimited range.
    explicit QDoubleSpinBoxWithSlider(QWidget* parent = nullptr);
    QDoubleSpinBoxWithSlider(double min, double max, double step, QWidget* parent = nullptr);
    ~QDoubleSpinBoxWithSlider() override;

    using QSpinBoxWithSlider::initialise;
    // Range and single step in model units; the value is shown again, silently.
    void initialise(double min, double max, double step) override;
    // The same as setModelValue(value, false).
    void setValue(double value) override;
    void unitManager(std::shared_ptr<UnitManager> manager) override;
    using QSpinBoxWithSlider::unitManager;
    void setTracking(bool tracking) override;

    virtual int getDecimals() const;
    virtual void setDecimals(int decimals);
    // The spin box's value in model units.
    virtual double modelValue() const;
    // Widens the range to hold the value (up to the absolute range), shows it and
    // emits valueChanged only when asked to.
    virtual void setModelValue(double value, bool emitSignal);
    virtual QString text();
    // Nestable: the widget and all its children stay blocked until as many
    // blockSignals(false) as blockSignals(true) have been made. Returns `block`.
    virtual bool blockSignals(bool block);
    virtual void setModifiedTracking(bool on);
    virtual void setResetButton(bool on);
    virtual bool resetButton();
    bool modifiedTracking() const { return m_modifiedTracking; }

    // The range in model units, ordered; the value is kept inside it and reported.
    void setMinMax(double a, double b);
    // Range and step as edited in the range editor; unchanged values change nothing.
    void changeRange(double a, double b, double step);
    void setSliderMinMax(double a, double b);
    // Mirrors range and value to their negatives, silently.
    void flipValues();

    bool spinBoxAllowAutoRepeat() const;
    void setSpinBoxAllowAutoRepeat(bool allow);
    void setEmitEditChangedOnCommit(bool on) { m_emitEditChangedOnCommit = on; }
    bool emitEditChangedOnCommit() const { return m_emitEditChangedOnCommit; }

    QDoubleSpinBox* edit() override;
    const QDoubleSpinBox* edit() const override;
    QSlider* slider() override;
    const QSlider* slider() const override;
    QUnitDoubleSpinBox* unitSpinBox() const;
    QToolButton* rangeButton() const;

    void emitChange(double value) override;
    void emitModified(double value) override;

signals:
    void valueChanged(double value);
    void valueModified(double value);
    void editingFinished();
    void sliderReleased();
    void sliderPressed();
    void sliderMoved(double value);
    void spinBoxAllowAutoRepeatChanged(bool allow);

public slots:
    void applyDefaultValue();
    // Opens the range editor modally and applies what it accepts.
    void editMinMax();

protected slots:
    void displayUnitChanged(const QString& category);
    void sliderValueChanged();
    void sliderReleasedSlot();
    void sliderPressedSlot();
    void editValueChanged();

protected:
    void showSliderValue(double displayValue) override;
    double currentModelValue() const override;
    void editWidenedRange(double modelValue, bool atMaximum) override;
    void emitSliderMoved(double value) override;
    void emitSliderPressed() override;
    void emitSliderReleased() override;

private:
    void setUp();
    int pageStepProperty() const { return static_cast<int>(getPageStep()); }
    int tickIntervalProperty() const { return static_cast<int>(getTickInterval()); }
    // The range boundary that holds a value beyond it: the value itself when it is
    // a whole number of steps (counted as the value divided by the step), else
    // the next multiple of the step outwards.
    double widenedBound(double value, bool upwards) const;

    std::unique_ptr<Ui::QDoubleSpinBoxWithSlider> m_ui;
    int m_decimals = 2;
    bool m_emitEditChangedOnCommit = false;
    int m_blockDepth = 0;
    bool m_resetButton = false;
};

} // namespace rkBase
