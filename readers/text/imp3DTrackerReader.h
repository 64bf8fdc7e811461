#pragma once

#include "platform/impKernel/impDataReader.h"
#include "readers/impOptions.h"

#include <string>

class CancelHook;
class impGeoBuilder;

// Reads text files of tracked 3D lines. A file holds optional "Model" and
// "Units:" lines and then blocks, each beginning with a line whose first word
// is "Tracked"; every block becomes one polyline inside a group named after
// the file (its name without folder and without everything from the first
// dot on). Words are separated by white space and compared exactly.
//
//   Model <word> <name>             the group's name, and the name of the
//                                   lines until a "Tracked" line names one
//   Units: <xyz> [<z> [Depth]]      units of x, y and z (the units module's
//                                   texts, metres when unknown); z may have
//                                   its own; "Depth" makes z positive down
//   Tracked <w> <w> [<name>]        a block: the line's name, then
//     <w> <w> <colour>              packed 0x00BBGGRR in hexadecimal ("FF0000"
//                                   or "0xFF0000"; other characters give 0)
//     <w> <w> <w> <count>           the number of points
//     <any line>                    passed over
//     <x> <y> <z>                   count point lines; an empty line ends
//                                   them early, a missing number reads as 0
//
// Other lines are passed over. Lines are read through a buffer of 1024
// bytes. The read is true when the end of the file is reached after at
// least one block; false when the file cannot be opened, on a cancel, after
// ten empty lines in a row (the blocks read before stay), and without any
// block. What went wrong with the file goes to the builder's error string,
// naming the file and the line: a line longer than 1023 characters (reading
// stops there), ten empty lines, no block, and point lines holding a word
// that is no number (skipped, reported once with their count).
//
// The options are kept for callers but not consulted.
class imp3DTrackerReader : public impDataReader
{
public:
    imp3DTrackerReader();
    ~imp3DTrackerReader() override;

    // A new reader in its initial state; the caller owns it.
    impReader* clone() const override;
    // "imp3DTrackerReader".
    const char* className() const override;
    // The whole record when the options are an impOptions, else their base part.
    void setOptions(const impBaseOptions& options) override;
    // Every file is accepted.
    bool queryFileType(const std::string& name) override;
    // readFile between the frame's entry steps: the builder's current object
    // is made current again and finished afterwards.
    bool readWithCancel(impGeoBuilder* builder, CancelHook* hook) override;
    virtual void setOptions(const impOptions& options);

    // The reading itself (see the class comment). hook may be null.
    bool readFile(impGeoBuilder* builder, CancelHook* hook);

    const impOptions& options() const { return m_options; }

private:
    // A reader in its initial state: nothing of `other` is copied.
    imp3DTrackerReader(const imp3DTrackerReader& other);
    imp3DTrackerReader& operator=(const imp3DTrackerReader&) = delete;

    impOptions m_options;
};
