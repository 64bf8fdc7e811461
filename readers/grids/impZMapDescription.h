#pragma once

#include <string>

// The description parameters of a ZMap file, from the first "@" line of its
// description block: the data set's name, its type word and its counts.
class impZMapDescription
{
public:
    std::string name;
    std::string type = "DATA";
    // Not for grids.
    int recordLength = 80;
    int linesPerRecord = 1;
    // Grids only.
    int nodesPerLine = 0;
    // Stored as read; nothing reads it.
    std::string trailingText = "NO HEADER";
};
