#pragma once

#include "base/core/gdfVertex.h"
#include "base/core/rkSurveyCoordinates.h"
#include "platform/impKernel/impBaseOptions.h"

#include <iosfwd>
#include <string>
#include <vector>

class QString;

// The options record of every reader of this library and of every import
// option form: units and z direction, null-value handling, sampling, the kind
// of object to build, format-file and well settings, and the switches that
// single readers consult. A plain value with public fields; option forms fill
// one from their controls and hand a copy to the reader's setOptions.
//
// Unit codes are those of rkUnits: 0 inches, 1 metres, 2 feet, 3 miles,
// 5 kilometres, 6 seconds, 7 milliseconds, 9 decimetres. zDirection 64 is
// elevation (z up), 128 depth (z down).
//
// Three outside forms exist:
// - a text stream form (serialise), in which an import's options travel with
//   its data source: 29 values, one a line, in a fixed order (see the .cpp).
//   Strings are written as they stand and read back as one word, so a
//   nullValue, formatFileName or splitAttribute that is empty or holds a
//   blank does not survive the round trip; an empty splitAttribute, the last
//   value, leaves the input stream in its failed state;
// - the application settings, one group per caller's key (readSettings,
//   writeSettings, the well groups and the unit group);
// - a copy through the options base (operator=(const impBaseOptions&)), which
//   copies the whole record when the other object is an impOptions and only
//   the base part otherwise.
//
// The record owns its strings, survey and location list; copies are deep.
class impOptions : public impBaseOptions
{
public:
    // The kinds of well data in wellImportType that the well forms and the
    // delimited-text reader name. The reader also knows 5, 6 and 7, which
    // have no names here (a form that offers them names them); any value of
    // an int is allowed.
    enum WellImportType : int
    {
        Wells = 0,
        WellPositions = 1,
        WellSurveys = 2,
        WellData = 3,
        WellTops = 4,
        DepthIntervals = 8
    };

    impOptions();
    impOptions(const impOptions& other);
    // Assigns every field, then the base part.
    void operator=(const impOptions& other);
    // A whole copy when `other` is an impOptions, else only the base part.
    void operator=(const impBaseOptions& other);

    // "impOptions".
    const char* className() const override;
    // Reads the 29 values of the text stream form in their order. Booleans are
    // read as the integers 0 and 1, strings as one word. Fields that the form
    // does not carry keep their values; after a failed extraction the values
    // that follow keep theirs too and the stream stays failed: the caller
    // looks at the stream's state. Returns `in`.
    virtual std::istream& serialise(std::istream& in);
    // Writes the 29 values, one a line, each followed by std::endl. Doubles
    // use the stream's current floating format. Returns `out`. A stream that
    // is both an input and an output stream (std::stringstream) picks the
    // reading form on a record that is not const: write through a const
    // reference then.
    virtual std::ostream& serialise(std::ostream& out) const;

    // The settings group key + "_import_options" of the application's
    // default settings store.
    void readSettings(const std::string& key);
    void writeSettings(const std::string& key);
    // The same for an explicit group name. A read gives the fixed defaults
    // xy and z units 1, z direction 128 (depth) and no latitude/longitude to
    // missing keys and leaves every other field whose key is missing as it
    // is; it never reads wellImportType, and it empties `location` and clears
    // `useLocation`. A write puts every key, wellImportType included, and
    // flushes the store before it returns.
    void readSettingsInternal(const QString& group);
    void writeSettingsInternal(const QString& group);
    // The group suffix of the well settings for wellImportType:
    // 1 "_import_well_position_options", 2 "_import_well_survey_options",
    // 3 "_import_well_data_options", 4 "_import_well_top_options", any other
    // value "_import_wells_options".
    std::string secondaryKey() const;
    // The group key + secondaryKey(); set wellImportType before reading.
    void readWellSettings(const std::string& key);
    void writeWellSettings(const std::string& key);
    // Only "xy_units", "z_units" and "z_direction", in the group key + "_units".
    void writeUnitSettings(const std::string& key);

    // Thin the data: keep the fraction sampleRatio of the points.
    bool sampling;
    double sampleRatio;
    // The file marks missing values with nullValue; readers that honour it
    // hand it to the builder's setZNullValue.
    bool useNullValue;
    std::string nullValue;
    // Kind of object to build: 1 points, 2 lines, 3 meshes (surfaces),
    // 4 wells, 5 dip data and markers.
    int mode;
    // Place of the fault flag in Landmark fault files: 0 before, 1 after, 2 two.
    int faultFlags;
    bool inlines;
    // Which variant of its format a reader is to expect; each reader its codes.
    int importType;
    // A column-format file; "default" and "" select the reader's own layout.
    std::string formatFileName;
    int xyUnits;
    int zUnits;
    int zDirection;
    // Give every vertex z = constantZ instead of the file's z.
    bool useConstantZ;
    double constantZ;
    // Well surveys to paths: 0 tangential, 1 average angle, 2 balanced
    // tangential, 3 minimum curvature, 4 radius of curvature.
    int wellCurveConvention;
    // The DXF import hands it on as "allow two-character group codes".
    bool useSegmentIds;
    bool useLineTraceValues;
    // x and y are longitude and latitude in degrees. The DXF import uses it
    // for "insert blocks in world coordinates".
    bool usingLatLong;
    // Positions are survey line and trace numbers, turned into map
    // coordinates through `survey`.
    bool useSurvey;
    rkSurveyCoordinates survey;
    // The file is a 2D section drawing to be placed at `location` (for a
    // section: start and end of its line). Never restored from the settings.
    bool useLocation;
    std::vector<gdfVertex> location;
    // Kind of well data: 1 positions, 2 surveys, 3 well data, 4 tops, any
    // other value whole wells; chooses the well settings group.
    int wellImportType;
    int wellSurveyType;
    bool importWellsOnly;
    bool importWellDataOnly;
    bool createClosedLines;
    bool createPositionLines;
    bool loadAsContours;
    bool loadAsFaults;
    bool createSectionSets;
    bool createHorizonSets;
    bool createLayers;
    bool createPatterns;
    bool createFiles;
    bool useDime;
    bool useFilenames;
    bool createFaultData;
    bool createFoldData;
    bool createLineationData;
    bool createGeorefData;
    // A vertex attribute whose value splits the points into objects; empty
    // for no split.
    std::string splitAttribute;

private:
    void copy(const impBaseOptions& other);
    void copy(const impOptions& other);
};
