#include "readers/CancelHook.h"
#include "readers/impOptions.h"
#include "readers/grids/impZMapContourFile.h"
#include "readers/grids/impZMapDataFile.h"
#include "readers/grids/impZMapFaultFile.h"
#include "readers/grids/impZMapGridFile.h"
#include "readers/grids/impZMapWellFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace {

// Writes a text file into the test's folder and returns its path.
class Files
{
public:
    std::string write(const std::string& name, const std::string& text)
    {
        const std::string path = m_dir.filePath(QString::fromStdString(name)).toStdString();
        std::ofstream(path) << text;
        return path;
    }

private:
    QTemporaryDir m_dir;
};

// A description block of a record file: x, y on line 1, z on line 2.
const char* const recordHeader = "! a comment\n"
                                 "@Horizon A, DATA, 80, 1, trailing\n"
                                 "X, 1, 1, 1, 1, 10, 7, 1.0E30, , 1, 7, 0\n"
                                 "Y, 2, 2, 1, 11, 20, 7, 1.0E30, , 1, 7, 0\n"
                                 "Z, 3, 3, 2, 1, 10, 7, 1.0E30, -999.0, 1, 7, 0\n"
                                 "@\n";

std::vector<std::unique_ptr<impZMapFile>> everyKind()
{
    std::vector<std::unique_ptr<impZMapFile>> kinds;
    kinds.push_back(std::make_unique<impZMapFile>());
    kinds.push_back(std::make_unique<impZMapContourFile>());
    kinds.push_back(std::make_unique<impZMapDataFile>());
    kinds.push_back(std::make_unique<impZMapFaultFile>());
    kinds.push_back(std::make_unique<impZMapGridFile>());
    kinds.push_back(std::make_unique<impZMapWellFile>());
    return kinds;
}

TEST(ZMapFile, EveryKindStartsInItsDefinedState)
{
    for (const auto& file : everyKind()) {
        EXPECT_TRUE(file->fieldDescriptions.empty());
        EXPECT_EQ(file->description.name, "");
        EXPECT_EQ(file->description.type, "DATA");
        EXPECT_EQ(file->description.recordLength, 80);
        EXPECT_EQ(file->description.linesPerRecord, 1);
        EXPECT_EQ(file->description.nodesPerLine, 0);
        EXPECT_EQ(file->description.trailingText, "NO HEADER");
        EXPECT_EQ(file->reader, nullptr);
        EXPECT_STREQ(file->className(), "impZMapFile");
        EXPECT_FALSE(file->read(nullptr));
        std::unique_ptr<impReader> copy(file->clone());
        EXPECT_STREQ(copy->className(), "impZMapFile");
        EXPECT_EQ(dynamic_cast<impZMapGridFile*>(copy.get()), nullptr);
    }
    EXPECT_FALSE(impZMapFile().readRecords("any", impOptions(), nullptr, nullptr));
}

TEST(ZMapFile, GridHeaderStartsWithTheFormatsDefaults)
{
    const impZMapGridFile grid;
    EXPECT_EQ(grid.gridHeader.line1.fieldWidth, 15);
    EXPECT_EQ(grid.gridHeader.line1.nullValue, 1.0E30);
    EXPECT_EQ(grid.gridHeader.line1.nullText, "");
    EXPECT_EQ(grid.gridHeader.line1.decimals, 7);
    EXPECT_EQ(grid.gridHeader.line1.startColumn, 1);
    EXPECT_EQ(grid.gridHeader.line2.rows, 0);
    EXPECT_EQ(grid.gridHeader.line2.columns, 0);
    EXPECT_EQ(grid.gridHeader.line2.xMax, 0.0);
    EXPECT_EQ(grid.gridHeader.line3.extra3, 0.0);
}

TEST(ZMapFile, GridLinesParseTheirItems)
{
    impZMapGridLine2 line2;
    EXPECT_TRUE(line2.setLine("  200,  300,  0.0, 1000.0, 0.0, 2000.0"));
    EXPECT_EQ(line2.rows, 200);
    EXPECT_EQ(line2.columns, 300);
    EXPECT_DOUBLE_EQ(line2.xMax, 1000.0);
    EXPECT_DOUBLE_EQ(line2.yMax, 2000.0);
    EXPECT_FALSE(line2.setLine("1, 300, 0.0, 1000.0, 0.0, 2000.0"));
    EXPECT_EQ(line2.rows, 1);
    EXPECT_FALSE(line2.setLine(""));
    EXPECT_EQ(line2.columns, 300) << "an empty line changes no field";

    impZMapGridLine1 line1;
    EXPECT_TRUE(line1.setLine("15,1E+30,,7,1"));
    EXPECT_EQ(line1.nullText, "7") << "empty items are dropped, later ones move forward";
    EXPECT_EQ(line1.decimals, 1);
    EXPECT_EQ(line1.startColumn, 1);
    line1.setDefaults();
    EXPECT_TRUE(line1.setLine("010, -1E+30, \" \", 0x1F, 2"));
    EXPECT_EQ(line1.fieldWidth, 8);
    EXPECT_DOUBLE_EQ(line1.nullValue, -1.0E30);
    EXPECT_EQ(line1.decimals, 31);
    EXPECT_EQ(line1.startColumn, 2);
}

TEST(ZMapFile, DescriptionBlockOfARecordFile)
{
    Files files;
    impZMapDataFile data;
    ASSERT_TRUE(data.readDescription(files.write("a.dat", recordHeader)));
    EXPECT_EQ(data.description.name, "@Horizon A");
    EXPECT_EQ(data.description.type, "DATA");
    EXPECT_EQ(data.description.trailingText, " trailing");
    ASSERT_EQ(data.fieldDescriptions.size(), 3u);
    EXPECT_EQ(data.fieldDescriptions[2]->type, 3);
    EXPECT_EQ(data.fieldDescriptions[2]->nullText, "-999.0");
    EXPECT_EQ(data.fieldDescriptions[0]->nullText, " 1.0E30")
        << "an empty null text takes the null value's item";
    EXPECT_EQ(data.description.linesPerRecord, 2) << "raised to the largest line of a field";

    impZMapDataFile bare;
    ASSERT_TRUE(bare.readDescription(files.write("b.dat", "@Name, VERT\n@\n")));
    EXPECT_EQ(bare.description.type, "VERT");
    EXPECT_EQ(bare.description.linesPerRecord, 1);
    EXPECT_EQ(bare.description.recordLength, 80);

    impZMapGridFile grid;
    ASSERT_TRUE(grid.readDescription(files.write("g.dat",
        "@Grid, GRID\n15, 1E+30, , 7, 1\n4, 5, 0, 40, 0, 30\n"
        "0.0, 0.0, 0.0\nignored, line\n@\n")));
    EXPECT_EQ(grid.description.type, "GRID");
    EXPECT_EQ(grid.description.nodesPerLine, 0);
    EXPECT_EQ(grid.gridHeader.line2.rows, 4);
    EXPECT_EQ(grid.gridHeader.line2.columns, 5);
    EXPECT_DOUBLE_EQ(grid.gridHeader.line2.xMax, 40.0);
    EXPECT_TRUE(grid.fieldDescriptions.empty());

    impZMapGridFile counted;
    ASSERT_TRUE(counted.readDescription(files.write("h.dat", "@Grid, \"GRID\" , 4, tail\n@\n")));
    EXPECT_EQ(counted.description.nodesPerLine, 4);
    EXPECT_EQ(counted.description.trailingText, " tail");
}

TEST(ZMapFile, UnfinishedDescriptionsFail)
{
    Files files;
    EXPECT_FALSE(impZMapDataFile().readDescription(files.write("open.dat", "@Name, DATA\nX, 1, 1\n")));
    EXPECT_FALSE(impZMapDataFile().readDescription(files.write("none.dat", "1 2 3\n")));
    EXPECT_FALSE(impZMapDataFile().readDescription(
        files.write("gap.dat", "@Name, DATA\n" + std::string(10, '\n') + "@\n")));
    EXPECT_TRUE(impZMapDataFile().readDescription(
        files.write("nine.dat", "@Name, DATA\n" + std::string(9, '\n') + "@\n")));
    EXPECT_FALSE(impZMapGridFile().readDescription(files.write("grid.dat", "@Grid, GRID\n15, 1E+30\n")));
    EXPECT_FALSE(impZMapDataFile().readDescription("/no/such/file.dat"));
}

TEST(ZMapFile, SkippingTheDescription)
{
    Files files;
    impZMapFile file;
    const std::string withHeader = files.write("w.dat", std::string(recordHeader) + "first data line\n");
    std::ifstream in(withHeader);
    ASSERT_TRUE(file.skipDescription(withHeader, in));
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "first data line");

    const std::string valuesOnly = files.write("v.dat", "1 2 3\n4 5 6\n");
    std::ifstream values(valuesOnly);
    ASSERT_TRUE(file.skipDescription(valuesOnly, values));
    std::getline(values, line);
    EXPECT_EQ(line, "1 2 3") << "a file without description is read from its start";

    const std::string half = files.write("h.dat", "@Name, DATA\n1 2 3\n");
    std::ifstream halfIn(half);
    EXPECT_FALSE(file.skipDescription(half, halfIn));
}

TEST(ZMapFile, ScanForZValues)
{
    Files files;
    impZMapFaultFile fault;
    const std::string nulls = files.write("n.dat",
        std::string(recordHeader)
            + "     100.0     200.0\n    -999.0\n"
              "     101.0     201.0\n  -999.000\n");
    ASSERT_TRUE(fault.readDescription(nulls));
    EXPECT_TRUE(fault.allZValuesNull(nulls, nullptr, nullptr));

    const std::string values = files.write("z.dat",
        std::string(recordHeader)
            + "     100.0     200.0\n    -999.0\n"
              "     101.0     201.0\n      12.5\n");
    EXPECT_FALSE(fault.allZValuesNull(values, nullptr, nullptr));
    EXPECT_FALSE(fault.allZValuesNull("/no/such/file.dat", nullptr, nullptr));

    // A long file of null records: the hook is asked every hundred records.
    std::string many = recordHeader;
    for (int i = 0; i < 250; ++i)
        many += "     100.0     200.0\n    -999.0\n";
    const std::string longFile = files.write("l.dat", many);
    int asked = 0;
    std::vector<double> reported;
    struct State
    {
        int* asked;
        std::vector<double>* reported;
        bool cancel;
    } state {&asked, &reported, false};
    CancelHook hook(
        [](void* d) {
            auto* s = static_cast<State*>(d);
            ++*s->asked;
            return s->cancel;
        },
        [](void* d, double p) { static_cast<State*>(d)->reported->push_back(p); }, &state);
    EXPECT_TRUE(fault.allZValuesNull(longFile, nullptr, &hook));
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_GT(reported[0], 0.0);
    EXPECT_LT(reported[0], reported[1]);
    EXPECT_LE(reported[1], 100.0);

    state.cancel = true;
    EXPECT_FALSE(fault.allZValuesNull(longFile, nullptr, &hook));
}

} // namespace
