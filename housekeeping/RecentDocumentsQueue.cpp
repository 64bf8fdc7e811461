#include "housekeeping/RecentDocumentsQueue.h"

#include "base/qt/product/rkProductInfo.h"
#include "housekeeping/DataSource.h"
#include "utilities/FileNaming.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <stdexcept>

namespace nquarex::housekeeping {

std::unique_ptr<RecentDocumentsQueue> RecentDocumentsQueue::s_holder;

namespace {

const QString APPLICATION = QStringLiteral("QuarexAllVersions");
const QString GROUP = QStringLiteral("RecentFileList");

} // namespace

RecentDocumentsQueue::RecentDocumentsQueue() = default;

RecentDocumentsQueue::~RecentDocumentsQueue()
{
    // Reached from the destruction manager while the application lives, the
    // queue is saved. Reached only by the static tear-down at process exit
    // (the destruction manager never ran), the application, the settings and
    // the product information may already be gone: nothing sound can be written.
    if (QCoreApplication::instance())
        save();
}

std::unique_ptr<RecentDocumentsQueue>& RecentDocumentsQueue::get_instance()
{
    static bool destructorMade = false;
    if (!s_holder)
        s_holder.reset(new RecentDocumentsQueue());
    if (!destructorMade) {
        destructorMade = true;
        new rkBase::TrkDestructor<RecentDocumentsQueue>(s_holder.get(), rkBase::rkDestructionPhase(5));
    }
    return s_holder;
}

void RecentDocumentsQueue::destroy_instance()
{
    s_holder.reset();
}

RecentDocumentsQueue& RecentDocumentsQueue::instance()
{
    return *get_instance();
}

const RecentDocumentsQueue& RecentDocumentsQueue::const_instance()
{
    return *get_instance();
}

bool RecentDocumentsQueue::push(std::shared_ptr<DataSource> source)
{
    if (!source || source->url().empty())
        return false;
    const auto same = std::find_if(m_entries.begin(), m_entries.end(),
        [&source](const std::shared_ptr<DataSource>& entry) { return entry->url() == source->url(); });
    if (same != m_entries.end()) {
        m_entries.erase(same);
        m_entries.push_back(std::move(source));
        return false;
    }
    m_entries.push_back(std::move(source));
    if (m_entries.size() > m_max_size)
        m_entries.pop_front();
    return true;
}

std::shared_ptr<DataSource> RecentDocumentsQueue::at(std::uint64_t position) const
{
    if (position >= m_entries.size())
        throw std::out_of_range("RecentDocumentsQueue::at: position beyond the last document");
    return m_entries[position];
}

void RecentDocumentsQueue::load()
{
    m_organisation = QString::fromStdString(rkBase::rkProductInfo::const_instance().organization_name());
    QSettings settings(m_organisation, APPLICATION);
    settings.beginGroup(GROUP);
    for (int position = 0;; ++position) {
        const QString key = QString::fromStdString(m_key_prefix) + QString::number(position);
        if (!settings.contains(key))
            break;
        const QStringList list = settings.value(key).toStringList();
        const bool exists = std::any_of(list.begin(), list.end(), [](const QString& text) {
            const QString path = utilities::url_to_filesystem(text.toStdString());
            return !path.isEmpty() && QFileInfo::exists(path);
        });
        if (!exists)
            continue;
        auto source = std::make_shared<DataSource>();
        source->info(list);
        push(source);
    }
    settings.endGroup();
}

void RecentDocumentsQueue::save() const
{
    // Without a load the product's own organisation serves.
    const QString organisation = m_organisation.isEmpty()
        ? QString::fromStdString(rkBase::rkProductInfo::const_instance().organization_name())
        : m_organisation;
    QSettings settings(organisation, APPLICATION);
    settings.beginGroup(GROUP);
    int position = 0;
    for (const auto& entry : m_entries)
        settings.setValue(QString::fromStdString(m_key_prefix) + QString::number(position++), entry->info());
    settings.endGroup();
}

} // namespace nquarex::housekeeping
