#pragma once

#include "base/core/TrkDestructor.h"

#include <QString>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace nquarex::housekeeping {

class DataSource;

// The documents opened or saved most recently, across runs and installed
// versions of the product: each as the data source that opens it again,
// oldest at position 0. Two entries are the same document when their urls
// are equal. Kept in the user's settings of the organisation, application
// "QuarexAllVersions", group "RecentFileList", one string list per entry
// under "recently_viewed_doc" and its position.
//
// The import framework loads it at start; savers and openers push a document
// and save the queue. GUI thread. A singleton torn down in destruction
// phase 5, which saves it.
class RecentDocumentsQueue
{
public:
    using const_iterator = std::deque<std::shared_ptr<DataSource>>::const_iterator;

    static RecentDocumentsQueue& instance();
    static const RecentDocumentsQueue& const_instance();

    // Puts a document at the newest end: true for a new document (dropping
    // the oldest beyond the maximum), false for one already there, which
    // moves to the newest end, and for an empty url (nothing changes).
    bool push(std::shared_ptr<DataSource> source);
    // Position 0 is the oldest; raises std::out_of_range beyond the end.
    std::shared_ptr<DataSource> at(std::uint64_t position) const;
    std::uint64_t size() const { return m_entries.size(); }
    const_iterator begin() const { return m_entries.cbegin(); }
    const_iterator end() const { return m_entries.cend(); }
    // Takes effect at the next push of a new document.
    void max_size(std::uint64_t maximum) { m_max_size = maximum; }

    // Restores the stored documents whose files still exist, oldest first.
    void load();
    // Stores every entry from position 0 on.
    void save() const;

protected:
    RecentDocumentsQueue();
    // Saves the queue.
    virtual ~RecentDocumentsQueue();

private:
    friend class rkBase::TrkDestructor<RecentDocumentsQueue>;
    friend struct std::default_delete<RecentDocumentsQueue>;

    RecentDocumentsQueue(const RecentDocumentsQueue&) = delete;
    RecentDocumentsQueue& operator=(const RecentDocumentsQueue&) = delete;

    static std::unique_ptr<RecentDocumentsQueue>& get_instance();
    static void destroy_instance();
    static std::unique_ptr<RecentDocumentsQueue> s_holder;

    std::deque<std::shared_ptr<DataSource>> m_entries;
    std::uint64_t m_max_size = 20;
    std::string m_key_prefix = "recently_viewed_doc";
    QString m_organisation;
};

} // namespace nquarex::housekeeping
