// The table item model and the proxies: base columns and their headers, rows
// collected once per subject, rows added and removed, selection runs, and
// sorting and filtering by column, text, tree node and field value, and
// tree rows ordered by each parent's own field.

#include "base/qt/tests/ItemModelTestSupport.h"

#include "base/qt/itemmodels/QRKObjectTypesTreeItemModel.h"
#include "base/qt/itemmodels/QRKSetsTreeItemModel.h"
#include "base/qt/itemmodels/QRKTableItemModel.h"
#include "base/qt/itemmodels/QRKTableProxyItemModel.h"
#include "base/qt/itemmodels/QRKTreeProxyItemModel.h"
#include "base/qt/units/UnitManager.h"
#include "base/qt/units/UnitRegistry.h"

#include <QIcon>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSize>

#include <gtest/gtest.h>

using namespace rkBase;
using item_test::ModelChecker;
using item_test::TestSet;
using item_test::TestSubject;

namespace {

// A table model whose columns a test can extend.
class TestTableModel : public QRKTableItemModel
{
public:
    TestTableModel()
        : QRKTableItemModel(nullptr)
    {
    }
    using QRKTableItemModel::addColumn;
};

class TableModel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tree.restart();
        table.restart();
        tableChecker = std::make_unique<ModelChecker>(&table);
    }
    void TearDown() override
    {
        EXPECT_TRUE(tableChecker->failures().isEmpty()) << tableChecker->failures().join('\n').toStdString();
        for (auto& subject : subjects)
            subject->clearNodes();
        for (auto& set : sets)
            set->clearNodes();
    }

    TestSubject* subject(const QString& name)
    {
        subjects.push_back(std::make_unique<TestSubject>(name));
        return subjects.back().get();
    }
    TestSet* set(const QString& name, bool inTable)
    {
        sets.push_back(std::make_unique<TestSet>(name, inTable));
        sets.back()->deleteWhenEmpty = false;
        return sets.back().get();
    }
    // Places a subject's new tree node under the parent.
    QRKAbstractItemModelNode* place(QRKAbstractSubject* s, const QRKAbstractItemModelCompoundNode* parent)
    {
        QRKAbstractItemModelNode* node = s->createTreeNode(&tree);
        tree.addNode(node, const_cast<QRKAbstractItemModelCompoundNode*>(parent));
        return node;
    }
    QStringList names(const QAbstractItemModel* model) const
    {
        QStringList texts;
        const int column = 1;
        for (int row = 0; row < model->rowCount(); ++row)
            texts.append(model->index(row, column).data().toString());
        return texts;
    }

    // Subjects outlive the models, which are destroyed first.
    std::vector<std::unique_ptr<TestSubject>> subjects;
    std::vector<std::unique_ptr<TestSet>> sets;
    QRKObjectTypesTreeItemModel tree {nullptr};
    TestTableModel table;
    std::unique_ptr<ModelChecker> tableChecker;
};

TEST_F(TableModel, RestartSetsTheEightBaseColumns)
{
    EXPECT_EQ(table.columnCount(), 8);
    EXPECT_EQ(table.columnIndex("Name"), 1);
    EXPECT_EQ(table.columnIndex("name"), -1);
    EXPECT_EQ(table.fieldFromColumn(5), QRKAbstractSubject::ColourField);
    EXPECT_EQ(table.fieldFromColumn(99), QRKAbstractSubject::NoField);
    EXPECT_EQ(table.rowCount(), 0);

    const QStringList expected
        = {"Id", "Name", "Object Type", "Visible", "In Time", "Colour", "Horizon", "Section"};
    QStringList headers;
    QStringList locked;
    for (int column = 0; column < table.columnCount(); ++column) {
        headers.append(table.headerData(column, Qt::Horizontal).toString());
        if (table.headerData(column, Qt::Horizontal, Qt::DecorationRole).isValid())
            locked.append(headers.last());
    }
    EXPECT_EQ(headers, expected);
    EXPECT_EQ(locked, (QStringList {"Id", "Object Type", "Section"}));
    EXPECT_EQ(table.headerData(5, Qt::Horizontal, Qt::SizeHintRole).toSize(), QSize(50, 10));
    EXPECT_EQ(table.headerData(3, Qt::Horizontal, Qt::SizeHintRole).toSize(), QSize(25, 10));
    EXPECT_FALSE(table.headerData(0, Qt::Vertical).isValid());
    EXPECT_FALSE(table.headerData(8, Qt::Horizontal).isValid());

    // A second restart rebuilds the columns and drops the rows.
    tree.addFault(subject("Fault"));
    table.setTreeRootNode(tree.rootNode());
    ASSERT_EQ(table.rowCount(), 1);
    table.showColumn(0, false);
    table.restart();
    EXPECT_EQ(table.columnCount(), 8);
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_TRUE(table.columns().at(0).shown);
}

TEST_F(TableModel, UnitColumnsCarryTheDisplayUnit)
{
    UnitRegistry registry;
    QRKTableItemModel::ColumnInfo info;
    info.name = "Length";
    info.field = QRKAbstractSubject::WellLengthField;
    info.type = QRKTableItemModel::RealColumn;
    info.unitManager = registry.getDimensionUnitManager();
    ASSERT_TRUE(info.unitManager);
    ASSERT_FALSE(info.unitManager->getDisplayUnitTag().isEmpty());
    table.addColumn(info);
    const int column = table.columnCount() - 1;
    EXPECT_EQ(table.headerData(column, Qt::Horizontal).toString(),
        QStringLiteral("Length (%1)").arg(info.unitManager->getDisplayUnitTag()));
    EXPECT_EQ(table.headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString(),
        info.unitManager->getDisplayUnitName());
}

TEST_F(TableModel, RolesShowFieldsByColumnKind)
{
    TestSubject* fault = subject("Fault 1");
    fault->values[QRKAbstractSubject::IdField] = 12;
    fault->values[QRKAbstractSubject::ColourField] = QColor(Qt::red);
    tree.addFault(fault);
    table.setTreeRootNode(tree.rootNode());
    const QModelIndex id = table.index(0, 0);
    const QModelIndex name = table.index(0, 1);
    const QModelIndex visible = table.index(0, 3);
    const QModelIndex colour = table.index(0, 5);

    EXPECT_EQ(id.data().toInt(), 12);
    EXPECT_EQ(id.data(Qt::TextAlignmentRole).toInt(), 130);
    EXPECT_FALSE(name.data(Qt::TextAlignmentRole).isValid());
    EXPECT_EQ(table.fieldFromIndex(colour, Qt::DisplayRole), QRKAbstractSubject::NoField);
    EXPECT_EQ(table.fieldFromIndex(colour, Qt::BackgroundRole), QRKAbstractSubject::ColourField);
    EXPECT_EQ(table.fieldFromIndex(colour, Qt::EditRole), QRKAbstractSubject::ColourField);
    EXPECT_EQ(table.fieldFromIndex(visible, Qt::DisplayRole), QRKAbstractSubject::NoField);
    EXPECT_EQ(table.fieldFromIndex(visible, Qt::CheckStateRole), QRKAbstractSubject::VisibilityField);
    EXPECT_EQ(table.fieldFromIndex(name, Qt::CheckStateRole), QRKAbstractSubject::NoField);
    EXPECT_EQ(table.fieldFromIndex(name, Qt::ToolTipRole), QRKAbstractSubject::NoField);
    EXPECT_EQ(table.fieldFromIndex(name, Qt::UserRole + 1), QRKAbstractSubject::NameField);

    EXPECT_TRUE(table.flags(name).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(table.flags(id).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(table.flags(visible).testFlag(Qt::ItemIsUserCheckable));
    EXPECT_FALSE(table.flags(visible).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(table.flags(name).testFlag(Qt::ItemIsDragEnabled));
}

TEST_F(TableModel, ASubjectInTwoFoldersGetsOneRowAtItsFirstPlace)
{
    TestSubject* shared = subject("Shared");
    tree.addPin(subject("Pin"));
    tree.addPin(shared);
    tree.addWell(shared);
    tree.addWell(subject("Well"));
    table.setTreeRootNode(tree.rootNode());
    // Wells come after pins among the folders.
    EXPECT_EQ(names(&table), (QStringList {"Pin", "Shared", "Well"}));
}

TEST_F(TableModel, ASetInTheTableComesBeforeItsMembers)
{
    TestSet* faults = set("Fault set", true);
    TestSet* hidden = set("Plain set", false);
    auto* faultsNode = dynamic_cast<QRKAbstractItemModelCompoundNode*>(place(faults, tree.faultFolder()));
    place(subject("F1"), faultsNode);
    auto* hiddenNode = dynamic_cast<QRKAbstractItemModelCompoundNode*>(place(hidden, tree.faultFolder()));
    place(subject("F2"), hiddenNode);
    table.setTreeRootNode(tree.rootNode());
    EXPECT_EQ(names(&table), (QStringList {"Fault set", "F1", "F2"}));
}

TEST_F(TableModel, AddSubjectAppendsARowOnlyForASubjectBelowTheRoot)
{
    table.setTreeRootNode(tree.rootNode());
    TestSubject* fault = subject("Fault");
    TestSubject* loose = subject("Loose");
    tree.addFault(fault);
    loose->createTreeNode(&tree); // not in the tree
    QSignalSpy inserted(&table, &QAbstractItemModel::rowsInserted);
    EXPECT_TRUE(table.addSubject(fault));
    EXPECT_FALSE(table.addSubject(fault)); // it has its row now
    EXPECT_FALSE(table.addSubject(loose));
    EXPECT_FALSE(table.addSubject(nullptr));
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(names(&table), (QStringList {"Fault"}));
    loose->destroyNodes();
}

TEST_F(TableModel, RemovingASubjectRemovesItsRowAndTouchCoversTheTable)
{
    TestSubject* a = subject("a");
    TestSubject* b = subject("b");
    tree.addPin(a);
    tree.addPin(b);
    table.setTreeRootNode(tree.rootNode());
    QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);
    table.touch();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(1).value<QModelIndex>(), table.index(1, 7));

    table.removeSubject(a);
    EXPECT_EQ(names(&table), (QStringList {"b"}));
    EXPECT_EQ(a->nodeCount(), 1); // its tree node stays
    EXPECT_TRUE(table.removeNode(table.node(0)));
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_FALSE(table.removeRows(0, 1));
}

TEST_F(TableModel, SelectionRunsSkipRowsThatAreNotSelectable)
{
    QList<TestSubject*> rows;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        rows.append(subject(name));
        tree.addPin(rows.last());
    }
    table.setTreeRootNode(tree.rootNode());
    rows[0]->selected = true;
    rows[1]->selectable = false;
    rows[2]->selected = true;
    rows[4]->selected = true;
    const QItemSelection selection = table.getSelectionFromSubjects();
    ASSERT_EQ(selection.size(), 2);
    EXPECT_EQ(selection.at(0).top(), 0);
    EXPECT_EQ(selection.at(0).bottom(), 2);
    EXPECT_EQ(selection.at(0).right(), 0);
    EXPECT_EQ(selection.at(1).top(), 4);
}

class TableProxy : public TableModel
{
protected:
    void SetUp() override
    {
        TableModel::SetUp();
        proxy.setSourceModel(&table);
        proxy.setFilterKeyColumn(table.columnIndex("Name"));
        proxyChecker = std::make_unique<ModelChecker>(&proxy);
    }
    void TearDown() override
    {
        proxyChecker.reset();
        proxy.setSourceModel(nullptr);
        TableModel::TearDown();
    }

    QRKTableProxyItemModel proxy {nullptr};
    std::unique_ptr<ModelChecker> proxyChecker;
};

TEST_F(TableProxy, TextFilterIgnoresCaseAndMarksTheKeyColumn)
{
    for (const char* name : {"Fault 1", "fault block", "Horizon"})
        tree.addFault(subject(name));
    table.setTreeRootNode(tree.rootNode());
    EXPECT_FALSE(proxy.headerData(1, Qt::Horizontal, Qt::DecorationRole).isValid());
    proxy.setFilterRegularExpression(
        QRegularExpression(".*ault.*", QRegularExpression::CaseInsensitiveOption));
    EXPECT_EQ(names(&proxy), (QStringList {"Fault 1", "fault block"}));
    EXPECT_EQ(proxy.headerData(1, Qt::Horizontal, Qt::DecorationRole).userType(), QMetaType::QIcon);
    EXPECT_EQ(proxy.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QSignalSpy header(&proxy, &QAbstractItemModel::headerDataChanged);
    proxy.touchHeaderData(1);
    ASSERT_EQ(header.count(), 1);
    EXPECT_EQ(header.at(0).at(1).toInt(), 1);
}

TEST_F(TableProxy, SortsByTheColumnsField)
{
    const QList<QPair<QString, int>> rows = {{"Layer 10", 3}, {"Layer 2", 1}, {"layer 1", 2}};
    for (const auto& [name, id] : rows) {
        TestSubject* s = subject(name);
        s->values[QRKAbstractSubject::IdField] = id;
        tree.addPin(s);
    }
    table.setTreeRootNode(tree.rootNode());
    proxy.sort(1, Qt::AscendingOrder);
    EXPECT_EQ(names(&proxy), (QStringList {"layer 1", "Layer 2", "Layer 10"}));
    proxy.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(names(&proxy), (QStringList {"Layer 10", "layer 1", "Layer 2"}));
}

TEST_F(TableProxy, NodeFilterShowsTheRowsBelowTheNodeWithoutNestedSetMembers)
{
    TestSet* outer = set("Outer", true);
    TestSet* inner = set("Inner", true);
    auto* outerNode = dynamic_cast<QRKAbstractItemModelCompoundNode*>(place(outer, tree.faultFolder()));
    place(subject("Direct"), outerNode);
    auto* innerNode = dynamic_cast<QRKAbstractItemModelCompoundNode*>(place(inner, outerNode));
    place(subject("Nested"), innerNode);
    tree.addPin(subject("Elsewhere"));
    table.setTreeRootNode(tree.rootNode());
    ASSERT_EQ(names(&table), (QStringList {"Outer", "Direct", "Inner", "Nested", "Elsewhere"}));

    proxy.setNodeFilter(outerNode, QRKAbstractSubject::NoField, QVariant());
    EXPECT_EQ(names(&proxy), (QStringList {"Direct", "Inner"}));

    // Below a folder, the members of a set with a row of its own belong to
    // that row.
    proxy.setNodeFilter(const_cast<QRKAbstractItemModelCompoundNode*>(tree.faultFolder()),
        QRKAbstractSubject::NoField, QVariant());
    EXPECT_EQ(names(&proxy), (QStringList {"Outer"}));

    proxy.setNodeFilter(nullptr, QRKAbstractSubject::NoField, QVariant());
    EXPECT_EQ(proxy.rowCount(), 5);
}

TEST_F(TableProxy, FieldFilterKeepsRowsWithTheValue)
{
    TestSubject* visible = subject("Visible");
    visible->values[QRKAbstractSubject::VisibilityField] = int(Qt::Checked);
    tree.addPin(visible);
    tree.addPin(subject("Hidden"));
    table.setTreeRootNode(tree.rootNode());
    proxy.setNodeFilter(nullptr, QRKAbstractSubject::VisibilityField, int(Qt::Checked));
    EXPECT_EQ(names(&proxy), (QStringList {"Visible"}));
    proxy.setNodeFilter(const_cast<QRKAbstractItemModelCompoundNode*>(tree.pinFolder()),
        QRKAbstractSubject::VisibilityField, int(Qt::Unchecked));
    EXPECT_EQ(names(&proxy), (QStringList {"Hidden"}));
}

TEST_F(TableProxy, AFilterNodeThatLeavesItsTreeStopsFiltering)
{
    TestSet* faults = set("Faults set", false);
    faults->deleteWhenEmpty = true;
    auto* setNode = dynamic_cast<QRKAbstractItemModelCompoundNode*>(place(faults, tree.faultFolder()));
    place(subject("F1"), setNode);
    tree.addPin(subject("P1"));
    table.setTreeRootNode(tree.rootNode());
    proxy.setNodeFilter(setNode, QRKAbstractSubject::NoField, QVariant());
    ASSERT_EQ(names(&proxy), (QStringList {"F1"}));

    faults->clearNodes(); // deletes the node that filtered
    EXPECT_EQ(proxy.filterNode(), nullptr);
    EXPECT_EQ(proxy.rowCount(), 2);
}

// The sets tree seen through the tree proxy.
class TreeProxy : public ::testing::Test
{
protected:
    void SetUp() override { model.restart(); }

    QRKSetsTreeItemModel model {nullptr};
};

TEST_F(TreeProxy, DescendingOrderReversesTheAgesOfHorizons)
{
    std::vector<std::unique_ptr<TestSubject>> horizons;
    for (const auto& [name, age] :
        std::vector<std::pair<QString, QVariant>> {{"Ten", 10.0}, {"None", QVariant()}, {"Five", 5.0}}) {
        horizons.push_back(std::make_unique<TestSubject>(name));
        if (age.isValid())
            horizons.back()->values[QRKAbstractSubject::AgeField] = age;
        model.addHorizon(horizons.back().get());
    }
    QRKTreeProxyItemModel proxy(nullptr);
    proxy.setSourceModel(&model);
    ModelChecker checker(&proxy);
    proxy.sort(0, Qt::AscendingOrder);
    const QModelIndex folder = proxy.index(1, 0);
    EXPECT_EQ(item_test::rowTexts(&proxy, folder), (QStringList {"Five", "Ten", "None"}));
    proxy.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(item_test::rowTexts(&proxy, proxy.index(4, 0)), (QStringList {"None", "Ten", "Five"}));
    EXPECT_TRUE(checker.failures().isEmpty()) << checker.failures().join('\n').toStdString();
    for (auto& horizon : horizons)
        horizon->clearNodes();
}

TEST_F(TreeProxy, RootFoldersKeepTheirCreationOrderInEitherDirection)
{
    QRKTreeProxyItemModel proxy(nullptr);
    proxy.setSourceModel(&model);
    proxy.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(item_test::rowTexts(&proxy).first(), QStringLiteral("1. Surfaces"));
    proxy.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(item_test::rowTexts(&proxy).first(), QStringLiteral("6. Sets"));
}

} // namespace
