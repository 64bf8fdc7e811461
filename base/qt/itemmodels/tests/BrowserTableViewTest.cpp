// The model-browser table view: the column list, hidden columns, the text
// filter with its key column and icon, double-clicks, current rows,
// selections rebuilt from the subjects, and the editors chosen per column.

#include "base/qt/tests/BrowserTestSupport.h"
#include "base/qt/tests/ItemModelTestSupport.h"

#include "base/qt/unitwidgets/QConstrainedAttributeItemDelegate.h"
#include "base/qt/unitwidgets/QDisplayUnitValueDelegate.h"
#include "base/qt/unitwidgets/QItemColorFromBackgroundDelegate.h"
#include "base/qt/itemmodels/QRKTableProxyItemModel.h"
#include "base/qt/itemmodels/QRKTableView.h"
#include "base/qt/units/UnitRegistry.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>

#include <gtest/gtest.h>

using namespace rkBase;
using item_test::TestBrowserData;
using item_test::TestSubject;

namespace {

// A table whose editable columns may be extended by the test.
class ColumnTable : public QRKTableItemModel
{
public:
    explicit ColumnTable(QRKAbstractModelBrowserData* data)
        : QRKTableItemModel(data)
    {
    }
    void restart() override
    {
        QRKTableItemModel::restart();
        for (const ColumnInfo& info : extra)
            addColumn(info);
    }
    QList<ColumnInfo> extra;
};

class ColumnData : public TestBrowserData
{
public:
    ColumnData()
    {
        delete tableModel();
        table = new ColumnTable(this);
        setTableModel(table);
    }
    ColumnTable* table = nullptr;
};

// A table view that makes a marker delegate for each kind of column.
class MarkingTableView : public QRKTableView
{
public:
    MarkingTableView()
        : QRKTableView(nullptr, nullptr)
    {
    }
    QList<std::pair<int, DelegateKind>> made;

protected:
    QAbstractItemDelegate* createColumnDelegate(DelegateKind kind, int column, const QStringList&) override
    {
        made.append({column, kind});
        return new QStyledItemDelegate(this);
    }
};

class TableView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"Fault 1", "fault block", "Horizon"}) {
            subjects.push_back(std::make_unique<TestSubject>(QString::fromLatin1(name)));
            subjects.back()->values[QRKAbstractSubject::IdField] = static_cast<int>(subjects.size());
        }
    }
    void attach(QRKTableView& view, TestBrowserData& data)
    {
        data.restart();
        for (auto& subject : subjects)
            data.objectTypesModel()->addFault(subject.get());
        data.restart();
        view.resize(800, 300);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.setSourceModel(&data);
    }
    void TearDown() override
    {
        for (auto& subject : subjects)
            subject->clearNodes();
    }
    QStringList names(QRKTableView& view) const
    {
        QStringList texts;
        QAbstractItemModel* model = view.m_tableView->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts.append(model->index(row, 1).data().toString());
        return texts;
    }
    QPoint centre(QRKTableView& view, int row, int column) const
    {
        return view.m_tableView->visualRect(view.m_tableView->model()->index(row, column)).center();
    }

    // Adds a length column in display units, a rock-type column with permitted
    // values and a hidden free-text column to the data's table.
    void addEditorColumns(ColumnData& data, UnitRegistry& registry)
    {
        data.setRegistry(&registry);
        // Attribute fields are positive property indices: the first is taken.
        registry.insert_property(-1, "Porosity", UnitRegistry::REAL_SYSTEM_TYPE, 0, QColor(), "", -1, -1);
        const int rock
            = registry
                  .insert_property(-1, "Rock Type", UnitRegistry::TEXT_SYSTEM_TYPE, 0, QColor(), "", -1, -1)
                  .first->second;
        registry.add_constraint(rock, 1, QStringLiteral("Sandstone"));
        registry.add_constraint(rock, 2, QStringLiteral("Shale"));
        const int free
            = registry.insert_property(-1, "Remark", UnitRegistry::TEXT_SYSTEM_TYPE, 0, QColor(), "", -1, -1)
                  .first->second;

        QRKTableItemModel::ColumnInfo length;
        length.name = "Length";
        length.field = QRKAbstractSubject::WellLengthField;
        length.type = QRKTableItemModel::RealColumn;
        length.unitManager = registry.getDimensionUnitManager();
        QRKTableItemModel::ColumnInfo rockColumn;
        rockColumn.name = "Rock Type";
        rockColumn.field = rock;
        rockColumn.constrained = true;
        rockColumn.unitManager = registry.getDimensionlessUnitManager();
        QRKTableItemModel::ColumnInfo remark = rockColumn;
        remark.name = "Remark";
        remark.field = free;
        remark.unitManager.reset();
        remark.shown = false;
        data.table->extra = {length, rockColumn, remark};
    }

    std::vector<std::unique_ptr<TestSubject>> subjects;
};

TEST_F(TableView, TheFormHasItsNamedParts)
{
    QRKTableView view(nullptr, nullptr);
    EXPECT_EQ(view.objectName(), QStringLiteral("QRKTableView"));
    EXPECT_EQ(view.m_splitter->widget(1), view.m_tableView);
    EXPECT_EQ(view.m_filterReset->toolTip(), QStringLiteral("Reset Filter"));
    EXPECT_TRUE(view.m_tableView->verticalHeader()->isHidden());
    EXPECT_EQ(view.m_tableView->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_TRUE(view.m_tableView->isSortingEnabled());
}

TEST_F(TableView, ColumnListShowsTheColumnsWithNameAsTheKey)
{
    TestBrowserData data;
    QRKTableView view(nullptr, nullptr);
    attach(view, data);
    ASSERT_EQ(view.m_columnListWidget->count(), 8);
    QStringList bold;
    for (int row = 0; row < 8; ++row) {
        QListWidgetItem* item = view.m_columnListWidget->item(row);
        EXPECT_EQ(item->checkState(), Qt::Checked) << row;
        if (item->font().bold())
            bold.append(item->text());
    }
    EXPECT_EQ(bold, (QStringList {"Name"}));

    view.m_columnListWidget->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(view.m_tableView->isColumnHidden(0));
    EXPECT_FALSE(data.tableModel()->columns().at(0).shown);

    // Re-attaching keeps the choice.
    view.setSourceModel(nullptr);
    view.setSourceModel(&data);
    EXPECT_TRUE(view.m_tableView->isColumnHidden(0));
    EXPECT_EQ(view.m_columnListWidget->item(0)->checkState(), Qt::Unchecked);
}

TEST_F(TableView, TextFilterIgnoresCaseAndMarksTheKeyColumnUntilReset)
{
    TestBrowserData data;
    QRKTableView view(nullptr, nullptr);
    attach(view, data);
    QTest::keyClicks(view.m_filter, "ault");
    EXPECT_EQ(names(view), (QStringList {"Fault 1", "fault block"}));
    QAbstractItemModel* model = view.m_tableView->model();
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::DecorationRole).userType(), QMetaType::QIcon);

    QTest::mouseClick(view.m_filterReset, Qt::LeftButton);
    EXPECT_TRUE(view.m_filter->text().isEmpty());
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_FALSE(model->headerData(1, Qt::Horizontal, Qt::DecorationRole).isValid());
}

TEST_F(TableView, DoubleClickingATextColumnMovesTheFilterKey)
{
    TestBrowserData data;
    QRKTableView view(nullptr, nullptr);
    attach(view, data);
    QListWidget* list = view.m_columnListWidget;
    auto doubleClick = [&](int row) {
        const QRect rect = list->visualItemRect(list->item(row));
        item_test::doubleClick(list->viewport(), rect.center());
    };
    doubleClick(2); // "Object Type"
    EXPECT_EQ(view.proxy()->filterKeyColumn(), 2);
    EXPECT_TRUE(list->item(2)->font().bold());
    EXPECT_FALSE(list->item(1)->font().bold());

    doubleClick(3); // "Visible", a check box: nothing changes
    EXPECT_EQ(view.proxy()->filterKeyColumn(), 2);
    EXPECT_FALSE(list->item(3)->font().bold());
}

TEST_F(TableView, DoubleClickOpensTheEditorOnEditableCellsOnly)
{
    TestBrowserData data;
    QRKTableView view(nullptr, nullptr);
    attach(view, data);
    view.m_tableView->sortByColumn(0, Qt::AscendingOrder);
    TestSubject* first = subjects[0].get();

    item_test::doubleClick(view.m_tableView->viewport(), centre(view, 0, 1));
    EXPECT_EQ(first->doubleClicks, 0);
    EXPECT_NE(view.m_tableView->viewport()->findChild<QLineEdit*>(), nullptr); // the name editor

    item_test::doubleClick(view.m_tableView->viewport(), centre(view, 0, 0));
    EXPECT_EQ(first->doubleClicks, 1);
}

TEST_F(TableView, MakeCurrentAndSelectionFromSubjects)
{
    TestBrowserData data;
    QRKTableView view(nullptr, nullptr);
    attach(view, data);
    QSignalSpy changed(&view, &QRKTableView::tableSelectionChanged);

    EXPECT_TRUE(view.makeCurrent(subjects[2].get()));
    EXPECT_EQ(view.currentSubject(), subjects[2].get());

    subjects[0]->selected = true;
    subjects[1]->selected = true;
    view.matchSelectionFromModelNodes();
    EXPECT_EQ(changed.count(), 0); // a rebuild is not reported
    EXPECT_EQ(view.selectionModel()->selectedRows().size(), 2);
    EXPECT_EQ(view.selectionModel()->selectedIndexes().size(), 2 * 8);

    QTest::mouseClick(view.m_tableView->viewport(), Qt::LeftButton, Qt::NoModifier, centre(view, 2, 1));
    ASSERT_EQ(changed.count(), 1);
    const auto selected = changed.at(0).at(0).value<QItemSelection>();
    ASSERT_FALSE(selected.isEmpty());
    EXPECT_EQ(selected.indexes().first().model(), data.tableModel());

    view.hide();
    EXPECT_FALSE(view.makeCurrent(subjects[0].get()));
}

TEST_F(TableView, EditorsAreChosenByColumnKind)
{
    ColumnData data;
    UnitRegistry registry;
    addEditorColumns(data, registry);

    MarkingTableView view;
    attach(view, data);
    using Kind = QRKTableView::DelegateKind;
    QStringList values;
    EXPECT_EQ(view.columnDelegateKind(9, &values), Kind::ConstrainedValue);
    EXPECT_EQ(values, (QStringList {"Sandstone", "Shale"}));
    EXPECT_EQ(view.columnDelegateKind(10), Kind::Default); // no fixed values
    const QList<std::pair<int, Kind>> expected
        = {{5, Kind::Colour}, {8, Kind::UnitValue}, {9, Kind::ConstrainedValue}};
    EXPECT_EQ(view.made, expected);
    EXPECT_NE(view.m_tableView->itemDelegateForColumn(8), nullptr);
    EXPECT_EQ(view.m_tableView->itemDelegateForColumn(1), nullptr);
    EXPECT_TRUE(view.m_tableView->isColumnHidden(10));
}

TEST_F(TableView, TheBaseViewInstallsTheEditorsOfEachKind)
{
    ColumnData data;
    UnitRegistry registry;
    addEditorColumns(data, registry);
    QRKTableView view(nullptr, nullptr);
    attach(view, data);
    EXPECT_NE(
        qobject_cast<QItemColorFromBackgroundDelegate*>(view.m_tableView->itemDelegateForColumn(5)), nullptr);
    EXPECT_NE(qobject_cast<QDisplayUnitValueDelegate*>(view.m_tableView->itemDelegateForColumn(8)), nullptr);
    EXPECT_NE(qobject_cast<QConstrainedAttributeItemDelegate*>(view.m_tableView->itemDelegateForColumn(9)),
        nullptr);
    EXPECT_EQ(view.m_tableView->itemDelegateForColumn(1), nullptr);
    EXPECT_EQ(view.m_tableView->itemDelegateForColumn(10), nullptr);
}

} // namespace
