// Reading the table text file: the lines as a text stream would give them,
// and the cells as the text of each field converts by the column's type.

#include "base/qt/matrixdata/MatrixData.h"
#include "base/qt/matrixdata/MatrixDataTextLines.h"

#include "base/qt/tests/MatrixDataTestSupport.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTextStream>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>

namespace {

using rkBase::MatrixData;
using rkBase::MatrixDataTextLines;

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The lines as the whole text read through a UTF-8 text stream, carriage
// returns dropped and split at line feeds.
QStringList streamLines(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    in.setCodec("UTF-8");
    QString text = in.readAll();
    text.remove(QLatin1Char('\r'));
    return text.split(QLatin1Char('\n'));
}

void expectLinesAsStreamed(const QString& path)
{
    const QStringList expected = streamLines(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const MatrixDataTextLines lines(file);
    file.close(); // the lines keep reading without the caller's file
    ASSERT_EQ(lines.size(), expected.size());
    // Backwards, so that the window moves against the file.
    for (int i = lines.size() - 1; i >= 0; --i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines.at(i), expected.at(i));
        EXPECT_EQ(lines.isEmpty(i), expected.at(i).isEmpty());
    }
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines.value(i), expected.at(i));
    EXPECT_TRUE(lines.value(-1).isEmpty());
    EXPECT_TRUE(lines.value(lines.size()).isEmpty());
}

// The cell that a field's text gives in a column of the type, as
// insertValueTypeDependend converts it through QString::toDouble.
QVariant cellOfText(const QString& text, QVariant::Type type)
{
    if (text.isEmpty())
        return QVariant();
    if (type == QVariant::String)
        return text;
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok)
        return QVariant();
    if (type == QVariant::Bool)
        return number != 0.0;
    if (type == QVariant::Int) // truncated; beyond the int range the smallest int
        return number > -2147483649.0 && number < 2147483648.0 ? static_cast<int>(number) : INT_MIN;
    return number;
}

bool sameCell(const QVariant& a, const QVariant& b)
{
    if (a.userType() != b.userType() || a.isNull() != b.isNull())
        return false;
    if (a.userType() == QMetaType::Double) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    return a == b;
}

// Number texts of every shape a file may hold, and random strings of the
// characters numbers are made of.
QStringList numberTexts()
{
    QStringList texts{QStringLiteral("0"), QStringLiteral("-0"), QStringLiteral("0.000"), QStringLiteral("-0.0"),
        QStringLiteral("413436.424411"), QStringLiteral("-3000.000000"), QStringLiteral("007.50"),
        QStringLiteral(".5"), QStringLiteral("-.5"), QStringLiteral("5."), QStringLiteral("."), QStringLiteral("-"),
        QStringLiteral("1e5"), QStringLiteral("1E+05"), QStringLiteral("2.5e-3"), QStringLiteral("1.e2"),
        QStringLiteral(".e2"), QStringLiteral("1e"), QStringLiteral("1e+"), QStringLiteral("+1.5"),
        QStringLiteral(" 2.5"), QStringLiteral("2.5 "), QStringLiteral("\t7"), QStringLiteral("inf"),
        QStringLiteral("-inf"), QStringLiteral("nan"), QStringLiteral("NaN"), QStringLiteral("0x10"),
        QStringLiteral("1d"), QStringLiteral("abc"), QStringLiteral("1e400"), QStringLiteral("-1e400"),
        QStringLiteral("1e-400"), QStringLiteral("4.9e-324"), QStringLiteral("2.2250738585072014e-308"),
        QStringLiteral("2.2250738585072011e-308"), QStringLiteral("1.7976931348623157e308"),
        QStringLiteral("9007199254740993"), QStringLiteral("9007199254740992.5"),
        QStringLiteral("123456789012345678901234567890"), QStringLiteral("0.1000000000000000055511151231257827"),
        QStringLiteral("0.30000000000000004"), QStringLiteral("1e22"), QStringLiteral("1e23"),
        QStringLiteral("0.0000000000000000000001"), QStringLiteral("0.00000000000000000000001"),
        QStringLiteral("3000000000"), QStringLiteral("-2147483648"), QStringLiteral("2147483647.9"),
        QStringLiteral("00000000000000000000000000000001"), QStringLiteral("1.00000000000000000000000000000")};
    QRandomGenerator random(20261218);
    const QString alphabet = QStringLiteral("0123456789012345678901234567890123456789..--eE+");
    for (int i = 0; i < 4000; ++i) {
        QString text;
        const int length = 1 + random.bounded(24);
        for (int k = 0; k < length; ++k)
            text += alphabet.at(random.bounded(alphabet.size()));
        texts.append(text);
    }
    // Plain decimals as tables write them, with up to 17 significant digits.
    for (int i = 0; i < 4000; ++i) {
        const double x = (random.generateDouble() - 0.5) * std::pow(10.0, random.bounded(-30, 30));
        texts.append(QString::number(x, i % 2 ? 'f' : 'g', random.bounded(0, 18)));
    }
    return texts;
}

} // namespace

TEST(MatrixDataTextLines, GivesTheLinesOfATextStream)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QList<QByteArray> files{"", "\n", "one line", "a,b\n1,2\n", "a,b\r\n1,2\r\n\r\n3,4",
        "mid\rline\r\n\r", "\xEF\xBB\xBF" "after a mark\nx", "caf\xC3\xA9,\xE2\x82\xAC\n\xFF\xFE broken\n",
        "x\n\xEF\xBB\xBFmark inside\n", "nul\0byte\n"};
    for (int f = 0; f < files.size(); ++f) {
        SCOPED_TRACE(f);
        QByteArray bytes = files.at(f);
        if (f == files.size() - 1)
            bytes = QByteArray("nul\0byte\n", 9);
        const QString path = dir.filePath(QStringLiteral("lines%1.csv").arg(f));
        writeBytes(path, bytes);
        expectLinesAsStreamed(path);
    }
    // A UTF-16 file, marked as such, is read in its encoding.
    const QString wide = dir.filePath(QStringLiteral("wide.csv"));
    QTextCodec* utf16 = QTextCodec::codecForName("UTF-16LE");
    writeBytes(wide, QByteArray("\xFF\xFE") + utf16->fromUnicode(QStringLiteral("Kestrane\nx,\u00e9\r\n1,2")));
    expectLinesAsStreamed(wide);
}

TEST(MatrixDataTextLines, LongFilesAndLongLinesReadTheSameInAnyOrder)
{
    // Lines of every length up to beyond the reading window, in a file of a
    // few windows.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray bytes;
    QRandomGenerator random(7);
    for (int i = 0; i < 3000; ++i) {
        const int length = i == 1500 ? (3 << 20) / 2 : random.bounded(2000);
        bytes += QByteArray(length, char('a' + i % 26));
        bytes += i % 3 ? "\n" : "\r\n";
    }
    const QString path = dir.filePath(QStringLiteral("long.csv"));
    writeBytes(path, bytes);
    expectLinesAsStreamed(path);
}

TEST(MatrixDataTextFile, FieldsGiveTheCellsOfTheirTextWhateverTheirShape)
{
    // Every text in a real, an integer, a boolean and a text column; cells are
    // compared bit for bit with what the text's conversion gives.
    const QStringList texts = numberTexts();
    QByteArray file = "Kestrane,4DQuarex2.0 v1.0\nG,G,G,G\nReal,Integer,Boolean,Text\nr,i,b,t\n"
                      "#ff0000,#00ff00,#0000ff,#000000\n,,,\n,,,\n";
    for (const QString& text : texts)
        file += (text + ',' + text + ',' + text + ',' + text + '\n').toUtf8();
    // Lines beyond ASCII, short lines and long ones.
    const QStringList extra{QStringLiteral("1.5,2,1,caf\u00e9"), QStringLiteral("\u00e9,3.5,0,x"),
        QStringLiteral("2.5"), QStringLiteral(",,,"), QStringLiteral("1,2,3,4,5,6")};
    for (const QString& line : extra)
        file += line.toUtf8() + "\r\n";

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("fields.csv"));
    writeBytes(path, file);
    MatrixData root(QStringLiteral("root"), -1, -1, QVariant::String, true);
    root.readCSV(path, 0);
    const QList<MatrixData*> leaves = root.leafs();
    ASSERT_EQ(leaves.size(), 4);
    const QVariant::Type types[] = {QVariant::Double, QVariant::Int, QVariant::Bool, QVariant::String};

    QList<QStringList> rows;
    for (const QString& text : texts)
        rows.append({text, text, text, text});
    for (const QString& line : extra)
        rows.append(line.split(QLatin1Char(',')));
    for (int c = 0; c < 4; ++c) {
        int stored = 0;
        for (int r = 0; r < rows.size(); ++r) {
            if (c >= rows.at(r).size())
                continue;
            ++stored;
            const QVariant expected = cellOfText(rows.at(r).at(c), types[c]);
            const QVariant actual = leaves.at(c)->value(r, 0);
            EXPECT_TRUE(sameCell(expected, actual))
                << "column " << c << " row " << r << " text [" << rows.at(r).at(c).toStdString() << "] expected "
                << expected.toString().toStdString() << " got " << actual.toString().toStdString();
        }
        // A row too short for the column stores no cell there.
        EXPECT_EQ(leaves.at(c)->rowCount(), stored);
    }
}
