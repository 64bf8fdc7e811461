#include "import/QImportWizardSheet.h"

#include "import/QImportWizard.h"

#include <QGuiApplication>

namespace nquarex::import {

QImportWizardSheet::QImportWizardSheet(QImportWizard* wizard)
    : QWidget(nullptr)
    , AbstractSheet(wizard)
    , m_wizard(wizard)
{
    QGuiApplication::restoreOverrideCursor();
    setWidget(this);
    setHelpKey(QStringLiteral("QUAREX_IMPORT_INTRODUCTION"));
}

QImportWizardSheet::~QImportWizardSheet()
{
    // The widget is this sheet, which is being destroyed already.
    releaseWidget();
}

} // namespace nquarex::import
