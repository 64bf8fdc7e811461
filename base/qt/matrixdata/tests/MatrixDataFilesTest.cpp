// The table text file, the data-stream record and the HTML clipboard fragment.

#include "base/qt/matrixdata/MatrixData.h"
#include "base/qt/units/UnitManager.h"
#include "base/qt/units/UnitRegistry.h"

#include "base/qt/tests/MatrixDataTestSupport.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

using namespace matrixdata_test;
using rkBase::MatrixData;
using rkBase::MatrixDataTestAccess;
using rkBase::UnitRegistry;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Answers the warning boxes that a failed write shows, and remembers what they said.
class MessageBoxAnswerer
{
public:
    MessageBoxAnswerer()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (box && box->isVisible()) {
                    texts.append(box->windowTitle() + ": " + box->text());
                    box->done(QMessageBox::Ok);
                }
            }
        });
        m_timer.start(5);
    }
    QStringList texts;

private:
    QTimer m_timer;
};

// A root with the group "Well A" holding the double columns Depth (elevation, in
// metres or feet) and Porosity (no units).
struct WellFile
{
    UnitRegistry registry;
    MatrixData root {"Root", -1, -1, QVariant::String, true};
    MatrixData* group = container("Well A");
    MatrixData* depth = leaf("Depth", {3.048, 6.096});
    MatrixData* porosity = leaf("Porosity", {0.25, 0.3});
    WellFile()
    {
        root.setRegistry(&registry);
        root.appendChild(group, true);
        depth->setUnitManager(registry.getCategory(UnitRegistry::CATEGORY_ELEVATION));
        depth->setColor(QColor(255, 0, 0));
        porosity->setColor(QColor(0, 255, 0));
        group->appendChild(depth, false);
        group->appendChild(porosity, false);
    }
};

// ---- Writing ----

TEST(MatrixDataCsv, WritesHeaderRowsAndFixedNumbers)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("well.csv");
    WellFile well;
    EXPECT_TRUE(well.root.writeCSV(path, nullptr, false, false, false, false, nullptr));
    EXPECT_EQ(readAll(path),
        "Kestrane,4DQuarex2.0 v1.0\n"
        "Well A,Well A\n"
        "Real,Real\n"
        "Depth,Porosity\n"
        "#FF0000,#00FF00\n"
        "metre,\n"
        "elevation,\n"
        "3.048000,0.250000\n"
        "6.096000,0.300000\n");
}

TEST(MatrixDataCsv, DisplayUnitsUnlessModelUnitsAreAskedFor)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("feet.csv");
    WellFile well;
    well.registry.setCategoryDisplayUnit("elevation", 2);
    ASSERT_TRUE(well.root.writeCSV(path, nullptr, false, false, true, false, nullptr));
    const QList<QByteArray> lines = readAll(path).split('\n');
    EXPECT_EQ(lines.at(5), "foot,");
    EXPECT_EQ(lines.at(7), "10.000000,0.250000"); // minimum
    EXPECT_EQ(lines.at(8), "15.000000,0.275000"); // mean
    EXPECT_EQ(lines.at(9), "20.000000,0.300000"); // maximum
    EXPECT_EQ(lines.at(10), "10.000000,0.250000");

    bool mask[] = {false, true};
    ASSERT_TRUE(well.root.writeCSV(path, mask, true, false, false, false, nullptr));
    const QList<QByteArray> modelLines = readAll(path).split('\n');
    EXPECT_EQ(modelLines.at(7), "6.096000,0.300000");
    EXPECT_EQ(modelLines.size(), 9); // one data row and the empty text after the last line feed
}

TEST(MatrixDataCsv, SkippedColumnsKeepTheirGroupSeparatorAndCommasBecomeSpaces)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("groups.csv");
    MatrixData root("Root", -1, -1, QVariant::String, true);
    MatrixData* first = container("North, upper");
    MatrixData* second = container("South");
    root.appendChild(first, true);
    root.appendChild(second, true);
    first->appendChild(leaf("Note", {"a, b"}, QVariant::String), false);
    MatrixData* hidden = leaf("Hidden", {1.0});
    hidden->setSelected(false, true);
    first->appendChild(hidden, false);
    MatrixData* flag = leaf("Flag", {true}, QVariant::Bool);
    MatrixData* unset = leaf("Unset", {1.0});
    unset->setValidValueRowCount(99999);
    second->appendChild(flag, false);
    second->appendChild(unset, false);
    for (MatrixData* column : root.leafs())
        column->setColor(Qt::black);

    ASSERT_TRUE(root.writeCSV(path, nullptr, false, false, false, false, nullptr));
    const QList<QByteArray> lines = readAll(path).split('\n');
    EXPECT_EQ(lines.at(1), "North  upper,,South,");
    EXPECT_EQ(lines.at(2), "Text,,Boolean,");
    EXPECT_EQ(lines.at(3), "Note,,Flag,");
    EXPECT_EQ(lines.at(7), "a  b,,1,");
}

TEST(MatrixDataCsv, NamesTravelAsUtf8BothWays)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("utf8.csv");
    MatrixData root("Root", -1, -1, QVariant::String, true);
    MatrixData* group = container(QString::fromUtf8("Bohrung Süd"));
    root.appendChild(group, true);
    group->appendChild(
        leaf(QString::fromUtf8("Porosität ø"), {QString::fromUtf8("grès")}, QVariant::String), false);
    ASSERT_TRUE(root.writeCSV(path, nullptr, false, false, false, false, nullptr));
    EXPECT_TRUE(readAll(path).contains("Porosit\xC3\xA4t \xC3\xB8"));

    MatrixData back("Back", -1, -1, QVariant::String, true);
    EXPECT_TRUE(back.readCSV(path, 0));
    ASSERT_EQ(back.childCount(), 1);
    EXPECT_EQ(back.child(0)->name(), QString::fromUtf8("Bohrung Süd"));
    MatrixData* column = back.child(QString::fromUtf8("Porosität ø"));
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->value(0, 0), QVariant(QString::fromUtf8("grès")));
}

TEST(MatrixDataCsv, FailuresAreReportedAndAnswerFalse)
{
    QTemporaryDir dir;
    WellFile well;
    MatrixData childless("Empty", -1, -1, QVariant::String, true);
    EXPECT_FALSE(childless.writeCSV(dir.filePath("none.csv"), nullptr, false, false, false, false, nullptr));
    EXPECT_FALSE(QFile::exists(dir.filePath("none.csv")));

    MessageBoxAnswerer answerer;
    EXPECT_FALSE(
        well.root.writeCSV(dir.filePath("missing.csv"), nullptr, false, true, false, false, nullptr));
    EXPECT_FALSE(
        well.root.writeCSV(dir.filePath("no/such/folder.csv"), nullptr, false, false, false, false, nullptr));
    EXPECT_EQ(answerer.texts,
        (QStringList {"Save As CSV: The specified file is not writable.",
            "Save As CSV: The specified file is not writable."}));
}

// The file size limit makes the writes after the first bytes fail, as a full disk does.
TEST(MatrixDataCsv, WriteErrorsAfterOpeningAreNotReportedAsSuccess)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("limited.csv");
    MatrixData root("Root", -1, -1, QVariant::String, true);
    MatrixData* group = container("G");
    root.appendChild(group, true);
    auto* big = new MatrixData("Big", 5000, 1, QVariant::Double, true);
    big->setDefaultValue1(QVariant(1.0));
    group->appendChild(big, false);

    rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 256;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    MessageBoxAnswerer answerer;
    const bool written = root.writeCSV(path, nullptr, false, false, false, false, nullptr);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(written);
    EXPECT_EQ(answerer.texts.size(), 1);
}

// ---- Reading ----

TEST(MatrixDataCsv, AppendedTablesAreReadByIndex)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("two.csv");
    WellFile first;
    ASSERT_TRUE(first.root.writeCSV(path, nullptr, false, false, false, false, nullptr));
    MatrixData second("Root", -1, -1, QVariant::String, true);
    MatrixData* group = container("Logs");
    second.appendChild(group, true);
    group->appendChild(leaf("Gamma", {1, 2, 3}, QVariant::Int), false);
    ASSERT_TRUE(second.writeCSV(path, nullptr, false, true, false, false, nullptr));
    const QList<QByteArray> lines = readAll(path).split('\n');
    EXPECT_EQ(lines.at(9), "");
    EXPECT_EQ(lines.at(10), "Kestrane,4DQuarex2.0 v1.0,Kestrane,4DQuarex2.0 v1.0,New Table");

    UnitRegistry registry;
    MatrixData table1("T1", -1, -1, QVariant::String, true);
    EXPECT_TRUE(table1.readCSV(path, 1));
    ASSERT_EQ(table1.childCount(), 1);
    MatrixData* gamma = table1.child("Gamma");
    ASSERT_NE(gamma, nullptr);
    EXPECT_EQ(gamma->cellType(), QVariant::Int);
    EXPECT_EQ(column0(*gamma), (QList<QVariant> {1, 2, 3}));
    EXPECT_EQ(gamma->validValueRowCount(), 3);
    EXPECT_EQ(gamma->maxValue(), QVariant(3.0));

    MatrixData table0("T0", -1, -1, QVariant::String, true);
    table0.setRegistry(&registry);
    table0.readCSV(path, 0);
    ASSERT_EQ(table0.childCount(), 1);
    EXPECT_EQ(table0.child(0)->name(), "Well A");
    MatrixData* depth = table0.child("Depth");
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->rowCount(), 2);
    EXPECT_EQ(depth->color(), QColor(255, 0, 0));
    EXPECT_EQ(depth->unitCategory(), "elevation");
    EXPECT_EQ(depth->nodeUnitKey(), 0);
    EXPECT_EQ(depth->parent(), table0.child(0));
    EXPECT_EQ(table0.child("Gamma"), nullptr);
    EXPECT_EQ(table0.child(0)->parent(), nullptr);
}

TEST(MatrixDataCsv, DisplayUnitValuesComeBackInModelUnits)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("feet.csv");
    WellFile well;
    well.registry.setCategoryDisplayUnit("elevation", 2);
    ASSERT_TRUE(well.root.writeCSV(path, nullptr, false, false, false, false, nullptr));

    UnitRegistry registry;
    MatrixData back("Back", -1, -1, QVariant::String, true);
    back.setRegistry(&registry);
    back.readCSV(path, 0);
    MatrixData* depth = back.child("Depth");
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->nodeUnitTag(), "ft");
    EXPECT_NEAR(depth->toDouble(1, 0), 6.096, 1e-9);
}

TEST(MatrixDataCsv, BadInputLeavesTheTreeAlone)
{
    QTemporaryDir dir;
    MatrixData root("Root", -1, -1, QVariant::String, true);
    EXPECT_FALSE(root.readCSV(dir.filePath("missing.csv"), 0));
    EXPECT_EQ(root.childCount(), 0);

    const QString shortFile = dir.filePath("short.csv");
    writeText(shortFile, "Kestrane,4DQuarex2.0 v1.0\nG\nReal\n");
    EXPECT_FALSE(root.readCSV(shortFile, 0));
    EXPECT_EQ(root.childCount(), 0);

    const QString skewed = dir.filePath("skewed.csv");
    writeText(skewed, "Kestrane,4DQuarex2.0 v1.0\nG,G\nReal\nA,B\n#000000,#000000\n,\n,\n1,2\n");
    EXPECT_FALSE(root.readCSV(skewed, 0));
    EXPECT_EQ(root.childCount(), 0);
    EXPECT_FALSE(root.readCSV(skewed, 2));
    EXPECT_EQ(root.childCount(), 0);
}

TEST(MatrixDataCsv, FilesThatAreNoTableAreRefusedAndLeaveTheTreeAlone)
{
    QTemporaryDir dir;
    // Random bytes (a fixed seed), a colour-map file, a first line of empty
    // fields and a single word: none is a table, by either reader.
    QByteArray noise(4096, '\0');
    quint32 state = 12345;
    for (char& byte : noise) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    const struct
    {
        const char* name;
        QByteArray text;
    } cases[] = {
        {"noise.csv", noise},
        {"colours.cmap", "# RKX COLORMAP\n# COLOR_MODEL = RGBA\n0 255 0 0 255 1 0 0 255 255\n"},
        {"empty-fields.csv", ",,,,,,,,\n,,,,,,,,\n"},
        {"word.csv", "word\nother\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        writeText(path, c.text);
        MatrixData root("Root", -1, -1, QVariant::String, true);
        EXPECT_FALSE(root.readCSV_withNoHeader(path));
        EXPECT_EQ(root.childCount(), 0);
        EXPECT_FALSE(root.readCSV(path, 0));
        EXPECT_FALSE(root.readCSV(path, 1));
        EXPECT_EQ(root.childCount(), 0);
    }

    // A single column of numbers is a table.
    const QString numbers = dir.filePath("numbers.csv");
    writeText(numbers, "1.5\n2.5\n");
    MatrixData root("Root", -1, -1, QVariant::String, true);
    EXPECT_TRUE(root.readCSV_withNoHeader(numbers));
    ASSERT_NE(root.child("Column1"), nullptr);
    EXPECT_EQ(root.child("Column1")->validValueRowCount(), 2);
}

TEST(MatrixDataCsv, APlainFilesShortColumnsStoreOnlyTheirCells)
{
    // One line of 40 000 fields: every column counts a hundred rows, but holds
    // its one cell only; the rows below read as null cells.
    QTemporaryDir dir;
    const QString path = dir.filePath("wide.csv");
    QByteArray line;
    for (int j = 0; j < 40000; ++j)
        line += (j ? "," : "") + QByteArray::number(j % 10);
    writeText(path, line + "\n");
    MatrixData root("Root", -1, -1, QVariant::String, true);
    ASSERT_TRUE(root.readCSV_withNoHeader(path));
    ASSERT_EQ(root.childCount(), 1);
    ASSERT_EQ(root.child(0)->childCount(), 40000);
    qint64 cells = 0;
    for (int j = 0; j < 40000; ++j) {
        MatrixData* column = root.child(0)->child(j);
        EXPECT_EQ(column->rowCount(), 100);
        cells += MatrixDataTestAccess::storedCells(*column);
    }
    EXPECT_EQ(cells, 40000);
    MatrixData* last = root.child(0)->child(39999);
    EXPECT_EQ(last->value(0, 0), QVariant(9));
    EXPECT_FALSE(last->value(50, 0).isValid());
}

TEST(MatrixDataCsv, OlderFilesWithoutUnitRowsAndFilesWithoutHeader)
{
    QTemporaryDir dir;
    const QString older = dir.filePath("older.csv");
    writeText(older,
        "Kestrane\nG,,\nReal,Integer,Text\nA,B,C\n#FF0000,#00FF00,#0000FF\n1.5,2,x\n2.5,,y\n\n9,9,9\n");
    MatrixData root("Root", -1, -1, QVariant::String, true);
    root.readCSV(older, 0);
    ASSERT_EQ(root.childCount(), 1);
    EXPECT_EQ(root.child(0)->childCount(), 3); // empty group fields join the group before
    EXPECT_EQ(column0(*root.child("A")), (QList<QVariant> {1.5, 2.5}));
    EXPECT_EQ(root.child("B")->rowCount(), 2); // the empty field stores a null cell
    EXPECT_EQ(column0(*root.child("C")), (QList<QVariant> {"x", "y"}));

    const QString plain = dir.filePath("plain.csv");
    writeText(plain, "1,2.5,#FF00AA,word\n3,4.5,#00FF00,other\n5,6,#0000FF,more\n");
    MatrixData table("Root", -1, -1, QVariant::String, true);
    table.readCSV_withNoHeader(plain);
    ASSERT_EQ(table.childCount(), 1);
    EXPECT_EQ(table.child(0)->name(), "plain");
    const QVariant::Type types[] = {QVariant::Int, QVariant::Double, QVariant::Color, QVariant::String};
    for (int j = 0; j < 4; ++j) {
        MatrixData* column = table.child(QString("Column%1").arg(j + 1));
        ASSERT_NE(column, nullptr) << j;
        EXPECT_EQ(column->cellType(), types[j]);
        EXPECT_EQ(column->validValueRowCount(), 3);
        EXPECT_EQ(column->rowCount(), 100);
    }
    EXPECT_EQ(table.child("Column2")->value(2, 0), QVariant(6.0));
    EXPECT_EQ(QLocale().language(), QLocale::system().language()); // the process locale is left alone

    // A file whose first line is no identifier falls back to the plain reader.
    const QString longer = dir.filePath("longer.csv");
    writeText(longer, "1,2\n3,4\n5,6\n7,8\n9,10\n");
    MatrixData fallback("Root", -1, -1, QVariant::String, true);
    fallback.readCSV(longer, 0);
    ASSERT_EQ(fallback.childCount(), 1);
    EXPECT_EQ(fallback.child("Column2")->toInt(4, 0), 10);
}

// ---- Data-stream record ----

TEST(MatrixDataStream, RecordRoundTripsWithTheNoValueNumberForNullCells)
{
    std::unique_ptr<MatrixData> source(leaf("Temp", {1.5, QVariant(), 3.0}));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        source->putDataOnStream(out, false);
    }
    {
        QDataStream in(bytes);
        qint32 rows = 0, type = 0;
        QString name;
        double values[3] = {};
        in >> rows >> type >> name >> values[0] >> values[1] >> values[2];
        EXPECT_EQ(rows, 3);
        EXPECT_EQ(type, 6);
        EXPECT_EQ(name, "Temp");
        EXPECT_EQ(values[0], 1.5);
        EXPECT_EQ(values[1], 99999.0);
        EXPECT_EQ(values[2], 3.0);
        EXPECT_TRUE(in.atEnd());
    }
    MatrixData target("Other", 1, 1, QVariant::Int, true);
    target.setInterfaceName("Shown");
    QDataStream in(bytes);
    target.getDataFromStream(in);
    EXPECT_EQ(target.name(), "Temp");
    EXPECT_EQ(target.interfaceName(), "Shown");
    EXPECT_EQ(target.cellType(), QVariant::Double);
    EXPECT_EQ(column0(target), (QList<QVariant> {1.5, QVariant(), 3.0}));
    EXPECT_EQ(target.maxValue(), QVariant(3.0));
}

TEST(MatrixDataStream, EveryCellTypeHasItsEncoding)
{
    std::unique_ptr<MatrixData> flags(leaf("Flags", {true, false}, QVariant::Bool));
    std::unique_ptr<MatrixData> counts(leaf("Counts", {4, QVariant()}, QVariant::Int));
    std::unique_ptr<MatrixData> texts(leaf("Texts", {"a", "#00FF00"}, QVariant::Color));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        flags->putDataOnStream(out, false);
        counts->putDataOnStream(out, false);
        texts->putDataOnStream(out, false);
    }
    QDataStream in(bytes);
    MatrixData a("A", 0, 1, QVariant::Double, true), b("B", 0, 1, QVariant::Double, true),
        c("C", 0, 1, QVariant::Double, true);
    a.getDataFromStream(in);
    b.getDataFromStream(in);
    c.getDataFromStream(in);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(column0(a), (QList<QVariant> {true, false}));
    EXPECT_EQ(column0(b), (QList<QVariant> {4, QVariant()}));
    EXPECT_EQ(column0(c), (QList<QVariant> {"a", "#00FF00"}));
}

TEST(MatrixDataStream, DataTypeTablesReadTheirTextsWithoutStoringThem)
{
    std::unique_ptr<MatrixData> source(leaf("Data_Type", {"Real", "Text"}, QVariant::String));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        source->putDataOnStream(out, false);
        out << qint32(77);
    }
    QDataStream in(bytes);
    MatrixData target("T", 0, 1, QVariant::String, true);
    target.getDataFromStream(in);
    EXPECT_EQ(target.rowCount(), 2);
    EXPECT_FALSE(target.value(0, 0).isValid());
    qint32 after = 0;
    in >> after;
    EXPECT_EQ(after, 77);
}

TEST(MatrixDataStream, TruncatedOrImpossibleRecordsChangeNothing)
{
    std::unique_ptr<MatrixData> target(leaf("Kept", {1.0, 2.0}));
    QByteArray header;
    {
        QDataStream out(&header, QIODevice::WriteOnly);
        out << qint32(2000000000) << qint32(6) << QString("Huge");
    }
    QDataStream huge(header);
    target->getDataFromStream(huge);
    EXPECT_EQ(target->name(), "Kept");
    EXPECT_EQ(column0(*target), (QList<QVariant> {1.0, 2.0}));

    QDataStream truncated(header.left(6));
    target->getDataFromStream(truncated);
    EXPECT_EQ(target->name(), "Kept");
    EXPECT_EQ(target->rowCount(), 2);
}

// ---- HTML fragment ----

TEST(MatrixDataClipboard, HtmlFragmentAlignsTheFirstRowAndColumn)
{
    std::unique_ptr<MatrixData> a(leaf("A", {1.5, 2.25, 3.0}));
    std::unique_ptr<MatrixData> b(leaf("B\nline", {"p", "q"}, QVariant::String));
    QMimeData mime;
    MatrixData::setHTML_MimeData(&mime, {a.get(), b.get()}, {0, 2});
    EXPECT_EQ(mime.data("text/html"),
        "<!--StartFragment-->\n"
        " <table>\n"
        " <tr>  <td align=right style='height:12.75pt;width:48pt'><b>A</b></td>  <td><b>B line</b></td> "
        "</tr>\n"
        " <tr>  <td align=right style='height:12.75pt;width:48pt' x:num>1.5</td>"
        "  <td align=right style='height:12.75pt;width:48pt' x:num>p</td> </tr>\n"
        " <tr>  <td x:num>3</td>  <td x:num></td> </tr>\n"
        "</table>\n"
        "<!--EndFragment-->\n");

    QMimeData untouched;
    MatrixData::setHTML_MimeData(&untouched, {}, {});
    EXPECT_FALSE(untouched.hasFormat("text/html"));
}

TEST(MatrixDataClipboard, HtmlFragmentShowsDoublesInDisplayUnitsAsUtf8)
{
    UnitRegistry registry;
    registry.setCategoryDisplayUnit("elevation", 2);
    std::unique_ptr<MatrixData> depth(leaf(QString::fromUtf8("Tiefe ü"), {3.048}));
    depth->setUnitManager(registry.getCategory(UnitRegistry::CATEGORY_ELEVATION));
    QMimeData mime;
    MatrixData::setHTML_MimeData(&mime, {depth.get()}, {});
    const QByteArray html = mime.data("text/html");
    EXPECT_TRUE(html.contains("<b>Tiefe \xC3\xBC</b>"));
    EXPECT_TRUE(html.contains("x:num>10</td>"));
}

} // namespace
