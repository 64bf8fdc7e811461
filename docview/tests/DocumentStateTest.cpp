#include "docview/Document.h"
#include "docview/ModelReference.h"
#include "docview/tests/DocViewTestSupport.h"

#include "base/core/rkUtils.h"
#include "base/qt/product/rkProductInfo.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/HousekeepingException.h"
#include "model/geo/OrientationSymbolsContainer.h"
#include "model/geo/StratColumnContainer.h"
#include "model/geo/WellAttributePrefixes.h"
#include "model/geo/WellMarkerSymbolAttributeContainer.h"
#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/geo/geo_shapes/GeoWell.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"
#include "model/inc/PointDataTypes.h"
#include "model/inc/Section.h"
#include "model/inc/SegyCube.h"
#include "housekeeping/DataSource.h"
#include "utilities/FileNaming.h"
#include <QFile>
#include <QTemporaryDir>
#include "model/inc/Selection.h"
#include "model/inc/Set.h"
#include "model/utilities/ModifyGeosCommand.h"
#include "housekeeping/AbstractDocumentHistory.h"
#include "housekeeping/CommandManager.h"

#include <gtest/gtest.h>

#include <QObject>

#include <algorithm>
#include <vector>

using namespace nquarex;
using namespace nquarex::docview;
using model::AttributeHandler;
using model::AttributeName;
using model::GeoId;
using P = model::Point3<double>;

namespace nquarex {
namespace {

// The document's protected upkeep, reached the way a derived document
// reaches it.
struct Protected : Document {
    static constexpr auto noColours = &Protected::noColoursSetInModel;
    static constexpr auto defaultColours = &Protected::setDefaultColoursBasedOnSets;
    static constexpr auto fromColourMap = &Protected::updateFromSetColourMap;
    static constexpr auto horizonsFromColours = &Protected::updateHorizonsFromColourMap;
    static constexpr auto stressRegistry = &Protected::updateStressAttributeRegistry;
    static constexpr auto showDipData = &Protected::show_vertexCloud_dipdata;
    static constexpr auto showMarkers = &Protected::show_well_markers;
    static constexpr auto simplify = &Protected::simplifyTopBaseHorizonDisplay;
    static constexpr auto symbols = &Protected::initialiseSymbolsDatabase;
    static constexpr auto cubes = &Protected::connectCubes;
};

class ModelMessages : public QObject
{
    Q_OBJECT

public:
    ModelMessages() { model::ModelMessage::subscribe(this, Qt::DirectConnection); }
    ~ModelMessages() override { model::ModelMessage::unsubscribe(this); }

    // The geo changes of every message, in order.
    std::vector<model::ModelMessage::GeoChangeMap> changes;

public slots:
    void handle_message(model::ModelMessage& message) { changes.push_back(message.geo_change_map()); }
};

// A view that records the dog-leg polygons it is told of.
class DoglegView : public dv_test::TestView
{
public:
    using TestView::TestView;
    void updateDoglegPolygonDisplaySettings(const std::set<GeoId>& polygons) override
    {
        ++calls;
        last = polygons;
    }
    void updateTimeDepth() override { ++timeDepth; }
    bool isThisSectionView(const GeoId& section) const override { return section == shown; }

    int calls = 0;
    std::set<GeoId> last;
    int timeDepth = 0;
    GeoId shown;
};

class DocumentStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rkBase::rkProductInfo::init("QuarexViewer");
        rkUtils::setDefaultDataFolderForTesting(QStringLiteral(QUAREX_TEST_DATA_DIR "/defaults"));
    }
    void TearDown() override
    {
        auto& manager = housekeeping::DocumentManager::instance();
        for (const auto& id : manager.current_documents())
            manager.destroy_document(id, true, true, false, housekeeping::DocumentId::null());
    }

    static Document& newDocument()
    {
        return dynamic_cast<Document&>(housekeeping::DocumentManager::instance().create_document());
    }
    static model::Model& modelOf(Document& document) { return static_cast<model::Model&>(document.model()); }

    template<class Shape>
    static std::shared_ptr<model::Geo> add(Document& document, std::shared_ptr<Shape> shape, const std::string& name,
        std::initializer_list<P> points = {P(0, 0, 0), P(10, 0, 0)})
    {
        model::Model& mdl = modelOf(document);
        for (const P& p : points)
            shape->addVertex(p);
        auto geo = std::make_shared<model::Geo>(
            shape, std::make_shared<AttributeHandler>(&mdl.attribute_registry()));
        geo->setName(name);
        mdl.insert(geo);
        return geo;
    }
    static std::shared_ptr<model::Geo> addLine(Document& document, const std::string& name)
    {
        return add(document, std::make_shared<model::geo::geo_shapes::GeoPolylineCollection>(), name);
    }
    static std::shared_ptr<model::Geo> addCloud(
        Document& document, const std::string& name, std::initializer_list<P> points = {P(1, 2, 3)})
    {
        return add(document, std::make_shared<model::geo::geo_shapes::GeoVertexCloud>(), name, points);
    }
    static std::shared_ptr<model::Geo> addWell(Document& document, const std::string& name)
    {
        return add(document, std::make_shared<model::geo::geo_shapes::GeoWell>(), name,
            {P(0, 0, 0), P(0, 0, -100), P(0, 0, -200)});
    }
    static std::shared_ptr<model::Set> addSet(Document& document, const std::string& name, const std::string& type)
    {
        return modelOf(document).geosets().create(name, type, GeoId::null());
    }
    static std::uint64_t keyAt(const model::Geo& geo, std::uint64_t index)
    {
        return geo.vertexShape()->getVertexKeyFromIndex(index);
    }
    // A dip of 30 towards 90 at every vertex.
    static void giveDips(model::Geo& geo)
    {
        auto dips = geo.attributes()->create_vertex_attribute_container(AttributeName::DIP, "", QColor(), "");
        auto azimuths = geo.attributes()->create_vertex_attribute_container(AttributeName::AZIMUTH, "", QColor(), "");
        for (std::uint64_t i = 0; i < geo.vertexShape()->numberVertices(); ++i) {
            dips->setValue(keyAt(geo, i), 30.0f);
            azimuths->setValue(keyAt(geo, i), 90.0f);
        }
    }
};

} // namespace

// ---------------------------------------------------------------------------
// Model references

TEST_F(DocumentStateTest, AReferenceKeepsItsDocumentAndFailsOnceItIsClosed)
{
    Document& first = newDocument();
    const ModelReference reference;
    EXPECT_EQ(reference.doc_id(), first.id());
    Document& second = newDocument();
    EXPECT_EQ(reference.doc_id(), first.id());
    EXPECT_EQ(&reference.document(), &first);
    EXPECT_EQ(ModelReference(second.id()), ModelReference());
    EXPECT_NE(reference, ModelReference(second.id()));
    std::shared_ptr<model::Geo> line = addLine(first, "line");
    EXPECT_EQ(ModelReference(line), reference);

    const housekeeping::DocumentId firstId = first.id();
    housekeeping::DocumentManager::instance().destroy_document(
        firstId, true, true, false, housekeeping::DocumentId::null());
    EXPECT_FALSE(reference.isValid());
    EXPECT_EQ(reference.view(0), nullptr);
    std::string error;
    try {
        reference.model();
    } catch (const housekeeping::HousekeepingException& e) {
        error = e.what();
    }
    EXPECT_NE(error.find("Document does not exist"), std::string::npos) << error;
}

TEST_F(DocumentStateTest, AReferenceMadeWithoutADocumentStaysInvalid)
{
    const ModelReference reference;
    EXPECT_EQ(reference.doc_id(), housekeeping::DocumentId::null());
    EXPECT_FALSE(reference.isValid());
    EXPECT_EQ(reference.view(0), nullptr);
    EXPECT_EQ(reference.view(ViewId()), nullptr);
}

TEST_F(DocumentStateTest, ViewsByIndexStopAtTheNumberOfViews)
{
    Document& document = newDocument();
    auto* view = new dv_test::TestView(&document);
    document.add_view(view);
    const ModelReference reference(document.id());
    EXPECT_EQ(reference.view(0), view);
    EXPECT_EQ(reference.view(1), nullptr);
    EXPECT_EQ(reference.view(-1), nullptr);
    EXPECT_EQ(reference.view(view->id()), view);
}

TEST_F(DocumentStateTest, AttributeListsLeaveOutHiddenStyleAndEmptyColumns)
{
    Document& document = newDocument();
    auto cloud = addCloud(document, "cloud", {P(0, 0, 0), P(1, 0, 0)});
    AttributeHandler& attributes = *cloud->attributes();
    const std::uint64_t key = keyAt(*cloud, 0);
    attributes.create_vertex_attribute_container("my_ratio", "Real", QColor(), "")->setValue(key, 0.2);
    attributes.create_vertex_attribute_container(AttributeName::VISIBILITY, "", QColor(), "")->setValue(key, true);
    attributes.create_vertex_attribute_container(AttributeName::DIP_DATA_SYMBOL_STYLE, "", QColor(), "")
        ->setValue(key, 3);
    attributes.create_vertex_attribute_container("empty_real", "Real", QColor(), "");

    const ModelReference reference(document.id());
    const QStringList names = reference.attributeList({cloud->id()}, AttributeHandler::VERTEX_ATTACHMENT, "");
    EXPECT_TRUE(names.contains("my_ratio"));
    EXPECT_TRUE(names.contains(QString::fromStdString(AttributeName::VISIBILITY)));
    EXPECT_FALSE(names.contains(QString::fromStdString(AttributeName::DIP_DATA_SYMBOL_STYLE)));
    EXPECT_FALSE(names.contains("empty_real"));
    EXPECT_EQ(reference.attributeList({cloud->id()}, AttributeHandler::VERTEX_ATTACHMENT, "Real"),
        QStringList{"my_ratio"});
    // The numeric list does not test for empty columns.
    const QStringList numeric =
        reference.attributeListRealAndInt({cloud->id(), GeoId::null()}, AttributeHandler::VERTEX_ATTACHMENT, false);
    EXPECT_TRUE(numeric.contains("my_ratio"));
    EXPECT_TRUE(numeric.contains("empty_real"));
}

TEST_F(DocumentStateTest, AnEmptyIntersectionStartsTheCommonListAgain)
{
    Document& document = newDocument();
    auto withNames = [&](std::initializer_list<const char*> names) {
        auto cloud = addCloud(document, "cloud");
        for (const char* name : names)
            cloud->attributes()->create_vertex_attribute_container(name, "Real", QColor(), "")->setValue(
                keyAt(*cloud, 0), 1.0);
        return cloud->id();
    };
    const GeoId a = withNames({"x", "y"});
    const GeoId b = withNames({"z"});
    const GeoId c = withNames({"x"});
    const ModelReference reference(document.id());
    EXPECT_EQ(reference.attributeListIntersect({a, b, c}, AttributeHandler::VERTEX_ATTACHMENT, ""), QStringList{"x"});
    EXPECT_TRUE(reference.attributeListIntersect({}, AttributeHandler::VERTEX_ATTACHMENT, "").isEmpty());
}

TEST_F(DocumentStateTest, RegisteringAKnownAttributeChangesNothing)
{
    Document& document = newDocument();
    ModelReference reference(document.id());
    const auto made = reference.insertAttributeInRegistry("my_value", 4u, QColor(Qt::red), "Real", "");
    EXPECT_TRUE(made.second);
    EXPECT_GE(made.first, 0);
    const auto again = reference.insertAttributeInRegistry("my_value", 4u, QColor(Qt::blue), "Integer", "");
    EXPECT_FALSE(again.second);
    EXPECT_EQ(again.first, made.first);
    std::string type = "untouched";
    EXPECT_FALSE(reference.isAttributeInRegistry("no_such_value", type));
    EXPECT_EQ(type, "untouched");
    EXPECT_TRUE(reference.isAttributeInRegistry("my_value", type));
    EXPECT_EQ(type, "Real");
}

// ---------------------------------------------------------------------------
// Symbol tables and the stratigraphic column

TEST_F(DocumentStateTest, SymbolTablesAreMadeOnceWithTheirDefaultRows)
{
    Document& document = newDocument();
    model::Model& mdl = modelOf(document);
    ModelReference reference(document.id());
    ASSERT_EQ(mdl.dipSymbols(), nullptr);
    const auto dips = reference.getOrientationSymbolTable();
    ASSERT_NE(dips, nullptr);
    EXPECT_GT(dips->size(), 0u);
    EXPECT_EQ(mdl.dipSymbols(), dips);
    EXPECT_EQ(reference.getOrientationSymbolTable(), dips);
    EXPECT_EQ(mdl.find(dips->id())->second, dips);

    // An existing table without rows is returned as it is.
    auto empty = std::make_shared<model::geo::WellMarkerSymbolAttributeContainer>(&mdl.attribute_registry());
    mdl.insert(empty);
    EXPECT_EQ(reference.getWellMarkerSymbolsContainer(), empty);
    EXPECT_EQ(empty->size(), 0u);

    const std::size_t before = mdl.size();
    (document.*Protected::symbols)(true);
    EXPECT_EQ(mdl.size(), before + 5);
    (document.*Protected::symbols)(true);
    EXPECT_EQ(mdl.size(), before + 5);
}

TEST_F(DocumentStateTest, TheColumnIsMadeOnlyOnRequestAndFilledWhenEmpty)
{
    Document& document = newDocument();
    model::Model& mdl = modelOf(document);
    ModelReference reference(document.id());
    const std::size_t before = mdl.size();
    EXPECT_EQ(reference.getStratCol(false), nullptr);
    EXPECT_EQ(mdl.size(), before);

    auto column = std::make_shared<model::geo::StratColumnContainer>(&mdl.attribute_registry());
    mdl.insert(column);
    ASSERT_EQ(column->size(), 0u);
    EXPECT_EQ(reference.getStratCol(false), column);
    EXPECT_GT(column->size(), 0u);
}

// ---------------------------------------------------------------------------
// After loading, importing and making a new document

TEST_F(DocumentStateTest, ALoadNamesSurfacesDropsDanglingMembersAndAnnouncesEveryObject)
{
    Document& document = newDocument();
    model::Model& mdl = modelOf(document);
    auto top = addLine(document, "Top:Line 4");
    auto fracture = addLine(document, "Frac:Line 1");
    auto member = addLine(document, "plain");
    auto fractures = addSet(document, "joints", "Fracture_Set");
    fractures->insert(fracture->id(), nullptr);
    auto surface = addSet(document, "Base", "Surface");
    surface->insert(member->id(), nullptr);
    const GeoId gone = GeoId::build(987654);
    surface->insert(gone, nullptr);

    ModelMessages messages;
    document.buildModel();

    EXPECT_EQ(top->surfaceName(), "Top");
    EXPECT_EQ(fracture->surfaceName(), "");
    EXPECT_EQ(member->surfaceName(), "Base");
    EXPECT_FALSE(surface->isMember(gone));
    EXPECT_TRUE(surface->isMember(member->id()));
    // Symbol tables exist after a load.
    EXPECT_NE(mdl.dipSymbols(), nullptr);
    EXPECT_NE(mdl.wellMarkerSymbols(), nullptr);
    // The last message announces every object as new.
    ASSERT_FALSE(messages.changes.empty());
    const auto& last = messages.changes.back();
    EXPECT_EQ(last.size(), mdl.size());
    for (const auto& [id, kind] : last)
        EXPECT_EQ(kind, model::ModelMessage::GeoRefreshed);
}

TEST_F(DocumentStateTest, ALoadRenamesTheOldMarkerPrefixOfWellColourCodes)
{
    Document& document = newDocument();
    auto old = addWell(document, "old");
    auto current = addWell(document, "current");
    modelOf(document).attribute_registry().insert_property(AttributeName::COLOUR_CODE_ATTRIBUTE, "Text");
    const QString oldCode = model::geo::LEGACY_MARKER_ATTRIBUTE_PREFIX + "Sand";
    const QString newCode = model::geo::MARKER_ATTRIBUTE_PREFIX + "Sand";
    old->set_object_attribute(AttributeName::COLOUR_CODE_ATTRIBUTE, oldCode);
    current->set_object_attribute(AttributeName::COLOUR_CODE_ATTRIBUTE, newCode);
    current->colourSetting(model::Geo::eColourObject);
    document.buildModel();
    QString code;
    ASSERT_TRUE(old->object_attribute(AttributeName::COLOUR_CODE_ATTRIBUTE, code));
    EXPECT_EQ(code, newCode);
    EXPECT_EQ(old->colourSetting(), model::Geo::eColourAttribute);
    ASSERT_TRUE(current->object_attribute(AttributeName::COLOUR_CODE_ATTRIBUTE, code));
    EXPECT_EQ(code, newCode);
    EXPECT_EQ(current->colourSetting(), model::Geo::eColourObject);
}

TEST_F(DocumentStateTest, AnImportAnnouncesOnlyItsObjectsUnlessTheOffsetMoved)
{
    Document& document = newDocument();
    model::Model& mdl = modelOf(document);
    addLine(document, "old");
    mdl.updateOffset();
    document.recordContext();
    // Inside the model's box: the offset stays.
    auto added = add(document, std::make_shared<model::geo::geo_shapes::GeoPolylineCollection>(), "new",
        {P(1, 0, 0), P(2, 0, 0)});
    {
        ModelMessages messages;
        document.buildModelAfterImport(-1);
        ASSERT_FALSE(messages.changes.empty());
        EXPECT_EQ(messages.changes.back(),
            (model::ModelMessage::GeoChangeMap{{added->id(), model::ModelMessage::GeoRefreshed}}));
        EXPECT_FALSE(housekeeping::DocumentManager::instance().document_busy(document.id()));
        EXPECT_TRUE(document.recordedGeos().empty());
    }

    // Below the model's box: the offset moves and every object is changed.
    document.recordContext();
    add(document, std::make_shared<model::geo::geo_shapes::GeoPolylineCollection>(), "lower",
        {P(-50, -50, -50), P(-40, -50, -50)});
    ModelMessages messages;
    document.buildModelAfterImport(-1);
    ASSERT_FALSE(messages.changes.empty());
    const auto& last = messages.changes.back();
    EXPECT_EQ(last.size(), mdl.size());
    for (const auto& [id, kind] : last)
        EXPECT_EQ(kind, model::ModelMessage::GeoModified);
}

TEST_F(DocumentStateTest, AnImportWithCodeFiveShowsTheDipDataOfItsPointClouds)
{
    Document& document = newDocument();
    document.recordContext();
    auto cloud = addCloud(document, "dips", {P(0, 0, 0), P(1, 1, 1)});
    cloud->set_object_attribute(AttributeName::DATA_TYPE, model::DIP_DATA_TYPE);
    giveDips(*cloud);
    auto visibility = cloud->attributes()->create_vertex_attribute_container(AttributeName::VISIBILITY, "", QColor(), "");
    for (std::uint64_t i = 0; i < 2; ++i)
        visibility->setValue(keyAt(*cloud, i), false);
    document.buildModelAfterImport(0);
    EXPECT_FALSE(visibility->value(keyAt(*cloud, 0)).toBool());

    document.recordContext();
    auto second = addCloud(document, "more dips", {P(0, 0, 0)});
    second->set_object_attribute(AttributeName::DATA_TYPE, model::DIP_DATA_TYPE);
    giveDips(*second);
    auto secondVisibility =
        second->attributes()->create_vertex_attribute_container(AttributeName::VISIBILITY, "", QColor(), "");
    secondVisibility->setValue(keyAt(*second, 0), false);
    document.buildModelAfterImport(5);
    EXPECT_TRUE(secondVisibility->value(keyAt(*second, 0)).toBool());
    // Only the new cloud is switched.
    EXPECT_FALSE(visibility->value(keyAt(*cloud, 0)).toBool());
}

TEST_F(DocumentStateTest, ANewDocumentGetsItsSymbolTablesAndAnEmptyAnnouncement)
{
    Document& document = newDocument();
    ModelMessages messages;
    document.buildModelAfterNewDocument();
    ASSERT_FALSE(messages.changes.empty());
    // The tables are announced as they come; the last message names them as
    // the objects the model now holds.
    EXPECT_EQ(messages.changes.back().size(), modelOf(document).size());
    EXPECT_NE(modelOf(document).pointSymbols(), nullptr);
}

// ---------------------------------------------------------------------------
// Colours

TEST_F(DocumentStateTest, OnlyWhiteSelectedGeosCountAsUncoloured)
{
    Document& document = newDocument();
    auto white = addLine(document, "white");
    white->setColor(Qt::white);
    auto red = addLine(document, "red");
    red->setColor(Qt::red);
    EXPECT_TRUE((document.*Protected::noColours)({white->id()}, false));
    EXPECT_FALSE((document.*Protected::noColours)({white->id(), red->id()}, false));
    EXPECT_FALSE((document.*Protected::noColours)({}, true));
    EXPECT_TRUE((document.*Protected::noColours)({}, false));
}

TEST_F(DocumentStateTest, FaultSetsTakeTheNumberedColoursAndSetsOutsideTheRequestKeepTheirs)
{
    Document& document = newDocument();
    auto first = addLine(document, "f1");
    auto second = addLine(document, "f2");
    auto setA = addSet(document, "A", model::Set::FAULT_SET_TYPE);
    auto setB = addSet(document, "B", model::Set::FAULT_SET_TYPE);
    setA->insert(first->id(), nullptr);
    setB->insert(second->id(), nullptr);
    setA->setColor(QColor(10, 20, 30));
    std::vector<QColor> defaults;
    ASSERT_TRUE(rkUtils::loadDefaultColourList(defaults));

    ModelMessages messages;
    EXPECT_TRUE((document.*Protected::defaultColours)(
        model::Set::FAULT_SET_TYPE, {setB->id()}, {first->id(), second->id()}));
    const int two = rkUtils::getColourFromInt(2);
    EXPECT_EQ(second->color(), QColor(rkUtils::getRed(two), rkUtils::getGreen(two), rkUtils::getBlue(two)));
    EXPECT_EQ(setB->color(), second->color());
    EXPECT_EQ(first->color(), QColor(10, 20, 30));
    ASSERT_EQ(messages.changes.size(), 1u);
    EXPECT_EQ(messages.changes.back().size(), 2u);
}

TEST_F(DocumentStateTest, HorizonSetsTakeTheDefaultListFromItsEighthEntry)
{
    Document& document = newDocument();
    std::vector<QColor> defaults;
    ASSERT_TRUE(rkUtils::loadDefaultColourList(defaults));
    ASSERT_GT(defaults.size(), 9u);
    std::vector<std::shared_ptr<model::Geo>> lines;
    std::set<GeoId> sets;
    std::set<GeoId> geos;
    for (const char* name : {"H1", "H2", "H3"}) {
        auto line = addLine(document, name);
        auto set = addSet(document, name, model::Set::HORIZON_SET_TYPE);
        set->insert(line->id(), nullptr);
        lines.push_back(line);
        sets.insert(set->id());
        geos.insert(line->id());
    }
    EXPECT_TRUE((document.*Protected::defaultColours)(model::Set::HORIZON_SET_TYPE, sets, geos));
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i]->color(), defaults[(i + 7) % defaults.size()]) << i;
}

TEST_F(DocumentStateTest, SetNamesMatchOnlyInTheirOwnLetterCase)
{
    Document& document = newDocument();
    auto line = addLine(document, "line");
    addSet(document, "Top", model::Set::HORIZON_SET_TYPE)->insert(line->id(), nullptr);
    QMap<std::string, QColor> colours;
    colours.insert("top", Qt::red);
    EXPECT_FALSE((document.*Protected::fromColourMap)(model::Set::HORIZON_SET_TYPE, colours, {}, true));
    EXPECT_FALSE((document.*Protected::fromColourMap)(model::Set::HORIZON_SET_TYPE, {}, {}, true));
}

TEST_F(DocumentStateTest, PointCloudVerticesTakeTheColoursOfTheirHorizonLabels)
{
    Document& document = newDocument();
    auto cloud = addCloud(document, "picks", {P(0, 0, 0), P(1, 0, 0), P(2, 0, 0)});
    auto labels = cloud->attributes()->create_vertex_attribute_container(AttributeName::HORIZON, "", QColor(), "");
    const char* names[] = {"A", "B", "C"};
    for (std::uint64_t i = 0; i < 3; ++i)
        labels->setValue(keyAt(*cloud, i), QString(names[i]));
    QMap<std::string, QColor> colours;
    colours.insert("A", Qt::red);
    colours.insert("C", Qt::blue);

    ModelMessages messages;
    EXPECT_TRUE((document.*Protected::fromColourMap)(model::Set::HORIZON_SET_TYPE, colours, {}, true));
    const auto column = cloud->attributes()->get_vertex_attribute_container(AttributeName::VERTEX_COLOUR);
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->value(keyAt(*cloud, 0)).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(column->attribute_defined(keyAt(*cloud, 1)));
    EXPECT_EQ(column->value(keyAt(*cloud, 2)).value<QColor>(), QColor(Qt::blue));
    EXPECT_EQ(cloud->colourSetting(), model::Geo::eColourVertex);
    ASSERT_EQ(messages.changes.size(), 1u);
    EXPECT_EQ(messages.changes.back().count(cloud->id()), 1u);

    // A map naming none of the labels leaves no colour column behind.
    auto other = addCloud(document, "others", {P(0, 0, 0)});
    other->attributes()->create_vertex_attribute_container(AttributeName::HORIZON, "", QColor(), "")->setValue(
        keyAt(*other, 0), QString("Z"));
    QMap<std::string, QColor> unrelated;
    unrelated.insert("Q", Qt::green);
    EXPECT_FALSE((document.*Protected::fromColourMap)(model::Set::HORIZON_SET_TYPE, unrelated, {other->id()}, false));
    EXPECT_FALSE(other->attributes()->vertex_attribute_container_exists(AttributeName::VERTEX_COLOUR));
}

TEST_F(DocumentStateTest, AGeoJoinsTheHorizonSetWhoseColourMatchesFirstByName)
{
    Document& document = newDocument();
    auto line = addLine(document, "line");
    line->setColor(Qt::red);
    QMap<std::string, QColor> colours;
    colours.insert("Zeta", Qt::red);
    colours.insert("Alpha", Qt::red);
    ModelMessages messages;
    EXPECT_TRUE((document.*Protected::horizonsFromColours)(colours, {}, true));
    auto alpha = modelOf(document).geosets().findByTypeAndName(model::Set::HORIZON_SET_TYPE, "Alpha");
    ASSERT_NE(alpha, nullptr);
    EXPECT_TRUE(alpha->isMember(line->id()));
    EXPECT_EQ(modelOf(document).geosets().findByTypeAndName(model::Set::HORIZON_SET_TYPE, "Zeta"), nullptr);
}

// ---------------------------------------------------------------------------
// Upkeep and display

TEST_F(DocumentStateTest, CubesFollowTheirFilesIntoTheDocumentsFolder)
{
    Document& document = newDocument();
    model::Model& mdl = modelOf(document);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    document.datasource(std::make_shared<housekeeping::DataSource>(
        utilities::filesystem_to_url(folder.filePath("model.quarex").toStdString()), nullptr));
    QFile beside(folder.filePath("moved.sgy"));
    ASSERT_TRUE(beside.open(QIODevice::WriteOnly));
    beside.write(QByteArray(3600, '\0'));
    beside.close();

    auto moved = std::make_shared<model::SegyCube>();
    moved->setName("Moved");
    moved->setBaseFileName("moved.sgy");
    auto lost = std::make_shared<model::SegyCube>();
    lost->setName("Lost");
    lost->setFileName(folder.filePath("gone/lost.sgy"));
    ASSERT_TRUE(mdl.seismic_cubes().addSegyCube(moved, nullptr));
    ASSERT_TRUE(mdl.seismic_cubes().addSegyCube(lost, nullptr));

    (document.*Protected::cubes)();
    EXPECT_EQ(moved->fileName(), folder.filePath("moved.sgy"));
    EXPECT_TRUE(lost->fileName().isEmpty());
    EXPECT_EQ(lost->baseFileName(), "lost.sgy");
}

TEST_F(DocumentStateTest, OnlyTheRegisteredStressPropertiesBecomePressures)
{
    Document& document = newDocument();
    model::AttributeRegistry& registry = modelOf(document).attribute_registry();
    if (registry.find_property(AttributeName::SXZ) == registry.properties_end())
        registry.insert_property(AttributeName::SXZ, "Real");
    const bool hadS1 = registry.find_property(AttributeName::S1) != registry.properties_end();
    (document.*Protected::stressRegistry)();
    EXPECT_EQ(registry.property_info(registry.property_index(AttributeName::SXZ)).category,
        rkBase::UnitRegistry::CATEGORY_PRESSURE);
    EXPECT_EQ(registry.find_property(AttributeName::S1) != registry.properties_end(), hadS1);
}

TEST_F(DocumentStateTest, DipDataBecomeVisibleAndAnEmptyCloudIsStillAnnounced)
{
    Document& document = newDocument();
    auto empty = addCloud(document, "empty", {});
    ModelMessages messages;
    (document.*Protected::showDipData)({}, true);
    ASSERT_EQ(messages.changes.size(), 1u);
    EXPECT_EQ(messages.changes.back().count(empty->id()), 1u);

    (document.*Protected::showDipData)({}, false);
    (document.*Protected::showMarkers)({}, true);
    EXPECT_EQ(messages.changes.size(), 1u);
}

TEST_F(DocumentStateTest, Only3DViewsHearOfPolygonsOnDogLegSections)
{
    Document& document = newDocument();
    auto* view3D = new DoglegView(&document, "3DViewOSG");
    auto* map = new DoglegView(&document, "2DMapView");
    auto* section = new DoglegView(&document, "2DSectionView");
    document.add_view(view3D);
    document.add_view(map);
    document.add_view(section);

    auto polygon = add(document, std::make_shared<model::geo::geo_shapes::GeoPolygon>(), "block",
        {P(0, 0, 0), P(10, 0, 0), P(10, 0, -10)});
    auto trace = std::make_shared<model::geo::geo_shapes::GeoPolylineCollection>();
    trace->addVertex(P(0, 0, 0));
    trace->addVertex(P(10, 0, 0));
    trace->addVertex(P(10, 10, 0));
    trace->setDogLeg(true);
    auto sectionSet = std::dynamic_pointer_cast<model::Section>(
        modelOf(document).geosets().create("S1", model::Set::SECTION_SET_TYPE, GeoId::null()));
    ASSERT_NE(sectionSet, nullptr);
    sectionSet->setTraceLineShape(trace);
    sectionSet->insert(polygon->id(), nullptr);

    document.updateDoglegPolygonDisplaySettings();
    EXPECT_EQ(view3D->calls, 1);
    EXPECT_EQ(view3D->last, std::set<GeoId>{polygon->id()});
    EXPECT_EQ(map->calls, 0);
    EXPECT_EQ(section->calls, 0);

    section->shown = sectionSet->id();
    document.updateTimeDepthInSectionView(sectionSet->id());
    document.updateTimeDepthInSectionView(GeoId::build(424242));
    EXPECT_EQ(section->timeDepth, 1);
    EXPECT_EQ(view3D->timeDepth, 0);
    document.updateTimeDepth();
    EXPECT_EQ(section->timeDepth, 2);
    EXPECT_EQ(map->timeDepth, 0);
}

// ---------------------------------------------------------------------------
// Symbol attributes of older files

TEST_F(DocumentStateTest, APlainPointCloudBecomesPointData)
{
    Document& document = newDocument();
    auto cloud = addCloud(document, "points");
    document.updateSymbolAttributesForOlderRKXFiles({}, true);
    QString dataType;
    ASSERT_TRUE(cloud->object_attribute(AttributeName::DATA_TYPE, dataType));
    EXPECT_EQ(dataType, model::POINT_DATA_TYPE);
    EXPECT_EQ(static_cast<int>(cloud->sizeSetting()), 2);
}

TEST_F(DocumentStateTest, NegativeDipsInASectionBecomeDipDirectionsOnce)
{
    Document& document = newDocument();
    auto make = [&](const char* name) {
        auto cloud = addCloud(document, name, {P(0, 0, 0), P(1, 0, 0)});
        cloud->set_object_attribute(AttributeName::DATA_TYPE, model::DIP_DATA_TYPE);
        auto dips = cloud->attributes()->create_vertex_attribute_container(AttributeName::DIP, "", QColor(), "");
        dips->setValue(keyAt(*cloud, 0), -30.0f);
        dips->setValue(keyAt(*cloud, 1), 40.0f);
        cloud->attributes()->create_vertex_attribute_container(AttributeName::AZIMUTH, "", QColor(), "")->setValue(
            keyAt(*cloud, 0), 90.0f);
        return cloud;
    };
    auto inSection = make("in section");
    auto outside = make("outside");
    modelOf(document).geosets().create("S", model::Set::SECTION_SET_TYPE, GeoId::null())->insert(
        inSection->id(), nullptr);

    auto dipOf = [&](const model::Geo& geo, std::uint64_t index) {
        float value = 0;
        geo.attributes()->attribute(AttributeHandler::VERTEX_ATTACHMENT, keyAt(geo, index), AttributeName::DIP, value);
        return value;
    };
    for (int run = 0; run < 2; ++run) {
        document.updateSymbolAttributesForOlderRKXFiles({}, true);
        EXPECT_FLOAT_EQ(dipOf(*inSection, 0), 30.0f) << run;
        EXPECT_FLOAT_EQ(dipOf(*inSection, 1), 40.0f) << run;
        const auto direction =
            inSection->attributes()->get_vertex_attribute_container(AttributeName::SECTION_DIP_DIRECTION);
        ASSERT_NE(direction, nullptr);
        EXPECT_TRUE(direction->value(keyAt(*inSection, 0)).toBool());
        EXPECT_FALSE(direction->value(keyAt(*inSection, 1)).toBool());
        EXPECT_FLOAT_EQ(dipOf(*outside, 0), -30.0f) << run;
    }
}

TEST_F(DocumentStateTest, AnUntypedHorizonVertexOfAnOlderWellBecomesATopMarker)
{
    Document& document = newDocument();
    auto well = addWell(document, "W1");
    auto horizons = well->attributes()->create_vertex_attribute_container(AttributeName::HORIZON, "", QColor(), "");
    horizons->setValue(keyAt(*well, 1), QString("Chalk"));
    auto types = well->attributes()->create_vertex_attribute_container(AttributeName::TYPE, "", QColor(), "");
    types->setValue(keyAt(*well, 2), QString("Fault cut"));

    document.updateSymbolAttributesForOlderRKXFiles({well->id()}, false);

    ModelReference reference(document.id());
    auto markers = reference.getWellMarkerSymbolsContainer();
    const std::uint64_t top = markers->getKey("Top");
    ASSERT_NE(top, model::NULL_KEY);
    const std::uint64_t key = keyAt(*well, 1);
    auto column = [&](const std::string& name) {
        return well->attributes()->get_vertex_attribute_container(name);
    };
    EXPECT_EQ(column(AttributeName::DIP_DATA_SYMBOL_STYLE)->value(key).toULongLong(), top);
    EXPECT_EQ(column(AttributeName::TYPE)->value(key).toString(), "Top");
    EXPECT_EQ(column(AttributeName::DATA_TYPE)->value(key).toString(), model::WELL_MARKER_DATA_TYPE);
    EXPECT_TRUE(column(AttributeName::VISIBILITY)->value(key).toBool());
    EXPECT_TRUE(column(AttributeName::VERTEX_COLOUR)->attribute_defined(key));
    // A type other than a top or a pick is not restyled as a marker.
    EXPECT_NE(column(AttributeName::DATA_TYPE)->value(keyAt(*well, 2)).toString(), model::WELL_MARKER_DATA_TYPE);
}

TEST_F(DocumentStateTest, MarkersOfALargeLoadStartHidden)
{
    Document& document = newDocument();
    auto well = addWell(document, "W");
    well->attributes()->create_vertex_attribute_container(AttributeName::HORIZON, "", QColor(), "")->setValue(
        keyAt(*well, 0), QString("Top chalk"));
    std::set<GeoId> many{well->id()};
    for (int i = 0; i < 30; ++i)
        many.insert(addLine(document, "filler")->id());
    document.updateSymbolAttributesForOlderRKXFiles(many, false);
    const auto visible = well->attributes()->get_vertex_attribute_container(AttributeName::VISIBILITY);
    ASSERT_NE(visible, nullptr);
    // The marker itself is shown once it is styled; the others keep the
    // hidden default of a large load.
    EXPECT_TRUE(visible->value(keyAt(*well, 0)).toBool());
    EXPECT_FALSE(visible->value(keyAt(*well, 1)).toBool());
}

TEST_F(DocumentStateTest, WellsShowTheirTopsAndKeepOnlyTheFirstOfRepeatedTops)
{
    Document& document = newDocument();
    auto well = addWell(document, "W");
    auto horizons = well->attributes()->create_vertex_attribute_container(AttributeName::HORIZON, "", QColor(), "");
    auto types = well->attributes()->create_vertex_attribute_container(AttributeName::TYPE, "", QColor(), "");
    auto shown = well->attributes()->create_vertex_attribute_container(AttributeName::VISIBILITY, "", QColor(), "");
    auto dataTypes = well->attributes()->create_vertex_attribute_container(AttributeName::DATA_TYPE, "", QColor(), "");
    const char* kinds[] = {"Top", "Top", "Base"};
    for (std::uint64_t i = 0; i < 3; ++i) {
        dataTypes->setValue(keyAt(*well, i), model::WELL_MARKER_DATA_TYPE);
        horizons->setValue(keyAt(*well, i), QString("Chalk"));
        types->setValue(keyAt(*well, i), QString(kinds[i]));
        shown->setValue(keyAt(*well, i), false);
    }
    well->resetDipDataProxy();
    auto visible = [&](std::uint64_t i) { return shown->value(keyAt(*well, i)).toBool(); };

    ModelMessages messages;
    document.show_well_top_markers({}, true);
    ASSERT_EQ(messages.changes.size(), 1u);
    EXPECT_EQ(messages.changes.back().count(well->id()), 1u);
    EXPECT_TRUE(visible(0));
    EXPECT_TRUE(visible(1));
    EXPECT_FALSE(visible(2));
    // Shown already: nothing recorded, nothing sent.
    document.show_well_top_markers({}, true);
    EXPECT_EQ(messages.changes.size(), 1u);
    document.show_well_horizon_markers({}, true);
    EXPECT_EQ(messages.changes.size(), 2u);
    EXPECT_TRUE(visible(2));

    // Two tops of one horizon and a base: only the first top stays shown.
    (document.*Protected::simplify)({well->id()}, false);
    EXPECT_TRUE(visible(0));
    EXPECT_FALSE(visible(1));
    EXPECT_FALSE(visible(2));
    EXPECT_EQ(messages.changes.size(), 3u);
    (document.*Protected::simplify)({well->id()}, false);
    EXPECT_EQ(messages.changes.size(), 3u);
}

// ---------------------------------------------------------------------------
// Well links

TEST_F(DocumentStateTest, AWellFamilysCopiesAreRememberedButNotItsHead)
{
    Document& document = newDocument();
    model::Model& mdl = modelOf(document);
    auto parent = addWell(document, "W1");
    auto lonely = addWell(document, "W2");
    std::vector<std::shared_ptr<model::Geo>> copies;
    for (int i = 0; i < 2; ++i) {
        auto copy = addWell(document, "W1 projected");
        copy->set_object_attribute(AttributeName::ORIGINAL_WELL_ID, parent->id());
        copies.push_back(copy);
    }
    ModelReference reference(document.id());
    auto command = std::make_shared<model::ModifyGeosCommand>(mdl, false, true, false, "Edit", false);
    reference.addChildWellsToCommand(copies.front(), command);
    EXPECT_EQ(command->modifiedGeoIDs(), (std::vector<GeoId>{copies[0]->id(), copies[1]->id()}));

    auto none = std::make_shared<model::ModifyGeosCommand>(mdl, false, true, false, "Edit", false);
    reference.addChildWellsToCommand(lonely, none);
    EXPECT_EQ(none->size(), 0u);
}

TEST_F(DocumentStateTest, DisconnectingTheSelectionIsOneUndoableStep)
{
    Document& document = newDocument();
    model::Model& mdl = modelOf(document);
    auto parent = addWell(document, "W1");
    auto copy = addWell(document, "W1 projected");
    copy->set_object_attribute(AttributeName::ORIGINAL_WELL_ID, parent->id());
    auto surface = addLine(document, "surface");
    ModelReference reference(document.id());
    const auto& history = document.document_history();

    // Nothing linked: no step, the selection is emptied all the same.
    mdl.selection()->select(surface->id());
    const auto before = history.undoSize();
    reference.disconnectFromParentWell();
    EXPECT_EQ(history.undoSize(), before);
    EXPECT_EQ(mdl.selection()->geos_begin(), mdl.selection()->geos_end());

    mdl.selection()->select(std::vector<GeoId>{copy->id(), surface->id()});
    reference.disconnectFromParentWell();
    EXPECT_EQ(history.undoSize(), before + 1);
    EXPECT_FALSE(copy->object_attribute_defined(AttributeName::ORIGINAL_WELL_ID));

    housekeeping::CommandManager::instance().undo(document.id());
    GeoId linked;
    ASSERT_TRUE(copy->object_attribute(AttributeName::ORIGINAL_WELL_ID, linked));
    EXPECT_EQ(linked, parent->id());
}

} // namespace nquarex

#include "DocumentStateTest.moc"
