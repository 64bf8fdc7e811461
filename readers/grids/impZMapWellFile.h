#pragma once

#include "readers/grids/impZMapFile.h"

// The file object of ZMap well paths ("DWEL"). Its records become lines in a
// group named after the file, each named by well text B (field type 27); a
// change of text A (26), text B or the key (35), or a null record, starts a
// new line. Without a z field every point gets z 0.
class impZMapWellFile : public impZMapFile
{
public:
    impZMapWellFile() = default;

    // Reads the records after a successful description pass; true when the
    // data end was reached, false when the file cannot be read or the import
    // is cancelled.
    bool readRecords(const std::string& fileName, const impOptions& options, impGeoBuilder* builder,
        CancelHook* hook) override;
};
