#include "docview/Document.h"
#include "docview/tests/DocViewTestSupport.h"

#include "base/qt/product/rkProductInfo.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/FilesInsertMessage.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/Selection.h"
#include "model/inc/SelectionModeMessage.h"
#include "utilities/FileNaming.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>

#include <vector>

using namespace nquarex;
using namespace nquarex::docview;
using dv_test::TestView;

namespace nquarex {
namespace {

class FilesProbe : public QObject
{
    Q_OBJECT

public:
    FilesProbe() { housekeeping::FilesInsertMessage::subscribe(this, Qt::DirectConnection); }
    ~FilesProbe() override { housekeeping::FilesInsertMessage::unsubscribe(this); }

    int messages = 0;
    std::vector<std::string> files;
    housekeeping::DocumentId document;

public slots:
    void handle_message(housekeeping::FilesInsertMessage& message)
    {
        ++messages;
        files = message.files();
        document = message.documentId();
    }
};

class ViewTest : public ::testing::Test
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

    static QMimeData* urls(const QStringList& paths)
    {
        auto* data = new QMimeData;
        QList<QUrl> list;
        for (const QString& path : paths)
            list.append(QUrl::fromLocalFile(path));
        data->setUrls(list);
        return data;
    }

    static bool dragAccepted(TestView& view, const QStringList& paths)
    {
        std::unique_ptr<QMimeData> data(urls(paths));
        QDragEnterEvent event(QPoint(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        event.setAccepted(false);
        view.dragEnterEvent(&event);
        return event.isAccepted();
    }

    static void drop(TestView& view, const QStringList& paths)
    {
        std::unique_ptr<QMimeData> data(urls(paths));
        QDropEvent event(QPointF(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        view.dropEvent(&event);
    }
};

struct KindCase {
    const char* key;
    AbstractView::ViewType type;
};

} // namespace

TEST_F(ViewTest, TheTypeKeyGivesTheKindExactly)
{
    const KindCase cases[] = {{"3DView", AbstractView::VIEW_3D}, {"3DViewOSG", AbstractView::VIEW_3D},
        {"SedimentView", AbstractView::VIEW_3D}, {"2DMapView", AbstractView::VIEW_MAP},
        {"2DSectionView", AbstractView::VIEW_SECTION}, {"GMapView", AbstractView::VIEW_WEB_MAP},
        {"FieldImageViewer", AbstractView::VIEW_FIELD_IMAGE}, {"3dview", AbstractView::VIEW_UNKNOWN},
        {"AGStereo3DViewOSG", AbstractView::VIEW_UNKNOWN}, {"", AbstractView::VIEW_UNKNOWN}};
    for (const KindCase& c : cases) {
        TestView view(nullptr, c.key);
        EXPECT_EQ(view.viewType(), c.type) << c.key;
    }
    Document& document = newDocument();
    auto geo = std::make_shared<model::Geo>(&static_cast<model::Model&>(document.model()).attribute_registry());
    TestView unknown(nullptr, "3dview");
    EXPECT_EQ(unknown.shape(geo), nullptr);
    TestView section(nullptr, "2DSectionView");
    EXPECT_EQ(section.shape(geo), geo->shapeSection());
}

TEST_F(ViewTest, VerticalAxisNames)
{
    TestView view;
    view.setZType(ELEVATION);
    EXPECT_EQ(view.z_type(), "elevation");
    view.setZType(DEPTH);
    EXPECT_EQ(view.z_type(), "depth");
    view.setZType(TIME);
    EXPECT_EQ(view.z_type(), "time");
    view.setZType(static_cast<ZType>(7));
    EXPECT_EQ(view.z_type(), "time");
}

TEST_F(ViewTest, AFreshViewHasVisibleUnsetBoxesWithLabelsAndGrid)
{
    TestView view;
    EXPECT_FALSE(view.bounding_box_set());
    EXPECT_FALSE(view.survey_bounding_box_set());
    EXPECT_TRUE(view.bounding_box().visible);
    EXPECT_EQ(view.bounding_box().style.to_ulong(), 3u);
    EXPECT_FALSE(view.bounding_box().directions);
    EXPECT_EQ(view.property_name(), "elevation");
    EXPECT_EQ(view.guideLineSetName(), "_GuideLines");

    view.update_bounding_box_grid_spacing(10, 20, 5);
    EXPECT_FALSE(view.bounding_box_set());
    EXPECT_EQ(view.bounding_box().spacing[1], 20);
    view.update_bounding_box_visiblity(false);
    EXPECT_TRUE(view.bounding_box_set());
    EXPECT_FALSE(view.bounding_box().visible);

    view.survey_bounding_box(1, 2, 3, 4, 5, 6, 7, 8, 9, false, 1, true);
    view.survey_bounding_box(10, 20, 30, 40, 50, 60, 70, 80, 90);
    EXPECT_TRUE(view.survey_bounding_box_set());
    EXPECT_EQ(view.survey_bounding_box().extent[5], 60);
    EXPECT_EQ(view.survey_bounding_box().spacing[2], 90);
    // The nine-value form keeps visibility, style and directions.
    EXPECT_FALSE(view.survey_bounding_box().visible);
    EXPECT_EQ(view.survey_bounding_box().style.to_ulong(), 1u);
    EXPECT_TRUE(view.survey_bounding_box().directions);
}

TEST_F(ViewTest, OnlyModelFilesAreAcceptedForDragging)
{
    TestView view;
    EXPECT_TRUE(dragAccepted(view, {"/data/model.QUAREX"}));
    EXPECT_TRUE(dragAccepted(view, {"/data/old.rkx"}));
    EXPECT_FALSE(dragAccepted(view, {"/data/model.quarexz"}));
    EXPECT_FALSE(dragAccepted(view, {"/data/notes.txt"}));
    EXPECT_TRUE(dragAccepted(view, {"/data/notes.txt", "/data/model.quarex"}));
    EXPECT_FALSE(dragAccepted(view, {}));
}

TEST_F(ViewTest, DroppedFilesGoToTheImportFrameworkButFoldersDoNot)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("project.quarex"));
    Document& document = newDocument();
    auto* view = new TestView(&document);
    document.add_view(view);
    FilesProbe probe;

    const QString notes = folder.filePath("notes.txt");
    const QString model = folder.filePath("model.quarex");
    const QString project = folder.filePath("project.quarex");
    drop(*view, {notes, project, model});
    ASSERT_EQ(probe.messages, 1);
    EXPECT_EQ(probe.document, document.id());
    EXPECT_EQ(probe.files,
        (std::vector<std::string> {utilities::filesystem_to_url(notes), utilities::filesystem_to_url(model)}));

    EXPECT_TRUE(dragAccepted(*view, {project}));
    drop(*view, {project});
    EXPECT_EQ(probe.messages, 1);
}

TEST_F(ViewTest, PartSelectionCursorsFollowTheSelectionMode)
{
    Document& document = newDocument();
    auto* view = new TestView(&document);
    document.add_view(view);
    model::Selection& selection = *static_cast<model::Model&>(document.model()).selection();
    QWidget* port = view->viewport();
    port->setCursor(Qt::CrossCursor);

    // A type change while part mode is off leaves the cursor alone.
    model::SelectionModeMessage faces(document.id(), model::SelectionModeMessage::PartTypeFace);
    view->handle_message(faces);
    EXPECT_EQ(port->cursor().shape(), Qt::CrossCursor);

    // Another document's message is ignored.
    model::SelectionModeMessage other(housekeeping::DocumentId::null(), model::SelectionModeMessage::PartModeOff);
    view->handle_message(other);
    EXPECT_EQ(port->cursor().shape(), Qt::CrossCursor);

    // Switching part mode on announces itself to the view: the vertex cursor.
    selection.setPartMode(true);
    EXPECT_EQ(port->cursor().shape(), Qt::BitmapCursor);
    selection.setPartType(model::Selection::PART_MARKER);
    port->setCursor(Qt::CrossCursor);
    model::SelectionModeMessage on(document.id(), model::SelectionModeMessage::PartModeOn);
    view->handle_message(on);
    EXPECT_EQ(port->cursor().shape(), Qt::CrossCursor);

    selection.setPartType(model::Selection::PART_FACE);
    view->handle_message(on);
    EXPECT_EQ(port->cursor().shape(), Qt::BitmapCursor);
    EXPECT_FALSE(port->cursor().pixmap().isNull());

    model::SelectionModeMessage off(document.id(), model::SelectionModeMessage::PartModeOff);
    view->handle_message(off);
    EXPECT_EQ(port->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ViewTest, OnlyTheLastViewAsksTheDocumentBeforeClosing)
{
    Document& document = newDocument();
    auto* first = new TestView(&document);
    auto* second = new TestView(&document);
    document.add_view(first);
    document.add_view(second);
    EXPECT_TRUE(first->canClose());
    EXPECT_FALSE(document.is_closing());

    delete second;
    // The viewer program agrees at once, and the document then closes.
    EXPECT_TRUE(first->canClose());
    EXPECT_TRUE(document.is_closing());
    TestView loose;
    EXPECT_TRUE(loose.canClose());
}

TEST_F(ViewTest, ABusyDocumentRefusesToCloseWithAWarning)
{
    Document& document = newDocument();
    auto* view = new TestView(&document);
    document.add_view(view);
    auto& manager = housekeeping::DocumentManager::instance();
    manager.document_busy(document.id(), true);
    dv_test::BoxAnswerer answer(QMessageBox::Ok);
    EXPECT_FALSE(view->canClose());
    EXPECT_EQ(answer.answered(), 1);
    EXPECT_EQ(answer.lastText(), "Unable to close document.\n\nDocument busy, please try again later.\n");
    EXPECT_FALSE(document.is_closing());
    manager.document_busy(document.id(), false);
}

TEST_F(ViewTest, OverlayWidgetsLieOnTheViewAndLeaveItUndeleted)
{
    TestView view;
    QPointer<QWidget> overlay = new QWidget;
    view.addOverlayWidget(overlay);
    EXPECT_EQ(overlay->parentWidget(), &view);
    view.showOverlayWidget(overlay, false);
    EXPECT_FALSE(view.isOverlayWidgetShown(overlay));
    view.showOverlayWidget(overlay, true);
    EXPECT_TRUE(view.isOverlayWidgetShown(overlay));
    view.moveOverlayWidget(overlay, QPoint(3, 4));
    EXPECT_EQ(overlay->pos(), QPoint(3, 4));
    view.removeOverlayWidget(overlay);
    EXPECT_EQ(overlay->parentWidget(), nullptr);
    EXPECT_FALSE(view.isOverlayWidgetShown(nullptr));
    delete overlay.data();
}

TEST_F(ViewTest, AltIsTheApplicationsModifierForMouseEvents)
{
    EXPECT_FALSE(AbstractView::isAltPressed(nullptr));
    QMouseEvent mouse(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::AltModifier);
    EXPECT_TRUE(AbstractView::isAltPressed(&mouse));
    QMouseEvent plain(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_FALSE(AbstractView::isAltPressed(&plain));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::AltModifier | Qt::ControlModifier);
    EXPECT_TRUE(AbstractView::isAltPressed(&key));
}

TEST_F(ViewTest, AViewMadeForADocumentReachesItsModelBeforeItIsAdded)
{
    Document& document = newDocument();
    TestView view(&document);
    // Bound through the constructor only: the model is there.
    EXPECT_EQ(&view.model(), &document.model());
    view.document(nullptr);
}

} // namespace nquarex

#include "ViewTest.moc"
