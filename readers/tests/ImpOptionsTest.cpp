#include "readers/impOptions.h"

#include <QSettings>
#include <QStringList>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Every field given a value other than its default, so that a field that is
// not copied, streamed or stored shows up.
impOptions changedOptions()
{
    impOptions o;
    o.description = "from the text form";
    o.sampling = true;
    o.sampleRatio = 0.25;
    o.useNullValue = false;
    o.nullValue = "-999.25";
    o.mode = 1;
    o.faultFlags = 0;
    o.inlines = false;
    o.importType = 7;
    o.formatFileName = "columns.xml";
    o.xyUnits = 2;
    o.zUnits = 7;
    o.zDirection = 128;
    o.useConstantZ = true;
    o.constantZ = -12.5;
    o.wellCurveConvention = 1;
    o.useSegmentIds = false;
    o.useLineTraceValues = true;
    o.usingLatLong = true;
    o.useSurvey = true;
    o.survey.setName("North Survey");
    o.useLocation = true;
    o.location = {gdfVertex(1.0, 2.0, 3.0), gdfVertex(4.0, 5.0, 6.0)};
    o.wellImportType = 3;
    o.wellSurveyType = 2;
    o.importWellsOnly = true;
    o.importWellDataOnly = true;
    o.createClosedLines = true;
    o.createPositionLines = true;
    o.loadAsContours = true;
    o.loadAsFaults = true;
    o.createSectionSets = true;
    o.createHorizonSets = true;
    o.createLayers = true;
    o.createPatterns = true;
    o.createFiles = true;
    o.useDime = true;
    o.useFilenames = true;
    o.createFaultData = true;
    o.createFoldData = true;
    o.createLineationData = true;
    o.createGeorefData = true;
    o.splitAttribute = "Stratigraphy";
    return o;
}

// The fields that travel in the text stream form and in the settings.
void expectSharedFieldsEqual(const impOptions& a, const impOptions& b)
{
    EXPECT_EQ(a.sampling, b.sampling);
    EXPECT_DOUBLE_EQ(a.sampleRatio, b.sampleRatio);
    EXPECT_EQ(a.useNullValue, b.useNullValue);
    EXPECT_EQ(a.nullValue, b.nullValue);
    EXPECT_EQ(a.mode, b.mode);
    EXPECT_EQ(a.faultFlags, b.faultFlags);
    EXPECT_EQ(a.inlines, b.inlines);
    EXPECT_EQ(a.importType, b.importType);
    EXPECT_EQ(a.formatFileName, b.formatFileName);
    EXPECT_EQ(a.xyUnits, b.xyUnits);
    EXPECT_EQ(a.zUnits, b.zUnits);
    EXPECT_EQ(a.zDirection, b.zDirection);
    EXPECT_EQ(a.useConstantZ, b.useConstantZ);
    EXPECT_DOUBLE_EQ(a.constantZ, b.constantZ);
    EXPECT_EQ(a.wellCurveConvention, b.wellCurveConvention);
    EXPECT_EQ(a.useSegmentIds, b.useSegmentIds);
    EXPECT_EQ(a.useLineTraceValues, b.useLineTraceValues);
    EXPECT_EQ(a.usingLatLong, b.usingLatLong);
    EXPECT_EQ(a.wellSurveyType, b.wellSurveyType);
    EXPECT_EQ(a.importWellsOnly, b.importWellsOnly);
    EXPECT_EQ(a.importWellDataOnly, b.importWellDataOnly);
    EXPECT_EQ(a.createClosedLines, b.createClosedLines);
    EXPECT_EQ(a.createPositionLines, b.createPositionLines);
    EXPECT_EQ(a.createFaultData, b.createFaultData);
    EXPECT_EQ(a.createFoldData, b.createFoldData);
    EXPECT_EQ(a.createLineationData, b.createLineationData);
    EXPECT_EQ(a.createGeorefData, b.createGeorefData);
    EXPECT_EQ(a.splitAttribute, b.splitAttribute);
}

// The fields that only the settings carry, besides the shared ones.
void expectSettingsOnlyFieldsEqual(const impOptions& a, const impOptions& b)
{
    EXPECT_EQ(a.loadAsContours, b.loadAsContours);
    EXPECT_EQ(a.loadAsFaults, b.loadAsFaults);
    EXPECT_EQ(a.createSectionSets, b.createSectionSets);
    EXPECT_EQ(a.createHorizonSets, b.createHorizonSets);
    EXPECT_EQ(a.createLayers, b.createLayers);
    EXPECT_EQ(a.createPatterns, b.createPatterns);
    EXPECT_EQ(a.createFiles, b.createFiles);
    EXPECT_EQ(a.useDime, b.useDime);
    EXPECT_EQ(a.useFilenames, b.useFilenames);
}

void expectEveryFieldEqual(const impOptions& a, const impOptions& b)
{
    expectSharedFieldsEqual(a, b);
    expectSettingsOnlyFieldsEqual(a, b);
    EXPECT_EQ(a.wellImportType, b.wellImportType);
    EXPECT_EQ(a.useSurvey, b.useSurvey);
    EXPECT_EQ(a.survey.name(), b.survey.name());
    EXPECT_EQ(a.useLocation, b.useLocation);
    ASSERT_EQ(a.location.size(), b.location.size());
    for (std::size_t i = 0; i < a.location.size(); ++i)
        EXPECT_TRUE(a.location[i] == b.location[i]) << "location " << i;
    EXPECT_EQ(a.description, b.description);
}

// An options record of another kind, as another reader family would have.
class otherOptions : public impBaseOptions
{
public:
    const char* className() const override { return "impLineOptions"; }
    int columns = 4;
};

// A record that claims the class name of impOptions without being one.
class impostorOptions : public impBaseOptions
{
public:
    const char* className() const override { return "impOptions"; }
};

void clearGroup(const QString& group)
{
    QSettings settings;
    settings.remove(group);
    settings.sync();
}

} // namespace

TEST(ImpOptions, DefaultsAreThoseFormsAndReadersStartFrom)
{
    const impOptions o;
    EXPECT_STREQ(o.className(), "impOptions");
    EXPECT_FALSE(o.sampling);
    EXPECT_DOUBLE_EQ(o.sampleRatio, 1.0);
    EXPECT_TRUE(o.useNullValue);
    EXPECT_EQ(o.nullValue, "1.0E37");
    EXPECT_EQ(o.mode, 3);
    EXPECT_EQ(o.faultFlags, 2);
    EXPECT_TRUE(o.inlines);
    EXPECT_EQ(o.importType, 3);
    EXPECT_EQ(o.formatFileName, "default");
    EXPECT_EQ(o.xyUnits, 1);
    EXPECT_EQ(o.zUnits, 1);
    EXPECT_EQ(o.zDirection, 64);
    EXPECT_FALSE(o.useConstantZ);
    EXPECT_DOUBLE_EQ(o.constantZ, 0.0);
    EXPECT_EQ(o.wellCurveConvention, 3);
    EXPECT_TRUE(o.useSegmentIds);
    EXPECT_FALSE(o.useLineTraceValues);
    EXPECT_FALSE(o.usingLatLong);
    EXPECT_FALSE(o.useSurvey);
    EXPECT_FALSE(o.useLocation);
    EXPECT_TRUE(o.location.empty());
    EXPECT_EQ(o.wellImportType, 0);
    EXPECT_EQ(o.wellSurveyType, 0);
    EXPECT_TRUE(o.splitAttribute.empty());
    const bool switches[] = {o.importWellsOnly, o.importWellDataOnly, o.createClosedLines,
        o.createPositionLines, o.loadAsContours, o.loadAsFaults, o.createSectionSets, o.createHorizonSets,
        o.createLayers, o.createPatterns, o.createFiles, o.useDime, o.useFilenames, o.createFaultData,
        o.createFoldData, o.createLineationData, o.createGeorefData};
    for (bool on : switches)
        EXPECT_FALSE(on);
}

TEST(ImpOptions, CopiesAreWholeAndDeep)
{
    const impOptions original = changedOptions();
    const impOptions constructed(original);
    expectEveryFieldEqual(constructed, original);

    impOptions assigned;
    assigned = original;
    expectEveryFieldEqual(assigned, original);

    // Deep: changing the copy leaves the original alone.
    assigned.location.front().setVertex(9.0, 9.0, 9.0);
    assigned.nullValue = "0";
    EXPECT_TRUE(original.location.front() == gdfVertex(1.0, 2.0, 3.0));
    EXPECT_EQ(original.nullValue, "-999.25");
}

TEST(ImpOptions, CopyThroughTheBaseTakesTheWholeRecordOnlyFromItsOwnKind)
{
    const impOptions original = changedOptions();
    const impBaseOptions& asBase = original;
    impOptions whole;
    whole = asBase;
    expectEveryFieldEqual(whole, original);

    otherOptions other;
    other.description = "line options";
    impOptions fromOther = changedOptions();
    fromOther = static_cast<const impBaseOptions&>(other);
    EXPECT_EQ(fromOther.description, "line options");
    impOptions expected = changedOptions();
    expected.description = "line options";
    expectEveryFieldEqual(fromOther, expected);

    // A record that only claims to be an impOptions is never read as one.
    impostorOptions impostor;
    impostor.description = "impostor";
    impOptions fromImpostor;
    fromImpostor = static_cast<const impBaseOptions&>(impostor);
    EXPECT_EQ(fromImpostor.description, "impostor");
    EXPECT_EQ(fromImpostor.nullValue, "1.0E37");
}

TEST(ImpOptions, StreamFormIsTwentyNineLinesInItsFixedOrder)
{
    std::ostringstream out;
    impOptions().serialise(out);
    EXPECT_EQ(out.str(),
        "0\n1\n1\n1.0E37\n3\n2\n1\n3\ndefault\n1\n1\n64\n0\n0\n1\n0\n3\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n\n");

    // The order: each value lands on its own line.
    impOptions o;
    o.useSegmentIds = false;
    o.wellCurveConvention = 4;
    o.createLineationData = true;
    o.splitAttribute = "Age";
    std::ostringstream marked;
    marked << std::boolalpha; // booleans stay 0 and 1 whatever the stream's flags
    o.serialise(marked);
    EXPECT_EQ(marked.str(),
        "0\n1\n1\n1."
        "0E37\n3\n2\n1\n3\ndefault\n1\n1\n64\n0\n0\n0\n0\n4\n0\n0\n0\n0\n0\n0\n0\n1\n0\n0\n0\nAge\n");
}

TEST(ImpOptions, StreamRoundTripRestoresTheCarriedValuesAndKeepsTheOthers)
{
    const impOptions original = changedOptions();
    std::stringstream stream;
    original.serialise(stream);

    impOptions read;
    read.serialise(stream);
    EXPECT_FALSE(stream.fail());
    expectSharedFieldsEqual(read, original);
    EXPECT_EQ(read.wellImportType, original.wellImportType);
    // Not carried: these keep the reading record's values.
    expectSettingsOnlyFieldsEqual(read, impOptions());
    EXPECT_FALSE(read.useLocation);
    EXPECT_TRUE(read.location.empty());
}

TEST(ImpOptions, StreamRoundTripOfADefaultRecordEndsInAFailedStream)
{
    std::stringstream stream;
    const impOptions defaults;
    defaults.serialise(stream);
    impOptions read = changedOptions();
    read.splitAttribute.clear();
    read.serialise(stream);
    // The empty split attribute is no word: the stream fails on it and the
    // field keeps its (empty) value.
    EXPECT_TRUE(stream.fail());
    expectSharedFieldsEqual(read, impOptions());
}

TEST(ImpOptions, StreamFieldsAreWordsSoABlankShiftsWhatFollows)
{
    impOptions o;
    o.nullValue = "-999 25";
    std::stringstream stream;
    // A string stream is an input and an output stream: a record that is not
    // const would read from it.
    static_cast<const impOptions&>(o).serialise(stream);
    impOptions read;
    read.serialise(stream);
    EXPECT_EQ(read.nullValue, "-999");
    EXPECT_EQ(read.mode, 25);
    EXPECT_EQ(read.faultFlags, 3);
}

TEST(ImpOptions, ReadingAnEmptyGroupGivesDepthAndMetresAndKeepsTheRest)
{
    clearGroup(QStringLiteral("Empty_import_options"));
    impOptions o = changedOptions();
    o.zDirection = 64;
    o.readSettings("Empty");

    EXPECT_EQ(o.xyUnits, 1);
    EXPECT_EQ(o.zUnits, 1);
    EXPECT_EQ(o.zDirection, 128);
    EXPECT_FALSE(o.usingLatLong);
    EXPECT_FALSE(o.useLocation);
    EXPECT_TRUE(o.location.empty());

    impOptions expected = changedOptions();
    expected.xyUnits = 1;
    expected.zUnits = 1;
    expected.zDirection = 128;
    expected.usingLatLong = false;
    expectSharedFieldsEqual(o, expected);
    expectSettingsOnlyFieldsEqual(o, expected);
    EXPECT_EQ(o.wellImportType, 3);
    EXPECT_TRUE(o.useSurvey);
}

TEST(ImpOptions, SettingsRoundTripRestoresEveryKeyedFieldButTheWellImportType)
{
    clearGroup(QStringLiteral("Trip_import_options"));
    impOptions written = changedOptions();
    written.nullValue = "Kärnten −1"; // non-ASCII text survives as UTF-8
    written.writeSettings("Trip");

    impOptions read;
    read.useLocation = true;
    read.location.push_back(gdfVertex(7.0, 7.0, 7.0));
    read.readSettings("Trip");
    expectSharedFieldsEqual(read, written);
    expectSettingsOnlyFieldsEqual(read, written);
    EXPECT_EQ(read.wellImportType, 0);
    EXPECT_FALSE(read.useLocation);
    EXPECT_TRUE(read.location.empty());
    // Not stored at all.
    EXPECT_FALSE(read.useSurvey);

    // The well import type is written, for the forms that look it up.
    QSettings settings;
    EXPECT_EQ(settings.value(QStringLiteral("Trip_import_options/well_import_type")).toInt(), 3);
    EXPECT_EQ(settings.value(QStringLiteral("Trip_import_options/null_value")).toString(),
        QString::fromUtf8("Kärnten −1"));
}

TEST(ImpOptions, SettingsOfTheWrongKindAreConvertedByTheStore)
{
    clearGroup(QStringLiteral("Odd_import_options"));
    {
        QSettings settings;
        settings.setValue(QStringLiteral("Odd_import_options/mode"), QStringLiteral("lines"));
        settings.setValue(QStringLiteral("Odd_import_options/sampling"), QStringLiteral("true"));
        settings.setValue(QStringLiteral("Odd_import_options/sample_ratio"), QStringLiteral("0.5"));
        settings.sync();
    }
    impOptions o;
    o.readSettings("Odd");
    EXPECT_EQ(o.mode, 0);
    EXPECT_TRUE(o.sampling);
    EXPECT_DOUBLE_EQ(o.sampleRatio, 0.5);
}

TEST(ImpOptions, WellSettingsUseAGroupPerKindOfWellData)
{
    const struct
    {
        int wellImportType;
        const char* suffix;
    } cases[] = {
        {0, "_import_wells_options"},
        {1, "_import_well_position_options"},
        {2, "_import_well_survey_options"},
        {3, "_import_well_data_options"},
        {4, "_import_well_top_options"},
        {5, "_import_wells_options"},
        {-1, "_import_wells_options"},
    };
    for (const auto& c : cases) {
        impOptions o;
        o.wellImportType = c.wellImportType;
        EXPECT_EQ(o.secondaryKey(), c.suffix) << c.wellImportType;
    }

    clearGroup(QStringLiteral("Wells_import_well_data_options"));
    impOptions written;
    written.wellImportType = 3;
    written.importWellsOnly = false;
    written.importWellDataOnly = true;
    written.writeWellSettings("Wells");
    QSettings settings;
    EXPECT_TRUE(settings.childGroups().contains(QStringLiteral("Wells_import_well_data_options")));

    impOptions read;
    read.wellImportType = 3;
    read.importWellsOnly = true;
    read.readWellSettings("Wells");
    EXPECT_FALSE(read.importWellsOnly);
    EXPECT_TRUE(read.importWellDataOnly);
    EXPECT_EQ(read.wellImportType, 3);
}

TEST(ImpOptions, UnitSettingsHoldOnlyTheThreeUnitKeys)
{
    clearGroup(QStringLiteral("Grid_units"));
    impOptions o;
    o.xyUnits = 2;
    o.zUnits = 7;
    o.zDirection = 128;
    o.writeUnitSettings("Grid");

    QSettings settings;
    settings.beginGroup(QStringLiteral("Grid_units"));
    QStringList keys = settings.childKeys();
    keys.sort();
    EXPECT_EQ(keys,
        (QStringList {QStringLiteral("xy_units"), QStringLiteral("z_direction"), QStringLiteral("z_units")}));
    EXPECT_EQ(settings.value(QStringLiteral("xy_units")).toInt(), 2);
    EXPECT_EQ(settings.value(QStringLiteral("z_units")).toInt(), 7);
    EXPECT_EQ(settings.value(QStringLiteral("z_direction")).toInt(), 128);
}
