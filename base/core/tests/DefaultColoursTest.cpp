#include "base/core/rkUtils.h"

#include "tests/support/TestData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Column
{
    std::vector<std::string> names;
    std::vector<QColor> colours;
    std::vector<double> values;
};

void writeFile(const QString& path, const std::string& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), qint64(text.size()));
}

// Reads a database made of the given text from a temporary file.
Column readText(const std::string& text, bool* result = nullptr)
{
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("DefaultDatabase.txt"));
    writeFile(path, text);
    Column c;
    const bool ok = rkUtils::loadDefaultStratColumn(path, c.names, c.colours, c.values);
    if (result)
        *result = ok;
    return c;
}

TEST(DefaultDatabase, ReadsTheInstalledColumn)
{
    Column c;
    c.names.push_back("kept");
    c.colours.push_back(QColor(Qt::black));
    c.values.push_back(-1.0);
    ASSERT_TRUE(rkUtils::loadDefaultStratColumn(
        quarex_test::dataPath(QStringLiteral("defaults/DefaultDatabase.txt")), c.names, c.colours, c.values));

    // Appended after what the lists held; the line after the header is no entry.
    const std::vector<std::string> names = {"kept", "Quaternary", "Pliocene", "Miocene", "Oligocene",
        "Eocene", "Palaeocene", "Upper Cretaceous", "Lower Cretaceous"};
    EXPECT_EQ(c.names, names);
    ASSERT_EQ(c.values.size(), 9u);
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(c.values[std::size_t(i)], double(i));
    EXPECT_EQ(c.colours[1], QColor(255, 0, 0));
    EXPECT_EQ(c.colours[3], QColor(0, 0, 255));
    EXPECT_EQ(c.colours[7], QColor(255, 128, 0));
}

TEST(DefaultDatabase, TheShippedFileGivesTheGeologicalPeriodsInOrder)
{
    // The file the build puts into the data folder beside the program.
    Column c;
    ASSERT_TRUE(rkUtils::loadDefaultStratColumn(
        quarex_test::dataPath(QStringLiteral("../../data/DefaultDatabase.txt")), c.names, c.colours, c.values));
    ASSERT_EQ(c.names.size(), 13u);
    EXPECT_EQ(c.names.front(), "Quaternary");
    EXPECT_EQ(c.names.back(), "Precambrian");
    EXPECT_EQ(c.colours[3], QColor(127, 198, 78)) << "Cretaceous";
    for (std::size_t i = 0; i < c.values.size(); ++i)
        EXPECT_EQ(c.values[i], double(i + 1));
}

TEST(DefaultDatabase, EntryLines)
{
    struct Case
    {
        const char* what;
        std::string line;
        bool kept;
        std::string name;
        double value;
        QColor colour;
    };
    const Case cases[] = {
        {"tab after the name", "Upper Shale\t0.5 0.4 1500 0.5 10 255", true, "Upper Shale", 10,
            QColor(255, 0, 0)},
        {"no colour", "Upper Shale\t0.5 0.4 1500 0.5 10", false, "", 0, {}},
        {"single spaces only", "Upper Shale 0.5 0.4 1500 0.5 10 255", false, "", 0, {}},
        {"two spaces end the name", "  Upper Shale  0.5 0.4 1500 0.5 10 255", true, "Upper Shale", 10,
            QColor(255, 0, 0)},
        {"quoted name", "\"Sand\"\t1 2 3 4 5 65280 \"", true, "Sand", 5, QColor(0, 255, 0)},
        {"packed blue", "Chalk\t1 2 3 4 -2.5 16711680", true, "Chalk", -2.5, QColor(0, 0, 255)},
        {"colour not a number", "Clay\t1 2 3 4 5 blue", true, "Clay", 5, QColor(Qt::white)},
        {"numbers not numbers", "Clay\t1 2 x 4 5 255", false, "", 0, {}},
        {"heading", "Name,\t1 2 3 4 5 255", false, "", 0, {}},
        {"comment", "#Clay\t1 2 3 4 5 255", false, "", 0, {}},
        {"empty name", "\t1 2 3 4 5 255", false, "", 0, {}},
    };
    for (const Case& c : cases) {
        const Column column = readText(c.line + "\n");
        ASSERT_EQ(column.names.size(), c.kept ? 1u : 0u) << c.what;
        if (!c.kept)
            continue;
        EXPECT_EQ(column.names[0], c.name) << c.what;
        EXPECT_EQ(column.values[0], c.value) << c.what;
        EXPECT_EQ(column.colours[0], c.colour) << c.what;
        EXPECT_EQ(column.colours[0].alpha(), 255) << c.what;
    }
}

TEST(DefaultDatabase, CommentsHeadersAndEmptyLines)
{
    bool ok = true;
    Column c = readText("# only comments\n2DQuarex Database\nA\t1 2 3 4 5 255\n\n# and headers\n", &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(c.names.empty());

    // Nine empty lines in a row are tolerated, the tenth ends the reading.
    const std::string entry = "A\t1 2 3 4 5 255\n";
    c = readText(entry + std::string(9, '\n') + entry);
    EXPECT_EQ(c.names.size(), 2u);
    c = readText(entry + std::string(10, '\n') + entry);
    EXPECT_EQ(c.names.size(), 1u);
    // Lines of white space count as empty once trimmed.
    c = readText(entry + "   \n\t\n\"\"\n" + std::string(7, '\n') + entry);
    EXPECT_EQ(c.names.size(), 1u);

    Column missing;
    EXPECT_FALSE(rkUtils::loadDefaultStratColumn(
        QStringLiteral("/nonexistent/DefaultDatabase.txt"), missing.names, missing.colours, missing.values));
}

TEST(DefaultDatabase, ColourListFromTheDataFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    rkUtils::setDefaultDataFolderForTesting(folder.path());
    EXPECT_EQ(rkUtils::defaultDatabasePath(), folder.filePath(QStringLiteral("DefaultDatabase.txt")));

    std::vector<QColor> colours;
    EXPECT_FALSE(rkUtils::loadDefaultColourList(colours));

    // Without the file every call answers white and looks for it again.
    EXPECT_EQ(rkUtils::getDefaultColourFromList(0), QColor(Qt::white));
    EXPECT_EQ(rkUtils::getDefaultColourFromList(1), QColor(Qt::white));

    ASSERT_TRUE(QFile::copy(quarex_test::dataPath(QStringLiteral("defaults/DefaultDatabase.txt")),
        folder.filePath(QStringLiteral("DefaultDatabase.txt"))));
    ASSERT_TRUE(rkUtils::loadDefaultColourList(colours));
    ASSERT_EQ(colours.size(), 8u);

    // Used cyclically from the seventh colour.
    EXPECT_EQ(rkUtils::getDefaultColourFromList(0), colours[6]);
    EXPECT_EQ(rkUtils::getDefaultColourFromList(1), colours[7]);
    EXPECT_EQ(rkUtils::getDefaultColourFromList(2), colours[0]);
    EXPECT_EQ(rkUtils::getDefaultColourFromList(10), colours[0]);
    EXPECT_EQ(rkUtils::getDefaultColourFromList(-6), colours[0]);
    // Below -6 the index wraps round from the end instead of reading before the list.
    EXPECT_EQ(rkUtils::getDefaultColourFromList(-7), colours[7]);
    EXPECT_EQ(rkUtils::getDefaultColourFromList(-30), colours[0]);

    // Once loaded, the list stays while the library is loaded.
    QFile::remove(folder.filePath(QStringLiteral("DefaultDatabase.txt")));
    EXPECT_EQ(rkUtils::getDefaultColourFromList(0), colours[6]);

    rkUtils::setDefaultDataFolderForTesting(QString());
    EXPECT_TRUE(rkUtils::defaultDatabasePath().endsWith(QStringLiteral("/../data/DefaultDatabase.txt")));
}

} // namespace
