#pragma once

#include "housekeeping/DocumentId.h"

#include <QString>

namespace nquarex::model::connections {

// The links of one document's model objects to an external data source. A
// model makes a new one whenever it is bound to a document and asks it
// before the document is closed or saved. Without links there is nothing to
// ask: closing and saving are always allowed.
class ConnectionManager
{
public:
    explicit ConnectionManager(const housekeeping::DocumentId& document);
    ConnectionManager(const ConnectionManager&) = delete;
    ConnectionManager& operator=(const ConnectionManager&) = delete;
    ~ConnectionManager();

    const housekeeping::DocumentId& document() const { return m_document; }
    // Whether the document may close; message receives what to tell the user.
    bool okToClose(QString& message) const;
    bool okToSave(bool saveAs, QString& message) const;

private:
    housekeeping::DocumentId m_document;
};

} // namespace nquarex::model::connections
