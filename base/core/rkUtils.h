#pragma once

#include <QColor>
#include <QString>

#include <string>
#include <typeinfo>
#include <vector>

// Packed colours 0x00BBGGRR: red in the lowest byte, then green, then blue.
extern const int RGB_BLACK;
extern const int RGB_WHITE;
extern const int RGB_RED;
extern const int RGB_GREEN;
extern const int RGB_BLUE;
extern const int RGB_MAGENTA;
extern const int RGB_CYAN;
extern const int RGB_YELLOW;
extern const int RGB_DARK_BLUE;
extern const int RGB_LIGHT_BLUE;
extern const int RGB_LIGHT_GREEN;
extern const int RGB_DARK_GREEN;
extern const int RGB_ORANGE;
extern const int RGB_PINK;
extern const int RGB_GRAY;
extern const int RGB_LIGHT_GRAY;
extern const int RGB_DARK_GRAY;

// The colour of an AutoCAD colour index, each component from 0 to 1.
struct ACADRGB
{
    double red;
    double green;
    double blue;
};

// Free functions that the geological code of every library shares: compass
// angles, safe inverse trigonometry, rounding, the model tolerance, the
// decoding of SEG-Y text headers, colours in the forms that importers and
// exporters meet (packed integers, colour names, AutoCAD colour indices), the
// installation's default colours and well survey conversions.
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

// Packed colours (see RGB_BLACK): the low eight bits of each component.
int rgb(int red, int green, int blue);
unsigned char getRed(int colour);
unsigned char getGreen(int colour);
unsigned char getBlue(int colour);
// Exchange red and blue and clear the top byte (the same operation both ways).
int rgbTobgr(int colour);
int bgrTorgb(int colour);
// A colour from a cycle of twelve distinct ones; negative numbers give white.
int getColourFromInt(int i);

// Plain English colour names ("Dark Blue", "grey"), any case; white when unknown.
int convertTextToColour(const std::string& name);
// X11 colour names, spaces and case ignored ("Deep Pink"); white when unknown.
int convertMotifTextToColour(const std::string& name);

// AutoCAD colour index (1 to 255) to colour. Indices outside give white.
void AcadRgb(int index, ACADRGB* colour);
unsigned int AcadToColorRef(int index);
void AcadToColorRef(int index, unsigned int& colour);
// The AutoCAD colour index nearest a colour. With a palette size of 8 only
// the six basic hues and white (7) are answered.
int ColorRefToAcad(const QColor& colour, int paletteSize);
int ColorRefToAcad(unsigned int colour, int paletteSize);
// Hexcone RGB to HSV, components from 0 to 1; hue in degrees [0, 360), or -1
// for greys.
void RgbHsv(double red, double green, double blue, double& hue, double& saturation, double& value);

// The default colours and stratigraphic column of the installation, read from
// "DefaultDatabase.txt" in the data folder beside the program folder
// ("<program folder>/../data/"). Each entry of the file gives a unit name, five
// numbers (the fifth is the unit's value) and a packed colour.
//
// Appends every entry to the three lists (which are not cleared). False when
// the file cannot be opened, otherwise whether the colour list holds any colour.
bool loadDefaultStratColumn(const QString& path, std::vector<std::string>& names,
    std::vector<QColor>& colours, std::vector<double>& values);
bool loadDefaultStratColumn(
    std::vector<std::string>& names, std::vector<QColor>& colours, std::vector<double>& values);
bool loadDefaultColourList(std::vector<QColor>& colours);
// The n-th default colour for new objects, the list used cyclically from its
// seventh entry. The list is loaded on first use and looked for again while
// missing; white while there is none.
QColor getDefaultColourFromList(int n);
// Well survey conversions. Angles in degrees: inclinations from the vertical
// (0 straight down the hole, 90 horizontal), azimuths clockwise from north.
// Offsets come back as east (x), north (y) and vertical (z, positive down the
// hole at inclination 0). Lengths in any one unit.
//
// Survey calculation methods of the station-to-station forms.
enum
{
    WELL_TANGENTIAL = 0,
    WELL_AVERAGE_ANGLE = 1,
    WELL_BALANCED_TANGENTIAL = 2,
    WELL_MINIMUM_CURVATURE = 3,
    WELL_RADIUS_OF_CURVATURE = 4
};

// A straight segment: on return the three hold east, north and vertical.
// An azimuth outside [0, 360] gives no horizontal offset.
void convertToXyz(double& inclination, double& azimuth, double& length);
// In a vertical plane: angle becomes length·sin(angle), length becomes length·cos(angle).
void convertToXyz(double& angle, double& length);
// The offset from station 1 to station 2 along a measured-depth step by the
// given method: on return step, inclination2 and azimuth2 hold east, north and
// vertical. Two vertical stations give (0, 0, step) whatever the method; an
// unknown method leaves the three as they came.
void convertToXyz(
    double inclination1, double azimuth1, double& step, double& inclination2, double& azimuth2, int method);
// The same for callers that pass the previous station's step first; that step
// plays no part in the result.
void convertToXyz(double previousStep, double inclination1, double azimuth1, double& step,
    double& inclination2, double& azimuth2, int method);
void convertToXyzTangentialMethod(
    double inclination1, double azimuth1, double& step, double& inclination2, double& azimuth2);
// Azimuths of any size are taken modulo 360°; an azimuth that is not finite
// gives NaN offsets.
void convertToXyzAverageAngle(
    double inclination1, double azimuth1, double& step, double& inclination2, double& azimuth2);
void convertToXyzBalanceTangential(
    double inclination1, double azimuth1, double& step, double& inclination2, double& azimuth2);
void convertToXyzMinimumCurvature(
    double inclination1, double azimuth1, double& step, double& inclination2, double& azimuth2);
void convertToXyzRadiusOfCurvature(
    double inclination1, double azimuth1, double& step, double& inclination2, double& azimuth2);
// A vector (east, north, down) to inclination, azimuth and length, in place.
// A zero vector is left unchanged.
void convertToMD(double& x, double& y, double& z);

// Path of the default database file.
QString defaultDatabasePath();
// Lets tests read the default database from a folder of their own; an empty
// folder restores the data folder beside the program.
void setDefaultDataFolderForTesting(const QString& folder);

} // namespace rkUtils

namespace rkx {

// The readable, namespace-qualified name of a class type ("rkUnits",
// "rkBase::rkTranslator"). Meant for class types only.
std::string getNameFromId(const std::type_info& type);

} // namespace rkx
