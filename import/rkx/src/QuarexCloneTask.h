#pragma once

#include "housekeeping/DocumentId.h"
#include "model/utilities/Task.h"

#include <QString>

#include <memory>

namespace nquarex::utilities {
class TemporaryDirectory;
}

namespace nquarex::import::rkx {

// Copies a project folder into a new temporary folder, so that a project
// locked by another user can be worked on as a clone. Sets and seismic cubes
// (the "archives", "sets" and "cubes" folders at any depth), the lock files
// and the "inf" and "ds_store" files stay behind. The copy gets the source's
// permissions plus write permission for its owner. Runs on a task runner's
// worker thread; progress and caption go through the task.
class QuarexCloneTask : public model::mdl_utilities::Task
{
    Q_OBJECT

public:
    QuarexCloneTask(const housekeeping::DocumentId& document, const QString& projectFolder);
    ~QuarexCloneTask() override;

    // Does the copy; successful() or get_fail_message() tell the outcome.
    void compute() override;

    std::shared_ptr<utilities::TemporaryDirectory> cloneFolder() const { return m_clone; }

private:
    QString m_projectFolder;
    std::shared_ptr<utilities::TemporaryDirectory> m_clone;
};

} // namespace nquarex::import::rkx
