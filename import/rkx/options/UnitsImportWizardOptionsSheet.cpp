#include "import/rkx/options/UnitsImportWizardOptionsSheet.h"

#include "import/QImportWizard.h"
#include "readers/gui/QImportUnitSelector.h"

#include <QSpacerItem>
#include <QVBoxLayout>

namespace nquarex::import {

UnitsImportWizardOptionsSheet::UnitsImportWizardOptionsSheet(QImportWizard* wizard)
    : QImportWizardSheet(wizard)
{
    setWindowTitle(QString::fromStdString(wizard ? wizard->import_key() : std::string())
        + QStringLiteral(" Import Options"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_selector = new QImportUnitSelector(wizard);
    layout->addWidget(m_selector);
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

UnitsImportWizardOptionsSheet::~UnitsImportWizardOptionsSheet() = default;

} // namespace nquarex::import
