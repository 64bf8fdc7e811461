#pragma once

#include "platform/impKernel/impAttribute.h"
#include "readers/text/impDelimitedLine.h"

#include <QColor>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class CancelHook;
class QTextStream;
class impGeoBuilder;
class impLineOptions;
class impOptions;
class impXyzReader;

// One delimited read of impXyzReader: the state kept from line to line and
// the steps of a line, from the fields to the builder calls. It lives for
// one readDelimited call; the reader, the options, the line options and
// the builder outlive it. impXyzReader.h describes what a read does; the
// comments here say how.
class impXyzDelimitedReading
{
public:
    // Lines of a file read as bytes in large blocks: no conversion of a
    // line that is plain ASCII, no allocation once the line buffer has
    // grown. Lines end at a line feed, a carriage return and line feed, or a
    // carriage return alone; a leading UTF-8 byte order mark is passed over.
    // Text with bytes above 127 is taken as UTF-8 and, as the text stream
    // does, bytes that are not UTF-8 become replacement characters.
    class FileLines
    {
    public:
        // hook may be null; fileLength scales the progress.
        FileLines(CancelHook* hook, std::int64_t fileLength);
        ~FileLines();
        FileLines(const FileLines&) = delete;
        FileLines& operator=(const FileLines&) = delete;

        // False when the file cannot be opened or read.
        bool open(const std::string& fileName);
        // The check of the hook every hundredth call, as impReadProgress
        // makes it; false when the hook asked to stop.
        bool step();
        // The next line without its line end; false (and an empty line) at
        // the end or after a read error. `ended` tells whether the line had
        // a line end. The view is valid up to the next call: a line that
        // lies whole in the block is not copied.
        bool next(std::string_view& line, bool& ended);
        bool next(std::string& line, bool& ended);
        bool failed() const { return m_failed; }

    private:
        static constexpr std::size_t blockSize = std::size_t(1) << 20;
        bool fill();

        CancelHook* m_hook;
        std::int64_t m_fileLength;
        std::FILE* m_file = nullptr;
        std::vector<char> m_block;
        std::size_t m_at = 0;
        std::size_t m_end = 0;
        std::int64_t m_consumed = 0;
        int m_counter = 0;
        bool m_failed = false;
        // A line that runs over the end of a block, or converted text.
        std::string m_spill;
    };

    impXyzDelimitedReading(impXyzReader& reader, impOptions& options, impLineOptions& lineOptions, int group,
        impGeoBuilder& builder, CancelHook* hook);

    // The line loop over a text stream (the option forms' way in); true
    // when at least one object was begun.
    bool run(QTextStream& stream);
    // The same straight from the bytes of a file, the way of a full read:
    // lines end at a line feed, a carriage return and line feed, or a
    // carriage return alone; a leading UTF-8 byte order mark is passed over.
    // False, with a message, when the file cannot be read.
    bool run(const std::string& fileName);

private:
    // What a column is read as and what it stands for; the reader knows
    // the roles by the columns' names.
    enum Role
    {
        NoRole,
        XRole, // "x", "X", "MD"
        YRole, // "y", "Y", "Deviation"
        ZRole, // "z", "Z", "TVD", "Direction"
        DxRole, // "dx"
        DyRole, // "dy"
        MdTopRole, // "MD (Top)"
        MdBaseRole, // "MD (Base)"
        PTypeRole // "PType"
    };

    // What a column's name and type make of its values; decided once per
    // read so that a line compares no names.
    enum Key
    {
        OtherKey,
        IdKey,
        NameKey,
        HorizonKey,
        ColourKey,
        LineNumberKey,
        TraceNumberKey,
        WellNameKey,
        ShotpointKey,
        StrikeKey,
        ColourIdKey,
        ColourNumKey,
        ColourTextKey,
        RedKey,
        GreenKey,
        BlueKey
    };
    enum Type
    {
        DoubleType,
        IntType,
        StringType,
        ComponentType,
        OtherType
    };

    struct Column
    {
        impAttribute* record = nullptr;
        Role role = NoRole;
        int field = 0;
        Key key = OtherKey;
        Type type = OtherType;
        // Whether the column's text can begin an object, or can give an
        // attribute value; decided once, so that a line of plain
        // coordinates does no work for the others.
        bool keyMatters = false;
        bool valueMatters = false;
    };

    // Result of the well-top step at the start of the first data line.
    enum TopStep
    {
        NoTop,
        TopThenFields,
        PositionLine
    };

    // Preparation.
    void prepare();
    void assignRoles();
    void buildFieldMap();

    // The loop of both run()s over a source of lines.
    template<typename Lines>
    bool runLines(Lines& lines);
    void finish();

    // One data line.
    void readDataLine(std::string_view line, int lineNumber, bool lastUnended = false);
    void readFields(std::size_t fieldCount);
    void objectKeys(const Column& column, const std::string& text);
    bool lineGivesVertex();
    void beginObject();
    void pushLineVertex();
    void attributeValues();
    void attributeValue(const Column& column);
    void baseAttributeValue(const impAttribute& record);
    void lineColour();

    // Well steps.
    TopStep wellTop(const std::string& line);
    void positionFromLine(const std::string& line);
    void setTop(bool userTop);
    void wellName(const std::string& text);
    void objectAttributes();
    void firstStation();
    void pushStation();
    void wellData();
    void intervalTop();
    void intervalBase();
    bool nameFlagOf() const;

    // Builder calls shared by several steps.
    void vertexColour(const impAttribute& record, const QColor& colour);
    QColor colourOf(const impAttribute& record, const std::string& value) const;
    bool isNull(const std::string& value) const;

    impXyzReader& m_reader;
    impOptions& m_options;
    impLineOptions& m_lines;
    int m_group;
    impGeoBuilder& m_builder;
    CancelHook* m_hook;

    // The columns in field order, the index of each field's column in it
    // (-1: none), the fields read as numbers (by field number) and the
    // number of fields read per line (the largest field number of a column).
    std::vector<Column> m_columns;
    std::vector<int> m_columnOfField;
    // The role of each column record, in the records' order.
    std::vector<Role> m_roles;
    std::vector<char> m_numberField;
    int m_fieldCount = 0;
    // The cutter and its field list, kept from line to line.
    impDelimitedLine m_cutter;
    std::vector<impDelimitedLine::Field> m_fields;

    // What the columns say about the read.
    bool m_hasX = false;
    bool m_hasY = false;
    bool m_hasZ = false;
    bool m_hasTvd = false;
    bool m_hasDirection = false;
    bool m_hasDx = false;
    bool m_hasDy = false;
    bool m_hasPType = false;
    bool m_hasHorizon = false;
    bool m_interval = false;
    bool m_zOnly = false;
    bool m_cdpRead = false;
    bool m_surveyRead = false;
    bool m_surveyConversion = false;
    bool m_lineTraceMode = false;
    const impAttribute* m_lineColumn = nullptr;
    const impAttribute* m_traceColumn = nullptr;
    const impAttribute* m_mdBaseColumn = nullptr;
    int m_typeIndex = -1;
    int m_dipAzimuthIndex = -1;
    int m_vertexColourIndex = -1;
    int m_mdTopIndex = -1;
    int m_mdBaseIndex = -1;

    // State kept from line to line.
    bool m_newObject = true;
    bool m_objectBegun = false;
    bool m_anyVertex = false;
    std::string m_id;
    std::string m_name;
    std::string m_horizon;
    std::string m_lineNumber;
    std::string m_colour;
    double m_lastZ = 0.0;
    double m_topX = 0.0;
    double m_topY = 0.0;
    double m_topZ = 0.0;
    // Colour built from colour components; it keeps its components from
    // line to line and is valid once a component was read.
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    bool m_componentsRead = false;
    // Segment-type grouping: the names met with their container objects.
    std::map<std::string, int> m_containers;

    // State of the line being read.
    double m_x = 0.0;
    double m_y = 0.0;
    double m_z = 0.0;
    bool m_hasCoordinate = false;
    bool m_hasZValue = false;
    bool m_hasShotpoint = false;
    bool m_nullZ = false;
    bool m_noVertex = false;
    bool m_hasHorizonValue = false;
    bool m_colourGiven = false;
    bool m_topBegunHere = false;
    bool m_intervalTopSeen = false;

    // Lines passed over because a number column held no number: how many and
    // the first, for one message.
    int m_unreadLines = 0;
    int m_firstUnreadLine = 0;
    // Fields of the data line before; a last line without a line end that
    // has fewer was cut.
    std::size_t m_lastFieldCount = 0;
    int m_cutLine = 0;
};
