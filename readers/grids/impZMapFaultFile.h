#pragma once

#include "readers/grids/impZMapFile.h"

// The file object of ZMap fault lines ("FALT", "FAULT"). Its records become
// lines in a group named after the file and in the fault set named after the
// file, one line per segment key (field type 35, named "%f", e.g.
// "3.000000"); a null record always starts a new line. When no record holds
// a z value every point gets z 0. A line whose last point returns to its
// first within 0.1 is closed.
class impZMapFaultFile : public impZMapFile
{
public:
    impZMapFaultFile() = default;

    // Reads the records after a successful description pass; true when the
    // data end was reached, false when the file cannot be read or the import
    // is cancelled.
    bool readRecords(const std::string& fileName, const impOptions& options, impGeoBuilder* builder,
        CancelHook* hook) override;
};
