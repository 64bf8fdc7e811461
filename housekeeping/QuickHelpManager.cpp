#include "housekeeping/QuickHelpManager.h"

#include "housekeeping/AbstractQuickHelpInputEntry.h"
#include "housekeeping/QuickHelpDescriptionEntry.h"
#include "housekeeping/QuickHelpInputModel.h"
#include "housekeeping/QuickHelpTitleEntry.h"

#include <algorithm>

namespace nquarex::housekeeping {

const QString QuickHelpManager::EMPTY;

std::unique_ptr<QuickHelpManager> QuickHelpManager::s_holder;

namespace {

template<class Entry>
bool registered(
    const std::map<DocumentId, std::list<Entry*>>& registry, const DocumentId& document, Entry* entry)
{
    const auto found = registry.find(document);
    return found != registry.end()
        && std::find(found->second.begin(), found->second.end(), entry) != found->second.end();
}

template<class Entry>
void unregister(std::map<DocumentId, std::list<Entry*>>& registry, const DocumentId& document, Entry* entry)
{
    const auto found = registry.find(document);
    found->second.remove(entry);
    if (found->second.empty())
        registry.erase(found);
}

} // namespace

QuickHelpManager::QuickHelpManager()
{
    qRegisterMetaType<DocumentId>();
    qRegisterMetaType<DocumentId>("nquarex::housekeeping::DocumentId");
    qRegisterMetaType<QuickHelpEntryId>("QuickHelpEntryId");
    qRegisterMetaType<QuickHelpEntryId>("nquarex::housekeeping::QuickHelpEntryId");
    const char* const names[]
        = {"Current Tool", "View", "Navigator", "Selection", "Visibility", "Tools", "Editing", "File"};
    for (std::size_t section = 0; section < m_models.size(); ++section)
        m_models[section] = new QuickHelpInputModel(QString::fromLatin1(names[section]), this);
}

QuickHelpManager::~QuickHelpManager() = default;

std::unique_ptr<QuickHelpManager>& QuickHelpManager::get_instance()
{
    static bool destructorMade = false;
    if (!s_holder)
        s_holder.reset(new QuickHelpManager());
    if (!destructorMade) {
        destructorMade = true;
        new rkBase::TrkDestructor<QuickHelpManager>(s_holder.get(), rkBase::rkDestructionPhase(4));
    }
    return s_holder;
}

void QuickHelpManager::destroy_instance()
{
    s_holder.reset();
}

QuickHelpManager& QuickHelpManager::instance()
{
    return *get_instance();
}

const QuickHelpManager& QuickHelpManager::const_instance()
{
    return *get_instance();
}

QuickHelpEntryId QuickHelpManager::createNextId()
{
    return m_next_id++;
}

bool QuickHelpManager::addTitle(const DocumentId& document, QuickHelpTitleEntry* entry)
{
    if (!registered(m_titles, document, entry))
        m_titles[document].push_front(entry);
    emit titleChanged(document, entry ? entry->description() : EMPTY);
    return true;
}

bool QuickHelpManager::removeTitle(const DocumentId& document, QuickHelpTitleEntry* entry)
{
    if (!registered(m_titles, document, entry))
        return false;
    unregister(m_titles, document, entry);
    emit titleChanged(document, title(document));
    return true;
}

QString QuickHelpManager::title(const DocumentId& document) const
{
    const auto found = m_titles.find(document);
    if (found == m_titles.end() || found->second.empty() || !found->second.front())
        return EMPTY;
    return found->second.front()->description();
}

bool QuickHelpManager::addDescription(const DocumentId& document, QuickHelpDescriptionEntry* entry)
{
    if (!registered(m_descriptions, document, entry)) {
        m_descriptions[document].push_front(entry);
        if (entry) {
            connect(entry, &AbstractQuickHelpEntry::descriptionChanged, this,
                &QuickHelpManager::onDescriptionChanged);
            connect(entry, &AbstractQuickHelpEntry::visibleChanged, this,
                &QuickHelpManager::onDescriptionChanged);
        }
    }
    emit descriptionChanged(document, entry ? entry->description() : EMPTY);
    return true;
}

bool QuickHelpManager::removeDescription(const DocumentId& document, QuickHelpDescriptionEntry* entry)
{
    if (!registered(m_descriptions, document, entry))
        return false;
    unregister(m_descriptions, document, entry);
    if (entry) {
        disconnect(entry, &AbstractQuickHelpEntry::descriptionChanged, this,
            &QuickHelpManager::onDescriptionChanged);
        disconnect(
            entry, &AbstractQuickHelpEntry::visibleChanged, this, &QuickHelpManager::onDescriptionChanged);
    }
    emit descriptionChanged(document, description(document));
    return true;
}

QString QuickHelpManager::description(const DocumentId& document) const
{
    const auto found = m_descriptions.find(document);
    if (found == m_descriptions.end() || found->second.empty())
        return EMPTY;
    const QuickHelpDescriptionEntry* newest = found->second.front();
    if (!newest || !newest->visible())
        return EMPTY;
    return newest->description();
}

void QuickHelpManager::onDescriptionChanged()
{
    const auto* entry = qobject_cast<const AbstractQuickHelpEntry*>(sender());
    if (!entry)
        return;
    emit descriptionChanged(entry->documentId(), description(entry->documentId()));
}

QuickHelpInputModel* QuickHelpManager::model(QuickHelpSection section) const
{
    const int index = static_cast<int>(section);
    if (index < 0 || index >= static_cast<int>(m_models.size()))
        return nullptr;
    return m_models[static_cast<std::size_t>(index)];
}

bool QuickHelpManager::addToModel(AbstractQuickHelpInputEntry* entry)
{
    if (!entry)
        return false;
    QuickHelpInputModel* target = model(entry->section());
    return target && target->addInput(entry);
}

bool QuickHelpManager::removeFromModel(const QuickHelpSection& section, QuickHelpEntryId id)
{
    QuickHelpInputModel* target = model(section);
    return target && target->removeInput(id);
}

QAbstractListModel* QuickHelpManager::sectionModel(const QuickHelpSection& section) const
{
    return model(section);
}

} // namespace nquarex::housekeeping
