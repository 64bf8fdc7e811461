#include "base/qt/valuewidgets/QAxisRangeDialog.h"

// The unit line edit needs the registry complete.
#include "base/qt/units/UnitRegistry.h"

#include "base/qt/unitwidgets/QUnitLineEdit.h"

#include "base/qt/units/UnitManager.h"
#include "ui_QAxisRangeDialog.h"

#include <QPalette>

#include <cmath>

namespace rkBase {

QAxisRangeDialog::QAxisRangeDialog(
    QWidget* parent, std::shared_ptr<UnitManager> unitManager, double from, double to, bool fontOnly)
    : QDialog(parent)
    , m_form(std::make_unique<Ui::m_AxisRangeDialog>())
{
    m_form->setupUi(this);
    updateUnitManager(std::move(unitManager));
    m_form->unitLineEditFrom->setModelValue(from, false);
    m_form->unitLineEditTo->setModelValue(to, false);
    m_form->unitLineEditInterval->setModelValue(100.0, false);

    connect(m_form->cancelButton, &QPushButton::clicked, this, &QAxisRangeDialog::cancelClicked);
    connect(m_form->okButton, &QPushButton::clicked, this, &QAxisRangeDialog::okClicked);
    connect(m_form->applyButton, &QPushButton::clicked, this, &QAxisRangeDialog::applyClicked);
    connect(
        m_form->groupIntervalOverride, &QGroupBox::toggled, this, &QAxisRangeDialog::rangeOverrideChecked);

    m_warningPalette = std::make_shared<QPalette>();
    m_warningPalette->setColor(QPalette::Text, Qt::red);
    m_warningPalette->setColor(QPalette::WindowText, Qt::red);
    m_form->lblWarn->hide();
    m_form->lblWarn->setPalette(*m_warningPalette);

    setIsFontOnly(fontOnly);
}

QAxisRangeDialog::~QAxisRangeDialog() = default;

bool QAxisRangeDialog::getRangeOverrideEnabled() const
{
    return m_form->groupOverrideAxisRange->isChecked();
}

double QAxisRangeDialog::getFromValue() const
{
    return m_form->unitLineEditFrom->modelValue();
}

double QAxisRangeDialog::getToValue() const
{
    return m_form->unitLineEditTo->modelValue();
}

bool QAxisRangeDialog::getKeepAspectRatio() const
{
    return m_form->checkKeepAspectRatio->isChecked();
}

bool QAxisRangeDialog::getIntervalOverrideEnabled() const
{
    return m_form->groupIntervalOverride->isChecked();
}

double QAxisRangeDialog::getIntervalValue() const
{
    const std::shared_ptr<UnitManager> manager = m_form->unitLineEditInterval->unitManager();
    if (!manager)
        return 0.0;
    const double value = m_form->unitLineEditInterval->modelValue();
    return std::fabs(manager->convert(value, manager->modelUnit(), manager->displayUnit()));
}

bool QAxisRangeDialog::getFontOverrideEnabled() const
{
    return m_form->groupFont->isChecked();
}

QFont QAxisRangeDialog::getFont() const
{
    return m_form->fontBox->currentFont();
}

int QAxisRangeDialog::getFontPixelSize() const
{
    return m_form->fontSizeSpinner->value();
}

void QAxisRangeDialog::setIsFontOnly(bool fontOnly)
{
    m_fontOnly = fontOnly;
    if (fontOnly) {
        m_form->groupIntervalOverride->setChecked(false);
        m_form->groupIntervalOverride->hide();
        m_form->groupOverrideAxisRange->setChecked(false);
        m_form->groupOverrideAxisRange->hide();
    } else {
        m_form->groupIntervalOverride->show();
        m_form->groupOverrideAxisRange->show();
    }
}

void QAxisRangeDialog::updateUnitManager(std::shared_ptr<UnitManager> manager)
{
    m_form->unitLineEditFrom->unitManager(manager, nullptr, std::string());
    m_form->unitLineEditTo->unitManager(manager, nullptr, std::string());
    m_form->unitLineEditInterval->unitManager(manager, nullptr, std::string());
}

void QAxisRangeDialog::clearWarning()
{
    m_form->lblWarn->hide();
    m_form->unitLineEditInterval->setPalette(palette());
    m_warningShown = false;
}

void QAxisRangeDialog::intervalTooSmall(bool tooSmall)
{
    if (!tooSmall) {
        clearWarning();
        return;
    }
    if (m_warningShown)
        return;
    show();
    m_form->lblWarn->show();
    m_form->unitLineEditInterval->setPalette(*m_warningPalette);
    m_warningShown = true;
}

void QAxisRangeDialog::okClicked()
{
    if (!m_form->groupIntervalOverride->isChecked())
        clearWarning();
    emit okClickedSignal();
    close();
}

void QAxisRangeDialog::applyClicked()
{
    emit okClickedSignal();
}

void QAxisRangeDialog::cancelClicked()
{
    emit dialogCancelled();
    close();
}

void QAxisRangeDialog::rangeOverrideChecked(bool)
{
    clearWarning();
}

} // namespace rkBase
