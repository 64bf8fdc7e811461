#pragma once

#include "model/db/DBReader.h"

#include <QString>

namespace rkBase {
class AbstractProgress;
}

namespace nquarex::vedra::vedra3d {

// The store reader of a project open that also restores the document's
// camera bookmarks and saved views. The project reader calls loadViews once
// the geos, sets and connections are in the model. No saved-view record
// stops the open: unreadable records are logged and skipped.
class DBViewReader : public model::db::DBReader
{
public:
    // insert: the project is read into a document that keeps its own store
    // (no views are restored then). progress may be null.
    DBViewReader(model::Model& model, const QString& projectPath, int majorVersion, int minorVersion, bool insert,
        rkBase::AbstractProgress* progress = nullptr);
    ~DBViewReader() override;

    // True when the views were handled, also when there was nothing to do.
    bool loadViews();
};

} // namespace nquarex::vedra::vedra3d
