// Cells, text conversions, row operations and their undo and redo.

#include "base/qt/matrixdata/AbstractMatrixDataID.h"
#include "base/qt/matrixdata/MatrixData.h"
#include "base/qt/matrixdata/MatrixDataRestore.h"
#include "base/qt/matrixdata/MatrixDataRestoreProxy.h"

#include "base/qt/tests/MatrixDataTestSupport.h"

#include <QAction>
#include <QMenu>
#include <QStandardItemModel>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace matrixdata_test;
using rkBase::AbstractMatrixDataID;
using rkBase::MatrixData;
using rkBase::MatrixDataRestore;
using rkBase::MatrixDataRestoreProxy;
using rkBase::MatrixDataTestAccess;
using ::testing::Return;

QList<QVariant> cells(std::initializer_list<QVariant> values)
{
    return QList<QVariant>(values);
}

// ---- Cells ----

TEST(MatrixDataCells, NullCellsReadAsTheNoValueNumber)
{
    MatrixData table("T", 2, 1, QVariant::Double, true);
    EXPECT_EQ(table.toDouble(0, 0), 99999.0);
    EXPECT_EQ(table.toInt(5, 0), 99999); // not stored at all
    table.setDouble(0, 0, 99999.0);
    EXPECT_TRUE(table.value(0, 0).isNull());
    EXPECT_EQ(table.toDouble(0, 0), 99999.0);
    table.setDouble(1, 0, 2.5);
    EXPECT_EQ(table.toDouble(1, 0), 2.5);
    table.setInt(1, 0, 99999);
    EXPECT_TRUE(table.value(1, 0).isNull());
    table.setInt(1, 0, 7);
    EXPECT_EQ(table.value(1, 0), QVariant(7));
}

TEST(MatrixDataCells, WritingColumnZeroAtTheRowCountAppendsARow)
{
    MatrixData table("T", 5, 1, QVariant::Double, true);
    table.setValue(5, 1, 1.0);
    EXPECT_EQ(table.rowCount(), 5);
    MatrixData leafTable("L", 5, 1, QVariant::Double, true);
    leafTable.setValue(5, 0, 1.0);
    EXPECT_EQ(leafTable.rowCount(), 6);
    EXPECT_EQ(leafTable.value(5, 0), QVariant(1.0));
}

TEST(MatrixDataCells, RawValuesAndModelIndexesReadTheSameCells)
{
    MatrixData table("T", 2, 2, QVariant::Int, true);
    table.setValue(1, 1, 4);
    table.setValue(1, 0, 3);
    EXPECT_FALSE(table.rawValue(QVariant(5)).isValid());
    EXPECT_EQ(table.rawValue(1), QVariant(3));
    EXPECT_TRUE(table.isValueValid(1, 1));

    QStandardItemModel model(2, 2);
    EXPECT_EQ(table.value(model.index(1, 1)), QVariant(4));
    EXPECT_EQ(table.rawValue(model.index(1, 0)), QVariant(3));
    table.setValue(model.index(0, 1), QVariant(8));
    EXPECT_EQ(table.value(0, 1), QVariant(8));
    table.setValue(1, QVariant(5)); // a raw key: row 1 of column 0
    EXPECT_EQ(table.value(1, 0), QVariant(5));
    table.insertValue(2, QVariant(6)); // key 2 is row 0 of column 1
    EXPECT_EQ(table.value(0, 1), QVariant(6));
    EXPECT_FALSE(table.hasWriteValues());
}

TEST(MatrixDataCells, NegativeValuesAreRefusedOnlyWhereForbidden)
{
    MatrixData table("T", 1, 1, QVariant::Double, true);
    EXPECT_TRUE(table.isValueAllowed(-1));
    table.setNodeCanBeNegative(false);
    EXPECT_FALSE(table.isValueAllowed(-1));
    EXPECT_FALSE(table.isValueAllowed("-0.5"));
    EXPECT_TRUE(table.isValueAllowed(0));
    EXPECT_TRUE(table.isValueAllowed("abc"));
}

TEST(MatrixDataCells, DefaultValues)
{
    MatrixData table("T", 2, 2, QVariant::Double, true);
    table.setDefaultValue1(QVariant(3.0));
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r)
            EXPECT_EQ(table.value(r, c), QVariant(3.0));
    table.setDefaultValue2(0.5);
    EXPECT_EQ(table.value(0, 0), QVariant(0));
    EXPECT_EQ(table.value(1, 0), QVariant(0.5));
    EXPECT_EQ(table.value(1, 1), QVariant(1.5));

    MatrixData empty("E", 0, 1, QVariant::Double, true);
    empty.setDefaultValue1(QVariant(1.0));
    EXPECT_EQ(MatrixDataTestAccess::storedCells(empty), 0);
}

TEST(MatrixDataCells, InitialiseFromValuesAndResetRowCount)
{
    MatrixData table("T", 0, 1, QVariant::Double, true);
    table.setValidValueRowCount(9);
    table.initialize(std::vector<double> {1.0, 2.0});
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.columnCount(), 0);
    EXPECT_EQ(table.validValueRowCount(), 9);
    EXPECT_EQ(table.value(1, 0), QVariant(2.0));

    MatrixData one("One", 30, 1, QVariant::Double, true);
    one.resetRowCount(true);
    EXPECT_EQ(one.validValueRowCount(), 30);
    EXPECT_EQ(one.rowCount(), 100);
    MatrixData two("Two", 30, 2, QVariant::Double, true);
    two.resetRowCount(true);
    EXPECT_EQ(two.rowCount(), 30);
}

TEST(MatrixDataCells, TypeNamesBothWays)
{
    struct Case
    {
        QVariant::Type type;
        const char* name;
    };
    for (const Case& c :
        {Case {QVariant::Bool, "Boolean"}, Case {QVariant::Int, "Integer"}, Case {QVariant::Icon, "Integer"},
            Case {QVariant::String, "Text"}, Case {QVariant::Color, "Color"}, Case {QVariant::Double, "Real"},
            Case {QVariant::PointF, "Real"}})
        EXPECT_EQ(MatrixData("T", 0, 1, c.type, false).systemType(), c.name);
    EXPECT_EQ(MatrixData::systemType("Boolean"), QVariant::Bool);
    EXPECT_EQ(MatrixData::systemType("Integer"), QVariant::Int);
    EXPECT_EQ(MatrixData::systemType("Color"), QVariant::Color);
    EXPECT_EQ(MatrixData::systemType("Real"), QVariant::Double);
    EXPECT_EQ(MatrixData::systemType("Text"), QVariant::String);
    EXPECT_EQ(MatrixData::systemType("Anything"), QVariant::String);
}

struct TextCase
{
    QVariant::Type type;
    const char* text;
    QVariant inserted;
    QVariant set;
};

class MatrixDataTextConversion : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(MatrixDataTextConversion, StoresTheTextAsTheCellTypeWants)
{
    const TextCase& c = GetParam();
    MatrixData table("T", 1, 1, c.type, true);
    table.setValue(0, 0, QVariant("old"));
    table.insertValueTypeDependend(0, c.text);
    EXPECT_EQ(table.value(0, 0), c.inserted);
    table.setValue(0, 0, QVariant("old"));
    table.setValueTypeDependend(0, c.text);
    EXPECT_EQ(table.value(0, 0), c.set);
}

INSTANTIATE_TEST_SUITE_P(ByCellType, MatrixDataTextConversion,
    ::testing::Values(TextCase {QVariant::Bool, "2.5", QVariant(true), QVariant("old")},
        TextCase {QVariant::Bool, "0", QVariant(false), QVariant("old")},
        TextCase {QVariant::Bool, "yes", QVariant(), QVariant("old")},
        TextCase {QVariant::Int, "2.5", QVariant(2), QVariant(0)},
        TextCase {QVariant::Int, "abc", QVariant(), QVariant(0)},
        TextCase {QVariant::Int, "12", QVariant(12), QVariant(12)},
        TextCase {QVariant::Double, "2.5", QVariant(2.5), QVariant(2.5)},
        TextCase {QVariant::Double, "abc", QVariant(), QVariant(0.0)},
        TextCase {QVariant::String, "a b", QVariant("a b"), QVariant("a b")},
        TextCase {QVariant::Color, "#FF0000", QVariant("#FF0000"), QVariant("#FF0000")},
        TextCase {QVariant::Double, "", QVariant(), QVariant()},
        TextCase {QVariant::PointF, "1", QVariant("old"), QVariant("old")}));

TEST(MatrixDataCells, PrintValueWithoutUnitsUsesTheShortestForm)
{
    MatrixData table("T", 1, 1, QVariant::Double, true);
    EXPECT_EQ(table.printValue(0.1), "0.1");
    EXPECT_EQ(table.printValue(1234.5), "1234.5");
}

TEST(MatrixDataCells, HexadecimalDigitsRoundTrip)
{
    const MatrixData table("T", 0, 1, QVariant::Color, false);
    EXPECT_EQ(MatrixDataTestAccess::decBase(table, 'd'), 13);
    EXPECT_EQ(MatrixDataTestAccess::decBase(table, 'D'), 13);
    EXPECT_EQ(MatrixDataTestAccess::decBase(table, '7'), 7);
    EXPECT_EQ(MatrixDataTestAccess::hexaBase(table, 13), 'D');
    for (int v = 0; v < 16; ++v)
        EXPECT_EQ(MatrixDataTestAccess::decBase(table, MatrixDataTestAccess::hexaBase(table, v)), v);
}

// ---- Leaf row operations ----

struct InsertCase
{
    QList<int> rows;
    bool after;
    QList<QVariant> expected;
};

class MatrixDataInsertRows : public ::testing::TestWithParam<InsertCase>
{
};

TEST_P(MatrixDataInsertRows, OpensNullRowsAndUnInsertTakesThemAway)
{
    const InsertCase& c = GetParam();
    std::unique_ptr<MatrixData> table(leaf("L", {"w", "x", "y", "z"}, QVariant::String));
    table->insertRows(c.rows, c.after);
    EXPECT_EQ(column0(*table), c.expected);
    EXPECT_EQ(table->validValueRowCount(), 4 + c.rows.size());
    if (!c.after) {
        table->unInsertRows(c.rows);
        EXPECT_EQ(column0(*table), cells({"w", "x", "y", "z"}));
        EXPECT_EQ(table->validValueRowCount(), 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, MatrixDataInsertRows,
    ::testing::Values(InsertCase {{2}, false, cells({"w", "x", QVariant(), "y", "z"})},
        InsertCase {{2}, true, cells({"w", "x", "y", QVariant(), "z"})},
        InsertCase {{1, 2}, false, cells({"w", "x", QVariant(), QVariant(), "y", "z"})},
        InsertCase {{3}, false, cells({"w", "x", "y", QVariant(), "z"})}));

TEST(MatrixDataLeafRows, RemoveAndUnRemoveARow)
{
    std::unique_ptr<MatrixData> table(leaf("L", {"x", "y", "z"}, QVariant::String));
    table->removeRow(1);
    EXPECT_EQ(column0(*table), cells({"x", "z"}));
    EXPECT_EQ(table->validValueRowCount(), 2);
    table->unRemoveRow(1, "y");
    EXPECT_EQ(column0(*table), cells({"x", "y", "z"}));
    EXPECT_EQ(table->validValueRowCount(), 3);
}

// ---- Root row operations and their undo ----

// A root with one group of two double columns A and B.
struct TwoColumns
{
    MatrixData root {"Root", -1, -1, QVariant::String, true};
    MatrixData* a = nullptr;
    MatrixData* b = nullptr;
    TwoColumns()
    {
        MatrixData* group = container("G");
        root.appendChild(group, true);
        a = leaf("A", {1.0, 2.0, 3.0, 4.0});
        b = leaf("B", {10.0, 20.0, 30.0, 40.0});
        group->appendChild(a, false);
        group->appendChild(b, false);
    }
};

TEST(MatrixDataRootRows, RemoveRowsRecordsValuesAndUndoRedoRestoresThem)
{
    TwoColumns t;
    t.root.removeRowFromEachColumn(1);
    EXPECT_EQ(column0(*t.a), cells({1.0, 3.0, 4.0}));
    ASSERT_EQ(t.root.sizeUndoActions(), 1);
    const MatrixDataRestore* record = t.root.undoAction(0);
    EXPECT_EQ(record->actionName(), "Row Operation: Remove Row: value=1");
    EXPECT_EQ(record->removedData(), cells({2.0, 20.0}));

    t.root.lastUndo(false);
    EXPECT_EQ(column0(*t.a), cells({1.0, 2.0, 3.0, 4.0}));
    EXPECT_EQ(column0(*t.b), cells({10.0, 20.0, 30.0, 40.0}));
    ASSERT_EQ(t.root.sizeRedoActions(), 1);
    EXPECT_EQ(t.root.redoAction(0)->actionName(), "Row Operation: ReRemove Row: value=1");

    t.root.lastRedo(false);
    EXPECT_EQ(column0(*t.b), cells({10.0, 30.0, 40.0}));
    EXPECT_EQ(t.root.undoAction(0)->actionName(), "Row Operation: UnRemove Row: value=1");
    t.root.lastUndo(false);
    EXPECT_EQ(column0(*t.b), cells({10.0, 20.0, 30.0, 40.0}));
}

TEST(MatrixDataRootRows, SeveralRowsRemovedHighestFirstComeBackInOrder)
{
    TwoColumns t;
    t.root.removeRowsFromEachColumn(QList<int> {3, 1}, false);
    EXPECT_EQ(column0(*t.a), cells({1.0, 3.0}));
    EXPECT_EQ(t.root.undoAction(0)->actionName(), "Row Operation: Remove Row: value= 3 1");
    t.root.lastUndo(false);
    EXPECT_EQ(column0(*t.a), cells({1.0, 2.0, 3.0, 4.0}));
    EXPECT_EQ(column0(*t.b), cells({10.0, 20.0, 30.0, 40.0}));
}

TEST(MatrixDataRootRows, InsertRowsRecordsShiftedRowsAndUndoRedoFollows)
{
    TwoColumns t;
    t.root.insertRowsAtPos(QList<int> {3, 4}, true, false);
    EXPECT_EQ(t.root.undoAction(0)->actionName(), "Row Operation: Insert Row: value=4 5 ");

    TwoColumns u;
    u.root.insertRowsAtPos(QList<int> {1, 2}, false, false);
    EXPECT_EQ(column0(*u.a), cells({1.0, 2.0, QVariant(), QVariant(), 3.0, 4.0}));
    u.root.lastUndo(false);
    EXPECT_EQ(column0(*u.a), cells({1.0, 2.0, 3.0, 4.0}));
    EXPECT_EQ(u.root.redoAction(0)->actionName(), "Row Operation: ReInsert Row: value=1 2 ");
    u.root.lastRedo(false);
    EXPECT_EQ(u.a->rowCount(), 6);
    EXPECT_EQ(u.root.undoAction(0)->actionName(), "Row Operation: UnInsert Row: value=1 2 ");
}

TEST(MatrixDataRootRows, RemovingAllRowsNeedsAnIdentifierObject)
{
    TwoColumns t;
    t.root.removeRowsFromEachColumn();
    EXPECT_EQ(t.root.sizeUndoActions(), 0);
    EXPECT_EQ(t.a->rowCount(), 4);
}

TEST(MatrixDataRootRows, RowsWhereValuesAreUndefinedGoHighestFirst)
{
    TwoColumns t;
    t.a->setValue(0, 0, QVariant());
    t.b->setValue(2, 0, QVariant());
    EXPECT_FALSE(t.root.removeRowsWhereValuesUndefined(QStringList {"Missing"}));
    EXPECT_TRUE(t.root.removeRowsWhereValuesUndefined(QStringList {"A", "B"}));
    EXPECT_EQ(column0(*t.a), cells({2.0, 4.0}));
    EXPECT_EQ(t.root.sizeUndoActions(), 2);
    EXPECT_EQ(t.root.undoAction(0)->actionName(), "Row Operation: Remove Row: value=2");
    EXPECT_FALSE(t.root.removeRowsWhereValuesUndefined(QStringList {"A"}));
}

TEST(MatrixDataRootRows, InsertOneRowForEachColumn)
{
    TwoColumns t;
    t.root.insertOneRowForEachColumn(1);
    EXPECT_EQ(column0(*t.a), cells({1.0, QVariant(), 2.0, 3.0, 4.0}));
    EXPECT_EQ(t.root.sizeUndoActions(), 0);
    t.root.insertOneRowForEachColumn(-1);
    EXPECT_EQ(t.b->rowCount(), 6);
}

class MockRowIdentity : public AbstractMatrixDataID
{
public:
    MOCK_METHOD(QVariant, value, (int), (override));
    MOCK_METHOD(void, removeRow, (int), (override));
    MOCK_METHOD(void, remove, (int), (override));
    MOCK_METHOD(void, replace, (int, int), (override));
    MOCK_METHOD(QList<int>, row_indices, (), (override));
    MOCK_METHOD(int, rowSize, (), (const, override));
    MOCK_METHOD(int, removeAllRows, (), (override));
    MOCK_METHOD(int, insertRowAt, (int), (override));
    MOCK_METHOD(void, insertRowsAt, (const QList<int>&, bool), (override));
    MOCK_METHOD(void, undoRowAction, (), (override));
    MOCK_METHOD(void, redoRowAction, (), (override));
    MOCK_METHOD((QMap<int, int>), updateGeo, (bool), (override));
    MOCK_METHOD(int, newIndex, (int), (override));
};

TEST(MatrixDataRootRows, AnIdentifierObjectKeepsTheRowsAndLeavesOnlyCount)
{
    TwoColumns t;
    ::testing::StrictMock<MockRowIdentity> identity;
    t.root.setMatrixDataIDs(&identity);
    EXPECT_EQ(t.a->getMatrixDataId(), &identity);
    EXPECT_EQ(t.root.child(0)->getMatrixDataId(), nullptr); // groups are not given it

    EXPECT_CALL(identity, insertRowAt(2)).WillOnce(Return(7));
    EXPECT_EQ(t.root.insertRowAtPos(2), 7);
    EXPECT_EQ(t.a->rowCount(), 5);
    EXPECT_EQ(t.a->value(2, 0), QVariant(3.0)); // cells untouched

    EXPECT_CALL(identity, removeAllRows()).WillOnce(Return(12));
    t.root.removeRowsFromEachColumn();
    EXPECT_EQ(t.a->rowCount(), -7);
    EXPECT_EQ(t.root.undoAction(1)->actionName(), "Row Operation: Remove All Rows: value=12");

    EXPECT_CALL(identity, undoRowAction());
    EXPECT_CALL(identity, rowSize()).WillOnce(Return(12));
    t.root.lastUndo(false);
    EXPECT_EQ(t.a->rowCount(), 5);
    EXPECT_EQ(t.root.redoAction(0)->actionName(), "Row Operation: ReRemove All Rows: value=12");

    EXPECT_CALL(identity, removeRow(3));
    EXPECT_CALL(identity, removeRow(1));
    t.root.removeRowsFromEachColumn(QList<int> {1, 3}, false);
    EXPECT_EQ(t.b->rowCount(), 3);
    EXPECT_TRUE(t.root.undoAction(1)->removedData().isEmpty());
}

TEST(MatrixDataReplay, UnreadableRowTextsAreSkipped)
{
    TwoColumns t;
    t.root.removeRowFromEachColumn(3);
    auto* record = new MatrixDataRestore(&t.root, "Row Operation: Remove Row: value=x 0", false);
    record->removedData(cells({9.0, 90.0}));
    t.root.appendUndoAction(record, true);
    t.root.lastUndo(false);
    EXPECT_EQ(column0(*t.a), cells({9.0, 1.0, 2.0, 3.0}));
    EXPECT_EQ(column0(*t.b), cells({90.0, 10.0, 20.0, 30.0}));
    EXPECT_EQ(t.root.redoAction(0)->actionName(), "Row Operation: ReRemove Row: value=x 0");
}

TEST(MatrixDataReplay, UnknownRowKindDoesNothing)
{
    TwoColumns t;
    t.root.appendUndoAction(new MatrixDataRestore(&t.root, "Row Operation: Shuffle: value=1", false), true);
    t.root.lastUndo(false);
    EXPECT_EQ(column0(*t.a), cells({1.0, 2.0, 3.0, 4.0}));
    EXPECT_EQ(t.root.redoAction(0)->actionName(), "Row Operation: Shuffle: value=1");
}

// ---- Attribute records ----

TEST(MatrixDataAttributeUndo, CreateAttributeRemovesAndRedoRecreatesTheColumn)
{
    TwoColumns t;
    MatrixData* group = t.root.child(0);
    t.a->setColor(Qt::red);
    t.root.appendUndoAction(new MatrixDataRestore(t.a, "Create Attribute", false), true);

    t.root.lastUndo(false);
    EXPECT_EQ(t.root.child("A"), nullptr);
    EXPECT_EQ(group->childCount(), 1);
    ASSERT_EQ(t.root.sizeRedoActions(), 1);
    const MatrixDataRestore* full = t.root.redoAction(0);
    EXPECT_EQ(full->values(), (std::vector<QVariant> {1.0, 2.0, 3.0, 4.0}));
    EXPECT_EQ(full->indexInParent(), 0);

    t.root.lastRedo(false);
    MatrixData* again = t.root.child("A");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(group->child(0), again);
    EXPECT_EQ(again->parent(), group);
    EXPECT_EQ(column0(*again), cells({1.0, 2.0, 3.0, 4.0}));
    EXPECT_EQ(again->color(), QColor(Qt::red));
    EXPECT_EQ(again->minValue(), QVariant(1.0));
}

TEST(MatrixDataAttributeUndo, ValueEditRestoresValuesAndRenameSwapsNames)
{
    TwoColumns t;
    auto* record = new MatrixDataRestore(t.b, "Edit Values", true);
    record->setOldName("Renamed");
    t.b->setName("Renamed");
    t.b->setValue(0, 0, 99.0);
    t.b->setColor(Qt::green);
    record->setColor(Qt::blue);
    t.root.appendUndoAction(record, true);

    t.root.lastUndo(false);
    EXPECT_EQ(t.b->name(), "B");
    EXPECT_EQ(t.b->interfaceName(), "B");
    EXPECT_EQ(t.b->value(0, 0), QVariant(10.0));
    EXPECT_EQ(t.b->color(), QColor(Qt::blue));

    t.root.lastRedo(false);
    EXPECT_EQ(t.b->name(), "Renamed");
    EXPECT_EQ(t.b->value(0, 0), QVariant(99.0));
    EXPECT_EQ(t.b->color(), QColor(Qt::green));
}

TEST(MatrixDataAttributeUndo, ComputedColumnsAndLockedRootsKeepTheirValues)
{
    for (const bool computed : {true, false}) {
        TwoColumns t;
        auto* record = new MatrixDataRestore(t.a, "Edit Values", true);
        record->setColor(Qt::yellow);
        t.a->setValue(1, 0, 55.0);
        if (computed)
            t.a->setNodeComputed(true);
        else
            t.root.setNodeEditable(false);
        t.root.appendUndoAction(record, true);
        t.root.lastUndo(false);
        EXPECT_EQ(t.a->value(1, 0), QVariant(55.0));
        EXPECT_EQ(t.a->color(), QColor(Qt::yellow));
    }
}

TEST(MatrixDataAttributeUndo, ProxyRecordRestoresEveryTableAndKeepsItsName)
{
    TwoColumns t;
    auto* proxy = new MatrixDataRestoreProxy();
    proxy->setActionName("Edit Both");
    proxy->addToList(new MatrixDataRestore(t.a, "Edit", true), t.a);
    proxy->addToList(new MatrixDataRestore(t.b, "Edit", true), t.b);
    t.a->setValue(0, 0, -1.0);
    t.b->setValue(0, 0, -2.0);
    t.root.appendUndoAction(proxy, true);

    t.root.lastUndo(false);
    EXPECT_EQ(t.a->value(0, 0), QVariant(1.0));
    EXPECT_EQ(t.b->value(0, 0), QVariant(10.0));
    auto* counter = dynamic_cast<MatrixDataRestoreProxy*>(t.root.redoAction(0));
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->actionName(), "Edit Both");
    EXPECT_EQ(counter->size(), 2);

    t.root.lastRedo(false);
    EXPECT_EQ(t.a->value(0, 0), QVariant(-1.0));
    EXPECT_EQ(t.b->value(0, 0), QVariant(-2.0));
}

// ---- Menu-driven undo ----

// A menu laid out as the undo menu: the menu's own action, one action per record
// carrying growing depths, and two more.
std::unique_ptr<QMenu> undoMenu(int records, QList<QAction*>& actions)
{
    auto menu = std::make_unique<QMenu>();
    for (int i = 1; i <= records; ++i) {
        QAction* action = menu->addAction(QString("Step %1").arg(i));
        action->setData(i);
        actions.append(action);
    }
    menu->addAction("Undo all")->setData(-1);
    menu->addAction("Clear");
    return menu;
}

TEST(MatrixDataMenuUndo, UndoesTheChosenNumberOfSteps)
{
    TwoColumns t;
    t.root.removeRowFromEachColumn(0);
    t.root.removeRowFromEachColumn(0);
    t.root.removeRowFromEachColumn(0);
    QList<QAction*> actions;
    auto menu = undoMenu(3, actions);

    t.root.undo(actions.at(1), menu.get()); // two most recent steps
    EXPECT_EQ(t.root.sizeUndoActions(), 1);
    EXPECT_EQ(t.root.sizeRedoActions(), 2);
    EXPECT_EQ(column0(*t.a), cells({2.0, 3.0, 4.0}));

    QList<QAction*> redoActions;
    auto redoMenu = undoMenu(2, redoActions);
    t.root.redo(redoActions.at(1), redoMenu.get());
    EXPECT_EQ(column0(*t.a), cells({4.0}));
    EXPECT_EQ(t.root.sizeRedoActions(), 0);
}

TEST(MatrixDataMenuUndo, AMenuOfAnotherShapeDoesNothing)
{
    TwoColumns t;
    t.root.removeRowFromEachColumn(0);
    t.root.removeRowFromEachColumn(0);
    QList<QAction*> actions;
    auto menu = undoMenu(3, actions);
    t.root.undo(actions.at(0), menu.get());
    EXPECT_EQ(t.root.sizeUndoActions(), 2);
}

} // namespace
