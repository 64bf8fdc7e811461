#pragma once

#include <QString>

namespace nquarex::vedra::vedra3d {

// The captions of the value fields of the 2D transformation data widget,
// which finds its fields by them.
struct TransformationName
{
    static const QString TRANSLATION;
    static const QString TRANSLATION_ANGLE;
    static const QString X_TRANSLATION;
    static const QString Y_TRANSLATION;
    static const QString Z_TRANSLATION;
    static const QString SCALE;
    static const QString X_SCALE;
    static const QString Y_SCALE;
    static const QString Z_SCALE;
    static const QString ROTATION;
    // The same text as ROTATION, a field of its own.
    static const QString DEFINED_ROTATION;
    static const QString X_ROTATION;
    static const QString Y_ROTATION;
    static const QString Z_ROTATION;
    static const QString X_TRANSFORM_CENTRE;
    static const QString Y_TRANSFORM_CENTRE;
    static const QString Z_TRANSFORM_CENTRE;
};

} // namespace nquarex::vedra::vedra3d
