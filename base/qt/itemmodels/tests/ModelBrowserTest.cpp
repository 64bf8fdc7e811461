// The model browser: the refresh key, selections kept in step between the
// trees, the table and the subjects, releasing data, and the gestures that
// reach the browser when no subject takes them.

#include "base/qt/tests/BrowserTestSupport.h"
#include "base/qt/tests/ItemModelTestSupport.h"

#include "base/qt/itemmodels/QRKObjectTypesTreeView.h"
#include "base/qt/itemmodels/QRKSetsTreeView.h"
#include "base/qt/itemmodels/QRKTableProxyItemModel.h"
#include "base/qt/itemmodels/QRKTableView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace rkBase;
using item_test::TestBrowser;
using item_test::TestBrowserData;
using item_test::TestSubject;

namespace {

// Browser data that notes the cursor shown while it restarts.
class CursorWatchingData : public TestBrowserData
{
public:
    void restart() override
    {
        ++restarts;
        QCursor* cursor = QApplication::overrideCursor();
        busy = cursor && cursor->shape() == Qt::BusyCursor;
        TestBrowserData::restart();
    }
    int restarts = 0;
    bool busy = false;
};

class ModelBrowser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        data.restart();
        for (const char* name : {"Fault 1", "Fault 2"}) {
            subjects.push_back(std::make_unique<TestSubject>(QString::fromLatin1(name)));
            data.objectTypesModel()->addFault(subjects.back().get());
        }
        subjects.push_back(std::make_unique<TestSubject>(QStringLiteral("Pin")));
        data.objectTypesModel()->addPin(subjects.back().get());
        data.restart();
        data.restarts = 0;
        // Tall enough for every folder, with room below the last one.
        browser.topWidget()->resize(300, 1600);
        browser.tableHost()->resize(800, 300);
        browser.topWidget()->show();
        browser.tableHost()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(browser.topWidget()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(browser.tableHost()));
        browser.activate(&data);
    }
    void TearDown() override
    {
        browser.releaseData(&data);
        for (auto& subject : subjects)
            subject->clearNodes();
    }

    QRKObjectTypesTreeView* tree() const { return browser.objectTypesTreeView(); }
    QModelIndex folder(const QString& name) const
    {
        QAbstractItemModel* model = tree()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data(Qt::EditRole).toString() == name)
                return model->index(row, 0);
        return QModelIndex();
    }
    QStringList tableNames() const
    {
        QStringList names;
        QAbstractItemModel* model = browser.tableView()->m_tableView->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names.append(model->index(row, 1).data().toString());
        return names;
    }
    void click(const QModelIndex& index, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, modifiers, tree()->visualRect(index).center());
    }

    std::vector<std::unique_ptr<TestSubject>> subjects;
    CursorWatchingData data;
    TestBrowser browser;
};

TEST_F(ModelBrowser, SetupMakesTheViewsInTheirHosts)
{
    EXPECT_EQ(tree()->parentWidget(), browser.topWidget());
    EXPECT_EQ(browser.setsTreeView()->parentWidget(), browser.topWidget());
    EXPECT_EQ(browser.tableView()->parentWidget(), browser.tableHost());
    EXPECT_EQ(tree()->modelBrowser(), &browser);
    EXPECT_EQ(tableNames(), (QStringList {"Fault 1", "Fault 2", "Pin"}));
}

TEST_F(ModelBrowser, RefreshKeyRebuildsUnderABusyCursorAndRestoresTheViews)
{
    const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Refresh);
    ASSERT_FALSE(keys.isEmpty());
    const QKeySequence refresh = keys.first();
    tree()->expand(folder("Faults"));
    subjects[1]->selected = true;
    browser.matchSelection();

    QApplication::setActiveWindow(browser.topWidget());
    tree()->setFocus();
    QTest::keySequence(tree(), refresh);

    EXPECT_EQ(data.restarts, 1);
    EXPECT_TRUE(data.busy);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(tree()->isExpanded(folder("Faults")));
    const QModelIndexList selected = tree()->selectionModel()->selectedIndexes();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first().data().toString(), QStringLiteral("Fault 2"));

    // Without active data the key does nothing.
    browser.releaseData(&data);
    QTest::keySequence(tree(), refresh);
    EXPECT_EQ(data.restarts, 1);
}

TEST_F(ModelBrowser, SelectingOneFolderFiltersTheTableAndOneObjectBecomesCurrent)
{
    click(folder("Faults"));
    EXPECT_EQ(tableNames(), (QStringList {"Fault 1", "Fault 2"}));
    EXPECT_EQ(browser.tableView()->currentNode(), nullptr);

    tree()->expand(folder("Faults"));
    click(tree()->model()->index(1, 0, folder("Faults")));
    EXPECT_TRUE(subjects[1]->selected);
    EXPECT_EQ(tableNames(), (QStringList {"Fault 1", "Fault 2"})); // the filter stays
    EXPECT_EQ(browser.tableView()->currentSubject(), subjects[1].get());

    // Two rows at once neither filter nor make a row current.
    browser.tableView()->setNodeFilter(nullptr, QRKAbstractSubject::NoField, QVariant());
    browser.tableView()->m_tableView->setCurrentIndex(QModelIndex());
    QItemSelection both;
    both.select(folder("Faults"), folder("Pins"));
    tree()->selectionModel()->select(both, QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(tableNames().size(), 3);
}

TEST_F(ModelBrowser, TableSelectionMarksSubjectsAndSelectsTheTreeRows)
{
    tree()->expand(folder("Faults"));
    QRKTableView* table = browser.tableView();
    const QPoint cell = table->m_tableView->visualRect(table->m_tableView->model()->index(2, 1)).center();
    QTest::mouseClick(table->m_tableView->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    EXPECT_TRUE(subjects[2]->selected);
    EXPECT_FALSE(subjects[0]->selected);
    const QModelIndexList selected = tree()->selectionModel()->selectedIndexes();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first().data().toString(), QStringLiteral("Pin"));
}

TEST_F(ModelBrowser, ReleasingOtherDataChangesNothing)
{
    TestBrowserData other;
    browser.releaseData(&other);
    EXPECT_EQ(browser.activeData(), &data);
    EXPECT_NE(tree()->model()->rowCount(), 0);
    browser.releaseData(&data);
    EXPECT_EQ(browser.activeData(), nullptr);
}

TEST_F(ModelBrowser, MatchSelectionWaitsWhileTheBrowserIsUpdating)
{
    subjects[2]->selected = true;
    browser.setUpdating(true);
    browser.matchSelection();
    EXPECT_TRUE(tree()->selectionModel()->selectedIndexes().isEmpty());
    browser.setUpdating(false);
    browser.matchSelection();
    EXPECT_EQ(tree()->selectionModel()->selectedIndexes().size(), 1);
    browser.clearSelection();
    EXPECT_TRUE(tree()->selectionModel()->selectedIndexes().isEmpty());
    EXPECT_FALSE(browser.updating());
}

TEST_F(ModelBrowser, RightClickBelowTheRowsReachesTheBrowserWithTheRoot)
{
    const QPoint below(10, tree()->viewport()->height() - 5);
    ASSERT_FALSE(tree()->indexAt(below).isValid());
    QContextMenuEvent event(QContextMenuEvent::Mouse, below, tree()->viewport()->mapToGlobal(below));
    QApplication::sendEvent(tree()->viewport(), &event);
    ASSERT_EQ(browser.contextNodes.size(), 1);
    EXPECT_EQ(browser.contextNodes.first(), data.objectTypesModel()->rootNode());

    // A subject that takes the gesture keeps it from the browser.
    tree()->expand(folder("Pins"));
    const QModelIndex pin = tree()->model()->index(0, 0, folder("Pins"));
    subjects[2]->handlesGestures = true;
    const QPoint at = tree()->visualRect(pin).center();
    QContextMenuEvent onPin(QContextMenuEvent::Mouse, at, tree()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree()->viewport(), &onPin);
    EXPECT_EQ(subjects[2]->contextMenus, 1);
    EXPECT_EQ(browser.contextNodes.size(), 1);
}

TEST_F(ModelBrowser, RightClickOnAnEmptyPartOfTheTableReachesTheBrowserWithoutNode)
{
    QTableView* table = browser.tableView()->m_tableView;
    const QPoint empty(10, table->viewport()->height() - 5);
    ASSERT_FALSE(table->indexAt(empty).isValid());
    QContextMenuEvent event(QContextMenuEvent::Mouse, empty, table->viewport()->mapToGlobal(empty));
    QApplication::sendEvent(table->viewport(), &event);
    ASSERT_EQ(browser.contextNodes.size(), 1);
    EXPECT_EQ(browser.contextNodes.first(), nullptr);
}

TEST_F(ModelBrowser, TouchResetKeepsExpansionAndSelection)
{
    tree()->expand(folder("Faults"));
    subjects[0]->selected = true;
    browser.touchReset();
    EXPECT_TRUE(tree()->isExpanded(folder("Faults")));
    EXPECT_EQ(tree()->selectionModel()->selectedIndexes().size(), 1);
    browser.makeCurrent(subjects[0].get());
    EXPECT_EQ(browser.tableView()->currentSubject(), subjects[0].get());
}

} // namespace
