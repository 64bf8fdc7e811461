// Construction, copying, the tree, selection, look-up tables and the undo lists of attribute tables.

#include "base/qt/matrixdata/MatrixData.h"
#include "base/qt/matrixdata/MatrixDataEdit.h"
#include "base/qt/matrixdata/MatrixDataRestore.h"
#include "base/qt/matrixdata/MatrixDataRestoreProxy.h"

#include "base/qt/tests/MatrixDataTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using namespace matrixdata_test;
using rkBase::MatrixData;
using rkBase::MatrixDataEdit;
using rkBase::MatrixDataRestore;
using rkBase::MatrixDataRestoreProxy;
using rkBase::MatrixDataTestAccess;

// ---- Construction ----

TEST(MatrixDataConstruction, NewTableStartsWithTheDocumentedDefaults)
{
    MatrixData table("Porosity", 3, 2, QVariant::Double, true);
    EXPECT_EQ(table.name(), "Porosity");
    EXPECT_EQ(table.interfaceName(), "Porosity");
    EXPECT_TRUE(table.geoType().isEmpty());
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.columnCount(), 2);
    EXPECT_EQ(table.validValueRowCount(), 3);
    EXPECT_EQ(table.startRowCount(), 0);
    EXPECT_EQ(table.ID(), -1);
    EXPECT_EQ(MatrixDataTestAccess::storedCells(table), 6);
    EXPECT_FALSE(table.value(2, 1).isValid());
    EXPECT_EQ(table.minName(), "Minimum");
    EXPECT_EQ(table.meanName(), "Mean");
    EXPECT_EQ(table.maxName(), "Maximum");
    EXPECT_TRUE(table.isNodeEditable() && table.isNodeDeletable() && table.isNodeRenamable());
    EXPECT_TRUE(table.nodeCanBeBlank() && table.nodeCanBeNegative() && table.flipColorMap());
    EXPECT_FALSE(table.isNodeComputed() || table.checkStateActive() || table.checkStateRoleExclusive());
    EXPECT_TRUE(table.visibleToUser() && table.isSelected());
    EXPECT_EQ(table.colorMapStepSize(), 99999.0);
    EXPECT_EQ(table.defaultFilterStepSize(), -1);
    EXPECT_EQ(table.nodeUnitKey(), -1);
    EXPECT_EQ(table.parent(), nullptr);
    EXPECT_EQ(table.registry(), nullptr);
    EXPECT_FALSE(table.unitManager());
    EXPECT_TRUE(table.isLookupTableEmpty());
}

TEST(MatrixDataConstruction, WithoutInitialisingOnlyTheCountsAreSetAndZeroColumnsCountAsOne)
{
    MatrixData table("Lazy", 4, 0, QVariant::Int, false);
    EXPECT_EQ(table.rowCount(), 4);
    EXPECT_EQ(table.validValueRowCount(), 4);
    EXPECT_EQ(table.columnCount(), 1);
    EXPECT_EQ(MatrixDataTestAccess::storedCells(table), 0);
}

TEST(MatrixDataConstruction, ContainerAnswersItsNameForEveryCell)
{
    MatrixData root("Root", -1, -1, QVariant::String, true);
    EXPECT_EQ(root.value(0, 0), QVariant("Root"));
    EXPECT_EQ(root.value(7, 3), QVariant("Root"));
    EXPECT_EQ(MatrixDataTestAccess::storedCells(root), 0);
}

TEST(MatrixDataConstruction, SuccessiveTablesTakeSuccessiveDefaultColours)
{
    MatrixData::getDefaultColor(true);
    const auto expected
        = [](int n) { return QColor::fromHsv((107 * n) % 256, 128, 255 - 64 * ((n / 12) % 4), 255); };
    for (int n = 0; n < 49; ++n) {
        MatrixData table("T", 0, 1, QVariant::Double, false);
        EXPECT_EQ(table.color(), expected(n)) << "counter " << n;
        if (n == 12) {
            EXPECT_EQ(table.color().value(), 191);
        }
        if (n == 48) {
            EXPECT_EQ(table.color().value(), 255);
        }
    }
}

// ---- Copy and assignment ----

TEST(MatrixDataCopy, CopyWithoutValuesKeepsCountsButNoCells)
{
    MatrixData source("Source", 3, 2, QVariant::Int, true);
    source.setGeoType("Well");
    source.setMinName("Lowest");
    source.setValue(1, 1, 42);
    source.setMinMax(1, boost::dynamic_bitset<>());

    MatrixData copy(source, false);
    EXPECT_EQ(copy.rowCount(), 3);
    EXPECT_EQ(copy.columnCount(), 2);
    EXPECT_FALSE(copy.value(1, 1).isValid());
    EXPECT_TRUE(copy.geoType().isEmpty());
    EXPECT_EQ(copy.minName(), "Minimum");
    EXPECT_FALSE(copy.minValue().isValid());
    EXPECT_EQ(copy.color(), source.color());

    MatrixData withValues(source, true);
    EXPECT_EQ(withValues.value(1, 1), QVariant(42));
    EXPECT_EQ(withValues.minValue(), QVariant(42.0));
}

TEST(MatrixDataCopy, CopyCarriesFlagsUnitKeysAndTheInterfaceName)
{
    MatrixData source("Depth", 2, 1, QVariant::Double, true);
    source.setInterfaceName("");
    source.setNodeRenamable(false);
    source.setNodeDeletable(false);
    source.setNodeEditable(false);
    source.setNodeUnitKey(2);
    source.setNodeUnitKey(3);
    source.setID(17);
    source.visibleToUser(false);

    const MatrixData copy(source, false);
    EXPECT_EQ(copy.interfaceName(), "Depth");
    EXPECT_FALSE(copy.isNodeRenamable());
    EXPECT_FALSE(copy.isNodeDeletable());
    EXPECT_FALSE(copy.isNodeEditable());
    EXPECT_EQ(copy.nodeUnitKey(), 3);
    EXPECT_EQ(copy.previousNodeUnitKey(), 2);
    EXPECT_EQ(copy.ID(), 17);
    EXPECT_FALSE(copy.visibleToUser());
}

// The copy owns copies of the children: destroying the source must not touch them.
TEST(MatrixDataCopy, CopiedTreeIsIndependentOfItsSource)
{
    auto source = std::make_unique<MatrixData>("Root", -1, -1, QVariant::String, true);
    MatrixData* group = container("Well A");
    source->appendChild(group, true);
    group->appendChild(leaf("Depth", {1.0, 2.0}), false);

    MatrixData copy(*source, true);
    source.reset();

    ASSERT_EQ(copy.childCount(), 1);
    MatrixData* copiedGroup = copy.child(0);
    EXPECT_EQ(copiedGroup->parent(), nullptr);
    MatrixData* copiedLeaf = copy.child("Depth");
    ASSERT_NE(copiedLeaf, nullptr);
    EXPECT_EQ(copiedLeaf->parent(), copiedGroup);
    EXPECT_EQ(column0(*copiedLeaf), (QList<QVariant> {1.0, 2.0}));
    copiedLeaf->setValue(0, 0, 5.0);
    EXPECT_EQ(copy.child("Depth")->toDouble(0, 0), 5.0);
}

TEST(MatrixDataCopy, AssignmentDropsCellsOfAnotherShapeAndStoresUnderTheNewKeys)
{
    MatrixData source("Small", 3, 2, QVariant::Double, true);
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 3; ++r)
            source.setValue(r, c, QVariant(10.0 * c + r));
    MatrixData target("Large", 5, 2, QVariant::Int, true);
    target.setValue(4, 1, 99);
    target.setNodeEditable(false);
    target.setFlipColorMap(false);
    target.setColorMapStepSize(3.0);

    target = source;
    EXPECT_EQ(target.name(), "Small");
    EXPECT_EQ(target.rowCount(), 3);
    EXPECT_EQ(target.cellType(), QVariant::Double);
    EXPECT_EQ(MatrixDataTestAccess::storedCells(target), 6);
    EXPECT_EQ(target.value(2, 1), QVariant(12.0)); // key 5 of a 3-row table
    EXPECT_FALSE(target.isNodeEditable()); // node flags stay
    EXPECT_TRUE(target.flipColorMap());
    EXPECT_EQ(target.colorMapStepSize(), 99999.0);
}

TEST(MatrixDataCopy, AssignmentReplacesTheChildrenWithCopies)
{
    MatrixData source("Root", -1, -1, QVariant::String, true);
    MatrixData* group = container("G");
    source.appendChild(group, true);
    group->appendChild(leaf("A", {1.0}), false);

    MatrixData target("Other", -1, -1, QVariant::String, true);
    target.appendChild(container("Old"), true);
    target = source;
    ASSERT_EQ(target.childCount(), 1);
    EXPECT_NE(target.child(0), group);
    EXPECT_EQ(target.child("A")->parent(), target.child(0));

    // Assigning a table from inside the tree: the source is read before the old children go.
    MatrixData* inner = target.child(0);
    target = *inner;
    EXPECT_EQ(target.name(), "G");
    ASSERT_EQ(target.childCount(), 1);
    EXPECT_EQ(target.child(0)->name(), "A");
}

// ---- Tree ----

TEST(MatrixDataTree, GroupsKeepNoParentWhileColumnsTakeParentAndIdentifier)
{
    MatrixData::resetGlobalIDCounter();
    MatrixData root("Root", -1, -1, QVariant::String, true);
    MatrixData* group = container("G");
    root.appendChild(group, true);
    EXPECT_EQ(group->parent(), nullptr);
    EXPECT_EQ(group->ID(), -1);

    MatrixData* column = leaf("A", {3.0, 1.0});
    group->appendChild(column, false);
    EXPECT_EQ(column->parent(), group);
    EXPECT_EQ(column->ID(), 0);
    EXPECT_EQ(MatrixData::m_iGlobalID, 1);
    EXPECT_EQ(column->minValue(), QVariant(1.0)); // statistics computed on entry

    group->appendChild(column, false); // a second time changes nothing
    EXPECT_EQ(group->childCount(), 1);
    EXPECT_EQ(column->ID(), 0);
}

TEST(MatrixDataTree, AddChildFindsOrCreatesAndBlanksTheColumn)
{
    MatrixData root("Root", -1, -1, QVariant::String, true);
    MatrixData* group = container("G");
    root.appendChild(group, true);
    MatrixData* existing = leaf("Depth", {1.0, 2.0});
    group->appendChild(existing, false);

    bool existed = false;
    EXPECT_EQ(root.addChild(group, 5, "Depth", false, existed), existing);
    EXPECT_TRUE(existed);
    EXPECT_EQ(existing->rowCount(), 2);
    EXPECT_FALSE(existing->value(0, 0).isValid());
    EXPECT_FALSE(existing->value(1, 0).isValid());

    MatrixData* created = root.addChild(group, 4, "Porosity", false, existed);
    EXPECT_FALSE(existed);
    EXPECT_EQ(created->parent(), group);
    EXPECT_EQ(created->rowCount(), 4);
    EXPECT_EQ(created->cellType(), QVariant::Double);
    EXPECT_EQ(group->childCount(), 2);
}

TEST(MatrixDataTree, ChildByNameSearchesLeavesDepthFirst)
{
    MatrixData root("Root", -1, -1, QVariant::String, true);
    MatrixData* first = container("Same");
    MatrixData* second = container("G2");
    root.appendChild(first, true);
    root.appendChild(second, true);
    first->appendChild(leaf("Other", {1.0}), false);
    MatrixData* deep = leaf("Same", {1.0});
    second->appendChild(deep, false);
    // The group named "Same" has children: it is searched into, not returned.
    EXPECT_EQ(root.child("Same"), deep);
    EXPECT_EQ(root.child("Missing"), nullptr);
}

TEST(MatrixDataTree, CountAndUniqueNamesLookAtColumnsOnly)
{
    MatrixData root("Root", -1, -1, QVariant::String, true);
    MatrixData* g1 = container("Dip");
    MatrixData* g2 = container("G2");
    root.appendChild(g1, true);
    root.appendChild(g2, true);
    g1->appendChild(leaf("Dip", {1.0}), false);
    g2->appendChild(leaf("Dip", {1.0}), false);
    g2->appendChild(leaf("dip", {1.0}), false);

    EXPECT_EQ(root.countName("Dip", Qt::CaseSensitive), 2);
    EXPECT_EQ(root.countName("Dip", Qt::CaseInsensitive), 3);
    QString name = "Dip";
    root.createUniqueName(name);
    EXPECT_EQ(name, "Dip_2");
    QString fresh = "Azimuth";
    root.createUniqueName(fresh);
    EXPECT_EQ(fresh, "Azimuth");
}

TEST(MatrixDataTree, InsertRemoveAndFindNodes)
{
    MatrixData::resetGlobalIDCounter();
    MatrixData root("Root", -1, -1, QVariant::String, true);
    MatrixData* g1 = container("G1");
    root.appendChild(g1, true);
    MatrixData* a = leaf("A", {1.0});
    MatrixData* b = leaf("B", {1.0});
    g1->appendChild(a, false);
    g1->insertChild(0, b); // front, no parent pointer, next identifier
    EXPECT_EQ(g1->child(0), b);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(b->ID(), 1);

    MatrixData* g2 = container("G2");
    root.insertChild(99, g2, true); // beyond the end appends; keepParent leaves parent and identifier
    EXPECT_EQ(root.child(1), g2);
    EXPECT_EQ(g2->ID(), -1);

    EXPECT_EQ(root.getNodeFromID(0), a);
    EXPECT_EQ(root.getNodeFromID(5), nullptr);
    EXPECT_EQ(root.getContainerFromName("G2"), g2);
    EXPECT_EQ(root.getNodeFromName("A"), a);
    EXPECT_EQ(root.getNodeFromName("G2"), g2);
    EXPECT_EQ(root.leafs(), (QList<MatrixData*> {b, a, g2}));

    // b has no parent pointer, so findName searches inside it rather than comparing its name.
    EXPECT_TRUE(root.findName("a", Qt::CaseInsensitive));
    EXPECT_FALSE(root.findName("B", Qt::CaseSensitive));

    root.removeChild(a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(g1->childCount(), 1);
    delete a; // the caller owns a removed node
}

TEST(MatrixDataTree, GetNodeFromNamePrefersAGrandchildOfTheSameName)
{
    MatrixData root("Root", -1, -1, QVariant::String, true);
    MatrixData* group = container("Z");
    root.appendChild(group, true);
    MatrixData* column = leaf("Z", {1.0});
    group->appendChild(column, false);
    EXPECT_EQ(root.getNodeFromName("Z"), column);
}

TEST(MatrixDataTree, GetNodeCountsSelectedVisibleLeaves)
{
    MatrixData root("Root", -1, -1, QVariant::String, true);
    EXPECT_EQ(root.getNode(0), nullptr);
    MatrixData* group = container("G");
    root.appendChild(group, true);
    MatrixData* a = leaf("A", {1.0});
    MatrixData* hidden = leaf("Hidden", {1.0});
    MatrixData* b = leaf("B", {1.0});
    MatrixData* c = leaf("C", {1.0});
    hidden->visibleToUser(false);
    for (MatrixData* column : {a, hidden, b, c})
        group->appendChild(column, false);

    EXPECT_EQ(root.getNode(0), a);
    EXPECT_EQ(root.getNode(1), b);
    EXPECT_EQ(root.getNode(5), c); // fewer qualify: the last leaf visited
    EXPECT_EQ(root.getNode(-1), nullptr);
    EXPECT_EQ(root.numberOfSelectedItems(), 3);
}

TEST(MatrixDataTree, FirstChildWithDataAndEmptyGroups)
{
    MatrixData root("Root", -1, -1, QVariant::String, true);
    MatrixData* empty = container("Empty");
    MatrixData* blank = container("Blank");
    MatrixData* full = container("Full");
    root.appendChild(empty, true);
    root.appendChild(blank, true);
    root.appendChild(full, true);
    blank->appendChild(leaf("Nothing", {QVariant(), QVariant()}), false);
    MatrixData* data = leaf("Data", {1.0});
    full->appendChild(data, false);

    EXPECT_EQ(root.getFirstChildWithData(), blank->child(0)); // has rows, even if empty ones
    root.removeEmptyGroups();
    EXPECT_EQ(root.children(), (QList<MatrixData*> {full}));
    delete empty; // groups taken out are the caller's
    delete blank;
}

TEST(MatrixDataTree, MaxRowCountsIgnoreColourLeavesAndTheNoValueNumber)
{
    MatrixData root("Root", -1, -1, QVariant::String, true);
    MatrixData* group = container("G");
    root.appendChild(group, true);
    EXPECT_EQ(root.maxRowCount(), -1);
    group->appendChild(leaf("Colours", {"#FF0000", "#00FF00", "#0000FF"}, QVariant::Color), false);
    auto* huge = new MatrixData("Huge", 99999, 1, QVariant::Double, false);
    group->appendChild(huge, false);
    EXPECT_EQ(root.maxRowCount(), -1);
    MatrixData* two = leaf("Two", {1.0, QVariant()});
    two->setValidValueRowCount(1);
    group->appendChild(two, false);
    EXPECT_EQ(root.maxRowCount(), 2);
    EXPECT_EQ(root.maxValidRowCount(), 1);
}

TEST(MatrixDataTree, AppendOneRowForEachColumnGrowsOnlyFullColumns)
{
    MatrixData root("Root", -1, -1, QVariant::String, true);
    MatrixData* group = container("G");
    root.appendChild(group, true);
    MatrixData* full = leaf("Full", {1.0, 2.0});
    MatrixData* spare = leaf("Spare", {1.0, 2.0, 3.0});
    spare->setValidValueRowCount(2);
    group->appendChild(full, false);
    group->appendChild(spare, false);

    root.appendOneRowForEachColumn();
    EXPECT_EQ(full->rowCount(), 3);
    EXPECT_EQ(full->validValueRowCount(), 3);
    EXPECT_FALSE(full->value(2, 0).isValid());
    EXPECT_EQ(spare->rowCount(), 3);
    EXPECT_EQ(spare->validValueRowCount(), 3);
}

// ---- Selection ----

TEST(MatrixDataSelection, LeavesDriveTheirGroupAndTheRootDrivesEverything)
{
    MatrixData root("Root", -1, -1, QVariant::String, true);
    MatrixData* group = container("G");
    root.appendChild(group, true);
    MatrixData* a = leaf("A", {1.0});
    MatrixData* b = leaf("B", {1.0});
    group->appendChild(a, false);
    group->appendChild(b, false);

    a->setSelected(false, false);
    EXPECT_TRUE(group->isSelected()); // b still selected
    b->setSelected(false, false);
    EXPECT_FALSE(group->isSelected());

    root.setSelected(true, false);
    EXPECT_TRUE(a->isSelected() && b->isSelected() && group->isSelected());
}

TEST(MatrixDataSelection, SelectedRowsAndFilterStep)
{
    MatrixData root("Root", -1, -1, QVariant::String, true);
    EXPECT_EQ(root.maxNumbOfSelectedRows(3, 10), 0);
    EXPECT_EQ(root.defaultFilterStepSize(45), 1); // no children
    MatrixData* group = container("G");
    root.appendChild(group, true);
    MatrixData* column = leaf("A", {1.0, 2.0});
    column->setValidValueRowCount(41);
    column->setStartRowCount(2);
    group->appendChild(column, false);

    EXPECT_EQ(root.maxNumbOfSelectedRows(3, 10), 4);
    EXPECT_EQ(root.maxNumbOfSelectedRows(1, 0), 43);
    EXPECT_EQ(root.maxNumbOfSelectedRows(2, 0), 22);
    EXPECT_EQ(root.defaultFilterStepSize(45), 2);
    EXPECT_EQ(root.defaultFilterStepSize(10), 1);
    EXPECT_EQ(root.defaultFilterStepSize(), 1);
    EXPECT_EQ(root.resetDefaultFilterStepSize(), 2); // 43 / 20

    group->visibleToUser(false);
    EXPECT_EQ(root.maxNumbOfSelectedRows(1, 0), 0);
}

// ---- Bookkeeping ----

TEST(MatrixDataRowsAndColumns, AppendRowsMovesCellsToTheWiderLayout)
{
    MatrixData table("T", 3, 2, QVariant::Double, true);
    table.setValue(1, 1, 7.0);
    EXPECT_EQ(table.value(4, 0), QVariant(7.0)); // key 4 before
    table.appendRows(2);
    EXPECT_EQ(table.rowCount(), 5);
    EXPECT_EQ(table.validValueRowCount(), 3);
    EXPECT_EQ(table.value(1, 1), QVariant(7.0)); // key 6 now
    EXPECT_EQ(table.value(6, 0), QVariant(7.0));
    for (int c = 0; c < 2; ++c)
        for (int r = 3; r < 5; ++r)
            EXPECT_EQ(table.value(r, c), QVariant(0.0));
    // The statistics are those of the last column over the new rows.
    EXPECT_EQ(table.maxValue(), QVariant(7.0));
    EXPECT_EQ(table.minValue(), QVariant(0.0));
}

TEST(MatrixDataRowsAndColumns, AppendColumnsNumbersTheRows)
{
    MatrixData table("T", 4, 1, QVariant::Int, true);
    table.appendColumns(1);
    EXPECT_EQ(table.columnCount(), 2);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(table.value(r, 1), QVariant(r + 1));
    EXPECT_EQ(table.minValue(), QVariant(1.0));
    EXPECT_EQ(table.maxValue(), QVariant(4.0));
}

TEST(MatrixDataRowsAndColumns, AppendValueAndDecrementRows)
{
    MatrixData table("T", 0, 1, QVariant::Double, true);
    table.appendValue(123, 1.5);
    table.appendValue(-7, 2.5);
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.value(1, 0), QVariant(2.5));
    table.setValidValueRowCount(2);
    table.decrementRows(1);
    EXPECT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.validValueRowCount(), 1);
    EXPECT_EQ(MatrixDataTestAccess::storedCells(table), 2);
}

TEST(MatrixDataRowsAndColumns, CheckValidRowCountCountsRowsWithText)
{
    MatrixData root("Root", -1, -1, QVariant::String, true);
    MatrixData* group = container("G");
    root.appendChild(group, true);
    MatrixData* names = leaf("Names", {"", "x", QVariant(), "y"}, QVariant::String);
    MatrixData* blanks = leaf("Blanks", {"", QVariant()}, QVariant::String);
    MatrixData* symbols = leaf("Symbols", {0, QVariant(), 5}, QVariant::Icon);
    group->appendChild(names, false);
    group->appendChild(blanks, false);
    group->appendChild(symbols, false);

    root.checkValidRowCount();
    EXPECT_EQ(names->validValueRowCount(), 2);
    EXPECT_EQ(blanks->validValueRowCount(), 0);
    EXPECT_EQ(symbols->validValueRowCount(), 2);
}

TEST(MatrixDataCsvIdentifiers, FixedTexts)
{
    EXPECT_EQ(MatrixDataTestAccess::identifier(), "Kestrane,4DQuarex2.0 v1.0");
    EXPECT_EQ(MatrixDataTestAccess::separator(), "Kestrane,4DQuarex2.0 v1.0,New Table");
}

// ---- Look-up table ----

TEST(MatrixDataLookupTable, KeysAreOrderedAsTextAndAbsentKeysGiveTheFirstEntry)
{
    MatrixData table("T", 1, 1, QVariant::String, true);
    EXPECT_FALSE(table.lookupTableValue(7).isValid());

    QStringList items;
    for (int i = 0; i < 12; ++i)
        items << QString("item %1").arg(i);
    table.setItemLookupTable(items);
    EXPECT_EQ(table.lookupTable().keys(),
        (QList<QString> {"0", "1", "10", "11", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(table.lookupTableValue(10), QVariant("item 10"));
    EXPECT_EQ(table.lookupTableValue(70), QVariant("item 0"));
    EXPECT_TRUE(table.lookupTableContains(11));
    EXPECT_EQ(table.lookupTableSize(), 12);

    table.addItemToLookupTable(3, "three");
    EXPECT_EQ(table.lookupTableValue("3"), QVariant("three"));
    table.clearLookupTable();
    EXPECT_TRUE(table.isLookupTableEmpty());
}

// ---- Editability ----

TEST(MatrixDataEdit, LockTableMarksRowsThatMayNotBeEdited)
{
    MatrixData locks("Locks", 3, 1, QVariant::Bool, true);
    locks.setValue(2, 0, true);
    MatrixDataEdit table("Edited", 3, 1, QVariant::Double, true, &locks);
    EXPECT_TRUE(table.isValueEditable(0, 0));
    EXPECT_FALSE(table.isValueEditable(2, 0));
    table.setNodeEditable(false);
    EXPECT_FALSE(table.isValueEditable(0, 0));
    table.setNodeEditable(true);
    MatrixDataEdit unlocked("Free", 3, 1, QVariant::Double, true, nullptr);
    EXPECT_TRUE(unlocked.isValueEditable(2, 0));
}

// ---- Undo records and lists ----

TEST(MatrixDataRestoreRecords, RecordsTheColumnAndItsPlace)
{
    MatrixData loose("Loose", 2, 1, QVariant::Double, true);
    EXPECT_EQ(MatrixDataRestore(&loose, "Edit", false).indexInParent(), -1);

    MatrixData root("Root", -1, -1, QVariant::String, true);
    MatrixData* group = container("G");
    root.appendChild(group, true);
    group->appendChild(leaf("Twin", {1.0}), false);
    group->appendChild(leaf("Other", {1.0}), false);
    MatrixData* third = leaf("Twin", {4.0, 5.0});
    group->appendChild(third, false);

    const MatrixDataRestore record(third, "Edit Values", true);
    EXPECT_EQ(record.indexInParent(), 0); // the first name match wins
    EXPECT_EQ(record.parent(), group);
    EXPECT_EQ(record.name(), "Twin");
    EXPECT_EQ(record.oldName(), "Twin");
    EXPECT_EQ(record.rows(), (std::vector<int> {0, 1}));
    EXPECT_EQ(record.values(), (std::vector<QVariant> {4.0, 5.0}));
    EXPECT_TRUE(MatrixDataRestore(third, "Edit Values", false).values().empty());

    MatrixDataRestore copy(const_cast<MatrixDataRestore*>(&record));
    EXPECT_EQ(copy.actionName(), "Edit Values");
    EXPECT_TRUE(copy.values().empty());
    EXPECT_EQ(copy.indexInParent(), 0);
}

TEST(MatrixDataRestoreRecords, ActionNameGrowsByASpaceAndTheText)
{
    MatrixDataRestore record;
    EXPECT_FALSE(record.color().isValid());
    record.addToActionName("Rename");
    EXPECT_EQ(record.actionName(), " Rename");
    record.setActionName("Edit ");
    record.addToActionName("x");
    EXPECT_EQ(record.actionName(), "Edit  x");
}

TEST(MatrixDataRestoreRecords, ProxyIndexesAreRangeChecked)
{
    MatrixDataRestoreProxy proxy;
    EXPECT_THROW(proxy.firstNode(), std::out_of_range);
    try {
        proxy.addDataStore(0, 1, 2.0);
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "invalid vector<T> subscript");
    }
    MatrixData table("T", 1, 1, QVariant::Double, true);
    auto* record = new MatrixDataRestore(&table, "Edit", false);
    proxy.addToList(record, &table);
    proxy.addDataStore(0, 3, 4.0);
    EXPECT_EQ(proxy.firstNode(), record);
    EXPECT_EQ(record->rows(), (std::vector<int> {3}));
    EXPECT_THROW(proxy.addDataStore(1, 0, 0.0), std::out_of_range);

    // A copy owns copies of the sub-records.
    const MatrixDataRestoreProxy copy(proxy);
    EXPECT_EQ(copy.size(), 1);
    EXPECT_NE(copy.records().front(), record);
    EXPECT_EQ(copy.records().front()->rows(), (std::vector<int> {3}));
}

TEST(MatrixDataUndoList, KeepsTheLast51RecordsAndClearsRedoOnRequest)
{
    MatrixData table("T", 1, 1, QVariant::Double, true);
    std::vector<MatrixDataRestore*> records;
    for (int i = 0; i < 52; ++i) {
        records.push_back(new MatrixDataRestore(&table, QString("Edit %1").arg(i), false));
        table.appendUndoAction(records.back(), true);
    }
    EXPECT_EQ(table.sizeUndoActions(), 51);
    EXPECT_EQ(table.undoAction(0), records[1]);
    EXPECT_EQ(table.undoAction(50), records[51]);

    for (int i = 52; i < 60; ++i)
        table.appendUndoAction(new MatrixDataRestore(&table, "More", false), true);
    EXPECT_EQ(table.sizeUndoActions(), 51);
    EXPECT_EQ(table.undoAction(0)->actionName(), "Edit 9");

    table.lastUndo(false);
    EXPECT_EQ(table.sizeRedoActions(), 1);
    table.appendUndoAction(new MatrixDataRestore(&table, "Keep", false), false);
    EXPECT_EQ(table.sizeRedoActions(), 1);
    table.appendUndoAction(new MatrixDataRestore(&table, "Clear", false), true);
    EXPECT_EQ(table.sizeRedoActions(), 0);

    table.clearUndoRedo();
    EXPECT_EQ(table.sizeUndoActions(), 0);
}

} // namespace
