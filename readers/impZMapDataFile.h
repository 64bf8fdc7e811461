#pragma once

#include "readers/impZMapFile.h"

// The file object of ZMap point data ("DATA", "VERT", "XSEC"); it differs from
// the base only in the way it reads its records. Reading them belongs to the
// ZMap record readers; until they are part of the library, readRecords
// answers false as the base does.
class impZMapDataFile : public impZMapFile
{
public:
    impZMapDataFile() = default;
};
