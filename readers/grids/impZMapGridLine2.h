#pragma once

// The second describing line of a ZMap grid header: node counts and extents.
// The node spacing is (xMax - xMin) / (columns - 1) along x and
// (yMax - yMin) / (rows - 1) along y.
class impZMapGridLine2
{
public:
    impZMapGridLine2() { setDefaults(); }

    void setDefaults();
    // Stores the fields found; true only when rows and columns are then both
    // at least 2.
    bool setLine(const char* line);

    int rows;
    int columns;
    double xMin;
    double xMax;
    double yMin;
    double yMax;
};
