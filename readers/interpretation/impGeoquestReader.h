#pragma once

#include "platform/impKernel/impDataReader.h"
#include "readers/impOptions.h"
#include "readers/text/impTextFields.h"

#include <string>

class CancelHook;
class impGeoBuilder;
class impLineReader;

// Reads GeoQuest interpretation exports in fixed-column text: horizon files,
// whose profiles hold picks along 2D lines and along the inlines and
// crosslines of 3D surveys, and fault files, whose profiles hold fault
// sticks. A profile runs from a "PROFILE" line (columns 1-7, at least 16
// characters; its name in columns 8-24) to an "EOD" line and becomes one
// object of the kind that options.mode asks for: 1 a point cloud, 2 a group
// of lines, 3 a triangulated surface.
//
// options.importType chooses the file kind: 1 fault file, 4 or 5 horizon
// file (5 takes the crossline number from columns 90-95 instead of 68-73);
// other kinds read nothing.
//
// Horizon picks (columns from 1, both ends included): x 1-16, y 17-32,
// segment id 33-35, z 39-47 (tested against options.nullValue), shot point
// 48-57, CDP or trace/line number 58-67, section type letter 88 ("2", "3",
// "R", "I", "X", "T"), section number 90-95, 2D line name 90-131. With lines
// (mode 2), picks are split into pieces by null values, section, type letter
// and, as the options choose, segment ids and gaps in the trace or line
// numbers; each piece is named "<section>-<letter>-<n>" and put into the
// horizon (or, for profiles named with "fault", the fault) set of its
// profile and into a section set ("Inline-0123", "Xline-0045" or
// "<letter>-<section>"). Inline and crossline picks give survey coordinate
// points; 2D picks with lines give shot points and CDPs.
//
// Fault picks: x 1-16, y 17-32, segment id 33-37, z 39-47. With lines, each
// segment id starts a line "<profile>-<id>" in the fault set of the profile.
//
// The reader restores the builder's object that was current when the read
// began and finishes it. Progress and cancellation once per 100 lines.
//
// Bad input: picks whose x or y columns hold no number, and fault profiles
// whose first line is too short to hold a pick, are passed over and reported
// once in the builder's error string; a line longer than 1023 characters
// stops the reading with a message and a false result; a mode other than
// 1, 2 or 3 reads nothing and says so.
class impGeoquestReader : public impDataReader
{
public:
    impGeoquestReader();
    ~impGeoquestReader() override;

    // A new reader in its default state. The caller owns it.
    impReader* clone() const override;
    // "impGeoquestReader".
    const char* className() const override;
    // A whole copy when `options` is an impOptions, else only its base part.
    void setOptions(const impBaseOptions& options) override;
    // Every name is accepted.
    bool queryFileType(const std::string& name) override;
    // The file reader that options.importType selects; false when it selects
    // none, the file cannot be opened, or the hook cancels.
    bool readWithCancel(impGeoBuilder* builder, CancelHook* hook) override;
    virtual void setOptions(const impOptions& options);

    // The file readers; `parent` is the builder object that was current when
    // the read began. False when the reading was stopped.
    bool readFaultFile(impLineReader& lines, const impOptions& options, int parent, impGeoBuilder* builder);
    bool readFault(impLineReader& lines, const impOptions& options, int parent, impGeoBuilder* builder,
        const std::string& profileName);
    bool readHorizonFile(impLineReader& lines, const impOptions& options, int parent, impGeoBuilder* builder);

    // The name of the section set of a piece: "Inline-%04d" or "Xline-%04d"
    // of the number the section text starts with for the letters "I" and "X",
    // else the letter, "-" and the section text.
    void setSectionText(const std::string& section, char letter, std::string& out) const;

    // Starts the object that options.mode asks for: 1 a vertex cloud, 2 a
    // group, 3 a triangulated surface; -1 and no call for other modes.
    int newGroup(const impOptions& options, impGeoBuilder* builder);

    const impOptions& options() const { return m_options; }
    const std::string& baseName() const { return m_baseName; }
    bool useSegmentIds() const { return m_useSegmentIds; }
    bool useLineTraceValues() const { return m_useLineTraceValues; }

private:
    // Builds a reader in the default state; nothing is copied (see clone).
    impGeoquestReader(const impGeoquestReader& other);
    impGeoquestReader& operator=(const impGeoquestReader&) = delete;

    // Sets the section type of a type letter and returns true; other
    // letters leave `type` as it is and give false.
    bool setType(char letter, int& type) const;

    enum LineResult
    {
        GotLine,
        EndOfFile,
        Stop
    };
    // The next line; Stop on a cancel or a broken stream (reported).
    LineResult nextLine(impLineReader& lines, impGeoBuilder* builder);
    void reportSkipped(impGeoBuilder* builder);

    impOptions m_options;
    std::string m_baseName;
    bool m_useSegmentIds = true;
    bool m_useLineTraceValues = false;

    // State of one read.
    bool m_stopped = false;
    // Picks read in this read.
    int m_points = 0;
    impTextFields::SkippedLines m_skippedPicks;
    impTextFields::SkippedLines m_skippedProfiles;
};
