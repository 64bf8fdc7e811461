#pragma once

#include "base/qt/valuewidgets/QRKAngleDialGraphicsItem.h"
#include "base/qt/units/UnitManager.h"

#include <QWidget>

#include <memory>
#include <string>

namespace Ui {
class QRKAngleDialWithLineEditWidget;
}

namespace rkBase {

class QRKAngleDialWidget;
class QUnitLineEdit;
class UnitRegistry;

// The compact angle input of the dialogs: a unit line edit beside a small angle
// dial, kept in step both ways. Values are those of the dial's mode (dips
// positive downwards, azimuths clockwise from north). Turning the dial reports
// every value while allowAutoRepeat is on; a committed text reports the typed
// value and then editingFinished.
class QRKAngleDialWithLineEditWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(rkBase::QRKAngleDialGraphicsItem::Mode mode READ mode WRITE setMode)
    Q_PROPERTY(double value READ value WRITE setValue)
    Q_PROPERTY(double singleStep READ singleStep WRITE setSingleStep)
    Q_PROPERTY(double pageStep READ pageStep WRITE setPageStep)
    Q_PROPERTY(
        bool allowAutoRepeat READ allowAutoRepeat WRITE setAllowAutoRepeat NOTIFY allowAutoRepeatChanged)

public:
    explicit QRKAngleDialWithLineEditWidget(QWidget* parent = nullptr);
    ~QRKAngleDialWithLineEditWidget() override;

    // The dial's value.
    double value() const;
    // The line edit's model value.
    double textBoxValue() const;
    // Sets dial and line edit, silently. In DipMode a negative dip is shown as a
    // positive dip towards the left.
    void setValue(const double& value);

    QRKAngleDialGraphicsItem::Mode mode() const;
    // Sets the dial's mode and shows the dial's start value in the line edit.
    void setMode(QRKAngleDialGraphicsItem::Mode mode);

    double singleStep() const;
    void setSingleStep(const double& step);
    double pageStep() const;
    void setPageStep(const double& step);
    void setToleranceValue(const double& degrees);
    void setAnisotropyRatioAndAngle(double ratio, double value);
    bool leftDipDirection() const;
    void setLeftDipDirection(bool left);

    bool allowAutoRepeat() const { return m_allowAutoRepeat; }
    void setAllowAutoRepeat(bool allow);

    UnitRegistry* registry() const;
    std::shared_ptr<UnitManager> unitManager() const;
    void unitManager(std::shared_ptr<UnitManager> manager, UnitRegistry* registry, std::string attribute);
    void unitManagerByAttribute(UnitRegistry* registry, const std::string& attribute);

    QUnitLineEdit* lineEdit() const;
    QRKAngleDialWidget* dialWidget() const;

public slots:
    void setDisabled(bool disabled);
    // The dial was turned to `value`.
    void dial(double value);
    void dialChordReleased_slot();
    void setValueAutoEmit_dial(double value);
    // Puts the dial on the value and shows what the dial reads back.
    void setValue_dial(double value, bool bEmitValueChanged = true);

signals:
    void valueChanged(double value);
    void dialChordReleased();
    void editingFinished();
    void allowAutoRepeatChanged(bool allow);

private slots:
    // Runs after the line edit has finished a commit.
    void showPendingReading();

private:
    std::unique_ptr<Ui::QRKAngleDialWithLineEditWidget> m_ui;
    bool m_allowAutoRepeat = true;
    // A reading of the dial that the line edit could not take while it was
    // still announcing the committed value; shown once its commit is over.
    bool m_readingPending = false;
    double m_pendingCommitted = 0.0;
    double m_pendingReading = 0.0;
};

} // namespace rkBase
