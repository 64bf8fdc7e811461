#include "readers/gui/QIOWizardSheet.h"

#include "readers/gui/QIOWizard.h"
#include "readers/gui/WizardHtml.h"

QIOWizardSheet::QIOWizardSheet(QIOWizard* wizard)
    : QWidget(nullptr)
    , rkBase::AbstractSheet(wizard)
    , wizard(wizard)
{
    setWidget(this);
}

QIOWizardSheet::~QIOWizardSheet()
{
    // The sheet part would delete its widget, which is this object.
    releaseWidget();
}

QString& QIOWizardSheet::htmlHead()
{
    if (head.isEmpty())
        head = WizardHtml::head();
    return head;
}

QString& QIOWizardSheet::htmlTail()
{
    if (tail.isEmpty())
        tail = WizardHtml::tail();
    return tail;
}
