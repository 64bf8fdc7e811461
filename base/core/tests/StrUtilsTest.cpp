#include "base/core/rkStrUtils.h"

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace rkStrUtils;

std::string charForm(void (*f)(char*), const std::string& text)
{
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    f(buffer.data());
    return buffer.data();
}

template<typename F>
QString changed(QString text, F f)
{
    f(text);
    return text;
}

// ---- Trimming and lines ----------------------------------------------------

TEST(StrUtilsTrim, WhiteSpaceAndQuotes)
{
    std::string text = "\"  abc\"";
    std::string left = text;
    trimLeft(left);
    EXPECT_EQ(left, "abc\"");
    stripWhiteSpace(text);
    EXPECT_EQ(text, "abc");

    std::string all = " \t\n\v\f\r\"x y\"\r\f\v\n\t ";
    stripWhiteSpace(all);
    EXPECT_EQ(all, "x y");

    // A byte of 0x80 or above is never trimmed and stops the removal.
    std::string accented = "caf\xc3\xa9 \xa0";
    trimRight(accented);
    EXPECT_EQ(accented, "caf\xc3\xa9 \xa0");

    std::string empty = "  \"\" ";
    stripWhiteSpace(empty);
    EXPECT_EQ(empty, "");
}

TEST(StrUtilsLines, StringFormDropsCarriageReturnAndTrailingBlanks)
{
    std::istringstream in("  first line \"\r\nsecond\t\r\n\nlast");
    std::string line = "stale";
    getLine(in, line);
    EXPECT_EQ(line, "  first line");
    getLine(in, line);
    EXPECT_EQ(line, "second");
    getLine(in, line);
    EXPECT_EQ(line, "");
    getLine(in, line);
    EXPECT_EQ(line, "last");
    getLine(in, line);
    EXPECT_EQ(line, ""); // end of input
}

TEST(StrUtilsLines, BufferFormIsBoundedAndTrimsOnlySpaces)
{
    std::istringstream in("  ab  \r\ntab\t\nabcdefghij\nnext\n");
    char buffer[8];
    getLine(in, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "  ab");
    getLine(in, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "tab\t");
    // Too long: cut at size - 1 and the stream fails from then on.
    getLine(in, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "abcdefg");
    EXPECT_TRUE(in.fail());
    getLine(in, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "");
}

// ---- Fixed-column fields ---------------------------------------------------

TEST(StrUtilsFields, StringColumns)
{
    const std::string line = "ABCDEFGH";
    std::string out = "unchanged";
    getString(line, 0, 3, out);
    EXPECT_EQ(out, "unchanged");
    getString(line, 2, 0, out);
    EXPECT_EQ(out, "unchanged");
    getString(line, 2, 4, out);
    EXPECT_EQ(out, "BCD");
    getString(line, 6, 20, out);
    EXPECT_EQ(out, "FGH");
    getString(line, 9, 12, out);
    EXPECT_EQ(out, "");
    getString(line, 5, 3, out); // inverted range
    EXPECT_EQ(out, "");

    out = "unchanged";
    getStringFromChar(line.c_str(), 0, 3, out); // column 0 counts as 1
    EXPECT_EQ(out, "ABC");
    out = "unchanged";
    getStringFromChar(line.c_str(), 5, 3, out);
    EXPECT_EQ(out, "unchanged");
    getStringFromChar(line.c_str(), -1, 3, out);
    EXPECT_EQ(out, "unchanged");
    getStringFromChar(line.c_str(), 8, 9, out);
    EXPECT_EQ(out, "H");
    getStringFromChar(line.c_str(), 9, 9, out);
    EXPECT_EQ(out, "");
}

TEST(StrUtilsFields, NumericColumns)
{
    const std::string line = "  12.5  xyz";
    EXPECT_EQ(getDouble(line, 1, 6), 12.5);
    EXPECT_EQ(getFloat(line, 1, 6), 12.5);
    EXPECT_EQ(getDouble(line, 20, 30), 0.0);
    EXPECT_EQ(getDouble(line, 0, 6), 0.0);
    EXPECT_EQ(getDouble(line, 8, 11), 0.0); // no number
    EXPECT_EQ(getDouble(line, 3, 4), 12.0); // cut field
    EXPECT_EQ(getDouble("1e39", 1, 4), 0.0);
    EXPECT_EQ(getDouble("-1e39", 1, 5), 0.0);
    EXPECT_EQ(getDouble("3.4028234663852886e38", 1, 30), 0.0);
    EXPECT_EQ(getDouble("3.4e38", 1, 30), 3.4e38);
    EXPECT_EQ(getDoubleFromChar("xx-7.25", 3, 7), -7.25);
    EXPECT_EQ(getFloatFromChar("xx-7.25", 3, 7), -7.25);
    EXPECT_EQ(getDoubleFromChar("xx-7.25", 0, 7), 0.0);

    EXPECT_EQ(getInt("99999999999", 1, 11), 0);
    EXPECT_EQ(getInt("-99999999999", 1, 12), 0);
    EXPECT_EQ(getInt("  -42", 1, 5), -42);
    EXPECT_EQ(getInt("123abc", 1, 6), 123);
    EXPECT_EQ(getInt("123", 4, 6), 0);
    EXPECT_EQ(getIntFromChar("id=77;", 4, 5), 77);
    EXPECT_EQ(getIntFromChar("id=77;", 7, 9), 0);
}

TEST(StrUtilsFields, NumbersIgnoreTheProcessLocale)
{
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    const double value = getDouble("12.5", 1, 4);
    const bool isNull = nullValue("-999.5", "-999.50");
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(value, 12.5);
    EXPECT_TRUE(isNull);
}

// ---- Numbers and null values -----------------------------------------------

TEST(StrUtilsNumbers, NumericCharactersAndStrings)
{
    EXPECT_TRUE(isNumericChar(' '));
    EXPECT_TRUE(isNumericChar('\t'));
    EXPECT_TRUE(isNumericChar('-'));
    EXPECT_FALSE(isNumericChar('e'));
    EXPECT_TRUE(isNumericString("1e5"));
    EXPECT_TRUE(isNumericString("e+.-"));
    EXPECT_FALSE(isNumericString("1 5"));
    EXPECT_FALSE(isNumericString(""));
}

TEST(StrUtilsNumbers, NullValues)
{
    struct Case
    {
        const char* text;
        const char* nullText;
        bool isNull;
    };
    const Case cases[] = {
        {" -999.25 ", "-999.25", true}, // text match after trimming
        {"\"NULL\"", "NULL", true},
        {"-99950", "-99999", true}, // within 100 beyond a large marker
        {"-99899", "-99999", false},
        {"99950", "99999", true},
        {"12", "-99999", false},
        {"-999", "-999.0", true}, // numerically equal
        {"abc", "-999", true}, // not a number
        {"0.0", "0", false}, // zero is data when the marker is zero
        {"x", "0", true},
        {"", "0", true},
        {"2e12", "-999", true}, // huge values are null
        {"-1e13", "0", true},
        {"5", "-999", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nullValue(c.text, c.nullText), c.isNull)
            << "'" << c.text << "' against '" << c.nullText << "'";

    EXPECT_TRUE(nullValue("-5", "none", -5.0));
    EXPECT_FALSE(nullValue("-5", "none", -6.0));
}

TEST(StrUtilsNumbers, Hexadecimal)
{
    EXPECT_EQ(hexStringToInt("1F"), 31);
    EXPECT_EQ(hexStringToInt("0x1f"), 31);
    EXPECT_EQ(hexStringToInt("ff"), 255);
    EXPECT_EQ(hexStringToInt("1G"), 0);
    EXPECT_EQ(hexStringToInt(""), 0);
    EXPECT_EQ(hexStringToInt(nullptr), 0);
    EXPECT_EQ(hexStringToInt("7FFFFFFF"), 0x7FFFFFFF);
    // Only eight digits count; more are harmless.
    EXPECT_EQ(hexStringToInt("1FFFFFFFF"), -1);

    std::string out = "stale";
    intToHexString(out, 255);
    EXPECT_EQ(out, "FF");
    intToHexString(out, 0);
    EXPECT_EQ(out, "0");
    intToHexString(out, 0x1A2B);
    EXPECT_EQ(out, "1A2B");
    intToHexString(out, -1);
    EXPECT_EQ(out, "FFFFFFFF");
    EXPECT_EQ(hexStringToInt(out.c_str()), -1);
    intToHexString(out, -2147483647 - 1);
    EXPECT_EQ(out, "80000000");
}

TEST(StrUtilsNumbers, DefaultPrecision)
{
    struct Case
    {
        double a, b;
        int decimals;
    };
    const Case cases[] = {
        {0, 1000, 1},
        {0, 50, 2},
        {0, 1, 4},
        {5, 5, 4},
        {-5, -5, 8},
        {0, 0, 2},
        {0, 100000, 0},
        {0, 10, 3},
        {0, 0.1, 5},
        {0, 0.01, 6},
        {0, 0.001, 8},
        {10, 0, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(calculateDefaultPrecision(c.a, c.b), c.decimals) << c.a << " to " << c.b;
}

// ---- File names ------------------------------------------------------------

TEST(StrUtilsFiles, Extensions)
{
    EXPECT_EQ(getFilenameExtension(QString("D:\\data\\top.dat")), "dat");
    EXPECT_EQ(getFilenameExtension(QString("/home/me/top.tar.gz")), "gz");
    EXPECT_EQ(getFilenameExtension(QString("/home/me/top")), "");
    EXPECT_EQ(getFilenameExtension(std::string("h\xc3\xb6he.\xc3\xa4x")), "\xc3\xa4x");
    // A dot in a folder name is not the file's extension.
    EXPECT_EQ(getFilenameExtension(QString("/home/me/v1.2/top")), "");
    EXPECT_EQ(getFilenameExtension(std::string("D:\\grid.b\\top")), "");

    QString name = "grid";
    EXPECT_TRUE(addDefaultFilenameExtension(name, "csv"));
    EXPECT_EQ(name, "grid.csv");
    EXPECT_FALSE(addDefaultFilenameExtension(name, "txt"));
    EXPECT_EQ(name, "grid.csv");
    name = "/data/v1.2/grid";
    EXPECT_TRUE(addDefaultFilenameExtension(name, "csv"));
    EXPECT_EQ(name, "/data/v1.2/grid.csv");

    QString a = "a.txt";
    EXPECT_TRUE(addFilenameExtension(a, "csv", false));
    EXPECT_EQ(a, "a.txt.csv");
    a = "a.txt";
    EXPECT_TRUE(addFilenameExtension(a, "csv", true));
    EXPECT_EQ(a, "a.csv");
    EXPECT_FALSE(addFilenameExtension(a, "csv", true));
    EXPECT_TRUE(addFilenameExtension(a, "CSV", true)); // case-sensitive
    EXPECT_EQ(a, "a.CSV");
    std::string narrow = "/tmp/dir.d/top";
    EXPECT_TRUE(addFilenameExtension(narrow, "ts", true));
    EXPECT_EQ(narrow, "/tmp/dir.d/top.ts");
}

TEST(StrUtilsFiles, RemoveExtensionStopsAtEitherSeparator)
{
    const auto removed = [](const QString& path, const char* extension) {
        return changed(path, [&](QString& p) { removeFilenameExtension(p, extension); });
    };
    EXPECT_EQ(removed("D:\\data\\grid.b\\top", nullptr), "D:\\data\\grid.b\\top");
    EXPECT_EQ(removed("D:\\data\\top.dat", "DAT"), "D:\\data\\top.dat");
    EXPECT_EQ(removed("D:\\data\\top.dat", "dat"), "D:\\data\\top");
    EXPECT_EQ(removed("D:\\data\\top.dat", nullptr), "D:\\data\\top");
    EXPECT_EQ(removed("/data/grid.b/top", nullptr), "/data/grid.b/top");
    EXPECT_EQ(removed("/data/top.tar.gz", nullptr), "/data/top.tar");
    EXPECT_EQ(removed("top", nullptr), "top");

    std::string narrow = "/data/h\xc3\xb6he.segy";
    removeFilenameExtension(narrow, "segy");
    EXPECT_EQ(narrow, "/data/h\xc3\xb6he");
}

TEST(StrUtilsFiles, Directories)
{
    const auto folder
        = [](const QString& path) { return changed(path, [](QString& p) { getDirectory(p); }); };
    EXPECT_EQ(folder("/home/me/top.dat"), "/home/me");
    EXPECT_EQ(folder("top.dat"), ".");
    EXPECT_EQ(folder("/top.dat"), "/");
    EXPECT_EQ(folder("D:\\data\\top.dat"), "D:\\data");
    EXPECT_EQ(folder("D:\\top.dat"), "D:\\");
    std::string narrow = "/home/m\xc3\xa9/x.txt";
    getDirectory(narrow);
    EXPECT_EQ(narrow, "/home/m\xc3\xa9");

    EXPECT_EQ(charForm(getDirectoryFromChar, "D:\\data\\top.dat"), "D:\\data\\");
    EXPECT_EQ(charForm(getDirectoryFromChar, "/home/me/top.dat"), "/home/me/");
    EXPECT_EQ(charForm(getDirectoryFromChar, "/home\\me/top.dat"), "/home\\me/");
    EXPECT_EQ(charForm(getDirectoryFromChar, "top.dat"), "top.dat");
    getDirectoryFromChar(nullptr);
}

TEST(StrUtilsFiles, BaseNames)
{
    const auto base = [](const QString& path) { return changed(path, [](QString& p) { stripFilename(p); }); };
    EXPECT_EQ(base("D:\\data\\top.v2.dat"), "top");
    EXPECT_EQ(base("/data/v1.2/top.dat"), "top");
    EXPECT_EQ(base("/data/v1.2/top"), "top");
    EXPECT_EQ(base("top"), "top");
    std::string narrow = "/data/h\xc3\xb6he.dat";
    stripFilename(narrow);
    EXPECT_EQ(narrow, "h\xc3\xb6he");

    struct Case
    {
        const char* path;
        const char* expected;
    };
    const Case cases[] = {
        {"D:\\data\\top.dat", "top"}, {"top.dat", "top"}, {"top", "top"}, // shorter than five
        {"/home/me/top.dat", "top"}, {"/home/me/top.segy", "top"}, {"/home/me/top.ab", "top"},
        {"/home/me/top.abcde", "top.abcde"}, // five characters are no extension
        {"/home/me/topfile", "topfile"}, {"topfile", "topfile"}, // neither separator nor extension
        {"/data/ab.c/de", "de"}, // the dot of a folder is no extension
        {"/home/me/", "/home/me/"}, // no name after the separator
    };
    for (const Case& c : cases)
        EXPECT_EQ(charForm(stripFilenameFromChar, c.path), c.expected) << c.path;
    stripFilenameFromChar(nullptr);
}

TEST(StrUtilsFiles, ValidFilenames)
{
    std::string name = "a b:d?.txt";
    makeValidFilename(name);
    EXPECT_EQ(name, "a_b_d_.txt");
    std::string all = " :%/\\*<>?|\"ok";
    makeValidFilename(all);
    EXPECT_EQ(all, "___________ok");

    QString wide = QString::fromUtf8("h\xc3\xb6he/1|2");
    makeValidFilename(wide);
    EXPECT_EQ(wide, QString::fromUtf8("h\xc3\xb6he_1_2"));
}

// ---- Unique names and selection --------------------------------------------

TEST(StrUtilsNames, UniqueNameIndex)
{
    EXPECT_EQ(getUniqueNameIndex(std::string("horizon")), 0);
    EXPECT_EQ(getUniqueNameIndex(std::string("horizon_")), 0);
    EXPECT_EQ(getUniqueNameIndex(std::string("horizon_012")), 12);
    EXPECT_EQ(getUniqueNameIndex(std::string("top_3A")), 3); // leading integer
    EXPECT_EQ(getUniqueNameIndex(QString("top_3A")), 0); // whole integer only
    EXPECT_EQ(getUniqueNameIndex(QString("a_b_17")), 17);

    struct Case
    {
        const char* name;
        int index;
        const char* expected;
    };
    const Case cases[] = {
        {"horizon", 2, "horizon_002"},
        {"horizon_001", 2, "horizon_002"},
        {"horizon_", 2, "horizon_002"},
        {"top_A", 2, "top_A_002"},
        {"top_000", 5, "top_000_005"},
        {"well", 1234, "well_1234"},
    };
    for (const Case& c : cases) {
        std::string narrow = c.name;
        addUniqueNameIndex(narrow, c.index);
        EXPECT_EQ(narrow, c.expected);
        QString wide = c.name;
        addUniqueNameIndex(wide, c.index);
        EXPECT_EQ(wide, c.expected);
    }
    // The two forms differ where the suffix only begins with a number.
    std::string narrow = "top_3A";
    addUniqueNameIndex(narrow, 4);
    EXPECT_EQ(narrow, "top_004");
    QString wide = "top_3A";
    addUniqueNameIndex(wide, 4);
    EXPECT_EQ(wide, "top_3A_004");
}

TEST(StrUtilsNames, FilterSelect)
{
    const std::vector<std::string> names = {"top", "base", "mytop2", "to", "topaz"};
    std::vector<int> selected = {99};
    struct Case
    {
        const char* pattern;
        std::vector<int> positions;
    };
    const Case cases[] = {
        {"*top*", {0, 2, 4}},
        {"top*", {0, 4}},
        {"*top", {0}},
        {"top", {0}},
        {"*", {0, 1, 2, 3, 4}},
        {"**", {0, 1, 2, 3, 4}},
        {"t*p", {}}, // an inner '*' is an ordinary character
        {"Top*", {}}, // case-sensitive
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(filterSelect(c.pattern, names, selected), int(c.positions.size())) << c.pattern;
        EXPECT_EQ(selected, c.positions) << c.pattern;
    }
    EXPECT_EQ(filterSelect(nullptr, names, selected), 0);
    EXPECT_TRUE(selected.empty());
}

TEST(StrUtilsDiagnostics, PrintsTheParentChain)
{
    QObject root;
    root.setObjectName("root");
    QObject middle(&root);
    QObject leaf(&middle);
    leaf.setObjectName("leaf");

    testing::internal::CaptureStderr();
    printQtParents(&leaf);
    printQtParents(nullptr);
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(), "\nleaf\n    no name\n    root\n\nprintQtParents null\n");
}

} // namespace
