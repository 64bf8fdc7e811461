#include "model/inc/PointDataTypes.h"

namespace nquarex::model {

const QString DIP_DATA_TYPE = QStringLiteral("dipdata");
const QString FAULT_STRUCTURE_DATA_TYPE = QStringLiteral("faultstructuredata");
const QString FIELD_BOOK_DATA_TYPE = QStringLiteral("fieldbookdata");
const QString FOLD_STRUCTURE_DATA_TYPE = QStringLiteral("foldstructuredata");
const QString GRID_DATA_TYPE = QStringLiteral("griddata");
const QString LINEATION_DATA_TYPE = QStringLiteral("lineationdata");
const QString ORIGIN_DATA_TYPE = QStringLiteral("origindata");
const QString POINT_DATA_TYPE = QStringLiteral("pointdata");
const QString POLYGON_DATA_TYPE = QStringLiteral("Polygon");
const QString WELL_MARKER_DATA_TYPE = QStringLiteral("wellmarker");

} // namespace nquarex::model
