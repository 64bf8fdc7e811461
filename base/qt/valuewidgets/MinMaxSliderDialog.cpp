#include "base/qt/valuewidgets/MinMaxSliderDialog.h"

#include "base/qt/unitwidgets/QUnitLineEdit.h"
#include "base/qt/units/UnitRegistry.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace rkBase {

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("minMaxWidget", text);
}

} // namespace

MinMaxSliderDialog::MinMaxSliderDialog(QWidget* parent, double min, double max, double step,
    std::shared_ptr<UnitManager> unitManager, int precision)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(translated("Slider Range"));
    setWindowIcon(QIcon(":/rkBaseQt/Resources/bullet_wrench.png"));
    resize(200, 80);
    setFixedSize(150, 100);

    auto* topGridLayout = new QGridLayout(this);
    topGridLayout->setObjectName("topGridLayout");
    topGridLayout->setSpacing(2);
    topGridLayout->setContentsMargins(2, 2, 2, 2);
    auto* groupBox = new QGroupBox(this);
    groupBox->setObjectName("groupBox");
    topGridLayout->addWidget(groupBox, 0, 0);
    auto* grid = new QGridLayout(groupBox);

    const char* const labels[] = {QT_TRANSLATE_NOOP("minMaxWidget", "Min: "),
        QT_TRANSLATE_NOOP("minMaxWidget", "Max: "), QT_TRANSLATE_NOOP("minMaxWidget", "Step: ")};
    const char* const labelNames[] = {"minLabel", "maxLabel", "stepLabel"};
    const char* const fieldNames[] = {"minField", "maxField", "stepField"};
    QUnitLineEdit** fields[] = {&m_minField, &m_maxField, &m_stepField};
    for (int row = 0; row < 3; ++row) {
        auto* label = new QLabel(translated(labels[row]), groupBox);
        label->setObjectName(labelNames[row]);
        grid->addWidget(label, row, 0);
        auto* field = new QUnitLineEdit(groupBox);
        field->setObjectName(fieldNames[row]);
        field->setAlignment(Qt::AlignRight);
        grid->addWidget(field, row, 1, 1, 2);
        *fields[row] = field;
    }

    auto* applyButton = new QPushButton(translated("&Apply"), groupBox);
    applyButton->setObjectName("applyButton");
    applyButton->setAutoDefault(true);
    grid->addWidget(applyButton, 3, 0);
    auto* closeButton = new QPushButton(translated("&Cancel"), groupBox);
    closeButton->setObjectName("closeButton");
    closeButton->setAutoDefault(false);
    grid->addWidget(closeButton, 3, 1);
    connect(applyButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    const double values[] = {min, max, step};
    for (int row = 0; row < 3; ++row) {
        QUnitLineEdit* field = *fields[row];
        field->unitManager(unitManager, nullptr, std::string());
        field->setPrecision(precision);
        field->setModelValue(values[row], false);
    }
}

MinMaxSliderDialog::~MinMaxSliderDialog() = default;

} // namespace rkBase
