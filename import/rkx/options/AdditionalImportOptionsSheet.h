#pragma once

#include "import/QImportWizardSheet.h"

class QCheckBox;

namespace nquarex::import {

// A page of four import switches that an importer's wizard may add. The
// setters change a box without a signal; a click on a box sends its signal.
class AdditionalImportOptionsSheet : public QImportWizardSheet
{
    Q_OBJECT

public:
    explicit AdditionalImportOptionsSheet(QImportWizard* wizard);
    ~AdditionalImportOptionsSheet() override;

    bool isAvailable() const override { return true; }
    bool isComplete() const override { return true; }
    // Lets the wizard go on.
    void activate() override;

    void setCreateHorizons(bool on);
    void setCreateSections(bool on);
    void setCreateFaults(bool on);
    void setCreateContours(bool on);

    QCheckBox* m_createHorizonsBox;
    QCheckBox* m_createSectionsBox;
    QCheckBox* m_loadAsFaultsBox;
    QCheckBox* m_loadAsContoursBox;

signals:
    void createHorizons(bool on);
    void createSections(bool on);
    void createFaults(bool on);
    void createContours(bool on);
};

} // namespace nquarex::import
