#pragma once

// The third describing line of a ZMap grid header: three values that the
// readers keep and do not use.
class impZMapGridLine3
{
public:
    impZMapGridLine3() { setDefaults(); }

    void setDefaults();
    // Stores the fields found; always true.
    bool setLine(const char* line);

    double extra1;
    double extra2;
    double extra3;
};
