#pragma once

#include <QString>

#include <string>
#include <typeinfo>

// Free functions that the geological code of every library shares: compass
// angles, safe inverse trigonometry, rounding, the model tolerance and the
// decoding of SEG-Y text headers.
//
// Angles in degrees are compass angles: 0 is north (+y), 90 east (+x),
// increasing clockwise. acos and asin answer in radians.
namespace rkUtils {

// Inverse cosine and sine in radians, with the argument clamped to [-1, 1]
// so that rounding noise just outside the range does not give NaN.
double acos(double x);
double asin(double x);

double degreesToRads(double degrees);

// a + b folded once into [0, 360); both inputs are expected within one turn.
double addAngle(double a, double b);
// The unsigned smallest angle between two compass angles, in [0, 180].
double minimumAngleBetween(double a, double b);
// The signed smallest rotation from a to b, in [-180, 180]; positive is clockwise.
double minimumClockwiseAngleBetween(double a, double b);
// Whether angle a lies on the shorter arc between the two bounds; the start
// bound is excluded and the end bound included. Equal bounds take every angle.
bool betweenAngles(double a, double from, double to);

// Right-hand-rule strike from a dip direction and back; a dip of exactly 0
// has no strike or dip direction and gives 0.
double convertAzimuthToStrike(double azimuth, double dip);
double convertStrikeToAzimuth(double strike, double dip);

// Halves rounded away from zero. Values beyond the 32-bit range are not supported.
int round(double x);
long lround(double x);
double fround(double x);
// Strict on both sides: -tolerance < a < tolerance.
bool equalZero(double a, double tolerance);

// The nearness tolerance for a model of the given extent: 1e-5 up to 16,
// ten times more for each further factor of 16. Logs the pair to standard error.
double tolerance(double modelSize);

// Decodes the 3200-byte EBCDIC textual file header of a SEG-Y file and
// appends it to text as 40 lines of 80 characters separated by "\r\n".
// Bytes without a printable counterpart are dropped.
void convertEbcdicToAscii(const char* header3200, QString& text);

} // namespace rkUtils

namespace rkx {

// The readable, namespace-qualified name of a class type ("rkUnits",
// "rkBase::rkTranslator"). Meant for class types only.
std::string getNameFromId(const std::type_info& type);

} // namespace rkx
