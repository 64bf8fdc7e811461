#pragma once

#include "base/core/rkUnits.h"
#include "platform/impKernel/impBaseOptions.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

class impCompositeReader;
class impDataReader;
class impFormatReader;
class impGeoBuilder;
class impVisitor;

// The root of the import core's readers. A reader turns one kind of exchange
// file into objects by calling an impGeoBuilder; it knows nothing of the model
// that the builder fills.
//
// The virtual operations below are declared here, in this order, so that
// every reader shares one interface: readers for single files derive from
// impDataReader, which adds the attached file. The composite and format-driven
// readers of a full import core are not part of this layer: the down-casts
// getCompositeReaderPtr and getFormatReaderPtr always answer null.
//
// The reader keeps a units record (rkUnits: unit codes 0 inches, 1 metres,
// 2 feet, 3 miles, 5 kilometres, 6 seconds, 7 milliseconds, 9 decimetres; z
// direction 64 elevation, 128 depth) that the unit setters fill and that
// readers read, change and convert coordinates with, and a copy of the base
// part of the options last given to setOptions.
//
// Progress and cancellation. A caller may install a progress function
// (setImportProgress) and may ask for a stop (cancelImport, safe from any
// thread). Readers call importCancelled(percent) at coarse intervals; it
// reports the percentage and answers whether the import is to stop.
//
// A reader runs on the caller's thread and serves one read at a time.
class impReader
{
public:
    // Receives the share of the file read, in whole percent from 0 to 100,
    // and returns true to stop the import.
    using ProgressFunction = std::function<bool(int percent)>;

    impReader();
    // Copies units, options and the progress function; a requested stop is
    // not carried over.
    impReader(const impReader& other);
    impReader& operator=(const impReader& other);
    virtual ~impReader();

    // Calls visitor.visit(*this).
    virtual void accept(impVisitor& visitor);
    // A new reader of the same class; the caller owns it.
    virtual impReader* clone() const = 0;
    // The class name, spelled as the class.
    virtual const char* className() const;
    // This reader as a single-file reader, or null when it is none.
    virtual impDataReader* getDataReaderPtr();
    // Always null in this layer.
    virtual impCompositeReader* getCompositeReaderPtr();
    // Always null in this layer.
    virtual impFormatReader* getFormatReaderPtr();
    // A reader without a file of its own attaches nothing: false.
    virtual bool attachFile(const std::string& name);
    // The reader that would read the named file: this reader when
    // queryFileType accepts the name, otherwise null.
    virtual impReader* getReader(const std::string& name);
    // Reads into the builder; the base has nothing to read and answers false.
    virtual bool read(impGeoBuilder* builder);
    // Writes the class name, indented by `indent` blanks, and a line end.
    virtual void print(std::ostream& out, int indent) const;
    // A packed colour (red in the low byte, then green, then blue) for the
    // i-th object of a kind: a cycle of sixteen distinct colours, so objects
    // read one after another are told apart. Negative indices count back
    // from the end of the cycle.
    virtual int getColourFromIndex(int i);
    // Stores the base part of the options. Readers with an options record of
    // their own override it to copy into that record.
    virtual void setOptions(const impBaseOptions& options);
    // Unit settings of the data to read (codes as above).
    virtual void setXUnits(int code);
    virtual void setYUnits(int code);
    virtual void setZUnits(int code);
    // x, y and z unit codes; the z direction stays as it is.
    virtual void setUnits(int xCode, int yCode, int zCode);
    // 128 makes z depth (positive down); any other value elevation (64).
    virtual void setZPolicy(int policy);

protected:
    // Size of the named file in bytes; 0 when it does not exist, is not a
    // regular file or cannot be examined. Readers divide by it for progress,
    // so they must not do so when it is 0.
    virtual std::int64_t getFileLength(const std::string& name);

public:
    // Whether this reader can read the named file; the base accepts every name.
    virtual bool queryFileType(const std::string& name);

    // Reports the percentage (clamped to 0 to 100) to the progress function
    // and returns true when the import is to stop: when a stop was asked for
    // with cancelImport, or when the progress function answers true. Once
    // true, it stays true until resetImportCancel.
    bool importCancelled(int percent);

    void setImportProgress(ProgressFunction progress);
    // Asks the running import to stop at its next importCancelled.
    void cancelImport();
    bool isImportCancelled() const;
    void resetImportCancel();

    const rkUnits& units() const { return m_units; }
    rkUnits& units() { return m_units; }
    // The base part of the options last given to setOptions.
    const impBaseOptions& baseOptions() const { return m_baseOptions; }

protected:
    // The file name of a path without its folders ('/' and '\' both count)
    // and without its extension (from the last '.' of the file name on; a
    // name that only begins with '.' keeps it): "/data/h1.v2.dat" gives "h1.v2".
    static std::string getBasename(const std::string& path);
    // The text after the last '.' of the file name, letter case kept; empty
    // when the file name has no '.'. "/data/h1.v2.DAT" gives "DAT".
    static std::string getSuffix(const std::string& path);
    // The double that the whole text spells, in the C locale whatever the
    // process locale: leading and trailing white space and a leading '+' are
    // allowed. ok is false (and the result 0) for an empty or null text,
    // trailing characters, or a value that is not finite or out of range.
    static double readDouble(const std::string& text, bool& ok);
    static double readDouble(const char* text, bool& ok);

    rkUnits m_units;

private:
    impBaseOptions m_baseOptions;
    ProgressFunction m_progress;
    std::atomic<bool> m_cancelled {false};
};
