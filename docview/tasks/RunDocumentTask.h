#pragma once

#include "housekeeping/DocumentId.h"

namespace nquarex::model::mdl_utilities {
class Task;
}

namespace nquarex::docview::tasks {

// Runs a document task to its end for the caller on the GUI thread: the
// document is marked busy, the task computes on a worker thread while the
// event loop keeps running, and its completion hook runs here before this
// returns. The one place where document operations choose their runner.
void runDocumentTask(model::mdl_utilities::Task& task, const housekeeping::DocumentId& document);

} // namespace nquarex::docview::tasks
