#include "vedra/vedra3D/src/TransformationName.h"

namespace nquarex::vedra::vedra3d {

const QString TransformationName::TRANSLATION = QStringLiteral("Distance");
const QString TransformationName::TRANSLATION_ANGLE = QStringLiteral("Angle");
const QString TransformationName::X_TRANSLATION = QStringLiteral("X Distance");
const QString TransformationName::Y_TRANSLATION = QStringLiteral("Y Distance");
const QString TransformationName::Z_TRANSLATION = QStringLiteral("Z Distance");
const QString TransformationName::SCALE = QStringLiteral("Scale");
const QString TransformationName::X_SCALE = QStringLiteral("X Scale");
const QString TransformationName::Y_SCALE = QStringLiteral("Y Scale");
const QString TransformationName::Z_SCALE = QStringLiteral("Z Scale");
const QString TransformationName::ROTATION = QStringLiteral("Rotation");
const QString TransformationName::DEFINED_ROTATION = QStringLiteral("Rotation");
const QString TransformationName::X_ROTATION = QStringLiteral("Angle around X");
const QString TransformationName::Y_ROTATION = QStringLiteral("Angle around Y");
const QString TransformationName::Z_ROTATION = QStringLiteral("Angle around Z");
const QString TransformationName::X_TRANSFORM_CENTRE = QStringLiteral("Transform Centre X");
const QString TransformationName::Y_TRANSFORM_CENTRE = QStringLiteral("Transform Centre Y");
const QString TransformationName::Z_TRANSFORM_CENTRE = QStringLiteral("Transform Centre Z");

} // namespace nquarex::vedra::vedra3d
