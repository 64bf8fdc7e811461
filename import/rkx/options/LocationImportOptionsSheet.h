#pragma once

#include "import/QImportWizardSheet.h"

class QGroupBox;

namespace rkBase {
class QUnitLineEdit;
}

namespace nquarex::import {

// The start and end of a section trace, in the model's display units.
class LocationImportOptionsSheet : public QImportWizardSheet
{
    Q_OBJECT

public:
    explicit LocationImportOptionsSheet(QImportWizard* wizard);
    ~LocationImportOptionsSheet() override;

    bool isAvailable() const override { return true; }
    bool isComplete() const override { return true; }
    void activate() override { }

    QGroupBox* m_locationGroupBox;
    rkBase::QUnitLineEdit* m_x1_edit;
    rkBase::QUnitLineEdit* m_y1_edit;
    rkBase::QUnitLineEdit* m_x2_edit;
    rkBase::QUnitLineEdit* m_y2_edit;
};

} // namespace nquarex::import
