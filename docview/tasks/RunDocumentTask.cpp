#include "docview/tasks/RunDocumentTask.h"

#include "model/utilities/AbstractTaskRunner.h"
#include "model/utilities/Task.h"

namespace nquarex::docview::tasks {

void runDocumentTask(model::mdl_utilities::Task& task, const housekeeping::DocumentId& document)
{
    // The main window's runner, which also shows the progress and offers the
    // cancel, takes over here once the main window provides one.
    model::mdl_utilities::AbstractTaskRunner runner(document, nullptr);
    runner.run(&task);
}

} // namespace nquarex::docview::tasks
