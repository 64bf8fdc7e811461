#pragma once

#include <QString>

#include <map>
#include <string>
#include <vector>

class LMFormat;
class impAttribute;

// A format description: how the columns of a text table are laid out, which
// attribute each column carries, its type, where it stands and how many
// decimals a number gets. A description is field based (delimited columns in
// the given order) or column based (fixed character columns). It is stored as
// a small XML document; the export specification sheets load and save it.
class FormatFile
{
public:
    enum SpecificationType
    {
        FieldBased = 0,
        ColumnBased = 1
    };

    // Type codes of a field; the coordinate and well codes are negative.
    enum AttributeType
    {
        RealAttribute = 1,
        IntegerAttribute = 2,
        TextAttribute = 4,
        XCoordinate = -1,
        YCoordinate = -2,
        ZValue = -3,
        FirstIndex = -4,
        Unassigned = -5,
        WellDeviation = -11,
        WellDirection = -12,
        WellDepth = -13
    };

    // One column. Every member is reached through a reference accessor of the
    // same name, in a const and a non-const form.
    class Field
    {
    public:
        Field() = default;
        // Value and name become the name (read as Latin-1); the type text and
        // precision follow the code.
        Field(const std::string& name, int typeId);

        QString& value() { return m_value; }
        const QString& value() const { return m_value; }
        QString& name() { return m_name; }
        const QString& name() const { return m_name; }
        QString& type() { return m_type; }
        const QString& type() const { return m_type; }
        int& typeId() { return m_typeId; }
        const int& typeId() const { return m_typeId; }
        int& order() { return m_order; }
        const int& order() const { return m_order; }
        int& width() { return m_width; }
        const int& width() const { return m_width; }
        int& start() { return m_start; }
        const int& start() const { return m_start; }
        int& end() { return m_end; }
        const int& end() const { return m_end; }
        int& precision() { return m_precision; }
        const int& precision() const { return m_precision; }
        bool& add() { return m_add; }
        const bool& add() const { return m_add; }

        // Writes the three texts (UTF-8) and the six numbers into the
        // attribute and sets its add-as kind to vertex when add is set (an
        // add of false leaves the kind as it was).
        void getAttribute(impAttribute& attribute) const;
        // The reverse: add is set exactly when the attribute's add-as kind is
        // vertex.
        void setAttribute(const impAttribute& attribute);

    protected:
        // Codes outside the table of type codes leave the type text and the
        // precision as they are.
        void setType(const std::string& name, int typeId);

    private:
        QString m_value;
        QString m_name;
        QString m_type;
        int m_typeId = Unassigned;
        int m_order = -1;
        int m_width = 10;
        int m_start = 0;
        int m_end = 0;
        int m_precision = 2;
        bool m_add = true;
    };

    FormatFile() = default;
    FormatFile(const FormatFile& other);
    FormatFile& operator=(const FormatFile& other);

    // Field based, no name, no fields.
    void clear();
    void addField(const Field& field);
    // The index must lie in 0 to size() - 1.
    Field& field(int index) { return m_fields[std::size_t(index)]; }
    const Field& field(int index) const { return m_fields[std::size_t(index)]; }
    int size() const { return int(m_fields.size()); }
    QString& name() { return m_name; }
    const QString& name() const { return m_name; }
    int& type() { return m_type; }
    const int& type() const { return m_type; }

    // Normalises the fields by the type: a column-based description is sorted
    // by start with overlaps pushed right and orders renumbered; a field-based
    // one is sorted by order.
    void verify();

    // A new description read from an XML file, or null when the file cannot
    // be opened, is not XML or has another root; the caller owns the result.
    static FormatFile* read(const QString& path);
    // A new description converted from a Landmark column-format file, or
    // null when the file cannot be opened or the layout rejects it; the
    // caller owns the result. The result is column based and has no name:
    // each keyword column becomes a field under a fixed label ("X", "Id",
    // "Horizon", ...), each "ATTRIBUTE" line a field of its own (which
    // replaces a keyword field of the same label), and overlapping columns
    // are pushed right as verify does. Line breaks, well names and well
    // lengths are not converted.
    static FormatFile* readLandmark(const QString& path);
    // Writes the XML file unchanged (without verify); false when the file
    // cannot be opened for writing or was not written whole.
    bool write(const QString& path) const;

protected:
    void copy(const FormatFile& other);
    void buildColumnSpecification(const std::vector<Field>& fields);
    void buildColumnSpecification(const std::map<QString, Field>& fields);
    void buildFieldSpecification(const std::vector<Field>& fields);
    // Replaces the fields by those of a Landmark layout (see readLandmark).
    void readLandmarkFormat(const LMFormat& format);

private:
    int m_type = FieldBased;
    QString m_name;
    std::vector<Field> m_fields;
};
