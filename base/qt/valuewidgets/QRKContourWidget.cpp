#include "base/qt/valuewidgets/QRKContourWidget.h"

// The unit line edit needs the registry complete.
#include "base/qt/units/UnitRegistry.h"

#include "base/qt/unitwidgets/QUnitLineEdit.h"

#include "base/qt/valuewidgets/QRKColorButton.h"
#include "ui_QRKContourWidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>
#include <QSpinBox>

namespace rkBase {

namespace {

struct LineStyle
{
    const char* text;
    Qt::PenStyle style;
};

const LineStyle lineStyles[] = {
    {QT_TRANSLATE_NOOP("ContourWidget", "Solid"), Qt::SolidLine},
    {QT_TRANSLATE_NOOP("ContourWidget", "Dashed"), Qt::DashLine},
    {QT_TRANSLATE_NOOP("ContourWidget", "Dotted"), Qt::DotLine},
    {QT_TRANSLATE_NOOP("ContourWidget", "Dash Dot"), Qt::DashDotLine},
    {QT_TRANSLATE_NOOP("ContourWidget", "Dash Dot Dot"), Qt::DashDotDotLine},
};

} // namespace

QRKContourWidget::QRKContourWidget(QWidget* parent)
    : QWidget(parent)
    , m_form(std::make_unique<Ui::ContourWidget>())
{
    m_form->setupUi(this);
    m_form->lineStyleComboBox->clear();
    for (const LineStyle& entry : lineStyles)
        m_form->lineStyleComboBox->addItem(
            QCoreApplication::translate("ContourWidget", entry.text), int(entry.style));

    connect(
        m_form->m_bottom_edit, &QUnitLineEdit::modelValueChanged, this, &QRKContourWidget::settingsChanged);
    connect(m_form->m_top_edit, &QUnitLineEdit::modelValueChanged, this, &QRKContourWidget::settingsChanged);
    connect(
        m_form->m_incrementEdit, &QUnitLineEdit::modelValueChanged, this, &QRKContourWidget::settingsChanged);
    connect(m_form->m_boldIntervalCombo, qOverload<int>(&QComboBox::activated), this,
        &QRKContourWidget::settingsChanged);
    connect(
        m_form->objectColorButton, &QRKColorButton::colorChanged, this, &QRKContourWidget::settingsChanged);
    connect(m_form->lineStyleComboBox, qOverload<int>(&QComboBox::activated), this,
        &QRKContourWidget::settingsChanged);
    connect(m_form->lineWidthSpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
        &QRKContourWidget::settingsChanged);
    connect(m_form->m_labelsCombo, qOverload<int>(&QComboBox::activated), this,
        &QRKContourWidget::settingsChanged);
}

QRKContourWidget::~QRKContourWidget() = default;

ContourSettings QRKContourWidget::settings()
{
    ContourSettings r;
    r.base(m_form->m_bottom_edit->modelValue());
    r.increment(m_form->m_incrementEdit->modelValue());
    r.top(m_form->m_top_edit->modelValue());
    bool isNumber = false;
    const int bold = m_form->m_boldIntervalCombo->currentText().toInt(&isNumber, 10);
    r.boldInterval(isNumber ? bold : 0);
    r.color(m_form->objectColorButton->color());
    r.lineStyle(Qt::PenStyle(m_form->lineStyleComboBox->currentData(Qt::UserRole).toInt()));
    r.lineWidth(m_form->lineWidthSpinBox->value());
    r.labelsOption(ContourSettings::LabelsOption(m_form->m_labelsCombo->currentIndex()));
    m_lastSettings = r;
    return r;
}

void QRKContourWidget::setLevelsText(int count)
{
    m_form->m_levels_label->setText(
        QCoreApplication::translate("ContourWidget", "Levels ( %1 )").arg(count, 0, 10, QLatin1Char(' ')));
}

void QRKContourWidget::settings(const ContourSettings& s)
{
    // Filling the form must not announce its own edits.
    const QList<QWidget*> children = findChildren<QWidget*>();
    for (QWidget* child : children)
        child->blockSignals(true);

    if (!m_updating) {
        m_updating = true;
        m_form->m_incrementEdit->setModelValue(s.increment(), false);
        m_form->m_bottom_edit->setModelValue(s.base(), false);
        m_form->objectColorButton->setColor(s.color(), true);
        if (s.boldInterval() != 0) {
            m_form->m_boldIntervalCombo->setCurrentIndex(
                m_form->m_boldIntervalCombo->findText(QString::number(s.boldInterval()), Qt::MatchExactly));
        } else {
            m_form->m_boldIntervalCombo->setCurrentIndex(0);
        }
        const int style = m_form->lineStyleComboBox->findData(int(s.lineStyle()), Qt::UserRole);
        if (style >= 0)
            m_form->lineStyleComboBox->setCurrentIndex(style);
        if (s.numContours() <= 0)
            m_form->m_levels_label->setText(
                QCoreApplication::translate("ContourWidget", "Settings not valid"));
        else
            setLevelsText(s.numContours());
        m_form->m_top_edit->setModelValue(s.top(), false);
        m_form->lineWidthSpinBox->setValue(s.lineWidth());
        m_form->m_labelsCombo->setCurrentIndex(int(s.labelsOption()));
    }
    m_updating = false;

    for (QWidget* child : children)
        child->blockSignals(false);
}

void QRKContourWidget::unitManager(std::shared_ptr<UnitManager> manager)
{
    m_form->m_incrementEdit->unitManager(manager, nullptr, std::string());
    m_form->m_bottom_edit->unitManager(manager, nullptr, std::string());
    m_form->m_top_edit->unitManager(manager, nullptr, std::string());
}

bool QRKContourWidget::levelsValid() const
{
    return m_form->m_bottom_edit->modelValue() < m_form->m_top_edit->modelValue()
        && m_form->m_incrementEdit->modelValue() > 0.0;
}

void QRKContourWidget::settingsChanged()
{
    if (m_updating)
        return;
    if (levelsValid()) {
        const double increment = m_form->m_incrementEdit->modelValue();
        const double bottom = m_form->m_bottom_edit->modelValue();
        const double top = m_form->m_top_edit->modelValue();
        setLevelsText(int((top - bottom) / increment));
        emit contourSettingsChanged();
        return;
    }
    // Undo the edit that made the levels invalid.
    settings(m_lastSettings);
    if (levelsValid()) {
        emit contourSettingsChanged();
        return;
    }
    // A value edit reports its change from inside its own update and takes no
    // new value until that returns; it is put back from the event loop, and
    // only then is the change announced, so that the owner never reads the
    // invalid levels.
    QMetaObject::invokeMethod(
        this,
        [this] {
            settings(m_lastSettings);
            emit contourSettingsChanged();
        },
        Qt::QueuedConnection);
}

} // namespace rkBase
