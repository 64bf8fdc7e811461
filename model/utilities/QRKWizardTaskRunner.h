#pragma once

#include "model/utilities/AbstractTaskRunner.h"

#include <QPointer>

namespace rkBase {
class Wizard;
}

namespace nquarex::model::mdl_utilities {

// The task runner of wizards: it forwards the task's progress, caption and
// busy state to the wizard's progress page and lets the wizard's cancel
// reach the task. With showProgress the wizard also switches to its progress
// page for the run, and the edit actions and the import manager's document
// actions are disabled meanwhile. The wizard may be null; it is not owned.
class QRKWizardTaskRunner : public AbstractTaskRunner
{
    Q_OBJECT

public:
    QRKWizardTaskRunner(rkBase::Wizard* wizard, const housekeeping::DocumentId& id, bool showProgress);
    ~QRKWizardTaskRunner() override;

protected:
    void startingTask(bool canCancel) override;
    void endingTask() override;

protected slots:
    void set_caption_slot(const QString& caption) override;
    void set_progress_slot(int value) override;
    void determinate_changed_slot(bool nonDeterminate) override;

private:
    void enableActions(bool enable);

    QPointer<rkBase::Wizard> m_wizard;
    bool m_showProgress;
};

} // namespace nquarex::model::mdl_utilities
