#pragma once

#include "base/qt/matrixdata/AbstractSheet.h"

#include <QWidget>

namespace nquarex::exports {

class QSaveWizard;

// The base of the save wizard's sheets: a widget that is its own sheet and
// knows its wizard. Made without a parent; the wizard adopts and deletes it.
class QSaveWizardSheet : public QWidget, public rkBase::AbstractSheet
{
    Q_OBJECT

public:
    explicit QSaveWizardSheet(QSaveWizard* wizard);
    ~QSaveWizardSheet() override;

    QSaveWizard* wizard() const { return m_wizard; }

protected:
    QSaveWizard* m_wizard;
};

} // namespace nquarex::exports
