#pragma once

#include "housekeeping/Identifier.h"

#include <QMetaType>

namespace nquarex::housekeeping {

// The identifier of a document for the length of a run, handed out from 1
// upwards by the document manager's createId(); DocumentId::null() (0) names
// no document. A default-constructed identifier is the null one.
class DocumentId : public Identifier<DocumentId>
{
public:
    DocumentId() = default;
};

} // namespace nquarex::housekeeping

// Document identifiers travel in signals (quick help, for one).
Q_DECLARE_METATYPE(nquarex::housekeeping::DocumentId)
