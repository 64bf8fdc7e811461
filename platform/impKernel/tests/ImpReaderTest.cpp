#include "platform/impKernel/impDataReader.h"
#include "platform/impKernel/impGeoBuilder.h"
#include "platform/impKernel/impVisitor.h"
#include "platform/impKernel/tests/RecordingBuilder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A small reader of "x y z" text files (suffix "xyz"), written the way the
// system's readers use the core: it stores the file length, names a group
// after the file's base name, parses numbers with readDouble and asks
// importCancelled after every line.
class impTestPointReader : public impDataReader
{
public:
    impTestPointReader() = default;

    impReader* clone() const override { return new impTestPointReader; }
    const char* className() const override { return "impTestPointReader"; }
    bool queryFileType(const std::string& name) override { return getSuffix(name) == "xyz"; }

    bool readWithCancel(impGeoBuilder* builder, CancelHook*) override
    {
        if (builder == nullptr)
            return false;
        m_fileLength = getFileLength(m_fileName);
        std::ifstream in(m_fileName);
        if (!in)
            return false;

        builder->newGroup();
        builder->setName(getBasename(m_fileName), true);
        builder->newVertexCloud();
        std::int64_t read = 0;
        std::string line;
        while (std::getline(in, line)) {
            read += static_cast<std::int64_t>(line.size()) + 1;
            std::istringstream words(line);
            std::string word;
            double value[3] = {0.0, 0.0, 0.0};
            int count = 0;
            while (count < 3 && words >> word) {
                bool ok = false;
                value[count] = readDouble(word, ok);
                if (!ok)
                    break;
                ++count;
            }
            if (count == 3) {
                double x = value[0], y = value[1], z = value[2];
                m_units.convert(x, y, z);
                builder->addVertex(x, y, z);
            }
            if (m_fileLength > 0 && importCancelled(static_cast<int>(read * 100 / m_fileLength))) {
                builder->addToErrorString("Import cancelled at test reader");
                return false;
            }
        }
        builder->finishObj();
        return true;
    }

    using impReader::getBasename;
    using impReader::getSuffix;
    using impReader::readDouble;
    std::int64_t lengthOf(const std::string& name) { return getFileLength(name); }
};

// Writes `text` to a file in the temporary folder and returns its path.
std::string writeFile(const QTemporaryDir& dir, const char* name, const std::string& text)
{
    const std::string path = QDir(dir.path()).filePath(QString::fromUtf8(name)).toStdString();
    std::ofstream out(path, std::ios::binary);
    out << text;
    return path;
}

// Twenty lines of the same length, so each line is five per cent of the file.
std::string twentyLines()
{
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += "1 2 " + std::to_string(10 + i) + "\n";
    return text;
}

int countCalls(const RecordingBuilder& builder, const std::string& prefix)
{
    int n = 0;
    for (const std::string& call : builder.calls)
        n += call.compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
    return n;
}

TEST(ImpDataReader, AttachesOnlyNamesItsFileTypeAccepts)
{
    impTestPointReader reader;
    EXPECT_EQ(reader.fileName(), "");
    EXPECT_TRUE(reader.attachFile("/data/wells.xyz"));
    EXPECT_EQ(reader.fileName(), "/data/wells.xyz");
    // A refused name keeps the file attached before.
    EXPECT_FALSE(reader.attachFile("/data/wells.dxf"));
    EXPECT_EQ(reader.fileName(), "/data/wells.xyz");
    EXPECT_EQ(reader.getReader("other.xyz"), &reader);
    EXPECT_EQ(reader.getReader("other.grd"), nullptr);
}

TEST(ImpDataReader, FileLengthIsTheSizeInBytesAndZeroWhenThereIsNoFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    impTestPointReader reader;
    const std::string path = writeFile(dir, "p.xyz", "1 2 3\r\n4 5 6\r\n");
    EXPECT_EQ(reader.lengthOf(path), 14);
    EXPECT_EQ(reader.lengthOf(writeFile(dir, "empty.xyz", "")), 0);
    EXPECT_EQ(reader.lengthOf(QDir(dir.path()).filePath("missing.xyz").toStdString()), 0);
    EXPECT_EQ(reader.lengthOf(dir.path().toStdString()), 0);
    EXPECT_EQ(reader.lengthOf(""), 0);
}

TEST(ImpDataReader, BaseNamesAndSuffixesOfPaths)
{
    struct Case
    {
        const char* path;
        const char* basename;
        const char* suffix;
    };
    const Case cases[] = {
        {"/data/h1.v2.dat", "h1.v2", "dat"},
        {"C:\\maps\\Top.GRD", "Top", "GRD"},
        {"/mixed\\folders/name.txt", "name", "txt"},
        {"noextension", "noextension", ""},
        {"/dir.d/file", "file", ""},
        {"/data/.hidden", ".hidden", ""},
        {"/data/.hidden.xyz", ".hidden", "xyz"},
        {"trailing.", "trailing", ""},
        {"/data/", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(impTestPointReader::getBasename(c.path), c.basename) << c.path;
        EXPECT_EQ(impTestPointReader::getSuffix(c.path), c.suffix) << c.path;
    }
}

TEST(ImpDataReader, ReadDoubleAcceptsOnlyAWholeFiniteNumber)
{
    struct Case
    {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"12.5", true, 12.5},
        {"  -3e2\t", true, -300.0},
        {"+4", true, 4.0},
        {".5", true, 0.5},
        {"1.0E37", true, 1.0e37},
        {"-999.25", true, -999.25},
        {"1,5", false, 0.0},
        {"12.5x", false, 0.0},
        {"", false, 0.0},
        {"   ", false, 0.0},
        {"abc", false, 0.0},
        {"+", false, 0.0},
        {"+-1", false, 0.0},
        {"nan", false, 0.0},
        {"inf", false, 0.0},
        {"1e999", false, 0.0},
    };
    for (const Case& c : cases) {
        bool ok = !c.ok;
        const double value = impTestPointReader::readDouble(std::string(c.text), ok);
        EXPECT_EQ(ok, c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        bool okChars = !c.ok;
        EXPECT_EQ(impTestPointReader::readDouble(c.text, okChars), c.value) << c.text;
        EXPECT_EQ(okChars, c.ok) << c.text;
    }
    bool ok = true;
    EXPECT_EQ(impTestPointReader::readDouble(static_cast<const char*>(nullptr), ok), 0.0);
    EXPECT_FALSE(ok);
}

TEST(ImpDataReader, ReadsTheAttachedFileIntoTheBuilder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    impTestPointReader reader;
    ASSERT_TRUE(reader.attachFile(writeFile(dir, "Top Horizon.v1.xyz", "1 2 3\nnot a point\n4 5 6\n")));

    RecordingBuilder builder;
    // read() is readWithCancel without a hook.
    ASSERT_TRUE(reader.read(&builder));
    EXPECT_EQ(reader.fileLength(), 24);
    const std::vector<std::string> expected = {
        "finishObj",
        "newGroup -> 1",
        "setName Top Horizon.v1 true",
        "finishObj",
        "newVertexCloud -> 2",
        "addVertex 1 2 3 -> 0",
        "addVertex 4 5 6 -> 1",
        "finishObj",
    };
    EXPECT_EQ(builder.calls, expected);
    EXPECT_EQ(builder.getErrorString(), "");
}

TEST(ImpDataReader, MissingFileOrNoFileReadsNothing)
{
    impTestPointReader reader;
    RecordingBuilder builder;
    EXPECT_FALSE(reader.read(&builder));
    ASSERT_TRUE(reader.attachFile("/nonexistent/folder/points.xyz"));
    EXPECT_FALSE(reader.readWithCancel(&builder, nullptr));
    EXPECT_TRUE(builder.calls.empty());
    EXPECT_EQ(reader.fileLength(), 0);
}

TEST(ImpDataReader, ProgressFunctionSeesWholePercentagesAndCanStopTheRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    impTestPointReader reader;
    ASSERT_TRUE(reader.attachFile(writeFile(dir, "cloud.xyz", twentyLines())));

    std::vector<int> seen;
    reader.setImportProgress([&seen](int percent) {
        seen.push_back(percent);
        return percent >= 50;
    });
    RecordingBuilder builder;
    EXPECT_FALSE(reader.read(&builder));
    // Each line is five per cent; the tenth line reaches fifty and stops.
    ASSERT_EQ(seen.size(), 10u);
    EXPECT_EQ(seen.front(), 5);
    EXPECT_EQ(seen.back(), 50);
    EXPECT_EQ(countCalls(builder, "addVertex"), 10);
    EXPECT_EQ(builder.getErrorString(), "Import cancelled at test reader\n");
    // The answer is kept: a later check stops at once without asking again.
    EXPECT_TRUE(reader.isImportCancelled());
    EXPECT_TRUE(reader.importCancelled(0));
    EXPECT_EQ(seen.size(), 10u);
}

TEST(ImpDataReader, CancelImportStopsAtTheNextCheckUntilReset)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    impTestPointReader reader;
    ASSERT_TRUE(reader.attachFile(writeFile(dir, "cloud.xyz", twentyLines())));

    // Without a progress function nothing stops the read.
    EXPECT_FALSE(reader.importCancelled(30));
    reader.cancelImport();
    RecordingBuilder stopped;
    EXPECT_FALSE(reader.read(&stopped));
    EXPECT_EQ(countCalls(stopped, "addVertex"), 1);

    reader.resetImportCancel();
    RecordingBuilder full;
    EXPECT_TRUE(reader.read(&full));
    EXPECT_EQ(countCalls(full, "addVertex"), 20);
}

TEST(ImpReader, ProgressPercentagesAreClampedToTheRange)
{
    impTestPointReader reader;
    std::vector<int> seen;
    reader.setImportProgress([&seen](int percent) {
        seen.push_back(percent);
        return false;
    });
    EXPECT_FALSE(reader.importCancelled(-7));
    EXPECT_FALSE(reader.importCancelled(130));
    EXPECT_EQ(seen, (std::vector<int> {0, 100}));
}

TEST(ImpReader, UnitSettingsFillTheUnitsRecord)
{
    impTestPointReader reader;
    EXPECT_EQ(reader.units().getXUnits(), 1);
    EXPECT_EQ(reader.units().getZDirection(), 64);

    reader.setXUnits(2);
    reader.setYUnits(5);
    reader.setZUnits(7);
    reader.setZPolicy(128);
    EXPECT_EQ(reader.units().getXUnits(), 2);
    EXPECT_EQ(reader.units().getYUnits(), 5);
    EXPECT_EQ(reader.units().getZUnits(), 7);
    EXPECT_EQ(reader.units().getZDirection(), 128);

    // setUnits keeps the z direction; a policy other than 128 is elevation.
    reader.setUnits(2, 2, 2);
    EXPECT_EQ(reader.units().getZDirection(), 128);
    double x = 10.0, y = 10.0, z = 10.0;
    reader.units().convert(x, y, z);
    EXPECT_NEAR(x, 3.048, 1e-6);
    EXPECT_NEAR(z, -3.048, 1e-6);
    reader.setZPolicy(7);
    EXPECT_EQ(reader.units().getZDirection(), 64);
}

TEST(ImpReader, ReadingConvertsCoordinatesWithTheReaderUnits)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    impTestPointReader reader;
    ASSERT_TRUE(reader.attachFile(writeFile(dir, "feet.xyz", "100 200 50\n")));
    reader.setUnits(2, 2, 2);
    reader.setZPolicy(128);
    RecordingBuilder builder;
    ASSERT_TRUE(reader.read(&builder));
    EXPECT_EQ(countCalls(builder, "addVertex 30.48 60.96 -15.24"), 1);
}

// An options record of a reader family: copies itself whole from a record of
// its own class and only the base part from any other.
class TestOptions : public impBaseOptions
{
public:
    const char* className() const override { return "TestOptions"; }
    void copy(const impBaseOptions& other)
    {
        const auto* same = dynamic_cast<const TestOptions*>(&other);
        if (same != nullptr && std::string(other.className()) == className())
            *this = *same;
        else
            impBaseOptions::operator=(other);
    }
    int mode = 3;
};

class impTestOptionsReader : public impTestPointReader
{
public:
    void setOptions(const impBaseOptions& options) override { m_options.copy(options); }
    TestOptions m_options;
};

TEST(ImpBaseOptions, CopiesCarryTheBasePartAndTheClassNameIsVirtual)
{
    impBaseOptions a;
    EXPECT_STREQ(a.className(), "impBaseOptions");
    EXPECT_EQ(a.description, "");
    a.description = "from the grid form";
    const impBaseOptions b(a);
    EXPECT_EQ(b.description, "from the grid form");
    impBaseOptions c;
    c = b;
    EXPECT_EQ(c.description, "from the grid form");

    TestOptions derived;
    const impBaseOptions& asBase = derived;
    EXPECT_STREQ(asBase.className(), "TestOptions");
}

TEST(ImpBaseOptions, ReaderStoresTheBasePartOrLetsItsOwnRecordCopy)
{
    TestOptions given;
    given.description = "wells";
    given.mode = 4;

    // The core keeps the base part only.
    impTestPointReader plain;
    plain.setOptions(given);
    EXPECT_EQ(plain.baseOptions().description, "wells");
    EXPECT_STREQ(plain.baseOptions().className(), "impBaseOptions");

    // A reader with its own record copies it whole from a record of its kind
    // and only the base part from another kind.
    impTestOptionsReader own;
    own.setOptions(given);
    EXPECT_EQ(own.m_options.mode, 4);
    EXPECT_EQ(own.m_options.description, "wells");
    impBaseOptions other;
    other.description = "other";
    own.setOptions(other);
    EXPECT_EQ(own.m_options.mode, 4);
    EXPECT_EQ(own.m_options.description, "other");
}

class CountingVisitor : public impVisitor
{
public:
    void visit(impReader& reader) override { names.push_back(reader.className()); }
    std::vector<std::string> names;
};

TEST(ImpReader, IdentityCloneVisitorAndPrint)
{
    impTestPointReader reader;
    ASSERT_TRUE(reader.attachFile("a.xyz"));
    reader.setZUnits(2);

    impReader& base = reader;
    EXPECT_EQ(base.getDataReaderPtr(), &reader);
    EXPECT_EQ(base.getCompositeReaderPtr(), nullptr);
    EXPECT_EQ(base.getFormatReaderPtr(), nullptr);

    std::unique_ptr<impReader> copy(base.clone());
    EXPECT_STREQ(copy->className(), "impTestPointReader");
    ASSERT_NE(copy->getDataReaderPtr(), nullptr);
    EXPECT_EQ(copy->getDataReaderPtr()->fileName(), "");
    EXPECT_EQ(copy->units().getZUnits(), 1);

    CountingVisitor visitor;
    base.accept(visitor);
    EXPECT_EQ(visitor.names, std::vector<std::string> {"impTestPointReader"});

    std::ostringstream out;
    base.print(out, 2);
    EXPECT_EQ(out.str(), "  impTestPointReader a.xyz\n");
}

TEST(ImpReader, ObjectColoursCycleThroughSixteenDistinctColours)
{
    impTestPointReader reader;
    std::vector<int> colours;
    for (int i = 0; i < 16; ++i) {
        const int c = reader.getColourFromIndex(i);
        EXPECT_EQ(c & ~0xFFFFFF, 0) << i;
        EXPECT_EQ(std::count(colours.begin(), colours.end(), c), 0) << i;
        colours.push_back(c);
    }
    EXPECT_EQ(reader.getColourFromIndex(16), colours[0]);
    EXPECT_EQ(reader.getColourFromIndex(-1), colours[15]);
}

} // namespace
