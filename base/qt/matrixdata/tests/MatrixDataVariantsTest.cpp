// Tables that get their cells elsewhere: arrays, deltas, strikes and proxies.

#include "base/qt/matrixdata/MatrixDataArray.h"
#include "base/qt/matrixdata/MatrixDataDelta.h"
#include "base/qt/matrixdata/MatrixDataGeoImageProxy.h"
#include "base/qt/matrixdata/MatrixDataGeoSymbolProxy.h"
#include "base/qt/matrixdata/MatrixDataProxy.h"
#include "base/qt/matrixdata/MatrixDataStrike.h"

#include "base/qt/tests/MatrixDataTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace matrixdata_test;
using rkBase::MatrixData;
using rkBase::MatrixDataArray;
using rkBase::MatrixDataDelta;
using rkBase::MatrixDataGeoImageProxy;
using rkBase::MatrixDataGeoSymbolProxy;
using rkBase::MatrixDataProxy;
using rkBase::MatrixDataStrike;
using rkBase::MatrixDataTestAccess;

// ---- Array ----

TEST(MatrixDataArray, CellsLiveInTheArray)
{
    MatrixDataArray table("Grid", 2, 3, QVariant::Double);
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.columnCount(), 3);
    EXPECT_EQ(table.validValueRowCount(), 2);
    EXPECT_EQ(MatrixDataTestAccess::storedCells(table), 0);
    EXPECT_EQ(table.toDouble(1, 2), 99999.0);

    table.setValue(1, 2, 4.0);
    EXPECT_EQ(table.value(1, 2), QVariant(4.0));
    EXPECT_EQ(table.value(5, 0), QVariant(4.0)); // index 5 = 1 + 2 × 2
    table.addValue(1, 2, 0.5);
    EXPECT_EQ(table.toDouble(1, 2), 4.5);
    table.setValue(0, QVariant(7));
    EXPECT_EQ(table.toInt(0, 0), 7);
    table.setValue(99, 1, 1.0); // outside: ignored
    EXPECT_FALSE(table.value(99, 1).isValid());

    const MatrixDataArray copy(table);
    EXPECT_EQ(const_cast<MatrixDataArray&>(copy).value(1, 2), QVariant(4.5));
    table.setValue(1, 2, 0.0);
    EXPECT_EQ(const_cast<MatrixDataArray&>(copy).value(1, 2), QVariant(4.5));

    MatrixDataArray assigned("Other", 1, 1, QVariant::Int);
    assigned = copy;
    EXPECT_EQ(assigned.rowCount(), 2);
    EXPECT_EQ(assigned.value(1, 2), QVariant(4.5));
    EXPECT_EQ(MatrixDataTestAccess::storedCells(assigned), 0);

    table.reserve(1, 1);
    EXPECT_EQ(table.validValueRowCount(), 2);
    EXPECT_FALSE(table.value(0, 0).isValid());
    table.clearData();
    EXPECT_EQ(table.rowCount(), 1);
    EXPECT_FALSE(table.value(0, 0).isValid());

    MatrixDataArray container("Named", -1, -1, QVariant::Double);
    EXPECT_EQ(container.value(0, 0), QVariant("Named"));
}

// ---- Delta ----

TEST(MatrixDataDelta, DifferenceOfTwoTablesThatIgnoresWrites)
{
    std::unique_ptr<MatrixData> first(leaf("Top", {10.0, 20.0, 30.0, 40.0, 50.0}));
    std::unique_ptr<MatrixData> second(leaf("Base", {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0}));
    first->setInterfaceName("Top surface");
    first->setColor(Qt::magenta);
    MatrixDataDelta delta(first.get(), second.get(), "ignored");
    EXPECT_EQ(delta.name(), "Delta Top");
    EXPECT_EQ(delta.interfaceName(), "Delta Top surface");
    EXPECT_EQ(delta.rowCount(), 8);
    EXPECT_EQ(delta.columnCount(), 1);
    EXPECT_FALSE(delta.isNodeEditable());
    EXPECT_EQ(delta.color(), QColor(Qt::magenta));
    EXPECT_EQ(delta.value(0, 0), QVariant(9.0));
    EXPECT_EQ(delta.toDouble(6, 3), 99999.0 - 7.0); // missing cells enter as 99999
    EXPECT_EQ(delta.toInt(1, 0), 18);
    EXPECT_EQ(delta.minValue(), QVariant(9.0));

    delta.setValue(0, 0, 1.0);
    delta.setValue(0, QVariant(1.0));
    EXPECT_EQ(delta.value(0, 0), QVariant(9.0));
    EXPECT_EQ(first->value(0, 0), QVariant(10.0));
}

// ---- Strike ----

TEST(MatrixDataStrike, ShowsTheStrikeOfDipDirections)
{
    std::unique_ptr<MatrixData> azimuth(leaf("Azimuth", {120.0, 45.0, 90.0, 0.0, QVariant(), 10.0}));
    std::unique_ptr<MatrixData> dip(leaf("Dip", {30.0, 30.0, 30.0, 0.0, 30.0, QVariant()}));
    MatrixDataStrike strike(azimuth.get(), dip.get());
    EXPECT_EQ(strike.name(), "strike");
    EXPECT_EQ(strike.interfaceName(), "Strike");
    EXPECT_TRUE(strike.isNodeComputed());
    EXPECT_EQ(strike.rowCount(), 6);
    EXPECT_EQ(strike.value(0, 0), QVariant(30.0));
    EXPECT_EQ(strike.value(1, 0), QVariant(315.0));
    EXPECT_EQ(strike.value(2, 0), QVariant(360.0));
    EXPECT_EQ(strike.value(3, 0), QVariant(0.0));
    EXPECT_FALSE(strike.value(4, 0).isValid()); // the empty azimuth cell itself
    EXPECT_FALSE(strike.value(5, 0).isValid()); // the empty dip cell itself
    EXPECT_EQ(strike.toInt(1, 0), 315);
    EXPECT_EQ(strike.toDouble(4, 0), 99999.0);
}

TEST(MatrixDataStrike, WritingAStrikeStoresTheAzimuth)
{
    std::unique_ptr<MatrixData> azimuth(leaf("Azimuth", {0.0, 0.0, 0.0}));
    std::unique_ptr<MatrixData> dip(leaf("Dip", {30.0, 30.0, QVariant()}));
    MatrixDataStrike strike(azimuth.get(), dip.get());
    strike.setValue(0, 0, 30.0);
    EXPECT_EQ(azimuth->value(0, 0), QVariant(120.0));
    strike.setValue(1, QVariant(300.0));
    EXPECT_EQ(azimuth->value(1, 0), QVariant(30.0));
    strike.setValue(2, 0, 50.0); // no dip: the empty dip cell is written
    EXPECT_FALSE(azimuth->value(2, 0).isValid());

    strike.setMinMax(0, boost::dynamic_bitset<>());
    EXPECT_EQ(azimuth->maxValue(), QVariant(120.0));
    azimuth->setNodeEditable(false);
    EXPECT_FALSE(strike.isValueEditable(0, 0));
}

// ---- Proxies ----

TEST(MatrixDataProxy, RowsOfSeveralTablesInTurn)
{
    std::unique_ptr<MatrixData> first(leaf("A", {1.0, 2.0, 3.0}));
    std::unique_ptr<MatrixData> second(leaf("B", {10.0, 20.0, 30.0, 40.0}));
    MatrixDataProxy proxy("Both", QVariant::Double);
    EXPECT_EQ(proxy.rowCount(), 0);
    proxy.addMatrixData(first.get());
    proxy.addMatrixData(second.get());
    EXPECT_EQ(proxy.rowCount(), 7);
    EXPECT_EQ(proxy.size(), 2);

    int local = 0;
    EXPECT_EQ(proxy.row(4, local), second.get());
    EXPECT_EQ(local, 1);
    EXPECT_EQ(proxy.row(7, local), nullptr);
    EXPECT_EQ(local, -1);
    EXPECT_EQ(proxy.value(4, 0), QVariant(20.0));
    EXPECT_FALSE(proxy.value(7, 0).isValid());
    EXPECT_EQ(proxy.toDouble(7, 0), 0.0);
    EXPECT_EQ(proxy.getProxyPos(4), 1);
    EXPECT_EQ(proxy.getProxyPos(7), -1);
    MatrixData* table = nullptr;
    EXPECT_EQ(proxy.getProxyPos(2, table, local), 0);
    EXPECT_EQ(table, first.get());
    EXPECT_EQ(local, 2);
    std::vector<int> counts;
    proxy.rowCount(counts);
    EXPECT_EQ(counts, (std::vector<int> {3, 4}));

    proxy.setValue(6, 0, 44.0);
    EXPECT_EQ(second->value(3, 0), QVariant(44.0));
    proxy.setValue(9, 0, 1.0); // no table covers it
    EXPECT_EQ(second->rowCount(), 4);

    first->setNodeEditable(false);
    EXPECT_TRUE(proxy.isNodeEditable());
    EXPECT_FALSE(proxy.isValueEditable(0, 0));
    EXPECT_TRUE(proxy.isValueEditable(3, 0));
    proxy.setNodeEditable(false);
    EXPECT_FALSE(second->isNodeEditable());
    EXPECT_FALSE(proxy.isNodeEditable());

    proxy.incrementRows(2);
    EXPECT_EQ(proxy.rowCount(), 9);
    EXPECT_EQ(second->rowCount(), 6);
    EXPECT_EQ(first->rowCount(), 3);
}

TEST(MatrixDataProxy, MinMaxOverThePartsWithAShiftedSelection)
{
    std::unique_ptr<MatrixData> first(leaf("A", {1.0, 2.0, 3.0}));
    std::unique_ptr<MatrixData> second(leaf("B", {10.0, 20.0, 30.0, 40.0}));
    MatrixDataProxy proxy("Both", QVariant::Double);
    double mn = 5, mx = 5, sum = 5;
    int count = 5;
    proxy.getMinMaxForColumn(0, mn, mx, sum, count, boost::dynamic_bitset<>());
    EXPECT_EQ(mn, 0.0);
    EXPECT_EQ(mx, 0.0);
    EXPECT_EQ(sum, 0.0);
    EXPECT_EQ(count, 0);

    proxy.addMatrixData(first.get());
    proxy.addMatrixData(second.get());
    proxy.getMinMaxForColumn(0, mn, mx, sum, count, boost::dynamic_bitset<>());
    EXPECT_EQ(mn, 1.0);
    EXPECT_EQ(mx, 40.0);
    EXPECT_EQ(sum, 106.0);
    EXPECT_EQ(count, 7);

    boost::dynamic_bitset<> selection(7);
    selection.set(1);
    selection.set(4); // the second table's row 1
    proxy.getMinMaxForColumn(0, mn, mx, sum, count, selection);
    EXPECT_EQ(mn, 2.0);
    EXPECT_EQ(mx, 20.0);
    EXPECT_EQ(count, 2);

    proxy.setMinMax(0, selection);
    EXPECT_EQ(proxy.meanValue(), QVariant(11.0));
}

TEST(MatrixDataProxy, OneTableAnswersForItself)
{
    std::unique_ptr<MatrixData> only(leaf("A", {1.0, 5.0}));
    MatrixDataProxy proxy("One", 0, QVariant::Double);
    proxy.addMatrixData(only.get());
    int local = 0;
    EXPECT_EQ(proxy.row(9, local), only.get()); // no range check with a single table
    EXPECT_EQ(local, 9);
    double mn = 0, mx = 0, sum = 0;
    int count = 0;
    proxy.getMinMaxForColumn(0, mn, mx, sum, count, boost::dynamic_bitset<>());
    EXPECT_EQ(mx, 5.0);
    EXPECT_EQ(count, 2);
}

TEST(MatrixDataProxy, GeoProxiesShowTheNameOfEachRowsGeo)
{
    const std::vector<QString> names {"A", "B"};
    const std::vector<int> counts {2, 3};
    MatrixDataGeoImageProxy images("Image", names, counts);
    MatrixDataGeoSymbolProxy symbols("Symbol", names, counts);
    for (MatrixDataProxy* proxy :
        {static_cast<MatrixDataProxy*>(&images), static_cast<MatrixDataProxy*>(&symbols)}) {
        EXPECT_EQ(proxy->rowCount(), 5);
        EXPECT_TRUE(proxy->isNodeComputed());
        EXPECT_EQ(proxy->cellType(), QVariant::String);
        EXPECT_EQ(column0(*proxy), (QList<QVariant> {"A", "A", "B", "B", "B"}));
        EXPECT_FALSE(proxy->value(5, 0).isValid());
        EXPECT_EQ(proxy->getProxyPos(2), 1);
        MatrixData* table = proxy;
        int local = 0;
        EXPECT_EQ(proxy->getProxyPos(3, table, local), 1);
        EXPECT_EQ(table, nullptr); // no proxied tables
        EXPECT_EQ(local, 1);
    }
    MatrixDataGeoImageProxy none("None", {}, {});
    EXPECT_EQ(none.rowCount(), 0);
    EXPECT_FALSE(none.value(0, 0).isValid());
}

} // namespace
