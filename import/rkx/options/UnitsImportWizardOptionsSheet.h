#pragma once

#include "import/QImportWizardSheet.h"

class QImportUnitSelector;

namespace nquarex::import {

// The units of the imported data, chosen on the import unit selector.
class UnitsImportWizardOptionsSheet : public QImportWizardSheet
{
    Q_OBJECT

public:
    explicit UnitsImportWizardOptionsSheet(QImportWizard* wizard);
    ~UnitsImportWizardOptionsSheet() override;

    bool isAvailable() const override { return true; }
    bool isComplete() const override { return true; }
    void activate() override { }

    QImportUnitSelector* options_widget() const { return m_selector; }

private:
    QImportUnitSelector* m_selector;
};

} // namespace nquarex::import
