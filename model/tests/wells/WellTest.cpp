#include "base/qt/units/UnitRegistry.h"
#include "model/geo/GeoAttributeContainer.h"
#include "model/geo/Well.h"
#include "model/geo/WellCurveContainer.h"
#include "model/geo/WellMarkerDataContainer.h"
#include "model/geo/geo_shapes/GeoWell.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace nquarex::model;
using geo::GeoAttributeContainer;
using geo::Well;
using geo::WellDataContainer;
using geo::geo_shapes::GeoWell;

namespace {

// Path points are set exactly; the extension arithmetic is one division.
constexpr double kTolerance = 1e-9;

class WellTest : public ::testing::Test
{
protected:
    std::shared_ptr<GeoWell> setPath(Well& well, std::initializer_list<Point3<double>> points,
        rkx::WellSurveyFormat form = rkx::WELL_SURVEY_XYZ)
    {
        auto path = std::make_shared<GeoWell>();
        path->setWellSurveyType(form);
        for (const auto& p : points)
            path->addVertex(p, true);
        well.setShape(path);
        return path;
    }

    // A data set of depths with one real column.
    GeoAttributeContainer table(const std::string& column, std::initializer_list<double> depths)
    {
        if (model.attribute_registry().property_index(column) < 0)
            model.attribute_registry().insert_property(column, rkBase::UnitRegistry::REAL_SYSTEM_TYPE);
        GeoAttributeContainer data(&model.attribute_registry());
        data.setRealProperty(AttributeName::MEASURED_DEPTH);
        data.setRealProperty(column);
        double value = 1.0;
        for (double md : depths) {
            const std::uint64_t row = data.new_row(-1, true);
            data.setRealProperty(AttributeName::MEASURED_DEPTH, row, md);
            data.setRealProperty(column, row, value++);
        }
        return data;
    }

    std::shared_ptr<Well> inserted(std::uint64_t id)
    {
        auto well = std::make_shared<Well>(&model.attribute_registry());
        well->setId(GeoId::build(id));
        model.insert(well, nullptr, true);
        return well;
    }

    Model model;
};

} // namespace

TEST_F(WellTest, ANewWellIsNamedAndCarriesTheDisplayDefaultsAWrappedOneDoesNot)
{
    Well well(&model.attribute_registry());
    EXPECT_EQ(well.key(), "Well");
    EXPECT_EQ(well.name().rfind("Well", 0), 0u);
    int pixels = 0;
    ASSERT_TRUE(well.object_attribute(AttributeName::WELL_SYMBOL_PIXEL_SIZE, pixels));
    EXPECT_EQ(pixels, 7);
    bool showTrack = false;
    ASSERT_TRUE(well.object_attribute(AttributeName::SHOW_WELL_TRACK, showTrack));
    EXPECT_TRUE(showTrack);

    Well wrapped(std::make_shared<GeoWell>(), std::make_shared<AttributeHandler>(&model.attribute_registry()));
    EXPECT_TRUE(wrapped.name().empty());
    EXPECT_FALSE(wrapped.object_attribute_defined(AttributeName::WELL_SYMBOL_PIXEL_SIZE));
    EXPECT_TRUE(wrapped.wellShape());
    EXPECT_FALSE(std::unique_ptr<Geo>(wrapped.create())->name().empty());
}

TEST_F(WellTest, ACopyKeepsTheIdentifiersAndTheDataAnAssignmentDropsTheIdentifiers)
{
    Well well(&model.attribute_registry());
    well.curves().addDataSet(QStringLiteral("Log 1"), table("GR", {0, 10, 20}));
    well.markerData().addDataSet(QStringLiteral("marker data 1"), table("dip", {5}));
    well.setWellCurveId(std::string("W_3"));
    well.setContainerId(AttributeName::WELL_MARKER_DATA_ID, std::string("W_3"));

    const Well copy(well);
    EXPECT_EQ(copy.wellCurveId(), "W_3");
    EXPECT_EQ(copy.wellMarkerDataId(), "W_3");
    EXPECT_TRUE(copy.hasCurveData());
    EXPECT_TRUE(copy.hasMarkerData());
    // The copy's tables are its own.
    Well& mutableCopy = const_cast<Well&>(copy);
    EXPECT_NE(mutableCopy.curves().getDataSet(QStringLiteral("Log 1")),
        well.curves().getDataSet(QStringLiteral("Log 1")));
    EXPECT_EQ(mutableCopy.curves().getDataSet(QStringLiteral("Log 1"))->size(), 3u);

    Well assigned(&model.attribute_registry());
    assigned = well;
    EXPECT_TRUE(assigned.wellCurveId().empty());
    EXPECT_TRUE(assigned.wellMarkerDataId().empty());
    EXPECT_TRUE(assigned.hasCurveData());
    EXPECT_TRUE(assigned.hasMarkerData());
}

TEST_F(WellTest, MarkerQueriesOnEmptyAndFilledContainers)
{
    Well well(&model.attribute_registry());
    EXPECT_EQ(well.markerAttributes(), well.attributes());
    EXPECT_FALSE(well.hasMarkerData());

    well.markerData().addDataSet(QStringLiteral("marker data 1"), GeoAttributeContainer(&model.attribute_registry()));
    EXPECT_FALSE(well.hasMarkerData()) << "a data set without markers";
    EXPECT_NE(well.markerAttributes(), well.attributes());
    EXPECT_EQ(well.markerData().getDataSetName(), QStringLiteral("marker data 1"));
}

TEST_F(WellTest, PathQueries)
{
    Well well(&model.attribute_registry());
    EXPECT_FALSE(well.isVertical());
    EXPECT_EQ(well.length(), 0.0);
    EXPECT_EQ(well.extendWellShape(50.0), NULL_KEY);

    setPath(well, {{0, 0, 0}, {5.0, 5.0, -100}});
    EXPECT_TRUE(well.isVertical());
    setPath(well, {{0, 0, 0}, {5.01, 0, -100}});
    EXPECT_FALSE(well.isVertical());

    setPath(well, {{0, 0, 0}, {0, 0, 120}, {0, 0, 80}}, rkx::WELL_SURVEY_DIRECTIONAL);
    EXPECT_EQ(well.maximumDataMD(), 120.0);
    setPath(well, {{0, 0, 0}, {3, 4, 0}});
    EXPECT_NEAR(well.maximumDataMD(), 5.0, kTolerance);

    auto path = setPath(well, {{0, 0, 100}});
    EXPECT_NE(well.extendWellShape(50.0), NULL_KEY);
    EXPECT_EQ(path->lastVertex(), Point3<double>(0, 0, 50));

    path = setPath(well, {{0, 0, 0}, {0, 0, -100}});
    well.extendWellShape(50.0);
    EXPECT_NEAR(path->lastVertex().z(), -150.0, kTolerance);

    path = setPath(well, {{0, 0, 0}, {0, 0, -100}, {0, 0, -100}});
    EXPECT_EQ(well.extendWellShape(50.0), NULL_KEY) << "no direction to extend in";
    EXPECT_EQ(path->numberVertices(), 3u);
}

TEST_F(WellTest, ConsistencyReportNamesMismatchedIdentifiers)
{
    const auto well = inserted(9);
    EXPECT_TRUE(well->valid().isEmpty());
    well->markerData().addDataSet(QStringLiteral("marker data 1"), table("dip", {1}));
    well->setContainerId(AttributeName::WELL_MARKER_DATA_ID, std::string("W_7"));
    EXPECT_EQ(well->valid(), QStringLiteral("Markers Id == 7\n"));
    well->setContainerId(AttributeName::WELL_MARKER_DATA_ID, std::string("W_9"));
    EXPECT_TRUE(well->valid().isEmpty());

    well->curves().addDataSet(QStringLiteral("Log 1"), table("GR", {1}));
    well->setWellCurveId(std::string("W_4"));
    EXPECT_EQ(well->valid(), QStringLiteral("Logs Id == 4\n"));

    // A projected well answers for its parent's curves; its marker number
    // still matches its own id.
    well->setParentWell(GeoId::build(12));
    EXPECT_EQ(well->valid(), QStringLiteral("Logs Parent does not exist\n"));
}

TEST_F(WellTest, ParentWellsResolveOnlyToWellsOfTheModel)
{
    const auto parent = inserted(20);
    const auto child = inserted(21);
    EXPECT_FALSE(child->isProjected());
    EXPECT_EQ(child->parentWellPtr(), nullptr);

    child->setParentWell(parent->id());
    EXPECT_TRUE(child->isProjected());
    EXPECT_EQ(child->parentWell(), parent->id());
    EXPECT_EQ(child->parentWellPtr(), parent);

    child->setParentIWell(GeoId::build(999));
    EXPECT_TRUE(child->isInterpreted());
    EXPECT_EQ(child->parentIWellPtr(), nullptr) << "no geo with that id";

    auto notAWell = std::make_shared<GeoAttributeContainer>(&model.attribute_registry());
    notAWell->setId(GeoId::build(30));
    model.insert(notAWell, nullptr, true);
    child->setParentIWell(notAWell->id());
    EXPECT_EQ(child->parentIWellPtr(), nullptr);

    // A projected well shares its parent's curves.
    parent->setWellCurveId(std::string("P_20"));
    child->resetCurveDataId();
    EXPECT_EQ(child->wellCurveId(), "P_20");
}

TEST_F(WellTest, MarkerDataIdentifierIsStoredEvenWhenItNamesAnotherWell)
{
    const auto well = inserted(5);
    well->setWellMarkerDataId(std::string("nonumber"));
    EXPECT_EQ(well->wellMarkerDataId(), "nonumber");
    EXPECT_TRUE(well->wellMarkerDataIdExists());
    well->clearWellMarkerDataId();
    EXPECT_FALSE(well->wellMarkerDataIdExists());
    well->setName("W1");
    EXPECT_EQ(well->markerData().dataSetID(false), QStringLiteral("W1_5"));
    well->setWellMarkerDataId(std::string("Old_5"));
    EXPECT_EQ(well->markerData().dataSetID(false), QStringLiteral("Old_5"));
    EXPECT_EQ(well->markerData().dataSetID(true), QStringLiteral("W1_5"));
}

// Containers -----------------------------------------------------------------

TEST_F(WellTest, ContainerNamesTypesAndRemoval)
{
    Well well(&model.attribute_registry());
    auto& curves = well.curves();
    EXPECT_TRUE(curves.dataAttributeNames(QStringLiteral("none"), true).isEmpty());
    EXPECT_EQ(curves.nextDataSetName(false), QStringLiteral("Log 1"));
    EXPECT_EQ(curves.nextDataSetName(true), QStringLiteral("Decimated 1"));

    curves.addDataSet(QStringLiteral("Log 1"), table("GR", {0, 1}));
    curves.addDataSet(QStringLiteral("log 5"), table("dip", {0}));
    curves.addDataSet(QStringLiteral("Logarithm"), table("azimuth", {0}));
    curves.addMergeDataSet(QStringLiteral("Decimated 2"), table("GR", {0}));
    curves.addMergeDataSet(QStringLiteral("decimated3"), table("GR", {0}));
    EXPECT_EQ(curves.nextDataSetName(false), QStringLiteral("Log 6"));
    EXPECT_EQ(curves.nextDataSetName(true), QStringLiteral("Decimated 4"));

    const QVector<QString> names = curves.dataAttributeNames(QStringLiteral("Log 1"), true);
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names[0], QStringLiteral("Measured Depth"));
    EXPECT_EQ(names[1], QStringLiteral("GR"));
    EXPECT_EQ(curves.dataAttributeType(QStringLiteral("Log 1"), QStringLiteral("Measured Depth")),
        WellDataContainer::REAL_DATA);
    EXPECT_EQ(curves.dataAttributeType(QStringLiteral("Log 1"), QStringLiteral("nothing")),
        WellDataContainer::UNKNOWN_DATA);

    // The well names each stored data set.
    QString stored;
    EXPECT_TRUE(well.object_attribute("$Well_Curve_Name_Log 1", stored));
    EXPECT_EQ(stored, QStringLiteral("Log 1"));

    bool dips = false;
    bool logs = false;
    curves.hasDipsAndLogs(dips, logs);
    EXPECT_FALSE(dips) << "dip and azimuth are in different data sets";
    EXPECT_TRUE(logs);
    EXPECT_EQ(curves.maximumDataMD(), 1.0);

    curves.removeDataSet(QStringLiteral("Log 1"), false);
    EXPECT_FALSE(curves.isDefined(QStringLiteral("Log 1")));
    curves.removeAllDataSets(true);
    EXPECT_TRUE(curves.isEmpty());
    EXPECT_TRUE(curves.dataNamesAll().isEmpty());
}

TEST_F(WellTest, OnlyMergedDataSetsLeaveTheContainerEmpty)
{
    Well well(&model.attribute_registry());
    well.curves().addMergeDataSet(QStringLiteral("Merged"), table("GR", {0}));
    EXPECT_TRUE(well.curves().isEmpty());
    EXPECT_EQ(well.curves().dataNamesAll().size(), 1);
    EXPECT_TRUE(well.curves().isLoaded(QStringLiteral("Merged")));
    EXPECT_TRUE(well.curves().getDataSet(QStringLiteral("Merged")));
}

TEST_F(WellTest, DisplaySettingsReadTheWellsNameLists)
{
    Well well(&model.attribute_registry());
    EXPECT_EQ(well.curves().decimationRate(QStringLiteral("Log 1"), QStringLiteral("GR")), 10);
    EXPECT_EQ(well.curves().scalingRange(QStringLiteral("Log 1"), QStringLiteral("GR")), 500);
    const QString list = WellDataContainer::nameListToString(
        {QStringLiteral("Log 1"), QStringLiteral("GR"), QStringLiteral("25")});
    well.create_property(AttributeName::WELL_LOG_DECIMATE_RATE, "Text", QColor(), "");
    ASSERT_TRUE(well.set_object_attribute(AttributeName::WELL_LOG_DECIMATE_RATE, list));
    EXPECT_EQ(well.curves().decimationRate(QStringLiteral("Log 1"), QStringLiteral("GR")), 25);
    EXPECT_EQ(well.curves().color(QStringLiteral("Log 1"), QStringLiteral("GR")), well.color());
}

TEST(WellNameLists, EscapesSurviveARoundTripAndEmptyNamesVanish)
{
    const QStringList names {QStringLiteral("a;b"), QStringLiteral("c_d")};
    EXPECT_EQ(WellDataContainer::nameListToString(names), QStringLiteral("a_:b;c__d"));
    EXPECT_EQ(WellDataContainer::nameListFromString(QStringLiteral("a_:b;c__d")), names);
    EXPECT_EQ(WellDataContainer::nameListFromString(QStringLiteral(";;x;")), QStringList {QStringLiteral("x")});
    EXPECT_EQ(WellDataContainer::nameListFromString(QStringLiteral("a_b")), QStringList {QStringLiteral("a_")});
    EXPECT_TRUE(WellDataContainer::nameListToString({}).isEmpty());
}

// Data-set files ---------------------------------------------------------------

namespace {

class WellDataFiles : public WellTest
{
protected:
    // The folder the store gives a well of this id inside the project.
    QString geoFolder(std::uint64_t id) const
    {
        return project.path() + QStringLiteral("/geos/Well/%1/%2/")
                                    .arg(id % 100, 2, 10, QLatin1Char('0'))
                                    .arg(id, 15, 10, QLatin1Char('0'));
    }
    std::string projectFolder() const { return (project.path() + QLatin1Char('/')).toStdString(); }

    QTemporaryDir project;
};

} // namespace

TEST_F(WellDataFiles, ALogIsWrittenInItsLayoutAndReadBack)
{
    const auto well = inserted(4711);
    well->setName("W 1/A");
    AttributeRegistry& registry = model.attribute_registry();
    registry.insert_property("GR", rkBase::UnitRegistry::REAL_SYSTEM_TYPE);
    registry.insert_property("Facies", rkBase::UnitRegistry::TEXT_SYSTEM_TYPE);
    registry.insert_property("Valid", rkBase::UnitRegistry::BOOLEAN_SYSTEM_TYPE);
    GeoAttributeContainer data(&registry);
    data.setRealProperty(AttributeName::MEASURED_DEPTH);
    data.setRealProperty("GR");
    data.setTextProperty("Facies");
    data.setBoolProperty("Valid");
    const auto first = data.new_row(-1, true);
    data.setRealProperty(AttributeName::MEASURED_DEPTH, first, 100.5);
    data.setRealProperty("GR", first, 80.0);
    data.setTextProperty("Facies", first, QStringLiteral("sand"));
    data.setBoolProperty("Valid", first, true);
    const auto second = data.new_row(-1, true);
    data.setRealProperty(AttributeName::MEASURED_DEPTH, second, 101.0);
    data.setBoolProperty("Valid", second, false);
    ASSERT_TRUE(well->curves().addDataSet(QStringLiteral("Log 1"), data));

    const QString folder = geoFolder(4711);
    ASSERT_TRUE(well->curves().save(folder, true, nullptr, 100));
    EXPECT_EQ(well->wellCurveId(), "W_1_A_4711");
    QFile file(folder + QStringLiteral("W_1_A_4711_Log 1.wlc"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    qint32 version = 0, columns = 0, rows = 0;
    in >> magic >> version >> columns;
    EXPECT_EQ(magic, 0xA0B0C0D0u);
    EXPECT_EQ(version, 2);
    ASSERT_EQ(columns, 3);
    QMap<QString, qint32> types;
    for (int i = 0; i < columns; ++i) {
        QString key;
        qint32 type = -1;
        in >> key >> type;
        types.insert(key, type);
    }
    EXPECT_EQ(types.value(QStringLiteral("GR")), 0);
    EXPECT_EQ(types.value(QStringLiteral("Facies")), 2);
    EXPECT_EQ(types.value(QStringLiteral("Valid")), 4);
    in >> rows;
    EXPECT_EQ(rows, 2);
    file.close();

    // Read back through a fresh start of the container, as after opening.
    well->curves().init(projectFolder());
    EXPECT_TRUE(well->curves().isDefined(QStringLiteral("Log 1")));
    EXPECT_FALSE(well->curves().isLoaded(QStringLiteral("Log 1")));
    EXPECT_EQ(well->curves().dataAttributeType(QStringLiteral("Log 1"), QStringLiteral("Facies")),
        WellDataContainer::TEXT_DATA);
    const auto read = well->curves().getDataSet(QStringLiteral("Log 1"));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    const auto row = read->row_index(1);
    double gr = 0;
    QString facies = QStringLiteral("unset");
    bool valid = true;
    EXPECT_FALSE(read->getRealProperty("GR", row, gr)) << "infinity stands for no value";
    EXPECT_TRUE(read->getTextProperty("Facies", row, facies));
    EXPECT_TRUE(facies.isEmpty());
    EXPECT_TRUE(read->getBoolProperty("Valid", row, valid));
    EXPECT_FALSE(valid);
    double md = 0;
    EXPECT_TRUE(read->getRealProperty(AttributeName::MEASURED_DEPTH, read->row_index(0), md));
    EXPECT_DOUBLE_EQ(md, 100.5);
}

TEST_F(WellDataFiles, ARenamedWellKeepsTheDataSetsItHadNotRead)
{
    const auto well = inserted(12);
    well->setName("Old");
    well->curves().addDataSet(QStringLiteral("Log 1"), table("GR", {0, 10}));
    const QString folder = geoFolder(12);
    ASSERT_TRUE(well->curves().save(folder, true, nullptr, 100));
    well->curves().init(projectFolder());
    ASSERT_FALSE(well->curves().isLoaded(QStringLiteral("Log 1")));

    well->setName("New");
    ASSERT_TRUE(well->curves().save(folder, true, nullptr, 100));
    EXPECT_EQ(well->wellCurveId(), "New_12");
    well->curves().init(projectFolder());
    const auto read = well->curves().getDataSet(QStringLiteral("Log 1"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), 2u);
}

TEST_F(WellDataFiles, AFileThatCannotBeWrittenIsAFailedSave)
{
    const auto well = inserted(3);
    well->curves().addDataSet(QStringLiteral("Log 1"), table("GR", {0}));
    // A plain file where the folder should be.
    QFile blocker(project.path() + QStringLiteral("/blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(well->curves().save(project.path() + QStringLiteral("/blocked/"), true, nullptr, 100));
}

TEST_F(WellDataFiles, SavingRemovesOtherFilesOfItsKindUnlessACopy)
{
    const auto well = inserted(8);
    well->curves().addDataSet(QStringLiteral("Log 1"), table("GR", {0}));
    const QString folder = geoFolder(8);
    QDir().mkpath(folder);
    for (const char* name : {"x.WLC", "Log 9.wlc", "keep.wmd"}) {
        QFile stale(folder + QLatin1String(name));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(well->curves().save(folder, true, nullptr, 100));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("x.WLC")));
    ASSERT_TRUE(well->curves().save(folder, false, nullptr, 100));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("x.WLC")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("Log 9.wlc")));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("keep.wmd")));
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.wlc")}, QDir::Files).size(), 1);
}

TEST_F(WellDataFiles, AFileWithoutRowsDoesNotLoadAndIsForgotten)
{
    const auto well = inserted(6);
    well->setName("W");
    well->setWellCurveId(std::string("W_6"));
    well->create_property("$Well_Curve_Name_Empty", "Text", QColor(), "");
    well->set_object_attribute(std::string("$Well_Curve_Name_Empty"), QStringLiteral("Empty"));
    const QString folder = geoFolder(6);
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("W_6_Empty.wlc"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_4_0);
    out << quint32(0xA0B0C0D0) << qint32(2) << qint32(0) << qint32(0);
    file.close();

    well->curves().init(projectFolder());
    EXPECT_TRUE(well->curves().isDefined(QStringLiteral("Empty")));
    EXPECT_EQ(well->curves().getDataSet(QStringLiteral("Empty")), nullptr);
    EXPECT_FALSE(well->curves().isDefined(QStringLiteral("Empty")));
    EXPECT_TRUE(file.exists()) << "the file stays";
}

TEST_F(WellTest, AttributesAreShownQualifiedOnlyWhenTheirNameIsNotUnique)
{
    Well well(&model.attribute_registry());
    auto& curves = well.curves();
    curves.addDataSet(QStringLiteral("Log 1"), table("GR", {0}));
    EXPECT_EQ(curves.attributeDisplayName(QStringLiteral("Log 1"), QStringLiteral("GR")), QStringLiteral("GR"));
    EXPECT_EQ(curves.attributeDisplayName(QStringLiteral("Log 1"), QStringLiteral("NPHI")),
        QStringLiteral("Log 1 : NPHI"))
        << "no data set has it";
    curves.addDataSet(QStringLiteral("Log 2"), table("GR", {0}));
    EXPECT_EQ(curves.attributeDisplayName(QStringLiteral("Log 1"), QStringLiteral("GR")),
        QStringLiteral("Log 1 : GR"));

    // A data attribute named like a property the well holds is qualified.
    Well other(&model.attribute_registry());
    other.curves().addDataSet(QStringLiteral("Log 1"), table("Well_type", {0}));
    EXPECT_EQ(other.curves().attributeDisplayName(QStringLiteral("Log 1"), QStringLiteral("Well_type")),
        QStringLiteral("Log 1 : Well_type"));
}

TEST_F(WellTest, DisplayNamesLeadBackToTheirDataSet)
{
    Well well(&model.attribute_registry());
    auto& curves = well.curves();
    curves.addDataSet(QStringLiteral("Log 1 : GR"), table("raw", {0}));
    curves.addDataSet(QStringLiteral("Log 1"), table("GR", {0}));

    QString dataSet = QStringLiteral("kept");
    QString attribute = QStringLiteral("kept");
    EXPECT_FALSE(curves.dataSetFromDisplayName(QString(), dataSet, attribute));
    EXPECT_EQ(dataSet, QStringLiteral("kept"));

    struct Case
    {
        const char* display;
        bool found;
        const char* dataSet;
        const char* attribute;
    };
    const Case cases[] = {
        {"Log 1 : GR", true, "Log 1", "GR"},
        {"Log 1 : GR : raw", true, "Log 1 : GR", "raw"},
        {"GR", true, "Log 1", "GR"},
        {"Log 2 : GR", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        EXPECT_EQ(curves.dataSetFromDisplayName(QString::fromUtf8(c.display), dataSet, attribute), c.found);
        EXPECT_EQ(dataSet, QString::fromUtf8(c.dataSet));
        EXPECT_EQ(attribute, QString::fromUtf8(c.attribute));
        EXPECT_EQ(curves.isDataAttribute(QString::fromUtf8(c.display)), c.found);
    }
}

TEST_F(WellTest, RowsAreVisibleByDefaultButKeepWhatTheySay)
{
    Well well(&model.attribute_registry());
    auto data = table("GR", {0, 10});
    data.setBoolProperty(AttributeName::VISIBILITY);
    data.setBoolProperty(AttributeName::VISIBILITY, data.row_index(1), false);
    well.curves().addDataSet(QStringLiteral("Log 1"), data);
    well.curves().resolveDefaultVisibilityAttributes(QStringLiteral("Log 1"));
    const auto read = well.curves().getDataSet(QStringLiteral("Log 1"));
    bool shown = false, visible = true;
    EXPECT_TRUE(read->getBoolProperty(AttributeName::DISPLAY_TEXT, read->row_index(1), shown));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(read->getBoolProperty(AttributeName::VISIBILITY, read->row_index(1), visible));
    EXPECT_FALSE(visible);
    EXPECT_TRUE(read->getBoolProperty(AttributeName::VISIBILITY, read->row_index(0), visible));
    EXPECT_TRUE(visible);
}

TEST_F(WellTest, CurvesStartInTheColourOfTheirAttribute)
{
    Well well(&model.attribute_registry());
    well.setColor(QColor(10, 20, 30));
    auto& curves = well.curves();
    EXPECT_EQ(curves.color(QStringLiteral("Log 7"), QStringLiteral("GR")), QColor(10, 20, 30));
    table("GR", {0});
    const QColor registered = model.attribute_registry().property_color(model.attribute_registry().property_index("GR"));
    curves.updateWell(QStringLiteral("Log 7"), {QStringLiteral("GR")});
    EXPECT_EQ(curves.color(QStringLiteral("Log 7"), QStringLiteral("GR")), registered);
    QString stored;
    EXPECT_TRUE(well.object_attribute("$Well_Curve_Name_Log 7", stored));
    EXPECT_EQ(stored, QStringLiteral("Log 7"));
    // Another well draws these curves in its own settings.
    Well child(&model.attribute_registry());
    child.setColor(QColor(1, 2, 3));
    curves.setDisplayAttributeWell(&child);
    EXPECT_EQ(curves.color(QStringLiteral("Log 7"), QStringLiteral("GR")), QColor(1, 2, 3));
}

// Mapping data onto the path ---------------------------------------------------

TEST_F(WellTest, SamplesArePlacedOnTheSegmentsThatHoldTheirDepth)
{
    Well well(&model.attribute_registry());
    const auto path = setPath(well, {{0, 0, 0}, {0, 0, -100}, {0, 0, -200}});
    well.curves().addDataSet(QStringLiteral("Log 1"), table("GR", {150, 50, 250, 100}));
    QVector<WellDataContainer::VertexDataMapType> mapped;
    ASSERT_TRUE(well.curves().mapDataSetToVertices(QStringLiteral("Log 1"), mapped, nullptr));
    ASSERT_EQ(mapped.size(), 3) << "the sample below the path is left out";
    EXPECT_FLOAT_EQ(mapped[0].md, 50.0f);
    EXPECT_EQ(mapped[0].vertexKey, path->getVertexKeyFromIndex(0));
    EXPECT_EQ(mapped[0].nextVertexKey, path->getVertexKeyFromIndex(1));
    EXPECT_FLOAT_EQ(mapped[0].fraction, 0.5f);
    // A sample on a vertex belongs to the segment that starts there.
    EXPECT_EQ(mapped[1].vertexKey, path->getVertexKeyFromIndex(1));
    EXPECT_FLOAT_EQ(mapped[1].fraction, 0.0f);
    EXPECT_FLOAT_EQ(mapped[2].fraction, 0.5f);
    EXPECT_EQ(path->numberVertices(), 3u);
    EXPECT_EQ(path->wellSurveyType(), rkx::WELL_SURVEY_XYZ) << "the well is not changed";

    // By the display settings: every tenth sample, or the means of windows.
    ASSERT_TRUE(well.curves().mapDataSetToVertices(QStringLiteral("Log 1"), QStringLiteral("GR"), mapped, nullptr));
    ASSERT_EQ(mapped.size(), 1);
    EXPECT_FLOAT_EQ(mapped[0].md, 150.0f);
    well.create_property(AttributeName::WELL_LOG_DECIMATE_TYPE, "Text", QColor(), "");
    well.create_property(AttributeName::WELL_LOG_DECIMATE_RATE, "Text", QColor(), "");
    well.set_object_attribute(AttributeName::WELL_LOG_DECIMATE_TYPE, QStringLiteral("Log 1;GR;1"));
    well.set_object_attribute(AttributeName::WELL_LOG_DECIMATE_RATE, QStringLiteral("Log 1;GR;2"));
    ASSERT_TRUE(well.curves().mapDataSetToVertices(QStringLiteral("Log 1"), QStringLiteral("GR"), mapped, nullptr));
    // Each window is placed at its last sample.
    ASSERT_EQ(mapped.size(), 2);
    EXPECT_FLOAT_EQ(mapped[0].md, 50.0f);
    EXPECT_FLOAT_EQ(mapped[0].meanValue, 1.5f);
    EXPECT_FLOAT_EQ(mapped[1].md, 100.0f);
    EXPECT_FLOAT_EQ(mapped[1].meanValue, 3.5f);

    EXPECT_FALSE(well.curves().mapDataSetToVertices(QStringLiteral("Log 1"), QStringLiteral("none"), mapped, nullptr));
    EXPECT_FALSE(well.curves().mapDataSetToVertices(QStringLiteral("Nothing"), mapped, nullptr));
}

TEST_F(WellTest, ARepeatedVertexGivesNoUndefinedPosition)
{
    Well well(&model.attribute_registry());
    setPath(well, {{0, 0, 0}, {0, 0, -100}, {0, 0, -100}, {0, 0, -200}});
    well.curves().addDataSet(QStringLiteral("Log 1"), table("GR", {100}));
    QVector<WellDataContainer::VertexDataMapType> mapped;
    ASSERT_TRUE(well.curves().mapDataSetToVertices(QStringLiteral("Log 1"), mapped, nullptr));
    ASSERT_EQ(mapped.size(), 1);
    EXPECT_FALSE(std::isnan(mapped[0].fraction));
    EXPECT_GE(mapped[0].fraction, 0.0f);
    EXPECT_LE(mapped[0].fraction, 1.0f);
}

TEST_F(WellTest, TwoWellsGiveDepthsFromOneAndKeysFromTheOther)
{
    Well well(&model.attribute_registry());
    well.curves().addDataSet(QStringLiteral("Log 1"), table("GR", {50}));
    GeoWell depths;
    depths.addVertex(Point3<double>(0, 0, 0), true);
    depths.addVertex(Point3<double>(0, 0, -100), true);
    GeoWell keys;
    keys.addVertex(std::uint64_t(40), Point3<double>(7, 7, 7), true);
    keys.addVertex(std::uint64_t(41), Point3<double>(8, 8, 8), true);
    QVector<WellDataContainer::VertexDataMapType> mapped;
    ASSERT_TRUE(
        well.curves().mapDataSetToVertices(QStringLiteral("Log 1"), QStringLiteral("GR"), mapped, &depths, &keys));
    ASSERT_EQ(mapped.size(), 1);
    EXPECT_EQ(mapped[0].vertexKey, 40u);
    EXPECT_EQ(mapped[0].nextVertexKey, 41u);
    EXPECT_FLOAT_EQ(mapped[0].fraction, 0.5f);
    keys.addVertex(Point3<double>(9, 9, 9), true);
    EXPECT_FALSE(
        well.curves().mapDataSetToVertices(QStringLiteral("Log 1"), QStringLiteral("GR"), mapped, &depths, &keys));
}
