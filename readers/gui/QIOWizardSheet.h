#pragma once

#include "base/qt/matrixdata/AbstractSheet.h"

#include <QString>
#include <QWidget>

class QIOWizard;

// A sheet of the input/output wizard that is its own widget. Its pages show
// HTML made of one fixed head, the page's text and the tail.
class QIOWizardSheet : public QWidget, public rkBase::AbstractSheet
{
    Q_OBJECT

public:
    // Registers with the wizard's sheet handler (none for a null wizard).
    explicit QIOWizardSheet(QIOWizard* wizard);
    ~QIOWizardSheet() override;

    virtual QString& htmlHead();
    virtual QString& htmlTail();

protected:
    QIOWizard* wizard;
    QString head;
    QString tail;
};
