#pragma once

#include "exports/src/QSaveWizardSheet.h"

class QTextBrowser;

namespace nquarex::exports {

// The sheet on which the save runs: activating it marks the document busy,
// runs the saver with the wizard's progress and hands the elapsed time to
// the wizard's summary mode. Complete (and no longer available) once the
// save has run.
class QSaveWizardSaverSheet : public QSaveWizardSheet
{
    Q_OBJECT

public:
    explicit QSaveWizardSaverSheet(QSaveWizard* wizard);
    ~QSaveWizardSaverSheet() override;

    virtual void do_save();

    void activate() override;
    bool isComplete() const override { return !m_available; }
    bool isAvailable() const override { return m_available; }

private:
    QTextBrowser* m_browser;
    bool m_available = true;
};

} // namespace nquarex::exports
