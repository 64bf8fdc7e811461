#pragma once

#include "base/qt/matrixdata/AbstractSheet.h"

#include <QWidget>

namespace nquarex::import {

class QImportWizard;

// The base of the sheets of an import wizard: a widget that is its own
// sheet and knows its wizard. Created parentless; it becomes a child widget
// of the wizard when the wizard adds it, and the wizard deletes it.
class QImportWizardSheet : public QWidget, public rkBase::AbstractSheet
{
    Q_OBJECT

public:
    // wizard may be null (a sheet without handler). Restores the override
    // cursor; the help key is "QUAREX_IMPORT_INTRODUCTION".
    explicit QImportWizardSheet(QImportWizard* wizard);
    ~QImportWizardSheet() override;

    QImportWizard* wizard() const { return m_wizard; }

protected:
    QImportWizard* m_wizard;
};

} // namespace nquarex::import
