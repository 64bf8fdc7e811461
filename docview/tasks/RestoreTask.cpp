#include "docview/tasks/RestoreTask.h"

#include "docview/Document.h"
#include "utilities/FileNaming.h"
#include "utilities/TemporaryDirectory.h"

namespace nquarex::docview::tasks {

namespace {

// Progress of the extraction, in percent of the bytes written; a cancelled
// task stops it.
bool reportExtraction(void* task, int percent)
{
    auto* self = static_cast<RestoreTask*>(task);
    return !self->set_progress(percent);
}

} // namespace

RestoreTask::RestoreTask(Document& document)
    : Task(document.id(), true)
    , m_p_document(&document)
{
}

RestoreTask::~RestoreTask() = default;

void RestoreTask::compute()
{
    set_caption(QStringLiteral("Unarchiving..."));
    QString error;
    if (!open(m_archive_path, error)) {
        m_successful = false;
        set_fail_message(QStringLiteral("Failed to open .quarexz file"));
        return;
    }
    try {
        m_p_temp_dir = std::make_shared<utilities::TemporaryDirectory>("vedra");
    } catch (...) {
        // No folder to unpack into: reported as a failed extraction.
        m_successful = false;
        set_fail_message(QStringLiteral("Failed to extract .quarexz file"));
        return;
    }
    const QString folder = utilities::url_to_filesystem(m_p_temp_dir->url());
    if (extract(folder, reportExtraction, this)) {
        m_successful = true;
    } else {
        m_successful = false;
        set_fail_message(QStringLiteral("Failed to extract .quarexz file"));
    }
}

} // namespace nquarex::docview::tasks
