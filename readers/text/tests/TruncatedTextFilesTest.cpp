// Every text and interpretation reader, given its fixture cut at every byte,
// either builds what the uncut file builds up to the cut or says in its
// error string that the file ended early. An empty file is an error with a
// message in all of them. Random bytes never crash a reader, and a file whose
// lines end with carriage returns only reads like the same file with line
// feeds.

#include "readers/impOptions.h"
#include "readers/interpretation/impCharismaFaultReader.h"
#include "readers/interpretation/impCharismaHorReader.h"
#include "readers/interpretation/impGeoquestReader.h"
#include "readers/interpretation/impGocadReader.h"
#include "readers/interpretation/impLandmarkReader.h"
#include "readers/tests/TextReaderTestSupport.h"
#include "readers/tests/XyzTestSupport.h"
#include "readers/text/imp3DStressReader.h"
#include "readers/text/impGeodesReader.h"
#include "readers/text/impGeosecReader.h"
#include "readers/text/impLocaceReader.h"
#include "readers/text/impSegpReader.h"
#include "readers/text/impUkooaReader.h"
#include "readers/text/impVulcanReader.h"
#include "readers/text/impXyzReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using readertest::ErrorCapture;
using readertest::fixture;
using readertest::FullRecordingBuilder;
using readertest::TempFiles;

namespace {

using Builder = FullRecordingBuilder;

struct Reading
{
    bool result = false;
    std::string message;
    std::vector<Builder::Object> objects;
};

struct ReaderCase
{
    const char* title;
    // Fixture path under tests/data, or empty for `text`.
    const char* fixture;
    const char* text;
    // The file's name in the temporary folder (objects are named after it).
    const char* fileName;
    std::function<std::unique_ptr<impDataReader>()> make;
    const char* nullValue;
    // Records that end in a free word (free-format records, or a name at the
    // end of a line): the last word may be cut to a shorter word and still
    // be a whole record, so a cut inside the last word of a line is not asked
    // to be noticed.
    bool freeFormat;
};

template<typename Reader>
std::function<std::unique_ptr<impDataReader>()> plain()
{
    return [] { return std::make_unique<Reader>(); };
}

template<typename Reader>
std::function<std::unique_ptr<impDataReader>()> withOptions(int importType, int mode)
{
    return [importType, mode] {
        auto reader = std::make_unique<Reader>();
        impOptions options;
        options.importType = importType;
        options.mode = mode;
        reader->setOptions(options);
        return std::unique_ptr<impDataReader>(std::move(reader));
    };
}

std::function<std::unique_ptr<impDataReader>()> xyzReader()
{
    return [] {
        auto reader = std::make_unique<impXyzReader>();
        impOptions options;
        options.mode = 2;
        options.nullValue = "-999";
        reader->setOptions(options);
        reader->setOptions(readertest::columnsOf(
            " ", true, {{"x", "double", 1}, {"y", "double", 2}, {"z", "double", 3}, {"Name", "string", 4}}));
        return std::unique_ptr<impDataReader>(std::move(reader));
    };
}

const char* const xyzText = "# two lines\n"
                            "456000.25 6780000.5 -1200.75 A\n"
                            "456010.25 6780010.5 -1210.75 A\n"
                            "456020.25 6780020.5 -1220.75 B\n";

std::vector<ReaderCase> cases()
{
    return {
        {"UKOOA P1/90", "ukooa-p190-two-lines.p190", nullptr, "nav.p190", plain<impUkooaReader>(), "", false},
        {"UKOOA P1/76", "ukooa-p176-times.p176", nullptr, "nav.p176", plain<impUkooaReader>(), "", false},
        {"SEG-P1", "segp1/two-lines.sp1", nullptr, "nav.sp1", plain<impSegpReader>(), "", false},
        {"Geosec database", "geosec/project.db", nullptr, "project.db", plain<impGeosecReader>(), "", true},
        {"Geosec horizons", "geosec/horizons.ihf", nullptr, "horizons.ihf", plain<impGeosecReader>(), "", true},
        {"Geosec wells", "geosec/wells.idf", nullptr, "wells.idf", plain<impGeosecReader>(), "", true},
        {"Vulcan polylines", "vulcan/polylines.dat", nullptr, "poly.dat", plain<impVulcanReader>(), "", true},
        {"Vulcan triangles", "vulcan/triangulation.dat", nullptr, "tri.dat", plain<impVulcanReader>(), "", true},
        {"LOCACE", "locace/section.loc", nullptr, "section.loc", plain<impLocaceReader>(), "", true},
        {"Geodes", "geodes/well.dat", nullptr, "well.dat", plain<impGeodesReader>(), "", true},
        {"3D stress faults", "stress/fault.flt", nullptr, "fault.flt", plain<imp3DStressReader>(), "", true},
        {"3D stress lines", "stress/lines.lin", nullptr, "lines.lin", plain<imp3DStressReader>(), "", true},
        {"Landmark faults", "landmark/faults-r2003.dat", nullptr, "faults.dat",
            withOptions<impLandmarkReader>(1, 2), "", false},
        {"Landmark 2D horizon", "landmark/horizon-2d.dat", nullptr, "h2d.dat",
            withOptions<impLandmarkReader>(2, 2), "", false},
        {"Landmark 3D horizon", "landmark/horizon-3d.dat", nullptr, "h3d.dat",
            withOptions<impLandmarkReader>(3, 2), "", false},
        {"Landmark R5000 horizon", "landmark/horizon-r5000-2d.dat", nullptr, "h5000.dat",
            withOptions<impLandmarkReader>(10, 2), "", false},
        {"Landmark wells", "landmark/wells.dat", nullptr, "wells.dat", withOptions<impLandmarkReader>(6, 3), "",
            false},
        {"Gocad surfaces", "gocad/model.ts", nullptr, "model.ts", plain<impGocadReader>(), "", true},
        {"Gocad solid", "gocad/solid.so", nullptr, "solid.so", plain<impGocadReader>(), "", true},
        {"Gocad well", "gocad/well.wl", nullptr, "well.wl", plain<impGocadReader>(), "", true},
        {"Gocad bundle", "gocad/bundle.gs", nullptr, "bundle.gs", plain<impGocadReader>(), "", true},
        {"Charisma faults", "charisma/faults-seven-words.dat", nullptr, "faults.dat",
            plain<impCharismaFaultReader>(), "", true},
        {"Charisma horizons", "charisma/horizons-two.dat", nullptr, "horizons.dat", plain<impCharismaHorReader>(),
            "-999.0", false},
        {"GeoQuest horizon", "geoquest/horizon-inline-and-2d.dat", nullptr, "horizon.dat",
            withOptions<impGeoquestReader>(4, 2), "", true},
        {"GeoQuest fault sticks", "geoquest/fault-sticks.dat", nullptr, "sticks.dat",
            withOptions<impGeoquestReader>(1, 2), "", false},
        {"delimited XYZ", nullptr, xyzText, "points.xyz", xyzReader(), "-999", true},
    };
}

std::string bytesOf(const ReaderCase& c)
{
    if (c.fixture == nullptr)
        return c.text;
    std::ifstream in(fixture(c.fixture), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Reading readBytes(const ReaderCase& c, TempFiles& files, const std::string& bytes)
{
    const std::string path = files.write(c.fileName, bytes);
    std::unique_ptr<impDataReader> reader = c.make();
    Builder builder;
    builder.setZNullValue(c.nullValue);
    reader->attachFile(path);
    Reading reading;
    {
        ErrorCapture quiet;
        reading.result = reader->readWithCancel(&builder, nullptr);
    }
    reading.message = builder.getErrorString();
    reading.objects = builder.objects;
    return reading;
}

bool sameObjects(const std::vector<Builder::Object>& a, const std::vector<Builder::Object>& b, std::string& why)
{
    if (a.size() != b.size()) {
        why = std::to_string(a.size()) + " objects instead of " + std::to_string(b.size());
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind || a[i].name != b[i].name || a[i].colour != b[i].colour) {
            why = "object " + std::to_string(i) + " is " + a[i].kind + " \"" + a[i].name + "\" instead of "
                + b[i].kind + " \"" + b[i].name + "\"";
            return false;
        }
        if (a[i].vertices.size() != b[i].vertices.size()) {
            why = "object " + std::to_string(i) + " \"" + a[i].name + "\" has "
                + std::to_string(a[i].vertices.size()) + " vertices instead of "
                + std::to_string(b[i].vertices.size());
            return false;
        }
        for (std::size_t v = 0; v < a[i].vertices.size(); ++v) {
            const auto& p = a[i].vertices[v];
            const auto& q = b[i].vertices[v];
            if (p.x != q.x || p.y != q.y || p.z != q.z) {
                why = "object " + std::to_string(i) + " vertex " + std::to_string(v) + " is "
                    + readertest::show(p) + " instead of " + readertest::show(q);
                return false;
            }
        }
    }
    return true;
}

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

class TruncatedTextFiles : public testing::TestWithParam<ReaderCase>
{
};

// A cut at a line end (with or without the line end itself) leaves a shorter
// file that is whole; a cut inside a line leaves a record that is not. Read
// silently, the cut file must give what the uncut file gives up to the end of
// the cut line: the same objects with the same vertices. A cut at the end of
// a word may leave a whole record of fewer fields, and a free-format record
// whose last word was shortened is a whole record of another value: both are
// let through.
TEST_P(TruncatedTextFiles, ACutFileReadsAsItsWholeLinesOrSaysItWasCut)
{
    const ReaderCase& c = GetParam();
    TempFiles files;
    ASSERT_TRUE(files.valid());
    const std::string bytes = bytesOf(c);
    ASSERT_FALSE(bytes.empty());

    const Reading whole = readBytes(c, files, bytes);
    ASSERT_TRUE(whole.result) << c.title;
    ASSERT_EQ(whole.message, "") << c.title;

    const Reading empty = readBytes(c, files, std::string());
    EXPECT_FALSE(empty.result) << c.title << ": an empty file is no success";
    EXPECT_NE(empty.message, "") << c.title << ": an empty file gives a message";

    for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
        if (isLineEnd(bytes[cut]) || isLineEnd(bytes[cut - 1]))
            continue;
        // A number that ends where the file ends may be whole.
        const auto blank = [](char ch) { return ch == ' ' || ch == '\t'; };
        if (!blank(bytes[cut - 1]) && blank(bytes[cut]))
            continue;
        std::size_t lineEnd = cut;
        while (lineEnd < bytes.size() && !isLineEnd(bytes[lineEnd]))
            ++lineEnd;
        if (c.freeFormat) {
            // Inside the last word of the line?
            std::size_t wordEnd = cut;
            while (wordEnd < lineEnd && bytes[wordEnd] != ' ' && bytes[wordEnd] != '\t')
                ++wordEnd;
            if (wordEnd == lineEnd && bytes[cut - 1] != ' ' && bytes[cut - 1] != '\t')
                continue;
        }
        const Reading cutRead = readBytes(c, files, bytes.substr(0, cut));
        if (!cutRead.message.empty())
            continue;
        const Reading lineRead = readBytes(c, files, bytes.substr(0, lineEnd));
        std::string why;
        EXPECT_TRUE(sameObjects(cutRead.objects, lineRead.objects, why))
            << c.title << ": cut after " << cut << " bytes (\""
            << bytes.substr(bytes.rfind('\n', cut - 1) + 1, cut - bytes.rfind('\n', cut - 1) - 1)
            << "\") read silently, but " << why;
    }
}

// Line ends of old Macintosh files (carriage returns alone) are line ends.
TEST_P(TruncatedTextFiles, CarriageReturnsAloneEndLines)
{
    const ReaderCase& c = GetParam();
    TempFiles files;
    const std::string bytes = bytesOf(c);
    std::string mac = bytes;
    for (char& ch : mac)
        if (ch == '\n')
            ch = '\r';
    const Reading unix = readBytes(c, files, bytes);
    const Reading old = readBytes(c, files, mac);
    EXPECT_EQ(old.result, unix.result) << c.title;
    EXPECT_EQ(old.message, unix.message) << c.title;
    std::string why;
    EXPECT_TRUE(sameObjects(old.objects, unix.objects, why)) << c.title << ": " << why;
}

// Random bytes are no file of any of these formats: a reader may make
// objects of what it can read, but never succeeds silently when nothing was
// readable, and never reads outside its buffers (the sanitizer builds check
// that part).
TEST_P(TruncatedTextFiles, RandomBytesGiveNoSilentSuccess)
{
    const ReaderCase& c = GetParam();
    TempFiles files;
    std::mt19937 random(20261218);
    for (int trial = 0; trial < 8; ++trial) {
        std::string noise(2048, '\0');
        for (char& ch : noise)
            ch = char(random() & 0xff);
        const Reading reading = readBytes(c, files, noise);
        if (reading.result)
            EXPECT_NE(reading.message, "") << c.title << ", trial " << trial;
    }
}

// Numbers far outside any sensible range end in time and give no undefined
// behaviour: a survey azimuth of 1e300 degrees, which whole turns subtracted
// one by one would never bring into range.
TEST(WildNumbers, SurveyAzimuthsOutOfAllRangeAreReadInTime)
{
    TempFiles files;
    const auto column = [](std::string line, int first, const std::string& text) {
        if (line.size() < std::size_t(first - 1) + text.size())
            line.resize(std::size_t(first - 1) + text.size(), ' ');
        line.replace(std::size_t(first - 1), text.size(), text);
        return line;
    };
    const std::string text = "WELL W\n" + column(column("3WELL", 6, "        1000.00"), 22, "        2000.00")
        + "\n" + column(column("4WELL", 9, "       0.00"), 22, "      100.00") + "\n"
        + column(column(column("DSV7", 6, "        10.00"), 19, "        90.00"), 32, "     1.0E+300") + "\n"
        + column(column(column("DSV7", 6, "        20.00"), 19, "        90.00"), 32, "        90.00") + "\n";
    impLandmarkReader reader;
    impOptions options;
    options.importType = 6;
    options.mode = 3;
    reader.setOptions(options);
    reader.attachFile(files.write("wild.dat", text));
    Builder builder;
    ErrorCapture quiet;
    EXPECT_TRUE(reader.readWithCancel(&builder, nullptr));
    ASSERT_EQ(builder.ofKind("well").size(), 1u);
    // The top and both stations.
    const auto vertices = builder.ofKind("well")[0].vertices;
    ASSERT_EQ(vertices.size(), 3u);
    for (const auto& v : vertices)
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
}

INSTANTIATE_TEST_SUITE_P(Readers, TruncatedTextFiles, testing::ValuesIn(cases()),
    [](const testing::TestParamInfo<ReaderCase>& info) {
        std::string name;
        for (const char* p = info.param.title; *p != '\0'; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

} // namespace
