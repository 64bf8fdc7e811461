#pragma once

#include "readers/grids/impZMapFile.h"
#include "readers/grids/impZMapGridHeader.h"

// The file object of ZMap grids ("GRID"). Its description block holds the
// three grid header lines instead of field definitions.
//
// The values follow the description block column by column: the columns
// from west (xMin) to east, each column from north (yMax) to south and
// starting on a new line, at most nodesPerLine whitespace-separated numbers
// a line (any number when the "@" line gives none). A value equal to the
// null value of the first header line, or to -99999, leaves its node without
// value. With the option mode 0 the values fill a grid (a sampled grid when
// sampling is on with a ratio other than 1: its node counts shrink by the
// square root of the ratio and the values are set by position); with any
// other mode they become the points of a triangulated surface. The object is
// named after the file and put into the horizon set of that name.
class impZMapGridFile : public impZMapFile
{
public:
    impZMapGridFile() = default;

    // The first three lines that are neither comments nor "@" lines fill the
    // grid header's lines; later ones are ignored.
    bool readDescription(const std::string& fileName) override;
    // Reads the values after a successful description pass. True when all
    // columns were read or the file ended (missing nodes stay without value,
    // and the error string says so); false when the file cannot be opened,
    // its description block is not closed, the header gives fewer than two
    // rows or columns, a limit that is not finite or more nodes than the
    // file can hold, the sample ratio leaves fewer than two nodes along an
    // axis, the builder refuses the grid, the values end at an "@" line or
    // at ten empty lines in a row, or the import is cancelled. The values
    // are parsed in place from the line (impGridNumbers), in the C locale.
    bool readRecords(const std::string& fileName, const impOptions& options, impGeoBuilder* builder,
        CancelHook* hook) override;

    impZMapGridHeader gridHeader;
};
