#include "readers/tests/QtPrinters.h"
#include "readers/tests/SpecificationSheetSupport.h"
#include "readers/gui/ExporterAttributeTableWidget.h"
#include "readers/gui/ExporterSpecificationTableWidget.h"
#include "readers/gui/SpinBoxColumnDelegate.h"
#include "readers/gui/SpinBoxDelegate.h"

#include <QDropEvent>
#include <QMimeData>
#include <QSpinBox>
#include <QStyleOptionViewItem>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A shown sheet in column mode with the rows A (width 5), B (4) and C (3).
class SpecificationTablesTest : public ::testing::Test
{
protected:
    SpecificationTablesTest()
    {
        sheet.model = {attributeNamed("A", 5, 1), attributeNamed("B", 4, 2), attributeNamed("C", 3, 3),
            attributeNamed("a", 2), attributeNamed("b", 2), attributeNamed("z", 2)};
        sheet.activate();
        sheet.setMode(ExporterSpecificationSheet::ColumnBased);
        for (const char* name : {"A", "B", "C"})
            sheet.addAttributeToSpec(sheet.m_fieldTable->rowCount(), sheet.m_attributes[name]);
        sheet.populateAttributes();
        sheet.resize(800, 600);
        sheet.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    }

    // Drops the mime data at the centre of the table's cell (or below the
    // rows for a row of -1) as a drag from `source`; returns the drop action.
    Qt::DropAction drop(QTableWidget* table, int row, const QMimeData* data, const QObject* source)
    {
        QPoint position(5, table->viewport()->height() - 2);
        if (row >= 0)
            position = table->visualItemRect(table->item(row, 0)).center();
        QDropEvent event(position, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        if (auto* specification = qobject_cast<ExporterSpecificationTableWidget*>(table))
            specification->dropFrom(source, &event);
        else
            static_cast<ExporterAttributeTableWidget*>(table)->dropFrom(source, &event);
        return event.dropAction();
    }

    // The drag data of attribute-list items.
    std::unique_ptr<QMimeData> attributes(const QStringList& names)
    {
        QModelIndexList indexes;
        for (const QString& name : names) {
            const QTableWidgetItem* item = sheet.m_attributeTable->findItems(name, Qt::MatchExactly).value(0);
            indexes << sheet.m_attributeTable->model()->index(item->row(), item->column());
        }
        return std::unique_ptr<QMimeData>(sheet.m_attributeTable->model()->mimeData(indexes));
    }

    // Selects the row and gives the drag data of all its cells.
    std::unique_ptr<QMimeData> rowOf(QTableWidget* table, int row)
    {
        table->selectRow(row);
        QModelIndexList indexes;
        for (int column = 0; column < table->columnCount(); ++column)
            indexes << table->model()->index(row, column);
        return std::unique_ptr<QMimeData>(table->model()->mimeData(indexes));
    }

    TestSpecificationSheet sheet {nullptr};
};

TEST_F(SpecificationTablesTest, MovingARowMovesNamesAndPrecisionsButNotRanges)
{
    QTableWidget* table = sheet.m_columnTable;
    const QStringList starts = columnTexts(table, 1);
    const QStringList ends = columnTexts(table, 2);
    const auto data = rowOf(table, 0);
    EXPECT_EQ(drop(table, 2, data.get(), table), Qt::CopyAction);
    EXPECT_EQ(columnTexts(table, 0), (QStringList {"B", "C", "A"}));
    EXPECT_EQ(columnTexts(table, 3), (QStringList {"2", "3", "1"}));
    EXPECT_EQ(columnTexts(table, 1), starts);
    EXPECT_EQ(columnTexts(table, 2), ends);
    // The other table and the rows follow.
    EXPECT_EQ(columnTexts(sheet.m_fieldTable, 0), (QStringList {"B", "C", "A"}));
    EXPECT_EQ(columnTexts(sheet.m_fieldTable, 2), (QStringList {"2", "3", "1"}));
    EXPECT_EQ(sheet.m_rows[2].name(), "A");
    EXPECT_EQ(sheet.m_rows[2].precision(), 1);
    EXPECT_EQ(sheet.m_rows[2].start(), starts[2].toInt());

    // And back up again.
    const auto back = rowOf(table, 2);
    drop(table, 0, back.get(), table);
    EXPECT_EQ(columnTexts(table, 0), (QStringList {"A", "B", "C"}));
}

TEST_F(SpecificationTablesTest, InvalidRowDropsChangeNothing)
{
    QTableWidget* table = sheet.m_columnTable;
    const QStringList names = columnTexts(table, 0);
    const auto data = rowOf(table, 1);
    EXPECT_EQ(drop(table, 1, data.get(), table), Qt::IgnoreAction) << "onto itself";
    EXPECT_EQ(drop(table, -1, data.get(), table), Qt::IgnoreAction) << "below the rows";
    table->clearSelection();
    EXPECT_EQ(drop(table, 2, data.get(), table), Qt::IgnoreAction) << "without a selected row";
    EXPECT_EQ(columnTexts(table, 0), names);
    EXPECT_EQ(drop(table, 2, data.get(), nullptr), Qt::IgnoreAction) << "from elsewhere";
    EXPECT_EQ(columnTexts(table, 0), names);
}

TEST_F(SpecificationTablesTest, DroppedAttributesAreInsertedInNameOrder)
{
    QTableWidget* table = sheet.m_columnTable;
    const auto data = attributes({"b", "a"});
    EXPECT_EQ(drop(table, 1, data.get(), sheet.m_attributeTable), Qt::MoveAction);
    EXPECT_EQ(columnTexts(table, 0), (QStringList {"A", "a", "b", "B", "C"}));
    // A 0..5, a 6..8, b 9..11; B (was 6..10) and C (was 11..14) pushed right.
    EXPECT_EQ(columnTexts(table, 1), (QStringList {"0", "6", "9", "12", "17"}));
    EXPECT_EQ(columnTexts(table, 2), (QStringList {"5", "8", "11", "16", "20"}));

    const auto again = attributes({"z"});
    sheet.addAttributeToSpec(0, sheet.m_attributes["z"]);
    EXPECT_EQ(drop(table, -1, again.get(), sheet.m_attributeTable), Qt::MoveAction);
    EXPECT_EQ(sheet.size(), 6) << "an attribute already specified adds nothing";
}

TEST_F(SpecificationTablesTest, RowsDroppedOnTheAttributeListLeaveTheSpecification)
{
    const auto data = rowOf(sheet.m_columnTable, 1);
    EXPECT_EQ(drop(sheet.m_attributeTable, -1, data.get(), sheet.m_columnTable), Qt::IgnoreAction);
    EXPECT_EQ(columnTexts(sheet.m_columnTable, 0), (QStringList {"A", "C"}));
    EXPECT_TRUE(columnTexts(sheet.m_attributeTable, 0).contains("B"));

    const auto other = rowOf(sheet.m_columnTable, 0);
    EXPECT_EQ(drop(sheet.m_attributeTable, -1, other.get(), sheet.m_fieldTable), Qt::IgnoreAction);
    EXPECT_EQ(sheet.size(), 2) << "only the partner's rows are taken";

    EXPECT_TRUE(sheet.m_attributeTable->acceptsDragFrom(sheet.m_columnTable));
    EXPECT_FALSE(sheet.m_attributeTable->acceptsDragFrom(sheet.m_fieldTable));
    EXPECT_TRUE(sheet.m_columnTable->acceptsDragFrom(sheet.m_columnTable));
    EXPECT_TRUE(sheet.m_columnTable->acceptsDragFrom(sheet.m_attributeTable));
    EXPECT_FALSE(sheet.m_columnTable->acceptsDragFrom(sheet.m_fieldTable));
}

// The range of the editor a delegate makes for a cell.
std::pair<int, int> editorRange(QAbstractItemDelegate* delegate, QTableWidget* table, int row, int column)
{
    QWidget parent;
    std::unique_ptr<QWidget> editor(
        delegate->createEditor(&parent, QStyleOptionViewItem(), table->model()->index(row, column)));
    auto* spin = qobject_cast<QSpinBox*>(editor.get());
    return spin ? std::make_pair(spin->minimum(), spin->maximum()) : std::make_pair(-1, -1);
}

TEST_F(SpecificationTablesTest, RangeEditorsKeepNeighbouringRowsApart)
{
    QTableWidget* table = sheet.m_columnTable;
    // A 0..5, B 6..10, C 11..14.
    QAbstractItemDelegate* ranges = table->itemDelegateForColumn(1);
    ASSERT_TRUE(qobject_cast<SpinBoxColumnDelegate*>(ranges));
    EXPECT_EQ(editorRange(ranges, table, 0, 1), std::make_pair(1, 4));
    EXPECT_EQ(editorRange(ranges, table, 1, 1), std::make_pair(6, 9));
    EXPECT_EQ(editorRange(ranges, table, 1, 2), std::make_pair(7, 10));
    EXPECT_EQ(editorRange(ranges, table, 2, 2), std::make_pair(12, 114));
    EXPECT_EQ(editorRange(ranges, table, 0, 3), std::make_pair(0, 99)) << "other columns: a plain spin box";

    EXPECT_EQ(editorRange(table->itemDelegateForColumn(3), table, 0, 3), std::make_pair(0, 8));
    EXPECT_EQ(editorRange(sheet.m_fieldTable->itemDelegateForColumn(1), sheet.m_fieldTable, 0, 1),
        std::make_pair(0, 20));
}

TEST_F(SpecificationTablesTest, SpinBoxEditsReachTheTables)
{
    QTableWidget* table = sheet.m_fieldTable;
    QAbstractItemDelegate* delegate = table->itemDelegateForColumn(2);
    QWidget parent;
    const QModelIndex index = table->model()->index(1, 2);
    std::unique_ptr<QWidget> editor(delegate->createEditor(&parent, QStyleOptionViewItem(), index));
    auto* spin = qobject_cast<QSpinBox*>(editor.get());
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    delegate->setEditorData(spin, index);
    EXPECT_EQ(spin->value(), 2);
    spin->setValue(7);
    delegate->setModelData(spin, table->model(), index);
    EXPECT_EQ(table->item(1, 2)->text(), "7");
    EXPECT_EQ(sheet.m_columnTable->item(1, 3)->text(), "7");
    EXPECT_EQ(sheet.m_rows[1].precision(), 7);
}

} // namespace
