#pragma once

#include <QString>

namespace nquarex::model::geo {

// Put before the names of a well's attributes by kind; each ends in a blank.
// Marker attributes: "Marker : Sand".
extern const QString MARKER_ATTRIBUTE_PREFIX;
// The marker prefix of older files, rewritten to MARKER_ATTRIBUTE_PREFIX.
extern const QString LEGACY_MARKER_ATTRIBUTE_PREFIX;
// Attributes of the well path.
extern const QString TRACK_ATTRIBUTE_PREFIX;

} // namespace nquarex::model::geo
