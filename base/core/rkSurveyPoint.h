#pragma once

// One node of a seismic survey grid with its world position: an inline and a
// crossline number and the node's x and y. A field still holding UNSET has not
// been given a value.
class rkSurveyPoint
{
public:
    // The largest single-precision value, held in a double.
    static constexpr double UNSET = 3.4028234663852886e38;

    rkSurveyPoint() = default;

    // Note the order: world position first, then the grid numbers.
    void Set(double worldX, double worldY, double inlineNo, double xlineNo);
    // True when no field holds UNSET (exact comparison).
    bool IsSet() const;
    void clear() { *this = rkSurveyPoint(); }
    void Copy(const rkSurveyPoint& other) { *this = other; }

    double inlineNumber = UNSET;
    double xlineNumber = UNSET;
    double x = UNSET;
    double y = UNSET;
};
