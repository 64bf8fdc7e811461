#pragma once

#include <string>

// The point record in which readers hold a point between reading it and
// handing it to the builder: the DXF reader for vertices, text anchors and
// well points, the Landmark well reading for held picks, the Gocad reader
// for its point lists, the Geodes reader for its well points. Each reader
// fills the fields it knows and leaves the others cleared.
//
// "Not given" is told by the cleared values: notGiven (the largest
// single-precision value, held as a double) in dip, azimuth and
// confidenceValue, a negative colour. Compare a field with notGiven, never
// with a tolerance.
class impVertex
{
public:
    // The largest single-precision value stored as a double: 3.4028234663852886e38.
    static constexpr double notGiven = 3.4028234663852886e38;

    // A cleared record.
    impVertex();

    // Every field back to its cleared value: coordinates and measured depth
    // 0.0, texts empty, dip, azimuth and confidenceValue notGiven, colour -1.
    void clear();

    // Coordinates, in the file's units.
    double x;
    double y;
    double z;
    // First text: the well name of a DXF well point, the name of a held pick.
    std::string name;
    // Second text: the kind of a well point or pick.
    std::string type;
    // Third text: the horizon of a DXF or Geodes well point.
    std::string horizon;
    // Degrees; notGiven when the file gave none.
    double dip;
    double azimuth;
    double measuredDepth;
    // Packed colour, red in the low byte, then green, then blue; negative
    // when the file gave none.
    int colour;
    // Interpreter and confidence text of a pick.
    std::string interpreter;
    std::string confidence;
    std::string note;
    // Numeric confidence of a pick; notGiven when the file gave none.
    double confidenceValue;
};
