#pragma once

#include <iosfwd>
#include <string>
#include <vector>

class QObject;
class QString;

// Text handling shared by the importers, exporters and model code: fixed-
// column fields (columns counted from 1, both ends included, as in card-image
// formats), line reading, trimming, numbers and null markers in imported
// data, hexadecimal text, file-name surgery, numbered unique names and
// wildcard selection.
//
// White space means space, tab, line feed, vertical tab, form feed and
// carriage return; the trimming functions remove the double quote as well.
// Numbers are read in the C locale whatever the process locale is, so "12.5"
// is twelve and a half under every user setting.
//
// The file-name functions take both '/' and '\' as folder separators, so
// they serve the paths of this platform and paths written on Windows alike.
// The narrow forms of the path functions take and give UTF-8.
namespace rkStrUtils {

// Trimming and lines.
void trimLeft(std::string& text);
// A byte of value 0x80 or above always stops the removal.
void trimRight(std::string& text);
void stripWhiteSpace(std::string& text);
// Reads up to the next line feed (consumed, not stored), drops one carriage
// return at its end and applies trimRight. At the end of input line is empty.
void getLine(std::istream& in, std::string& line);
// Reads at most size - 1 characters up to the line feed, drops one trailing
// carriage return and then trailing spaces (spaces only). A longer line puts
// the stream into its failed state; every later call then yields "".
void getLine(std::istream& in, char* buffer, int size);

// Fixed-column fields. first < 1 or last < 1 leave out unchanged; a first
// column beyond the end of line gives ""; the field is cut at the end of line.
// A last column before the first gives "".
void getString(const std::string& line, int first, int last, std::string& out);
// As getString, but a first column of 0 counts as 1, and first < 0, last < 1
// or last < first leave out unchanged.
void getStringFromChar(const char* line, int first, int last, std::string& out);
// The number that the field begins with (leading white space skipped), 0 when
// there is none or when the columns lie outside the line. Values at or beyond
// the single-precision range (+-3.4028234663852886e38) give 0.
double getDouble(const std::string& line, int first, int last);
double getFloat(const std::string& line, int first, int last);
double getDoubleFromChar(const char* line, int first, int last);
double getFloatFromChar(const char* line, int first, int last);
// As getDouble for an integer; the saturated results INT_MAX and INT_MIN
// (an overflowing field) give 0.
int getInt(const std::string& line, int first, int last);
int getIntFromChar(const char* line, int first, int last);

// Numbers and null values.
// '0' to '9', '+', '-', '.', space and tab.
bool isNumericChar(char c);
// Not empty, and made only of '0' to '9', '+', '-', '.', 'e' and 'E'.
bool isNumericString(const std::string& text);
// Whether a field of imported data holds the null marker: the trimmed text
// equals nullText, or its number matches the null number (nullText read as a
// number) by the rules that also catch huge values and values just beyond a
// large marker such as -99999.
bool nullValue(const std::string& text, const std::string& nullText);
bool nullValue(const std::string& text, const std::string& nullText, double nullNumber);
// The value of hexadecimal text, either case; an 'x' ends the scan from the
// right, so "0x1f" reads as 31. Any other character gives 0. 32 bits.
int hexStringToInt(const char* text);
// Upper-case hexadecimal without prefix or leading zeros; a negative value
// gives its 32-bit two's complement ("FFFFFFFF" for -1), which
// hexStringToInt reads back.
void intToHexString(std::string& out, int value);
// The number of decimals to show for values ranging from a to b.
int calculateDefaultPrecision(double a, double b);

// File names.
// The text after the last '.' of the file name; "" when it has none.
std::string getFilenameExtension(const QString& path);
std::string getFilenameExtension(const std::string& path);
// Appends "." and extension unless name has an extension; true when it did.
bool addDefaultFilenameExtension(QString& name, const char* extension);
// Appends "." and extension unless the present extension equals it exactly;
// with replace, any present extension is removed first. True when changed.
bool addFilenameExtension(QString& name, const char* extension, bool replace);
bool addFilenameExtension(std::string& name, const char* extension, bool replace);
// Converts path to native separators and removes the extension of the file
// name: any extension when extension is null, else only one equal to it
// (case-sensitive). A dot in a folder name is never taken for an extension.
void removeFilenameExtension(QString& path, const char* extension);
void removeFilenameExtension(std::string& path, const char* extension);
// path becomes the folder that holds it, without a trailing separator ("."
// for a bare file name). Backslash paths keep backslashes.
void getDirectory(QString& path);
void getDirectory(std::string& path);
// Cuts path after its last separator, keeping the separator; unchanged when
// there is none.
void getDirectoryFromChar(char* path);
// path becomes the file's base name: no folder, nothing from its first '.' on.
void stripFilename(QString& path);
void stripFilename(std::string& path);
// For paths of five or more characters: the file name after the last
// separator, without an extension of two to four characters.
void stripFilenameFromChar(char* path);
// Replaces space : % / \ * < > ? | and " by '_'.
void makeValidFilename(std::string& name);
void makeValidFilename(QString& name);

// Unique names and selection.
// The number after the last '_' (a leading integer); 0 when there is none.
int getUniqueNameIndex(const std::string& name);
// As above, but the text after the last '_' must be a whole integer.
int getUniqueNameIndex(const QString& name);
// Appends or replaces a numeric suffix of at least three digits:
// "horizon" -> "horizon_002", "horizon_001" -> "horizon_002",
// "horizon_" -> "horizon_002", "top_A" -> "top_A_002".
void addUniqueNameIndex(std::string& name, int index);
void addUniqueNameIndex(QString& name, int index);
// Selects names by a pattern with an optional '*' at its start and/or end
// (case-sensitive; a '*' elsewhere is an ordinary character). selected is
// cleared and receives the positions of the matches in increasing order;
// returns their number. An empty pattern selects nothing.
int filterSelect(const char* pattern, const std::vector<std::string>& names, std::vector<int>& selected);

// Diagnostic: writes the object's name and its ancestors' names to standard
// error. Takes any object, so widgets pass straight in.
void printQtParents(const QObject* widget);

} // namespace rkStrUtils
