#pragma once

#include "platform/impKernel/impDataReader.h"
#include "readers/impOptions.h"

#include <string>

class CancelHook;
class impGeoBuilder;

// Reads plain text files of two-dimensional polylines (not LAS well logs):
// a title line, then lines of two numbers (x and y, separated by white space,
// anything after them ignored), with polylines separated by lines "END". The
// line after an "END" is the next polyline's name line and is not read as a
// point; when it is "END" too, the file ends there; when it is empty, the
// points that follow continue the polyline before. Each polyline becomes a
// white line "l-1", "l-2", ... at z 0 inside a group named after the file
// (its name without folder and without everything from the first dot on).
//
// The read is true when at least one polyline was begun and the reading
// ended at the end of the file or at a double "END". It is false when the
// file cannot be opened, its first line is empty or "END", on a cancel,
// after ten empty lines in a row and when a line is longer than 1023
// characters (reading stops there; the polylines read before stay). A line
// whose two numbers cannot be read adds no point; such lines are reported
// once in the builder's error string, with their count and the first of
// them, as are the other faults of the file.
//
// The options are kept for callers but not consulted.
class impLasReader : public impDataReader
{
public:
    impLasReader();
    ~impLasReader() override;

    // A new reader in its initial state; the caller owns it.
    impReader* clone() const override;
    // "impLasReader".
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
    impLasReader(const impLasReader& other);
    impLasReader& operator=(const impLasReader&) = delete;

    impOptions m_options;
};
