#include "model/geo/WellAttributePrefixes.h"

namespace nquarex::model::geo {

const QString MARKER_ATTRIBUTE_PREFIX = QStringLiteral("Marker : ");
const QString LEGACY_MARKER_ATTRIBUTE_PREFIX = QStringLiteral("Well Data : ");
const QString TRACK_ATTRIBUTE_PREFIX = QStringLiteral("Track : ");

} // namespace nquarex::model::geo
