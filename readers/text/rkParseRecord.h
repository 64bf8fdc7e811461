#pragma once

#include <string>
#include <vector>

// Splits one text record into fields at a delimiter and reads fields as
// integers, reals or text. Readers of grid and interpretation formats make one
// on the stack per record: setLine, split(','), then read the items by
// position. A double quote at the start of a field protects delimiters up to
// the next double quote (the quotes stay part of the field). Consecutive
// delimiters give no empty fields. Numbers are read in the C locale.
//
// Limits: a stored line holds at most 2399 characters (longer text is cut).
// Every item of a record is kept, however many there are.
class rkParseRecord
{
public:
    static constexpr int kMaxLines = 10;
    static constexpr int kLineSize = 2400;

    struct Item
    {
        int line = 0;
        int first = 0;
        int last = 0;
    };

    rkParseRecord();
    virtual ~rkParseRecord();

    // No lines; the items are kept.
    void clear();
    // Stores text as line 0 (one line, or none for an empty text); returns
    // the text's first character.
    int setLine(const char* text);
    // Finds the items of all stored lines.
    void split(char delimiter);
    void addItem(int line, int first, int last);

    // Characters first to last (0-based, inclusive) of a line. getInt reads
    // like "%i" (a leading 0 is octal, 0x hexadecimal), getDouble like "%lf";
    // leading white space is skipped and characters after the number are
    // ignored. False, value unchanged, when no number is there.
    bool getInt(int line, int first, int last, int* value) const;
    bool getDouble(int line, int first, int last, double* value) const;
    // False, with value empty, when last < first.
    bool getString(int line, int first, int last, std::string& value) const;

    int lineCount() const { return m_nLines; }
    int itemCount() const { return static_cast<int>(m_items.size()); }
    const Item& item(int index) const { return m_items[index]; }
    const char* line(int index) const { return m_lines[index]; }

private:
    // Copies a field into buffer (terminated); false when it is not inside
    // the line.
    bool field(int line, int first, int last, char* buffer) const;

    char m_lines[kMaxLines][kLineSize];
    int m_lineLengths[kMaxLines];
    int m_nLines = 0;
    std::vector<Item> m_items;
};
