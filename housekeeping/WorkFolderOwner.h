#pragma once

#include <QString>

#include <string>

namespace nquarex::housekeeping {

// Marks a work folder as belonging to this process for as long as the mark
// lives: a file ".vedra-owner" in the folder, holding the process id, with
// an advisory lock (flock) on it that the system releases when the process
// ends, however it ends. The start-up sweep of the temporary folder removes
// a left-over work folder only when no live process holds its mark, so a
// second running program (of another session, say) never loses the work
// folders of a document that stays open for days.
class WorkFolderOwner
{
public:
    // Marks the folder; a folder that cannot be marked stays unmarked.
    explicit WorkFolderOwner(const QString& folder);
    WorkFolderOwner(const WorkFolderOwner&) = delete;
    WorkFolderOwner& operator=(const WorkFolderOwner&) = delete;
    // Releases the mark; the file goes with the folder.
    ~WorkFolderOwner();

    const QString& folder() const { return m_folder; }
    bool marked() const { return m_descriptor >= 0; }

    // Whether a live process holds the folder's mark.
    static bool owner_alive(const QString& folder);

    // Removes the left-over work folders of the prefix in the temporary
    // folder (the user's own real folders, last changed at least two
    // midnights ago) whose owner is gone; returns how many were removed.
    // A folder without a mark counts as left over by its age alone.
    static int sweep(const std::string& prefix);

    // The name of the mark inside a work folder.
    static const char* const MARK_NAME;

private:
    QString m_folder;
    int m_descriptor = -1;
};

} // namespace nquarex::housekeeping
