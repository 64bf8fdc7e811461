#pragma once

#include "base/qt/units/UnitManager.h"

#include <QWidget>

#include <memory>

class QAbstractSlider;

namespace rkBase {

class QUnitDoubleSpinBox;

// The common base of the two angle editors: a unit spin box holding one
// geological angle in model units (a dip or an apex angle positive downwards, an
// azimuth clockwise from north, a shear angle) kept in step with a whole-degree
// control whose scale differs from the angle by a mapping per mode. The mode
// sets the spin box's range; user edits on either control update the other and
// report modelValueChanged once, programmatic changes report nothing.
class QRKAbstractAngleWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double modelValue READ modelValue WRITE setModelValue NOTIFY modelValueChanged)
    Q_PROPERTY(bool tracking READ hasTracking WRITE setTracking)
    Q_PROPERTY(Mode mode READ mode WRITE setMode)

public:
    enum Mode
    {
        RightDipMode = 0,
        LeftDipMode = 1,
        RightApexMode = 2,
        LeftApexMode = 3,
        AzimuthMode = 4,
        ShearVectorMode = 5,
        ShearAngleMode = 6,
        TrigMode = 7,
        QtDialMode = 8,
        DipMode = RightDipMode,
        NormalMode = TrigMode
    };
    Q_ENUM(Mode)

    explicit QRKAbstractAngleWidget(QWidget* parent = nullptr);
    ~QRKAbstractAngleWidget() override;

    // The spin box's model value.
    virtual double value() const;
    // Sets spin box and control, silently.
    virtual void setValue(double value);
    double modelValue() const;
    void setModelValue(double value);

    Mode mode() const { return m_mode; }
    // Sets the spin box's range for the mode (on the displayed value, unconverted)
    // and its start value, silently.
    virtual void setMode(Mode mode);

    bool hasTracking() const;
    void setTracking(bool tracking);

    std::shared_ptr<UnitManager> unitManager() const;
    void unitManager(std::shared_ptr<UnitManager> manager);

    virtual QUnitDoubleSpinBox* doubleSpinBox() const = 0;
    virtual QAbstractSlider* slider() const = 0;
    // Control position of a model angle, and model angle of a control position.
    virtual int modelToSlider(double value) const = 0;
    virtual double sliderToModel(int position) const = 0;

signals:
    void modelValueChanged(double value);

protected slots:
    // The spin box changed: the control follows.
    virtual void unitValueChanged(double value);
    // The control changed: the spin box follows.
    virtual void dialValueChanged(int position);

protected:
    // Whether the mode is one of the dip group: right and left dip, shear vector, shear angle.
    static bool isDipGroup(Mode mode);
    // Whether the mode covers the full circle: azimuth, trigonometric, plain dial.
    static bool isFullCircle(Mode mode);

    void setModeOnly(Mode mode) { m_mode = mode; }
    void connectControls();

private:
    void emitValue();

    bool m_updating = false;
    Mode m_mode = AzimuthMode;
};

} // namespace rkBase
