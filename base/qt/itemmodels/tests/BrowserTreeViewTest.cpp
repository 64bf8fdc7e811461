// The model-browser tree views: expansion kept in the nodes, selections
// rebuilt from the subjects and reported in source terms, Alt-clicks and
// double-clicks handed to the subjects, the select-all key, current rows
// and the clock badge of rows that are in time.

#include "base/qt/tests/BrowserTestSupport.h"
#include "base/qt/tests/ItemModelTestSupport.h"

#include "base/qt/itemmodels/QRKObjectTypesTreeView.h"
#include "base/qt/itemmodels/QRKSetsTreeView.h"
#include "base/qt/itemmodels/QRKTreeItemSelectionModel.h"
#include "base/qt/itemmodels/QRKTreeProxyItemModel.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace rkBase;
using item_test::TestBrowserData;
using item_test::TestSubject;

namespace {

class TreeView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        data.restart();
        for (const char* name : {"Fault 2", "Fault 10", "Fault 1"}) {
            faults.push_back(std::make_unique<TestSubject>(QString::fromLatin1(name)));
            data.objectTypesModel()->addFault(faults.back().get());
        }
        pin = std::make_unique<TestSubject>(QStringLiteral("Pin"));
        data.objectTypesModel()->addPin(pin.get());
        view.resize(300, 600);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.setSourceModel(&data);
    }
    void TearDown() override
    {
        view.setSourceModel(nullptr);
        for (auto& fault : faults)
            fault->clearNodes();
        pin->clearNodes();
    }

    // The view index of a root folder, found by its name.
    QModelIndex folder(const QString& name) const
    {
        for (int row = 0; row < view.model()->rowCount(); ++row) {
            const QModelIndex index = view.model()->index(row, 0);
            if (index.data(Qt::EditRole).toString() == name)
                return index;
        }
        return QModelIndex();
    }
    QPoint centre(const QModelIndex& index) const { return view.visualRect(index).center(); }

    TestBrowserData data;
    std::vector<std::unique_ptr<TestSubject>> faults;
    std::unique_ptr<TestSubject> pin;
    QRKObjectTypesTreeView view {nullptr};
};

TEST_F(TreeView, ShowsTheModelThroughASortingProxy)
{
    ASSERT_NE(view.proxy(), nullptr);
    EXPECT_EQ(view.model(), view.proxy());
    EXPECT_NE(qobject_cast<QRKTreeItemSelectionModel*>(view.selectionModel()), nullptr);
    EXPECT_EQ(item_test::rowTexts(view.model(), folder("Faults")),
        (QStringList {"Fault 1", "Fault 2", "Fault 10"}));
    EXPECT_EQ(view.nodeFromProxyIndex(QModelIndex()), data.objectTypesModel()->rootNode());
}

TEST_F(TreeView, ExpansionLivesInTheNodesAcrossDetachingAndSorting)
{
    view.expand(folder("Faults"));
    const auto* faultsNode = data.objectTypesModel()->faultFolder();
    EXPECT_TRUE(faultsNode->expanded());

    view.setSourceModel(nullptr);
    view.setSourceModel(&data);
    EXPECT_TRUE(view.isExpanded(folder("Faults")));
    EXPECT_FALSE(view.isExpanded(folder("Pins")));

    // Sorting by a click on the header keeps it expanded.
    QCoreApplication::processEvents(); // lays the header out
    ASSERT_GT(view.header()->height(), 0);
    const QPoint header(view.header()->sectionViewportPosition(0) + 5, view.header()->height() / 2);
    QTest::mouseClick(view.header()->viewport(), Qt::LeftButton, Qt::NoModifier, header);
    EXPECT_EQ(view.header()->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_TRUE(view.isExpanded(folder("Faults")));

    // A change made while the view's signals are blocked is not written back.
    view.blockSignals(true);
    view.collapse(folder("Faults"));
    view.blockSignals(false);
    EXPECT_TRUE(faultsNode->expanded());
    view.expand(folder("Faults"));
    view.collapse(folder("Faults"));
    EXPECT_FALSE(faultsNode->expanded());
}

TEST_F(TreeView, SelectionFromSubjectsWaitsWhileHidden)
{
    faults[0]->selected = true; // "Fault 2"
    view.hide();
    view.matchSelectionFromModelNodes();
    EXPECT_TRUE(view.selectionModel()->selectedIndexes().isEmpty());

    view.show();
    view.setSourceModel(nullptr);
    view.setSourceModel(&data);
    const QModelIndexList selected = view.selectionModel()->selectedIndexes();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first().data().toString(), QStringLiteral("Fault 2"));
}

TEST_F(TreeView, ReportsSelectionsInSourceTermsButNotItsOwnRebuilds)
{
    QSignalSpy changed(&view, &QRKAbstractTreeView::treeSelectionChanged);
    faults[1]->selected = true;
    view.matchSelectionFromModelNodes();
    EXPECT_EQ(changed.count(), 0);

    view.expand(folder("Faults"));
    const QModelIndex first = view.model()->index(0, 0, folder("Faults"));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, centre(first));
    ASSERT_EQ(changed.count(), 1);
    const auto selected = changed.at(0).at(0).value<QItemSelection>();
    ASSERT_EQ(selected.indexes().size(), 1);
    EXPECT_EQ(selected.indexes().first().model(), data.objectTypesModel());
    EXPECT_EQ(data.objectTypesModel()->subjectFromIndex(selected.indexes().first()), faults[2].get());
    EXPECT_TRUE(changed.at(0).at(2).toBool()); // a plain click clears first
}

TEST_F(TreeView, SelectAllSelectsNothing)
{
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(view.selectionModel()->selectedIndexes().isEmpty());
}

TEST_F(TreeView, AltClickGoesToTheSubjectInsteadOfTheView)
{
    view.expand(folder("Faults"));
    const QModelIndex row = view.model()->index(0, 0, folder("Faults"));
    TestSubject* fault = faults[2].get();
    fault->handlesGestures = true;
    QSignalSpy clicked(&view, &QAbstractItemView::clicked);

    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::AltModifier, centre(row));
    EXPECT_EQ(fault->altClicks, 1);
    EXPECT_EQ(clicked.count(), 0);

    // Alt held with a move in between is a drag, not an Alt-click.
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::AltModifier, centre(row));
    QMouseEvent move(
        QEvent::MouseMove, centre(row) + QPoint(1, 0), Qt::LeftButton, Qt::LeftButton, Qt::AltModifier);
    QApplication::sendEvent(view.viewport(), &move);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::AltModifier, centre(row) + QPoint(1, 0));
    EXPECT_EQ(fault->altClicks, 1);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(TreeView, DoubleClickGoesToTheSubjectFirst)
{
    view.expand(folder("Faults"));
    const QModelIndex row = view.model()->index(0, 0, folder("Faults"));
    TestSubject* fault = faults[2].get();
    QSignalSpy doubleClicked(&view, &QAbstractItemView::doubleClicked);
    fault->handlesGestures = true;
    item_test::doubleClick(view.viewport(), centre(row));
    EXPECT_EQ(fault->doubleClicks, 1);
    EXPECT_EQ(doubleClicked.count(), 0);

    fault->handlesGestures = false;
    item_test::doubleClick(view.viewport(), centre(row));
    EXPECT_EQ(fault->doubleClicks, 2);
    EXPECT_EQ(doubleClicked.count(), 1);
    EXPECT_FALSE(view.editStarted()); // the row is not editable
}

TEST_F(TreeView, MakeCurrentFindsTheSubjectBelowTheFolders)
{
    EXPECT_TRUE(view.makeCurrent(faults[1].get()));
    EXPECT_EQ(view.currentSubject(), faults[1].get());
    EXPECT_TRUE(view.selectionModel()->selectedIndexes().isEmpty());
    TestSubject stranger(QStringLiteral("stranger"));
    EXPECT_FALSE(view.makeCurrent(&stranger));
    view.hide();
    EXPECT_FALSE(view.makeCurrent(pin.get()));
}

TEST_F(TreeView, RowsInTimeCarryAClockBadge)
{
    view.expand(folder("Faults"));
    const QModelIndex row = view.model()->index(0, 0, folder("Faults"));
    const QRect rect = view.visualRect(row);
    auto blueInRow = [&]() {
        const QImage image = view.viewport()->grab(rect).toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.blue() > 150 && c.red() < 90 && c.green() < 130;
            }
        return count;
    };
    const int before = blueInRow();
    faults[2]->values[QRKAbstractSubject::InTimeField] = int(Qt::Checked);
    view.viewport()->update();
    EXPECT_GT(blueInRow(), before + 10);
}

TEST(SetsTreeView, ShowsTheSetsModel)
{
    TestBrowserData data;
    data.restart();
    QRKSetsTreeView view(nullptr);
    view.show();
    view.setSourceModel(&data);
    EXPECT_EQ(view.proxy()->sourceModel(), data.setsModel());
    EXPECT_EQ(view.model()->rowCount(), 6);
    // The sets folders start expanded.
    TestSubject surface(QStringLiteral("Surface"));
    data.setsModel()->addSurface(&surface);
    view.setSourceModel(&data);
    EXPECT_TRUE(view.isExpanded(view.model()->index(0, 0)));
    // Another document's data brings its own model.
    TestBrowserData other;
    other.restart();
    view.setSourceModel(&other);
    EXPECT_EQ(view.proxy()->sourceModel(), other.setsModel());
    view.setSourceModel(nullptr);
    surface.clearNodes();
}

} // namespace
