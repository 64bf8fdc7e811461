#pragma once

#include "readers/grids/impZMapFile.h"

// The file object of ZMap contour lines ("CNTR", "CARTOGRAPHIC"). Its records
// become lines in a group named after the file, each line named by a running
// number (1, 2, ...) and put into the set named after the file. A record of
// a new key (field type 35) or with a null x, y or z starts a new line. When
// no record holds a z value, every point gets z 0 and the z field serves as
// the key instead.
class impZMapContourFile : public impZMapFile
{
public:
    impZMapContourFile() = default;

    // Reads the records after a successful description pass (see the
    // record source for lines and fields); true when the data end was
    // reached, false when the file cannot be read or the import is cancelled.
    bool readRecords(const std::string& fileName, const impOptions& options, impGeoBuilder* builder,
        CancelHook* hook) override;
};
