#pragma once

#include "base/qt/valuewidgets/QAutoRepeatSpinBox.h"
#include "base/qt/valuewidgets/QSpinBoxWithSlider.h"

#include <memory>

namespace Ui {
class QIntSpinBoxWithSlider;
}

namespace rkBase {

// A whole number entered with a slider and an auto-repeat spin box kept in step
// (see QSpinBoxWithSlider). Every change reports valueChanged, also a value set
// by program; with modified tracking on, slider moves report valueModified and
// only the release reports valueChanged.
class QIntSpinBoxWithSlider : public QSpinBoxWithSlider<int, QAutoRepeatSpinBox>
{
    Q_OBJECT
    Q_PROPERTY(int defaultValue READ defaultValue WRITE setDefaultValue)
    Q_PROPERTY(int minValue READ getMin WRITE setMin)
    Q_PROPERTY(int maxValue READ getMax WRITE setMax)
    Q_PROPERTY(int singleStep READ getSingleStep WRITE setSingleStep)
    Q_PROPERTY(int pageStep READ getPageStep WRITE setPageStep)
    Q_PROPERTY(int tickInterval READ getTickInterval WRITE setTickInterval)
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
    Q_PROPERTY(QSlider::TickPosition tickPosition READ getTickPosition WRITE setTickPosition)
    Q_PROPERTY(bool spinBoxAllowAutoRepeat READ spinBoxAllowAutoRepeat WRITE setSpinBoxAllowAutoRepeat NOTIFY
            spinBoxAllowAutoRepeatChanged)

public:
    explicit QIntSpinBoxWithSlider(QWidget* parent = nullptr);
    // A step below 1 becomes 1.
    QIntSpinBoxWithSlider(int min, int max, int step, QWidget* parent = nullptr);
    ~QIntSpinBoxWithSlider() override;

    using QSpinBoxWithSlider::initialise;
    // Stores the model range and step; a step of 0 or less becomes 1.
    void initialise(int min, int max, int step) override;

    // The widget's own tracking flag.
    void setTracking(bool tracking) override;
    virtual void setModifiedTracking(bool on);
    bool modifiedTracking() const { return m_modifiedTracking; }

    bool spinBoxAllowAutoRepeat() const;
    void setSpinBoxAllowAutoRepeat(bool allow);

    QAutoRepeatSpinBox* edit() override;
    const QAutoRepeatSpinBox* edit() const override;
    QSlider* slider() override;
    const QSlider* slider() const override;

    void emitChange(int value) override;
    void emitModified(int value) override;

signals:
    void valueChanged(int value);
    void valueModified(int value);
    void editingFinished();
    void sliderReleased();
    void sliderPressed();
    void sliderMoved(int value);
    void spinBoxAllowAutoRepeatChanged(bool allow);

protected slots:
    void displayUnitChanged(const QString& category);
    void sliderValueChanged();
    void sliderReleasedSlot();
    void sliderPressedSlot();
    void editValueChanged();
    void applyDefaultValue();
    void editingFinishedSlot();
    // A step or page action of the slider (1 to 4) counts as a release.
    void slideTriggeredSlot(int action);

protected:
    void showSliderValue(int displayValue) override;
    int currentModelValue() const override;
    void emitSliderMoved(int value) override;
    void emitSliderPressed() override;
    void emitSliderReleased() override;

private:
    void setUp();

    std::unique_ptr<Ui::QIntSpinBoxWithSlider> m_ui;
};

} // namespace rkBase
