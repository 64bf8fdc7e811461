#include "import/rkx/options/LocationImportOptionsSheet.h"

#include "base/qt/unitwidgets/QUnitLineEdit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace nquarex::import {

LocationImportOptionsSheet::LocationImportOptionsSheet(QImportWizard* wizard)
    : QImportWizardSheet(wizard)
{
    setObjectName(QStringLiteral("LocationImportOptions"));
    resize(350, 300);
    setWindowTitle(tr("Location"));
    auto* layout = new QVBoxLayout(this);
    auto* outer = new QGroupBox(tr("Section Location"), this);
    layout->addWidget(outer);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* outerLayout = new QVBoxLayout(outer);
    m_locationGroupBox = new QGroupBox(tr("Location"), outer);
    outerLayout->addWidget(m_locationGroupBox);
    auto* grid = new QGridLayout(m_locationGroupBox);
    const auto edit = [this](rkBase::QUnitLineEdit*& field) {
        field = new rkBase::QUnitLineEdit(m_locationGroupBox);
        field->setModelValue(0, false);
        return field;
    };
    const char* rows[] = {"Start", "End"};
    rkBase::QUnitLineEdit** fields[2][2] = {{&m_x1_edit, &m_y1_edit}, {&m_x2_edit, &m_y2_edit}};
    for (int row = 0; row < 2; ++row) {
        grid->addWidget(new QLabel(tr(rows[row]), m_locationGroupBox), row, 0);
        grid->addWidget(new QLabel(QStringLiteral("x"), m_locationGroupBox), row, 1);
        grid->addWidget(edit(*fields[row][0]), row, 2);
        auto* y = new QLabel(QStringLiteral("y"), m_locationGroupBox);
        y->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(y, row, 3);
        grid->addWidget(edit(*fields[row][1]), row, 4);
    }
}

LocationImportOptionsSheet::~LocationImportOptionsSheet() = default;

} // namespace nquarex::import
