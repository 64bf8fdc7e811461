#pragma once

#include "readers/impZMapFile.h"
#include "readers/impZMapGridHeader.h"

// The file object of ZMap grids ("GRID"). Its description block holds the
// three grid header lines instead of field definitions.
class impZMapGridFile : public impZMapFile
{
public:
    impZMapGridFile() = default;

    // The first three lines that are neither comments nor "@" lines fill the
    // grid header's lines; later ones are ignored.
    bool readDescription(const std::string& fileName) override;

    impZMapGridHeader gridHeader;
};
