#pragma once

#include <QDialog>
#include <QFont>

#include <memory>

class QPalette;

namespace Ui {
class m_AxisRangeDialog;
}

namespace rkBase {

class UnitManager;

// The small non-modal "Axis Properties" dialog of an axis ruler: an override
// of the axis range (from, to, keep aspect ratio), of the tick interval (with
// a warning when it is too small for the range) and of the label font. Values
// are entered in the display unit of the ruler's unit manager. The dialog does
// not change the ruler: it announces OK or Apply, and the ruler reads it back
// through the getters. Closing only hides it; its fields keep their values.
class QAxisRangeDialog : public QDialog
{
    Q_OBJECT

public:
    QAxisRangeDialog(
        QWidget* parent, std::shared_ptr<UnitManager> unitManager, double from, double to, bool fontOnly);
    ~QAxisRangeDialog() override;

    bool getRangeOverrideEnabled() const;
    // Model values of the range fields, in the order entered.
    double getFromValue() const;
    double getToValue() const;
    bool getKeepAspectRatio() const;
    bool getIntervalOverrideEnabled() const;
    // The interval's magnitude in display units; 0 without a unit manager.
    double getIntervalValue() const;
    bool getFontOverrideEnabled() const;
    QFont getFont() const;
    int getFontPixelSize() const;

    // With fontOnly only the font group is offered; the other two groups are
    // then unchecked and hidden.
    void setIsFontOnly(bool fontOnly);
    void updateUnitManager(std::shared_ptr<UnitManager> manager);
    // Shows (and shows the dialog) or clears the warning that the interval
    // is too small for the range.
    void intervalTooSmall(bool tooSmall);

public slots:
    void cancelClicked();
    void okClicked();
    void applyClicked();
    void rangeOverrideChecked(bool checked);

signals:
    void dialogCancelled();
    void okClickedSignal();

private:
    void clearWarning();

    bool m_warningShown = false;
    bool m_fontOnly = false;
    std::shared_ptr<QPalette> m_warningPalette;
    std::unique_ptr<Ui::m_AxisRangeDialog> m_form;
};

} // namespace rkBase
