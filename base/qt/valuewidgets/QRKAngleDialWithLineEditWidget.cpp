#include "base/qt/valuewidgets/QRKAngleDialWithLineEditWidget.h"

#include "base/qt/valuewidgets/QRKAngleDialWidget.h"
#include "base/qt/unitwidgets/QUnitLineEdit.h"
#include "base/qt/units/UnitRegistry.h"
#include "ui_QRKAngleDialWithLineEditWidget.h"

#include <cmath>

namespace rkBase {

QRKAngleDialWithLineEditWidget::QRKAngleDialWithLineEditWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::QRKAngleDialWithLineEditWidget>())
{
    m_ui->setupUi(this);
    m_ui->angleDial->item()->setMode(QRKAngleDialGraphicsItem::DipMode);
    connect(m_ui->angleDial, &QRKAngleDialWidget::valueChanged, this, &QRKAngleDialWithLineEditWidget::dial);
    connect(m_ui->angleDial, &QRKAngleDialWidget::chordReleased, this,
        &QRKAngleDialWithLineEditWidget::dialChordReleased_slot);
    connect(m_ui->unitLineEdit, &QUnitLineEdit::modelValueChanged, this,
        &QRKAngleDialWithLineEditWidget::setValueAutoEmit_dial);
    // Connected after the line edit's own handling of the end of an edit.
    connect(m_ui->unitLineEdit, &QLineEdit::editingFinished, this,
        &QRKAngleDialWithLineEditWidget::showPendingReading);
}

QRKAngleDialWithLineEditWidget::~QRKAngleDialWithLineEditWidget() = default;

double QRKAngleDialWithLineEditWidget::value() const
{
    return m_ui->angleDial->value();
}

double QRKAngleDialWithLineEditWidget::textBoxValue() const
{
    return m_ui->unitLineEdit->modelValue();
}

void QRKAngleDialWithLineEditWidget::setValue(const double& value)
{
    double v = value;
    QRKAngleDialGraphicsItem* item = m_ui->angleDial->item();
    if (item->mode() == QRKAngleDialGraphicsItem::DipMode && v < 0.0) {
        v = -v;
        item->setLeftDipDirection(true);
    }
    m_ui->angleDial->setValue(v);
    m_ui->unitLineEdit->setModelValue(v, false);
}

QRKAngleDialGraphicsItem::Mode QRKAngleDialWithLineEditWidget::mode() const
{
    return m_ui->angleDial->item()->mode();
}

void QRKAngleDialWithLineEditWidget::setMode(QRKAngleDialGraphicsItem::Mode mode)
{
    m_ui->angleDial->item()->setMode(mode);
    m_ui->unitLineEdit->setModelValue(m_ui->angleDial->value(), false);
}

double QRKAngleDialWithLineEditWidget::singleStep() const
{
    return m_ui->angleDial->singleStep();
}

void QRKAngleDialWithLineEditWidget::setSingleStep(const double& step)
{
    m_ui->angleDial->setSingleStep(step);
}

double QRKAngleDialWithLineEditWidget::pageStep() const
{
    return m_ui->angleDial->pageStep();
}

void QRKAngleDialWithLineEditWidget::setPageStep(const double& step)
{
    m_ui->angleDial->setPageStep(step);
}

void QRKAngleDialWithLineEditWidget::setToleranceValue(const double& degrees)
{
    m_ui->angleDial->setToleranceValue(degrees);
}

void QRKAngleDialWithLineEditWidget::setAnisotropyRatioAndAngle(double ratio, double value)
{
    m_ui->angleDial->setAnisotropyRatioAndAngle(ratio, value);
}

bool QRKAngleDialWithLineEditWidget::leftDipDirection() const
{
    return m_ui->angleDial->item()->leftDipDirection();
}

void QRKAngleDialWithLineEditWidget::setLeftDipDirection(bool left)
{
    m_ui->angleDial->item()->setLeftDipDirection(left);
}

void QRKAngleDialWithLineEditWidget::setAllowAutoRepeat(bool allow)
{
    m_allowAutoRepeat = allow;
    emit allowAutoRepeatChanged(allow);
}

UnitRegistry* QRKAngleDialWithLineEditWidget::registry() const
{
    return m_ui->unitLineEdit->registry();
}

std::shared_ptr<UnitManager> QRKAngleDialWithLineEditWidget::unitManager() const
{
    return m_ui->unitLineEdit->unitManager();
}

void QRKAngleDialWithLineEditWidget::unitManager(
    std::shared_ptr<UnitManager> manager, UnitRegistry* registry, std::string attribute)
{
    m_ui->unitLineEdit->unitManager(std::move(manager), registry, std::move(attribute));
}

void QRKAngleDialWithLineEditWidget::unitManagerByAttribute(
    UnitRegistry* registry, const std::string& attribute)
{
    m_ui->unitLineEdit->unitManagerByAttribute(registry, attribute);
}

QUnitLineEdit* QRKAngleDialWithLineEditWidget::lineEdit() const
{
    return m_ui->unitLineEdit;
}

QRKAngleDialWidget* QRKAngleDialWithLineEditWidget::dialWidget() const
{
    return m_ui->angleDial;
}

void QRKAngleDialWithLineEditWidget::setDisabled(bool disabled)
{
    m_ui->angleDial->setDisabled(disabled);
    m_ui->unitLineEdit->setDisabled(disabled);
}

void QRKAngleDialWithLineEditWidget::dial(double value)
{
    double x = value;
    // Whole-degree steps give whole-degree values.
    const double step = m_ui->angleDial->singleStep();
    if (step == std::floor(step))
        x = std::floor(x + 0.5);
    m_ui->unitLineEdit->setModelValue(x, false);
    if (m_allowAutoRepeat)
        emit valueChanged(x);
}

void QRKAngleDialWithLineEditWidget::dialChordReleased_slot()
{
    emit dialChordReleased();
}

void QRKAngleDialWithLineEditWidget::setValueAutoEmit_dial(double value)
{
    setValue_dial(value, true);
}

void QRKAngleDialWithLineEditWidget::setValue_dial(double value, bool bEmitValueChanged)
{
    m_ui->angleDial->setValue(value);
    const double reading = m_ui->angleDial->value();
    QUnitLineEdit* edit = m_ui->unitLineEdit;
    edit->setModelValue(reading, false);
    // While the edit announces a committed value it takes no other; the reading
    // follows when its commit is over.
    m_readingPending = edit->modelValue() != reading;
    m_pendingCommitted = edit->modelValue();
    m_pendingReading = reading;
    if (bEmitValueChanged) {
        emit valueChanged(value);
        emit editingFinished();
    }
}

void QRKAngleDialWithLineEditWidget::showPendingReading()
{
    if (!m_readingPending)
        return;
    m_readingPending = false;
    // Only when nothing has changed either side since.
    QUnitLineEdit* edit = m_ui->unitLineEdit;
    if (edit->modelValue() == m_pendingCommitted && m_ui->angleDial->value() == m_pendingReading)
        edit->setModelValue(m_pendingReading, false);
}

} // namespace rkBase
