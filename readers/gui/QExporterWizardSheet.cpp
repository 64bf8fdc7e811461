#include "readers/gui/QExporterWizardSheet.h"

#include "readers/gui/QExporterWizard.h"
#include "readers/gui/WizardHtml.h"

QExporterWizardSheet::QExporterWizardSheet(QExporterWizard* wizard)
    : QWidget(nullptr)
    , rkBase::AbstractSheet(wizard)
    , wizard(wizard)
{
    setWidget(this);
}

QExporterWizardSheet::~QExporterWizardSheet()
{
    // The sheet part would delete its widget, which is this object.
    releaseWidget();
}

QString& QExporterWizardSheet::htmlHead()
{
    if (head.isEmpty())
        head = WizardHtml::head();
    return head;
}

QString& QExporterWizardSheet::htmlTail()
{
    if (tail.isEmpty())
        tail = WizardHtml::tail();
    return tail;
}

void QExporterWizardSheet::activate()
{
    if (wizard)
        wizard->set_next_mode();
}
