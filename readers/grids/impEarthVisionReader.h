#pragma once

#include "platform/impKernel/impDataReader.h"
#include "readers/impOptions.h"

#include <list>
#include <string>

class CancelHook;
class impGeoBuilder;

// Reads the ASCII exchange files of the EarthVision modelling package.
//
// The first word of the first line tells the kind: "point" marks a point
// file, read as one vertex cloud of the first three numbers of every later
// line; every other first line (a "Type:" line, "#VRML" or an empty line)
// marks a grid file. The first line of a file is never read as data.
//
// A grid file has a header of "#" comment lines with keywords as their
// second word ("Field:", "Units:", "Grid_size:", "Grid_X_range:",
// "Grid_Y_range:"), then one data line per node or point. It becomes
// - a set of zone surfaces when field 6 is named "zonecol" and field 7 has a
//   name: every line gives x, y, z, three integers of which the third is the
//   zone number, and the zone name; each zone becomes one surface of loose
//   vertices under a group named after the file, in the order zones first
//   appear;
// - a grid when the header gives the grid size and both ranges: every line
//   gives x, y, z, the node's column and its row (both counted from 1), and
//   z is set at that node;
// - otherwise a triangulated surface of the loose vertices x, y, z.
// A "#" line after the data ends it. The grid, surface and cloud are named
// after the file (without folders and extension). Numbers are read as
// doubles.
//
// Bad input: data lines that do not hold the numbers their kind needs, and
// grid lines whose node lies outside the grid, are skipped and reported once
// in the builder's error string with their count and the first of them; ten
// empty lines in a row, a grid of fewer than two nodes along an axis (or of
// more than eight nodes per byte of the file's data), an over-long line, an
// empty file and a grid file without data lines stop the read with a message
// and false. Zone lines need their zone name. Lines end at a line feed, CR LF
// or a lone carriage return. The options record is accepted but not
// consulted.
class impEarthVisionReader : public impDataReader
{
public:
    impEarthVisionReader();
    ~impEarthVisionReader() override;

    // A new reader in the default state; the caller owns it.
    impReader* clone() const override;
    // "impEarthVisionReader".
    const char* className() const override;
    // A whole copy when `options` is an impOptions, else only its base part.
    void setOptions(const impBaseOptions& options) override;
    // Every file name is accepted.
    bool queryFileType(const std::string& fileName) override;
    // Names the builder's current object after the file, reads the file as
    // its first word says, then makes that object current again and finishes
    // the object under construction. False when the file cannot be opened
    // (nothing is finished then), when the hook cancels and when the read
    // fails.
    bool readWithCancel(impGeoBuilder* builder, CancelHook* hook) override;
    virtual void setOptions(const impOptions& options);

    // Read a grid, scattered or zone file, or a point file, below `parent`.
    // hook may be null.
    bool readGridFile(const impOptions& options, int parent, impGeoBuilder* builder, CancelHook* hook);
    bool readPointFile(const impOptions& options, int parent, impGeoBuilder* builder, CancelHook* hook);
    // Binary grids are not read: false.
    bool readBinaryGridFile(const impOptions& options, int parent, impGeoBuilder* builder, CancelHook* hook);
    // Adds a vertex to the surface of its zone, starting that surface inside
    // `group` (named after the zone) the first time the zone comes.
    void addVertex(impGeoBuilder* builder, int group, double x, double y, double z, int zone,
        const std::string& zoneName);

    impOptions options;
    // The attached file's name without folders and extension.
    std::string fileName;
    // The zone surfaces of the current read and their zone numbers.
    std::list<int> zoneObjects;
    std::list<int> zoneNumbers;

private:
    impEarthVisionReader(const impEarthVisionReader& other);
    impEarthVisionReader& operator=(const impEarthVisionReader&) = delete;
};
