#include "exports/src/QSaveWizardSheet.h"

#include "exports/src/QSaveWizard.h"

namespace nquarex::exports {

QSaveWizardSheet::QSaveWizardSheet(QSaveWizard* wizard)
    : QWidget(nullptr)
    , AbstractSheet(wizard)
    , m_wizard(wizard)
{
    setWidget(this);
}

QSaveWizardSheet::~QSaveWizardSheet()
{
    // The widget is this sheet, which is being destroyed already.
    releaseWidget();
}

} // namespace nquarex::exports
