#include "housekeeping/QuickHelpTitleEntry.h"

#include "housekeeping/QuickHelpManager.h"

namespace nquarex::housekeeping {

QuickHelpTitleEntry::QuickHelpTitleEntry(QObject* parent, const DocumentId& document, const QString& title)
    : AbstractQuickHelpEntry(parent, document, title, CurrentTool)
{
}

QuickHelpTitleEntry::~QuickHelpTitleEntry()
{
    if (attached()) {
        detach();
        mark_detached();
    }
}

bool QuickHelpTitleEntry::attach()
{
    return QuickHelpManager::instance().addTitle(documentId(), this);
}

bool QuickHelpTitleEntry::detach()
{
    return QuickHelpManager::instance().removeTitle(documentId(), this);
}

} // namespace nquarex::housekeeping
