#pragma once

#include "readers/grids/impZMapFile.h"

// The file object of ZMap point data ("DATA", "VERT", "XSEC"). Its records
// become lines in a group named after the file and in the set named after
// the file; a line is named by its label (field type 22) or else by its key
// (type 35, "%f"). A new label or key, or a null record, ends a line of two
// or more points; a line of a single point is continued. Without a z field
// every point gets z 0. A line whose last point returns to its first within
// 0.1 is closed.
class impZMapDataFile : public impZMapFile
{
public:
    impZMapDataFile() = default;

    // Reads the records after a successful description pass; true when the
    // data end was reached, false when the file cannot be read or the import
    // is cancelled.
    bool readRecords(const std::string& fileName, const impOptions& options, impGeoBuilder* builder,
        CancelHook* hook) override;
};
