#pragma once

#include "housekeeping/AbstractQuickHelpEntry.h"

namespace nquarex::housekeeping {

// The description text of the quick help of one document. Attaching makes
// it the document's description while it is visible; an older description
// does not stand in for an invisible newer one.
class QuickHelpDescriptionEntry : public AbstractQuickHelpEntry
{
    Q_OBJECT

public:
    QuickHelpDescriptionEntry(QObject* parent, const DocumentId& document, const QString& description);
    ~QuickHelpDescriptionEntry() override;

protected:
    bool attach() override;
    bool detach() override;
};

} // namespace nquarex::housekeeping
