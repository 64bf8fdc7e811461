#pragma once

#include "base/qt/archives/RKUnzip.h"
#include "model/utilities/Task.h"

#include <QString>

#include <memory>

namespace nquarex::utilities {
class TemporaryDirectory;
}

namespace nquarex::docview {
class Document;
}

namespace nquarex::docview::tasks {

// Unpacks a zipped project archive (".quarexz") into a new temporary folder
// ("vedra..."), off the GUI thread with progress and cancel; it makes no geo
// and no command. The caller sets the archive path, runs the task and, on
// success, reads the project from the folder, which lives as long as someone
// holds m_p_temp_dir: read it before the task goes, or keep a reference.
class RestoreTask : public model::mdl_utilities::Task, public rkBase::RKUnzip
{
    Q_OBJECT

public:
    explicit RestoreTask(Document& document);
    ~RestoreTask() override;

    void compute() override;

    Document* m_p_document;
    QString m_archive_path;
    std::shared_ptr<utilities::TemporaryDirectory> m_p_temp_dir;
};

} // namespace nquarex::docview::tasks
