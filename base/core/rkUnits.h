#pragma once

#include <string>

class gdfVertex;

// Length and time conversion factors between the units a data set may use.
// Each is the metres per FROM unit divided by the metres per TO unit, with a
// millisecond counted as a metre and a second as a kilometre; the factors of
// inches, feet and miles are the system's own (39.3700788 in, 3.2808399 ft and
// 0.0006214 miles per metre), except for the conventional imperial ratios.
extern const double GDF_METRES_TO_DECIMETRES;
extern const double GDF_METRES_TO_KILOMETRES;
extern const double GDF_METRES_TO_FEET;
extern const double GDF_METRES_TO_INCHES;
extern const double GDF_METRES_TO_MILES;
extern const double GDF_METRES_TO_MILLISECONDS;
extern const double GDF_METRES_TO_SECONDS;
extern const double GDF_DECIMETRES_TO_METRES;
extern const double GDF_DECIMETRES_TO_KILOMETRES;
extern const double GDF_DECIMETRES_TO_FEET;
extern const double GDF_DECIMETRES_TO_INCHES;
extern const double GDF_DECIMETRES_TO_MILES;
extern const double GDF_DECIMETRES_TO_MILLISECONDS;
extern const double GDF_DECIMETRES_TO_SECONDS;
extern const double GDF_KILOMETRES_TO_METRES;
extern const double GDF_KILOMETRES_TO_DECIMETRES;
extern const double GDF_KILOMETRES_TO_FEET;
extern const double GDF_KILOMETRES_TO_INCHS;
extern const double GDF_KILOMETRES_TO_MILES;
extern const double GDF_KILOMETRES_TO_MILLISECONDS;
extern const double GDF_KILOMETRES_TO_SECONDS;
extern const double GDF_FEET_TO_METRES;
extern const double GDF_FEET_TO_DECIMETRES;
extern const double GDF_FEET_TO_KILOMETRES;
extern const double GDF_FEET_TO_INCHES;
extern const double GDF_FEET_TO_MILES;
extern const double GDF_FEET_TO_MILLISECONDS;
extern const double GDF_FEET_TO_SECONDS;
extern const double GDF_INCHES_TO_METRES;
extern const double GDF_INCHES_TO_DECIMETRES;
extern const double GDF_INCHES_TO_KILOMETRES;
extern const double GDF_INCHES_TO_FEET;
extern const double GDF_INCHES_TO_MILES;
extern const double GDF_INCHES_TO_MILLISECONDS;
extern const double GDF_INCHES_TO_SECONDS;
extern const double GDF_MILES_TO_METRES;
extern const double GDF_MILES_TO_DECIMETRES;
extern const double GDF_MILES_TO_KILOMETRES;
extern const double GDF_MILES_TO_FEET;
extern const double GDF_MILES_TO_INCHES;
extern const double GDF_MILES_TO_MILLISECONDS;
extern const double GDF_MILES_TO_SECONDS;
extern const double GDF_MILLISECONDS_TO_METRES;
extern const double GDF_SECONDS_TO_METRES;

// The units of one data set: a unit code per axis and the z direction, with
// the ratios (metres per unit) that carry its coordinates into model space
// (metres, z up) and back.
//
// Unit codes: 0 inches, 1 metres, 2 feet, 3 miles, 5 kilometres, 6 seconds,
// 7 milliseconds, 8 user-defined (ratio given by the caller), 9 decimetres;
// other codes count as metres. Time is carried as length: a millisecond is a
// metre, a second a kilometre. Z direction 64 is elevation (z up), 128 depth
// (z down); the z ratio is negative for depth. Unit words such as
// "DEPTH_FEET" combine both: 64 or 128 plus the unit code.
class rkUnits
{
public:
    enum
    {
        ELEVATION = 64,
        DEPTH = 128,
        USER_DEFINED = 8
    };

    // Metres for all three axes, elevation.
    rkUnits() = default;
    rkUnits(int xUnits, int yUnits, int zUnits, int zDirection);

    void setUnits(const rkUnits& other) { *this = other; }
    const rkUnits& getUnits() const { return *this; }
    rkUnits& getUnits() { return *this; }

    void setUnits(int xUnits, int yUnits, int zUnits, int zDirection);
    // Unrecognised texts count as metres.
    void setUnits(const char* xUnits, const char* yUnits, const char* zUnits, int zDirection);
    void setXUnits(int code);
    void setYUnits(int code);
    // Sets x and y and recomputes the z ratio from the z code and direction.
    void setXYUnits(int code);
    // With code 8 both ratios take the given value; the z ratio is left alone.
    void setXYUnits(int code, double ratio);
    void setZUnits(int code);
    // With code 8 the z ratio takes the given value as it is, without the
    // sign of the direction.
    void setZUnits(int code, double ratio);
    // Recomputes the z ratio from the table, so a user-defined ratio is lost.
    void setZDirection(int direction);
    // Metres per unit of a code (1 for codes without a factor); changes nothing.
    double setRatio(int code) const;

    int getXUnits() const { return m_xUnits; }
    int getXYUnits() const { return m_xUnits; }
    int getYUnits() const { return m_yUnits; }
    int getZUnits() const { return m_zUnits; }
    int getZDirection() const { return m_zDirection; }
    double getXRatio() const { return m_xRatio; }
    double getYRatio() const { return m_yRatio; }
    double getZRatio() const { return m_zRatio; }

    bool inTime() const { return m_zUnits == 6 || m_zUnits == 7; }
    bool inDepth() const { return m_zDirection == DEPTH; }
    bool inElevation() const { return m_zDirection != DEPTH; }
    // Same codes and direction; the ratios are not compared.
    bool equal(const rkUnits& other) const;

    // Texts of a code; a code without a text leaves the string unchanged.
    void getTextUnits(int code, std::string& text) const;
    void getShortTextUnits(int code, std::string& text) const;
    void getXmlTextUnits(int code, std::string& text) const;
    void getXTextUnits(std::string& text) const { getTextUnits(m_xUnits, text); }
    void getZTextUnits(std::string& text) const { getTextUnits(m_zUnits, text); }
    void getXShortTextUnits(std::string& text) const { getShortTextUnits(m_xUnits, text); }
    void getZShortTextUnits(std::string& text) const { getShortTextUnits(m_zUnits, text); }
    void getXmlXTextUnits(std::string& text) const { getXmlTextUnits(m_xUnits, text); }
    void getXmlZTextUnits(std::string& text) const { getXmlTextUnits(m_zUnits, text); }
    void getZDirectionXmlText(std::string& text) const;
    void getZTypeXmlText(std::string& text) const;

    // Recognises the upper-case unit words (case-sensitive, whole text); the
    // combined direction words give 64 or 128 plus the unit code. Leaves
    // code untouched and returns false for any other text.
    static bool isTextUnit(const char* text, int& code);
    // The code of a unit word, or 1 (metres) when it is not recognised.
    static int textToUnit(const char* text);

    // Data-set units to model metres.
    double convertX(double v) const { return v * m_xRatio; }
    double convertY(double v) const { return v * m_yRatio; }
    double convertZ(double v) const { return v * m_zRatio; }
    double u2m(double x) const { return convertX(x); }
    double u2mZ(double z) const { return convertZ(z); }
    void convert(double& x, double& y, double& z) const;
    void convert(gdfVertex& v) const;
    void u2m(double& x, double& y, double& z) const { convert(x, y, z); }
    void u2m(gdfVertex& v) const { convert(v); }

    // Model metres to data-set units.
    double rconvertX(double v) const { return v / m_xRatio; }
    double rconvertY(double v) const { return v / m_yRatio; }
    double rconvertZ(double v) const { return v / m_zRatio; }
    double m2u(double x) const { return rconvertX(x); }
    double m2uZ(double z) const { return rconvertZ(z); }
    void rconvert(double& x, double& y, double& z) const;
    void rconvert(gdfVertex& v) const;
    void m2u(double& x, double& y, double& z) const { rconvert(x, y, z); }
    void m2u(gdfVertex& v) const { rconvert(v); }

    // Measured depth along a well: the size of the z ratio, whatever the direction.
    double u2mMd(double md) const;
    double m2uMd(double md) const;

    // A value in unit `from` expressed in unit `to`.
    double unitSwap(int from, int to, double value) const;
    // A spacing or scale value carried roughly into another unit and rounded
    // toward zero to a tidy step.
    static double convertScale(double value, int from, int to);

private:
    double zRatioFor(int code, int direction) const;

    int m_xUnits = 1;
    int m_yUnits = 1;
    int m_zUnits = 1;
    double m_xRatio = 1.0;
    double m_yRatio = 1.0;
    double m_zRatio = 1.0;
    int m_zDirection = ELEVATION;
};
