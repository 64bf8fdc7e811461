#include "housekeeping/QuickHelpDescriptionEntry.h"

#include "housekeeping/QuickHelpManager.h"

namespace nquarex::housekeeping {

QuickHelpDescriptionEntry::QuickHelpDescriptionEntry(
    QObject* parent, const DocumentId& document, const QString& description)
    : AbstractQuickHelpEntry(parent, document, description, Description)
{
}

QuickHelpDescriptionEntry::~QuickHelpDescriptionEntry()
{
    if (attached()) {
        detach();
        mark_detached();
    }
}

bool QuickHelpDescriptionEntry::attach()
{
    return QuickHelpManager::instance().addDescription(documentId(), this);
}

bool QuickHelpDescriptionEntry::detach()
{
    return QuickHelpManager::instance().removeDescription(documentId(), this);
}

} // namespace nquarex::housekeeping
