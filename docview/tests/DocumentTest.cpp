#include "docview/Document.h"
#include "docview/tests/DocViewTestSupport.h"

#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "base/qt/product/rkProductInfo.h"
#include "housekeeping/AbstractDocumentFactory.h"
#include "utilities/TConcreteFactory.h"
#include "docview/gui/ViewMessage.h"
#include "housekeeping/DocumentManager.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"
#include "model/inc/Selection.h"
#include "model/inc/Set.h"
#include "utilities/FileNaming.h"
#include "utilities/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <stdexcept>
#include <vector>

using namespace nquarex;
using namespace nquarex::docview;
using dv_test::TestView;

namespace nquarex {
namespace {

// Counts the model messages of one document and keeps the last one.
class ModelMessageProbe : public QObject
{
    Q_OBJECT

public:
    ModelMessageProbe() { model::ModelMessage::subscribe(this, Qt::DirectConnection); }
    ~ModelMessageProbe() override { model::ModelMessage::unsubscribe(this); }

    int messages = 0;
    model::ModelMessage::GeoChangeMap last;

public slots:
    void handle_message(model::ModelMessage& message)
    {
        ++messages;
        last = message.geo_change_map();
    }
};

class ViewMessageProbe : public QObject
{
    Q_OBJECT

public:
    ViewMessageProbe() { docview::gui::ViewMessage::subscribe(this, Qt::DirectConnection); }
    ~ViewMessageProbe() override { docview::gui::ViewMessage::unsubscribe(this); }

    std::vector<int> kinds;

public slots:
    void handle_message(docview::gui::ViewMessage& message) { kinds.push_back(message.m_kind); }
};

// Documents made by the document manager through the library's own factory.
class DocumentTest : public ::testing::Test
{
protected:
    void SetUp() override { rkBase::rkProductInfo::init("QuarexViewer"); }
    void TearDown() override
    {
        auto& manager = housekeeping::DocumentManager::instance();
        for (const auto& id : manager.current_documents())
            manager.destroy_document(id, true, true, false, housekeeping::DocumentId::null());
    }

    Document& newDocument()
    {
        return dynamic_cast<Document&>(housekeeping::DocumentManager::instance().create_document());
    }

    static model::Model& modelOf(Document& document) { return static_cast<model::Model&>(document.model()); }

    static std::shared_ptr<model::Geo> addLine(Document& document)
    {
        model::Model& mdl = modelOf(document);
        auto shape = std::make_shared<model::geo::geo_shapes::GeoPolylineCollection>();
        shape->addVertex(model::Point3<double>(0, 0, 0));
        shape->addVertex(model::Point3<double>(10, 0, 0));
        auto geo = std::make_shared<model::Geo>(
            shape, std::make_shared<model::AttributeHandler>(&mdl.attribute_registry()));
        mdl.insert(geo);
        return geo;
    }

    static std::shared_ptr<model::Geo> addCloud(Document& document)
    {
        model::Model& mdl = modelOf(document);
        auto shape = std::make_shared<model::geo::geo_shapes::GeoVertexCloud>();
        shape->addVertex(model::Point3<double>(1, 2, 3));
        auto geo = std::make_shared<model::Geo>(
            shape, std::make_shared<model::AttributeHandler>(&mdl.attribute_registry()));
        mdl.insert(geo);
        return geo;
    }
};

} // namespace

TEST_F(DocumentTest, ViewsAreNumberedFromOneAndCaptionedWithTheShortTitle)
{
    Document& document = newDocument();
    auto* first = new TestView(&document);
    auto* second = new TestView(&document);
    auto* loose = new TestView(&document);
    document.add_view(first);
    document.add_view(second);

    EXPECT_EQ(first->document_view_num(), 1u);
    EXPECT_EQ(second->document_view_num(), 2u);
    EXPECT_EQ(second->caption(), document.short_title() + " (2)");
    EXPECT_EQ(second->windowTitle().toStdString(), second->caption());
    EXPECT_EQ(first->initialised, 1);
    EXPECT_EQ(document.getNewViewNumber(), 3u);
    // Made for the document but never added: no number, no caption.
    EXPECT_EQ(loose->document_view_num(), 0u);
    EXPECT_TRUE(loose->caption().empty());
    delete loose;
}

TEST_F(DocumentTest, OnlyAFieldImageViewerKeepsItsCaptionWhenBound)
{
    Document& document = newDocument();
    auto* image = new TestView(nullptr, "FieldImageViewer");
    auto* plain = new TestView(nullptr, "3DViewOSG");
    for (TestView* view : {image, plain}) {
        view->m_baseUpdate = false;
        view->caption("Outcrop photo");
        document.add_view(view);
    }
    EXPECT_EQ(image->caption(), "Outcrop photo");
    EXPECT_EQ(plain->caption(), document.short_title());
}

TEST_F(DocumentTest, AddingAViewTwiceKeepsOneEntryAndLogsTheDuplicate)
{
    Document& document = newDocument();
    auto* view = new TestView(&document);
    document.add_view(view);
    dv_test::LogWatch log;
    document.add_view(view);
    EXPECT_EQ(log.count("result.second"), 1);
    EXPECT_EQ(document.gui_map().size(), 1u);
    EXPECT_EQ(document.active_view(), view);
}

TEST_F(DocumentTest, RemovingTheActiveViewActivatesTheMostRecentlyUsedOne)
{
    Document& document = newDocument();
    auto* v1 = new TestView(&document);
    auto* v2 = new TestView(&document);
    auto* v3 = new TestView(&document);
    document.add_view(v1);
    document.add_view(v2);
    document.add_view(v3);
    document.active_view(v1);
    EXPECT_EQ(document.view_history(), (std::list<ViewId> {v1->id(), v3->id(), v2->id()}));

    ViewMessageProbe probe;
    document.remove_view(v1->id());
    EXPECT_EQ(document.active_view(), v3);
    EXPECT_EQ(document.view_history(), (std::list<ViewId> {v3->id(), v2->id()}));
    EXPECT_EQ(v1->document(), nullptr);
    EXPECT_FALSE(v1->isValid());
    // Unbinding keeps number and caption, and announces the view closed.
    EXPECT_EQ(v1->document_view_num(), 1u);
    EXPECT_EQ(probe.kinds, std::vector<int> {docview::gui::ViewMessage::view_destroyed});
    EXPECT_FALSE(document.valid_view(v1));
    delete v1;

    // Removing a view that is not active leaves the active view alone.
    document.remove_view(v2->id());
    EXPECT_EQ(document.active_view(), v3);
    EXPECT_EQ(document.view(std::uint64_t(0)), v3);
    delete v2;
}

TEST_F(DocumentTest, DestroyingABoundViewTakesItOutOfItsDocument)
{
    Document& document = newDocument();
    auto* kept = new TestView(&document);
    auto* gone = new TestView(&document, "2DMapView");
    document.add_view(kept);
    document.add_view(gone);
    EXPECT_EQ(document.firstViewOfType(AbstractView::VIEW_MAP), gone);
    delete gone;
    EXPECT_EQ(document.gui_map().size(), 1u);
    EXPECT_EQ(document.active_view(), kept);
    EXPECT_EQ(document.firstViewOfType(AbstractView::VIEW_MAP), nullptr);
}

TEST_F(DocumentTest, RemovingTheLastViewClosesTheDocumentFromTheEventLoop)
{
    auto& manager = housekeeping::DocumentManager::instance();
    Document& document = newDocument();
    const housekeeping::DocumentId id = document.id();
    auto* view = new TestView(&document);
    document.add_view(view);
    const std::size_t before = manager.num_documents();

    delete view;
    EXPECT_TRUE(document.is_closing());
    EXPECT_TRUE(manager.document_exists(id));
    QCoreApplication::processEvents();
    EXPECT_FALSE(manager.document_exists(id));
    EXPECT_EQ(manager.num_documents(), before - 1);
}

TEST_F(DocumentTest, AViewAddedBeforeTheEventLoopRunsKeepsTheDocument)
{
    auto& manager = housekeeping::DocumentManager::instance();
    Document& document = newDocument();
    const housekeeping::DocumentId id = document.id();
    auto* view = new TestView(&document);
    document.add_view(view);
    delete view;
    ASSERT_TRUE(document.is_closing());
    document.add_view(new TestView(&document));
    EXPECT_FALSE(document.is_closing());
    QCoreApplication::processEvents();
    EXPECT_TRUE(manager.document_exists(id));
}

TEST_F(DocumentTest, TheDocumentDeletesTheViewsStillRegistered)
{
    auto& manager = housekeeping::DocumentManager::instance();
    Document& document = newDocument();
    QPointer<TestView> a = new TestView(&document);
    QPointer<TestView> b = new TestView(&document);
    document.add_view(a);
    document.add_view(b);
    manager.destroy_document(document.id(), true, true, false, housekeeping::DocumentId::null());
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
}

TEST_F(DocumentTest, EmptinessRenderingAndBusyCursorOfADocumentWithoutViews)
{
    Document& document = newDocument();
    addLine(document);
    EXPECT_TRUE(document.empty());
    EXPECT_FALSE(document.beingRendered());
    EXPECT_FALSE(document.valid_view(nullptr));

    auto* view = new TestView(&document);
    document.add_view(view);
    EXPECT_FALSE(document.empty());
    view->m_idle = false;
    EXPECT_TRUE(document.beingRendered());

    // Not a GUI application: only the flag changes, no cursor is pushed.
    document.set_cursor_busy(true);
    EXPECT_TRUE(document.is_cursor_busy());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    document.set_cursor_busy(false);
    EXPECT_FALSE(document.is_cursor_busy());
}

TEST_F(DocumentTest, InstanceFindsOpenDocumentsAndRefusesOthers)
{
    Document& document = newDocument();
    EXPECT_EQ(&Document::instance(document.id()), &document);
    dv_test::LogWatch log;
    EXPECT_ANY_THROW(Document::instance(housekeeping::DocumentId::null()));
    EXPECT_EQ(log.count("ASSERT FAILED"), 1);
}

TEST_F(DocumentTest, CameraBookmarksAreNumberedAndKeptInOrder)
{
    CameraBookmark first;
    CameraBookmark second;
    EXPECT_EQ(second.id(), first.id() + 1);
    const CameraBookmark copy(second);
    EXPECT_EQ(copy.id(), second.id());
    CameraBookmark third("Top", model::Point3<double>(1, 2, 3), model::Rotation::identity(), 50.0);
    EXPECT_EQ(third.id(), second.id() + 1);
    EXPECT_EQ(third.viewType(), AbstractView::VIEW_3D);
    const CameraBookmark map("North", AbstractView::VIEW_MAP, 4, 5, 6);
    EXPECT_EQ(map.focus(), model::Point3<double>(4, 5, 6));
    EXPECT_EQ(map.distance(), 0.0);
    EXPECT_EQ(first.viewType(), AbstractView::VIEW_UNKNOWN);

    Document& document = newDocument();
    document.addCameraBookmark(first);
    document.addCameraBookmark(second);
    document.addCameraBookmark(third);
    document.setCameraBookmark(3, map);
    document.removeCameraBookmark(3);
    ASSERT_EQ(document.cameraBookmarks().size(), 3u);
    document.setCameraBookmark(1, map);
    EXPECT_EQ(document.cameraBookmarks()[1].name(), "North");
    document.removeCameraBookmark(0);
    ASSERT_EQ(document.cameraBookmarks().size(), 2u);
    EXPECT_EQ(document.cameraBookmarks()[0].id(), map.id());
    EXPECT_EQ(document.cameraBookmarks()[1].id(), third.id());
    document.setCameraBookmarks({});
    EXPECT_TRUE(document.cameraBookmarks().empty());
}

TEST_F(DocumentTest, ContextFollowsTheActiveViewAndTheSelection)
{
    Document& document = newDocument();
    auto* view = new TestView(&document, "2DSectionView");
    document.add_view(view);
    const auto line = addLine(document);
    const auto cloud = addCloud(document);
    model::Model& mdl = modelOf(document);

    const DocumentContextInformation& empty = document.context();
    EXPECT_TRUE(empty.isValid());
    EXPECT_EQ(empty.m_view, view);
    EXPECT_TRUE(empty.m_sectionView);
    EXPECT_FALSE(empty.m_view3D);
    EXPECT_TRUE(empty.m_empty);
    EXPECT_FALSE(empty.m_single);
    EXPECT_FALSE(empty.m_sameType);
    EXPECT_EQ(empty.m_numberOfGeos, 2);

    mdl.selection()->select(line->id());
    const DocumentContextInformation& one = document.context();
    EXPECT_TRUE(one.m_single);
    EXPECT_TRUE(one.m_sameType);
    EXPECT_FALSE(one.m_allInSections);
    EXPECT_TRUE(one.typeSelected(line->geoType()));

    mdl.selection()->select(cloud->id());
    const DocumentContextInformation& two = document.context();
    EXPECT_EQ(two.list().size(), 2);
    EXPECT_FALSE(two.m_single);
    EXPECT_FALSE(two.m_sameType);

    document.set_closing();
    const DocumentContextInformation& closing = document.context();
    EXPECT_EQ(closing.m_view, nullptr);
    EXPECT_FALSE(closing.m_sectionView);
    EXPECT_EQ(document.currentContext().m_view, nullptr);
}

TEST_F(DocumentTest, AnEmptyWorkListTakesSectionsAndHorizonsFromTheSelectedSets)
{
    Document& document = newDocument();
    model::Model& mdl = modelOf(document);
    auto section = mdl.geosets().create("Line 1", model::Set::SECTION_SET_TYPE, model::GeoId::null());
    auto horizon = mdl.geosets().create("Top", model::Set::HORIZON_SET_TYPE, model::GeoId::null());
    ASSERT_TRUE(section && horizon);
    mdl.selection()->replace_set_selection({section->id(), horizon->id()});

    const DocumentContextInformation& context = document.context();
    EXPECT_TRUE(context.m_empty);
    EXPECT_EQ(context.m_sections, QSet<model::GeoId> {section->id()});
    EXPECT_EQ(context.m_horizons, QSet<model::GeoId> {horizon->id()});
    EXPECT_EQ(context.m_numberOfSets, 2);
    EXPECT_EQ(context.m_numberOfHorizonSets, 1);
}

TEST_F(DocumentTest, RecordedContextTellsTheImportedObjectsAndOnlyTheyAreAnnounced)
{
    Document& document = newDocument();
    model::Model& mdl = modelOf(document);
    const auto old = addLine(document);
    auto oldSet = mdl.geosets().create("Old", model::Set::HORIZON_SET_TYPE, model::GeoId::null());
    document.recordContext();
    EXPECT_EQ(document.recordedGeos(), std::set<model::GeoId> {old->id()});
    EXPECT_EQ(document.recordedSets(), std::set<model::GeoId> {oldSet->id()});

    const auto a = addLine(document);
    const auto b = addCloud(document);
    auto newSet = mdl.geosets().create("New", model::Set::HORIZON_SET_TYPE, model::GeoId::null());
    std::set<model::GeoId> newSets;
    for (const auto& [id, set] : mdl.geosets())
        if (!document.recordedSets().count(id))
            newSets.insert(id);
    EXPECT_EQ(newSets, std::set<model::GeoId> {newSet->id()});

    ModelMessageProbe probe;
    document.buildModelAfterImport(0);
    // The last message announces the new objects; the symbol tables the
    // upgrade made on the way were announced as they came.
    EXPECT_EQ(probe.last, (model::ModelMessage::GeoChangeMap {{a->id(), model::ModelMessage::GeoRefreshed},
                              {b->id(), model::ModelMessage::GeoRefreshed}}));

    // A load announces every object, the symbol tables among them.
    document.buildModel();
    EXPECT_EQ(probe.last.size(), mdl.size());
    EXPECT_EQ(probe.last.count(old->id()), 1u);

    document.clearContext();
    EXPECT_TRUE(document.recordedGeos().empty());
    EXPECT_TRUE(document.recordedSets().empty());
}

TEST_F(DocumentTest, JournalAppendsReplacesAndRoundTripsThroughFiles)
{
    QTemporaryDir folder;
    Document& document = newDocument();
    const QString target = folder.filePath("journal.txt");
    EXPECT_FALSE(document.journal());
    EXPECT_EQ(document.journal_content(), "");
    EXPECT_FALSE(document.journal_write(target));
    EXPECT_FALSE(QFile::exists(target));

    document.journal_addcontent("A", false);
    EXPECT_EQ(document.journal_content(), "A");
    EXPECT_TRUE(document.modified());
    document.journal_addcontent("A", true);
    EXPECT_EQ(document.journal_content(), "A");
    document.journal_addcontent("B", true);
    EXPECT_EQ(document.journal_content(), "AB");
    document.journal_addcontent("A", false);
    EXPECT_EQ(document.journal_content(), "ABA");
    // The busy marks of the appends are all taken away again.
    EXPECT_FALSE(housekeeping::DocumentManager::instance().document_busy(document.id()));

    document.journal_content(std::string("0123456789"));
    document.journal_content(std::string("xyz"));
    EXPECT_EQ(document.journal_content(), "xyz");

    document.journal_content(std::string("Faulted the top.\nÜberprüft.\n"));
    ASSERT_TRUE(document.journal_write(target));
    Document& other = newDocument();
    other.journal_read(target);
    EXPECT_TRUE(other.journal());
    EXPECT_EQ(other.journal_content(), "Faulted the top.\nÜberprüft.\n");
    EXPECT_TRUE(other.journal_write(utilities::filesystem_to_url(folder.filePath("copy.txt"))));

    other.journal_read(folder.filePath("missing.txt"));
    EXPECT_FALSE(other.journal());
}

TEST_F(DocumentTest, JournalWriteToAnUnwritablePlaceFailsAndLeavesNoFile)
{
    Document& document = newDocument();
    document.journal_content(std::string("notes"));
    EXPECT_FALSE(document.journal_write(QStringLiteral("/nonexistent-folder/journal.txt")));
}

TEST_F(DocumentTest, EachWorkFolderSetUpIsKeptWithTheDocument)
{
    Document& document = newDocument();
    const std::size_t before = document.work_directories().size();
    document.setup_work_dir();
    document.setup_work_dir();
    ASSERT_EQ(document.work_directories().size(), before + 2);
    const QString newest = document.work_directories().back()->path();
    EXPECT_TRUE(QFileInfo(newest).isDir());
    EXPECT_TRUE(QFileInfo(newest).fileName().startsWith("vedra"));
}

TEST_F(DocumentTest, ANewEmptyDocumentIsAnnouncedButAnImportOfNothingIsNot)
{
    Document& document = newDocument();
    ModelMessageProbe probe;
    document.buildModelAfterNewDocument();
    // The announcement comes last and names only the symbol tables the new
    // document made for itself.
    ASSERT_GE(probe.messages, 1);
    EXPECT_EQ(probe.last.size(), modelOf(document).size());
    for (const auto& [id, kind] : probe.last)
        EXPECT_EQ(kind, model::ModelMessage::GeoRefreshed);

    addLine(document);
    modelOf(document).updateOffset();
    document.recordContext();
    const int before = probe.messages;
    document.buildModelAfterImport(0);
    EXPECT_EQ(probe.messages, before);
}

TEST_F(DocumentTest, RefreshAnnouncesEveryGeo)
{
    Document& document = newDocument();
    addLine(document);
    addCloud(document);
    ModelMessageProbe probe;
    document.refresh();
    ASSERT_EQ(probe.messages, 1);
    EXPECT_EQ(probe.last.size(), 2u);
}

TEST_F(DocumentTest, TheLibraryRegistersTheOneDocumentProduct)
{
    const auto products = housekeeping::AbstractDocumentFactory::products();
    EXPECT_NE(std::find(products.begin(), products.end(), "Document"), products.end());
    std::string error;
    try {
        utilities::TConcreteFactory<housekeeping::AbstractDocumentFactory, Document> second("Document");
    } catch (const std::runtime_error& e) {
        error = e.what();
    }
    EXPECT_EQ(error.rfind("Two products with name 'Document'", 0), 0u) << error;
}

TEST_F(DocumentTest, CoordinateSystemChangesThatNeedNoTransformation)
{
    const rkBase::RKCoordinateSystem utm31("+proj=utm +zone=31 +datum=WGS84 +units=m +no_defs");
    const rkBase::RKCoordinateSystem utm32("+proj=utm +zone=32 +datum=WGS84 +units=m +no_defs");
    ASSERT_NE(utm31.coord_system_type(), rkBase::RKCoordinateSystem::CS_UNDEFINED);
    Document& document = newDocument();
    EXPECT_EQ(document.coordinate_system().coord_system_type(), rkBase::RKCoordinateSystem::CS_UNDEFINED);

    // From undefined to defined: assigned, nothing transformed.
    addLine(document);
    EXPECT_TRUE(document.set_coordinate_system(utm31, true));
    EXPECT_EQ(document.coordinate_system(), utm31);
    // Without transformation anything is assigned.
    EXPECT_TRUE(document.set_coordinate_system(utm32, false));
    EXPECT_EQ(document.coordinate_system(), utm32);
    EXPECT_TRUE(document.test_coordinate_transform(utm32));
    EXPECT_TRUE(document.test_coordinate_transform(utm31));

    // From defined to undefined: asked once, true whatever the answer; the
    // busy mark the command holds is given back.
    auto& manager = housekeeping::DocumentManager::instance();
    manager.document_busy(document.id(), true);
    {
        dv_test::BoxAnswerer answer(QMessageBox::No);
        EXPECT_TRUE(document.set_coordinate_system(rkBase::RKCoordinateSystem(), true));
        EXPECT_EQ(answer.answered(), 1);
        EXPECT_TRUE(manager.document_busy(document.id()));
    }
    EXPECT_EQ(document.coordinate_system(), utm32);
    {
        dv_test::BoxAnswerer answer(QMessageBox::Yes);
        EXPECT_TRUE(document.set_coordinate_system(rkBase::RKCoordinateSystem(), true));
    }
    EXPECT_EQ(document.coordinate_system().coord_system_type(), rkBase::RKCoordinateSystem::CS_UNDEFINED);
    manager.document_busy(document.id(), false);
}

TEST_F(DocumentTest, AModelWithAnUntransformableObjectKeepsItsCoordinateSystem)
{
    const rkBase::RKCoordinateSystem utm31("+proj=utm +zone=31 +datum=WGS84 +units=m +no_defs");
    const rkBase::RKCoordinateSystem utm32("+proj=utm +zone=32 +datum=WGS84 +units=m +no_defs");
    Document& document = newDocument();
    addLine(document);
    document.set_coordinate_system(utm31, false);
    // A geo without a shape cannot be transformed.
    modelOf(document).insert(std::make_shared<model::Geo>(&modelOf(document).attribute_registry()));
    EXPECT_FALSE(document.test_coordinate_transform(utm32));
    EXPECT_FALSE(document.set_coordinate_system(utm32, true));
    EXPECT_EQ(document.coordinate_system(), utm31);
}

TEST_F(DocumentTest, AChangeBetweenDefinedSystemsMovesEveryObjectAndAnnouncesIt)
{
    const rkBase::RKCoordinateSystem utm31("+proj=utm +zone=31 +datum=WGS84 +units=m +no_defs");
    const rkBase::RKCoordinateSystem utm32("+proj=utm +zone=32 +datum=WGS84 +units=m +no_defs");
    Document& document = newDocument();
    document.set_coordinate_system(utm31, false);
    // A line where zone 31 holds real places, and a point cloud.
    auto line = addLine(document);
    auto placed = std::make_shared<model::geo::geo_shapes::GeoPolylineCollection>();
    const double before = 500000.0;
    placed->addVertex(model::Point3<double>(before, 5600000.0, 0));
    placed->addVertex(model::Point3<double>(before + 10, 5600000.0, 0));
    line->setShape(placed);
    addCloud(document);

    ModelMessageProbe probe;
    EXPECT_TRUE(document.set_coordinate_system(utm32, true));
    EXPECT_EQ(document.coordinate_system(), utm32);
    EXPECT_LT(line->vertexShape()->getVertexByIndex(0).x(), before - 300000.0);
    // The model's new offset has its own message before the announcement.
    ASSERT_GE(probe.messages, 1);
    ASSERT_EQ(probe.last.size(), 2u);
    for (const auto& [id, kind] : probe.last)
        EXPECT_EQ(kind, model::ModelMessage::GeoModified);
    // The runner's busy mark is given back.
    EXPECT_FALSE(housekeeping::DocumentManager::instance().document_busy(document.id()));

    // The same system again still runs the (identity) transformation and
    // announces every object.
    const int before2 = probe.messages;
    EXPECT_TRUE(document.set_coordinate_system(utm32, true));
    EXPECT_EQ(probe.messages, before2 + 1);
    EXPECT_EQ(probe.last.size(), 2u);
}

} // namespace nquarex

#include "DocumentTest.moc"
