#pragma once

#include "housekeeping/AbstractQuickHelpEntry.h"

namespace nquarex::housekeeping {

// The title of the quick help of one document: a tool registers its title
// while it runs. Attaching makes it the document's title.
class QuickHelpTitleEntry : public AbstractQuickHelpEntry
{
    Q_OBJECT

public:
    QuickHelpTitleEntry(QObject* parent, const DocumentId& document, const QString& title);
    ~QuickHelpTitleEntry() override;

protected:
    bool attach() override;
    bool detach() override;
};

} // namespace nquarex::housekeeping
