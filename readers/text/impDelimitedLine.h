#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class impLineOptions;

// One line of delimited text cut into fields by the rules of the line
// options: the separators (space, tab, comma and semicolon, as far as the
// options' delimiter characters name them), runs of separators merged or
// not, and double quotes that protect spaces when the space separates.
//
// Fields are numbered from 1. Without merging, a leading tab, comma or
// semicolon leaves field 1 empty, and two separators in a row leave the
// field between them empty; spaces before a field are skipped unless the
// space itself separates. A field is read either as text (up to the next
// separator) or as a number: a decimal number at the start of the field in
// the C locale, whatever the process locale is. A number field whose text
// does not begin with a number stops the cutting of the line; text that
// follows a number in the same field becomes the next field, as a stream
// reading numbers sees it.
//
// Nothing here reads outside the line, and a field is never longer than
// the line. The cutter keeps a view of the line: the line must outlive it.
// Numbers are parsed from the bytes with std::from_chars, so a long read
// that reuses one field list (cutInto) allocates nothing per line.
class impDelimitedLine
{
public:
    enum Kind
    {
        // The field held text (possibly empty, as between quotes).
        Text,
        // A number was read from the field.
        Number,
        // Two separators in a row (or a leading one) left the field empty.
        Empty
    };

    struct Field
    {
        Kind kind = Empty;
        std::string text;
        double number = 0.0;
    };

    impDelimitedLine(std::string_view line, const impLineOptions& options);
    // The separators of the options without a line yet; see reset().
    explicit impDelimitedLine(const impLineOptions& options);
    // Starts on another line with the same separators.
    void reset(std::string_view line);

    // Cuts up to `fieldCount` fields (all fields of the line when it is
    // negative). The fields whose numbers (1-based) are in `numberFields`
    // are read as numbers, the others as text. The result holds the
    // fields cut, in order: it is shorter than asked when the line ends
    // first or when a number field did not begin with a number
    // (numberFailed() then tells).
    std::vector<Field> cut(int fieldCount, const std::set<int>& numberFields = {});
    // The same into a list kept from line to line: `numberField[n]` is true
    // when field n (1-based) is a number field; fields beyond the list are
    // text. The texts of `fields` keep their storage, so a list reused line
    // after line stops allocating. Answers the number of fields cut (the
    // first entries of `fields`; the list only grows).
    std::size_t cutInto(int fieldCount, const std::vector<char>& numberField, std::vector<Field>& fields);
    bool numberFailed() const { return m_numberFailed; }

    // The number that a text begins with, after white space, as atof reads
    // it but always in the C locale: 0 when there is none.
    static double leadingDouble(std::string_view text);
    // The integer that a text begins with, after white space, as atoi reads
    // it; 0 when there is none, the nearest int when it is out of range.
    static int leadingInt(const std::string& text);
    // The length of the decimal number at the start of the text from `at`
    // (sign, digits, point, exponent; at least one digit), 0 when none.
    static std::size_t numberLength(std::string_view text, std::size_t at);
    // The number in text[at, at + length) as numberLength measured it: C
    // locale, 0 when beyond the range of a double.
    static double toDouble(std::string_view text, std::size_t at, std::size_t length);

private:
    enum Start
    {
        FieldStarts,
        FieldEmpty,
        LineEnds
    };

    bool isSeparator(char c) const { return m_separator[static_cast<unsigned char>(c)]; }
    void skipSpaces();
    Start next(int field);
    void readText(std::string& text);
    bool readNumber(double& value);

    std::string_view m_line;
    std::size_t m_pos = 0;
    bool m_space = false;
    bool m_tab = false;
    bool m_comma = false;
    bool m_semicolon = false;
    bool m_merge = false;
    bool m_numberFailed = false;
    std::array<bool, 256> m_separator {};
};
