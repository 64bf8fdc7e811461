#pragma once

#include <string>

// The first describing line of a ZMap grid header: value field width, null
// value (number and text as the file gives it), decimals and the column of
// the first value.
class impZMapGridLine1
{
public:
    impZMapGridLine1() { setDefaults(); }

    void setDefaults();
    // Fields found among the comma-separated items replace their values;
    // missing or unconvertible items keep them. Always true.
    bool setLine(const char* line);

    int fieldWidth;
    double nullValue;
    std::string nullText;
    int decimals;
    int startColumn;
};
