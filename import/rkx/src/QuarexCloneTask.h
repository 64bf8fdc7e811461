#pragma once

#include "housekeeping/DocumentId.h"

#include <QString>

#include <functional>
#include <memory>

namespace nquarex::utilities {
class TemporaryDirectory;
}

namespace nquarex::import::rkx {

// Copies a project folder into a new temporary folder, so that a project
// locked by another user can be worked on as a clone. Sets and seismic cubes
// (the "archives", "sets" and "cubes" folders at any depth), the lock files
// and the "inf" and "ds_store" files stay behind. The copy gets the source's
// permissions plus write permission for its owner.
class QuarexCloneTask
{
public:
    QuarexCloneTask(const housekeeping::DocumentId& document, const QString& projectFolder);
    ~QuarexCloneTask();

    // Does the copy; successful() or get_fail_message() tell the outcome.
    void compute();

    bool successful() const { return m_success; }
    const QString& get_fail_message() const { return m_failMessage; }
    std::shared_ptr<utilities::TemporaryDirectory> cloneFolder() const { return m_clone; }

    // Progress (percent) and the caption of each step; cancel asks whether to stop.
    std::function<void(int)> progress;
    std::function<void(const QString&)> caption;
    std::function<bool()> cancelled;

private:
    housekeeping::DocumentId m_document;
    QString m_projectFolder;
    std::shared_ptr<utilities::TemporaryDirectory> m_clone;
    bool m_success = false;
    QString m_failMessage;
};

} // namespace nquarex::import::rkx
