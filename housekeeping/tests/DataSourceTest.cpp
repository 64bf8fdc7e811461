#include "housekeeping/DataSource.h"
#include "housekeeping/AbstractDataInformation.h"
#include "housekeeping/AbstractDataInformationFactory.h"
#include "housekeeping/tests/HkTestSupport.h"
#include "utilities/TConcreteFactory.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

using namespace nquarex::housekeeping;

namespace {

// A data-information kind of the tests: a survey name and a line count.
class SurveyInformation : public AbstractDataInformation
{
public:
    SurveyInformation()
        : AbstractDataInformation("TestSurveyInformation")
    {
    }

    void info(const QStringList& list, int first) override
    {
        if (list.size() > first + 1) {
            survey = list.at(first).toStdString();
            lines = list.at(first + 1).toInt();
        }
    }
    QStringList info() const override { return {QString::fromStdString(survey), QString::number(lines)}; }

    std::string survey;
    int lines = 0;

protected:
    std::istream& serialise(std::istream& in) override
    {
        std::getline(in, survey);
        return in >> lines;
    }
    std::ostream& serialise(std::ostream& out) const override
    {
        return out << survey << '\n' << lines << '\n';
    }
};

class SurveyInformationFactory
    : public nquarex::utilities::TConcreteFactory<AbstractDataInformationFactory, SurveyInformation>
{
public:
    SurveyInformationFactory()
        : TConcreteFactory("TestSurveyInformation")
    {
    }
};

const SurveyInformationFactory s_surveyFactory;

std::shared_ptr<SurveyInformation> survey(const std::string& name, int lines)
{
    auto information = std::make_shared<SurveyInformation>();
    information->survey = name;
    information->lines = lines;
    return information;
}

TEST(DataSource, StartsInMetresAsElevation)
{
    const DataSource source;
    EXPECT_EQ(source.z_units(), DataSource::Metres);
    EXPECT_EQ(source.z_sign(), DataSource::Elevation);
    EXPECT_EQ(source.z_units_string(), "metres");
    EXPECT_EQ(source.z_sign_string(), "elevation");
    EXPECT_FALSE(source.inTime());
    EXPECT_TRUE(source.info().isEmpty());
    EXPECT_FALSE(source.data_information());

    const DataSource single("file:///data/a.quarex", nullptr);
    EXPECT_EQ(single.url(), "file:///data/a.quarex");
    EXPECT_EQ(single.ds_key(), "file:///data/a.quarex");
    EXPECT_TRUE(single.urls().empty());

    const DataSource several(std::vector<std::string> {"file:///x/1.dat", "file:///x/2.dat"}, nullptr);
    EXPECT_EQ(several.url(), "");
    EXPECT_EQ(several.ds_key(), "file:///x/1.dat");
    EXPECT_EQ(several.urls().size(), 2u);
}

struct Spelling
{
    const char* text;
    DataSource::Units units;
};

void PrintTo(const Spelling& spelling, std::ostream* out)
{
    *out << spelling.text;
}

class UnitSpellings : public ::testing::TestWithParam<Spelling>
{
};

TEST_P(UnitSpellings, AreAcceptedInAnyLetterCase)
{
    const Spelling spelling = GetParam();
    EXPECT_EQ(DataSource::unitsFromString(QString::fromLatin1(spelling.text)), spelling.units);
    EXPECT_EQ(DataSource::unitsFromString(QString::fromLatin1(spelling.text).toLower()), spelling.units);
}

INSTANTIATE_TEST_SUITE_P(AllSpellings, UnitSpellings,
    ::testing::Values(Spelling {"INCHES", DataSource::Inches}, Spelling {"Inch", DataSource::Inches},
        Spelling {"IN", DataSource::Inches}, Spelling {"METRES", DataSource::Metres},
        Spelling {"metre", DataSource::Metres}, Spelling {"M", DataSource::Metres},
        Spelling {"FEET", DataSource::Feet}, Spelling {"Foot", DataSource::Feet},
        Spelling {"FT", DataSource::Feet}, Spelling {"MILES", DataSource::Miles},
        Spelling {"MILE", DataSource::Miles}, Spelling {"ML", DataSource::Miles},
        Spelling {"KILOMETRES", DataSource::Kilometres}, Spelling {"KILOMETRE", DataSource::Kilometres},
        Spelling {"KILO", DataSource::Kilometres}, Spelling {"km", DataSource::Kilometres},
        Spelling {"KMS", DataSource::Kilometres}, Spelling {"SECONDS", DataSource::Seconds},
        Spelling {"SECOND", DataSource::Seconds}, Spelling {"SEC", DataSource::Seconds},
        Spelling {"MILLISECONDS", DataSource::Milliseconds},
        Spelling {"MILLISECOND", DataSource::Milliseconds}, Spelling {"msec", DataSource::Milliseconds},
        Spelling {"DECIMETRES", DataSource::Decimetres}, Spelling {"DECIMETRE", DataSource::Decimetres},
        Spelling {"DM", DataSource::Decimetres}),
    [](const ::testing::TestParamInfo<Spelling>& info) { return std::string(info.param.text); });

TEST(DataSource, UnknownUnitsAreLoggedAndReadAsMetres)
{
    hk_test::LogWatch log;
    EXPECT_EQ(DataSource::unitsFromString(QStringLiteral("furlongs")), DataSource::Metres);
    EXPECT_TRUE(log.contains(": units_found\n"));
}

TEST(DataSource, WritesTextsForEveryUnitAndMetresForUnnamedValues)
{
    DataSource source;
    const std::pair<DataSource::Units, const char*> texts[]
        = {{DataSource::Inches, "inches"}, {DataSource::Feet, "feet"}, {DataSource::Miles, "miles"},
            {DataSource::Kilometres, "kilometres"}, {DataSource::Seconds, "seconds"},
            {DataSource::Milliseconds, "milliseconds"}, {DataSource::Decimetres, "decimetres"},
            {static_cast<DataSource::Units>(4), "metres"}, {static_cast<DataSource::Units>(8), "metres"}};
    for (const auto& [units, text] : texts) {
        source.z_units(units);
        EXPECT_EQ(source.z_units_string(), text);
    }
    source.z_units(DataSource::Milliseconds);
    EXPECT_TRUE(source.inTime());
    source.z_units(QStringLiteral("sec"));
    EXPECT_TRUE(source.inTime());
}

TEST(DataSource, ReadsTheSignCaseSensitively)
{
    EXPECT_EQ(DataSource::signFromString(QStringLiteral("depth")), DataSource::Depth);
    EXPECT_EQ(DataSource::signFromString(QStringLiteral("Depth")), DataSource::Elevation);
    EXPECT_EQ(DataSource::signFromString(QStringLiteral("anything")), DataSource::Elevation);
    DataSource source;
    source.z_sign(static_cast<DataSource::Sign>(3));
    EXPECT_EQ(source.z_sign_string(), "elevation");
}

TEST(DataSource, KeepsItsDsKeyAgainstAnEmptyOne)
{
    DataSource source("file:///a", nullptr);
    source.ds_key("file:///b");
    EXPECT_EQ(source.ds_key(), "file:///b");
    source.ds_key("");
    EXPECT_EQ(source.ds_key(), "file:///b");
}

TEST(DataSource, RoundTripsThroughItsStringList)
{
    DataSource source("file:///surveys/north.sgy", survey("North", 12));
    source.z_sign(DataSource::Depth);
    source.z_units(DataSource::Feet);
    const QStringList list = source.info();
    EXPECT_EQ(list,
        (QStringList {"file:///surveys/north.sgy", "TestSurveyInformation", "depth", "feet", "North", "12"}));

    DataSource restored;
    restored.info(list);
    EXPECT_EQ(restored.url(), "file:///surveys/north.sgy");
    EXPECT_EQ(restored.z_sign(), DataSource::Depth);
    EXPECT_EQ(restored.z_units(), DataSource::Feet);
    const auto information = std::dynamic_pointer_cast<SurveyInformation>(restored.data_information());
    ASSERT_TRUE(information);
    EXPECT_EQ(information->survey, "North");
    EXPECT_EQ(information->lines, 12);
    EXPECT_EQ(restored.key(), "TestSurveyInformation");
}

TEST(DataSource, KeepsItsDataInformationForAnUnknownKind)
{
    DataSource source("file:///old", survey("Old", 1));
    const auto before = source.data_information();
    source.info(QStringList {"file:///new", "NoSuchInformation", "depth", "km"});
    EXPECT_EQ(source.url(), "file:///new");
    EXPECT_EQ(source.data_information(), before);
    EXPECT_EQ(source.z_sign(), DataSource::Depth);
    EXPECT_EQ(source.z_units(), DataSource::Kilometres);

    source.info(QStringList());
    EXPECT_EQ(source.url(), "file:///new");
}

TEST(DataSource, RoundTripsThroughAStream)
{
    DataSource source("file:///surveys/south.sgy", survey("South survey", 40));
    std::stringstream stream;
    stream << source;
    EXPECT_EQ(stream.str(), "file:///surveys/south.sgy\nTestSurveyInformation\nSouth survey\n40\n");

    DataSource restored;
    stream >> restored;
    EXPECT_EQ(restored.url(), "file:///surveys/south.sgy");
    const auto information = std::dynamic_pointer_cast<SurveyInformation>(restored.data_information());
    ASSERT_TRUE(information);
    EXPECT_EQ(information->survey, "South survey");
    EXPECT_EQ(information->lines, 40);

    std::stringstream nothing;
    nothing << DataSource("file:///x", nullptr);
    EXPECT_EQ(nothing.str(), "");
}

TEST(DataSource, TurnsAPlainPathIntoAFileUrlWhenRead)
{
    std::stringstream stream("/data/plain path.dat\nTestSurveyInformation\nS\n1\n");
    DataSource restored;
    stream >> restored;
    EXPECT_EQ(restored.url(), "file:///data/plain%20path.dat");

    std::stringstream unknown("file:///a\nNoSuchInformation\n");
    EXPECT_THROW(unknown >> restored, std::runtime_error);
}

TEST(AbstractDataInformation, StartsCompleteWithoutAnImportMode)
{
    SurveyInformation information;
    EXPECT_TRUE(information.is_complete());
    EXPECT_EQ(information.ascii_import_mode(), -1);
    information.set_ascii_import_mode(3);
    EXPECT_EQ(information.ascii_import_mode(), 3);
    EXPECT_EQ(information.attaching_image_to_geoId(), 0u);
    EXPECT_EQ(information.image_name(), "");
}

} // namespace
