#include "docview/tasks/RunDocumentTask.h"

#include "docview/gui/MainWindowTaskRunner.h"
#include "housekeeping/ApplicationManager.h"
#include "model/utilities/AbstractTaskRunner.h"
#include "model/utilities/Task.h"

namespace nquarex::docview::tasks {

void runDocumentTask(model::mdl_utilities::Task& task, const housekeeping::DocumentId& document)
{
    // In the program the main window shows the progress and offers the
    // cancel; elsewhere the plain runner only marks the document busy.
    if (housekeeping::ApplicationManager::const_instance().isGuiApp()) {
        gui::MainWindowTaskRunner runner(document);
        runner.run(&task);
        return;
    }
    model::mdl_utilities::AbstractTaskRunner runner(document, nullptr);
    runner.run(&task);
}

} // namespace nquarex::docview::tasks
