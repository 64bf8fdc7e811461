#pragma once

#include "base/qt/units/UnitManager.h"

#include <QDialog>

#include <memory>

namespace rkBase {

class QUnitLineEdit;

// The small pop-up in which the range and the single step of a spin box with
// slider are edited, in the display unit of the given unit manager; the fields
// hold model values.
class MinMaxSliderDialog : public QDialog
{
public:
    MinMaxSliderDialog(QWidget* parent, double min, double max, double step,
        std::shared_ptr<UnitManager> unitManager, int precision);
    ~MinMaxSliderDialog() override;

    QUnitLineEdit* minField() const { return m_minField; }
    QUnitLineEdit* maxField() const { return m_maxField; }
    QUnitLineEdit* stepField() const { return m_stepField; }

private:
    QUnitLineEdit* m_minField = nullptr;
    QUnitLineEdit* m_maxField = nullptr;
    QUnitLineEdit* m_stepField = nullptr;
};

} // namespace rkBase
