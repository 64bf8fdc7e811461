#pragma once

#include <QString>

// The data-type names of point data: the "Data_Type" object attribute of a
// vertex cloud holds one of them, and each symbol container answers the one
// of its kind. Stored with the documents, so the texts never change; note
// that the polygon kind alone is capitalised.
namespace nquarex::model {

extern const QString DIP_DATA_TYPE;
extern const QString FAULT_STRUCTURE_DATA_TYPE;
extern const QString FIELD_BOOK_DATA_TYPE;
extern const QString FOLD_STRUCTURE_DATA_TYPE;
extern const QString GRID_DATA_TYPE;
extern const QString LINEATION_DATA_TYPE;
extern const QString ORIGIN_DATA_TYPE;
extern const QString POINT_DATA_TYPE;
extern const QString POLYGON_DATA_TYPE;
extern const QString WELL_MARKER_DATA_TYPE;

} // namespace nquarex::model
