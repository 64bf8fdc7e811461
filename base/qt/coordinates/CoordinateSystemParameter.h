#pragma once

#include <QString>

namespace rkBase {

// How an editor shows a projection parameter and how its value is read back.
enum ParameterKind
{
    PK_LENGTH = 0, // a number in the display length unit; read back in metres
    PK_CHOICE = 1, // two exclusive buttons; read back as true for the first choice
    PK_INTEGER = 2, // an integer spin box
    PK_ANGLE = 3, // a number in the display orientation unit; read back in degrees
    PK_FRACTION = 4 // a number in the display fraction unit; read back as stored
};

// The descriptor of one parameter of a catalogue projection: its label, kind,
// bounds and default. Fields that do not belong to the kind are zero or empty.
// The bounds are for editors to validate input; nothing here enforces them.
class CoordinateSystemParameter
{
public:
    CoordinateSystemParameter() = default;

    // Bounds and default in metres.
    static CoordinateSystemParameter length(
        const QString& name, double minimum, double maximum, double defaultValue);
    // Bounds and default in degrees.
    static CoordinateSystemParameter angle(
        const QString& name, double minimum, double maximum, double defaultValue);
    static CoordinateSystemParameter fraction(
        const QString& name, double minimum, double maximum, double defaultValue);
    static CoordinateSystemParameter integer(const QString& name, int minimum, int maximum, int defaultValue);
    static CoordinateSystemParameter choice(
        const QString& name, const QString& first, const QString& second, bool firstByDefault);

    bool operator==(const CoordinateSystemParameter& other) const;
    bool operator!=(const CoordinateSystemParameter& other) const { return !(*this == other); }

    QString m_name;
    int m_maximumInteger = 0;
    int m_minimumInteger = 0;
    int m_defaultInteger = 0;
    double m_maximum = 0.0;
    double m_minimum = 0.0;
    double m_defaultValue = 0.0;
    QString m_firstChoice;
    QString m_secondChoice;
    bool m_firstChoiceByDefault = false;
    int m_kind = PK_LENGTH;
};

} // namespace rkBase
