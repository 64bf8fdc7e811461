#pragma once

#include "model/db/DBWriter.h"

#include <QString>

namespace rkBase {
class Wizard;
}

namespace nquarex::vedra::vedra3d {

// The store writer of a project save that also stores the document's views:
// saveViews replaces every saved-view record with the views, their items and
// the camera bookmarks of the document. The save framework calls it after
// the geos, sets and cubes. GUI thread: it reads the views' widgets and
// cameras.
class DBViewWriter : public model::db::DBWriter
{
public:
    // wizard may be null.
    DBViewWriter(model::Model& model, const QString& projectPath, rkBase::Wizard* wizard);
    ~DBViewWriter() override;

    // False when the view counts or a view record could not be written;
    // the fail message then names the views.
    bool saveViews();
    const QString& failMessage() const { return m_fail_message; }

private:
    QString m_fail_message;
};

} // namespace nquarex::vedra::vedra3d
