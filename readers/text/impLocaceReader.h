#pragma once

#include "base/core/gdfTransMatrix.h"
#include "base/core/rkUnits.h"
#include "platform/impKernel/impDataReader.h"
#include "readers/impOptions.h"
#include "readers/text/impTextFields.h"

#include <string>

class CancelHook;
class impGeoBuilder;
class impLineReader;

// Reads LOCACE section files: brace-delimited blocks ("units", "area",
// "formation", "segment") of which the units and the segments are read.
// Every segment becomes a named, coloured line in a group named after the
// file (rkStrUtils::stripFilename), put into the fault set of its label when
// its type is "fault", else (unless it is labelled "topo", which makes it a
// topography) into the horizon set of its label, and into the section set
// named after the file.
//
// Segment points are section coordinates (a, b): distance along the section
// and height, in the units of the "units" block (quoted words such as "m",
// "km", "ft", "in", "mi"), b counted downwards. They are converted to metres;
// with a location in the options (the first vertex: x, y and the section's
// azimuth in degrees as z) a point is placed in map space at
// (x, y) + a·(sin azimuth, cos azimuth) at height -b, else at (a, 0, -b).
// The builder is told metres and elevation when the file gives its units.
//
// The units of the last "units" block stay with the reader for later reads.
// Lines are read whole (any length); "#" starts a comment; the tenth empty
// line in a row ends the file. Progress and cancellation once per 100 lines.
//
// Bad input: point words that are not numbers are passed over and reported
// once in the builder's error string; a segment without a closing brace runs
// to the end of the file.
class impLocaceReader : public impDataReader
{
public:
    impLocaceReader();
    ~impLocaceReader() override;

    // A new reader in its default state. The caller owns it.
    impReader* clone() const override;
    // "impLocaceReader".
    const char* className() const override;
    // A whole copy when `options` is an impOptions, else only its base part.
    void setOptions(const impBaseOptions& options) override;
    // Every name is accepted.
    bool queryFileType(const std::string& name) override;
    // readFile between keeping and restoring the builder's current object,
    // then finishObj().
    bool readWithCancel(impGeoBuilder* builder, CancelHook* hook) override;
    virtual void setOptions(const impOptions& options);

    // The file, a units block (its first line in hand) and a segment block
    // (its first line in hand) into the group of the file. The area and
    // formation blocks read nothing and answer true.
    bool readFile(impGeoBuilder* builder, CancelHook* hook);
    bool readUnits(impLineReader& lines, impGeoBuilder* builder, const std::string& unitsLine);
    bool readLine(impLineReader& lines, impGeoBuilder* builder, int group, const std::string& segmentLine);
    bool readFormation(impLineReader& lines, impGeoBuilder* builder, const std::string& line);
    bool readArea(impLineReader& lines, impGeoBuilder* builder, const std::string& line);

    const impOptions& options() const { return m_options; }
    const rkUnits& locaceUnits() const { return m_locaceUnits; }

private:
    // Builds a reader in the default state; nothing is copied (see clone).
    impLocaceReader(const impLocaceReader& other);
    impLocaceReader& operator=(const impLocaceReader&) = delete;

    // The next line of a block; false at the end of the file, on a cancel
    // or a broken stream (reported).
    bool nextLine(impLineReader& lines, impGeoBuilder* builder);

    impOptions m_options;
    gdfTransMatrix m_transform;
    bool m_useTransform = false;
    rkUnits m_locaceUnits;

    // State of one read.
    bool m_stopped = false;
    // The file ended inside a block; segments read.
    bool m_cut = false;
    int m_segments = 0;
    impTextFields::SkippedLines m_badPoints;
};
