#pragma once

#include "readers/impZMapFile.h"

// The file object of ZMap fault lines ("FALT", "FAULT"); it differs from
// the base only in the way it reads its records. Reading them belongs to the
// ZMap record readers; until they are part of the library, readRecords
// answers false as the base does.
class impZMapFaultFile : public impZMapFile
{
public:
    impZMapFaultFile() = default;
};
