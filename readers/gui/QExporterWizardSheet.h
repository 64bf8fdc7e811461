#pragma once

#include "base/qt/matrixdata/AbstractSheet.h"

#include <QString>
#include <QWidget>

class QExporterWizard;

// The common base of the exporter wizard's sheets; each sheet is its own
// widget. Activating one puts the wizard's buttons into Next mode.
class QExporterWizardSheet : public QWidget, public rkBase::AbstractSheet
{
    Q_OBJECT

public:
    explicit QExporterWizardSheet(QExporterWizard* wizard);
    ~QExporterWizardSheet() override;

    virtual QString& htmlHead();
    virtual QString& htmlTail();

    void activate() override;

protected:
    QExporterWizard* wizard;
    QString head;
    QString tail;
};
