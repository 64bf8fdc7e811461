#include "base/qt/matrixdata/MatrixDataCells.h"

#include "base/qt/tests/MatrixDataTestSupport.h"

#include <gtest/gtest.h>

#include <QPointF>

#include <cmath>
#include <limits>
#include <map>

using rkBase::MatrixDataCells;

namespace {

// Cells of every kind the store tells apart, as a table may hold them.
QList<QVariant> cellsOfEveryKind()
{
    return {QVariant(), QVariant(2.5), QVariant(-0.0), QVariant(std::numeric_limits<double>::quiet_NaN()),
        QVariant(7), QVariant(-3), QVariant(true), QVariant(false), QVariant(QStringLiteral("text")),
        QVariant(QString()), QVariant(QVariant::Double), QVariant(QVariant::Int), QVariant(QPointF(1.5, 2.5)),
        QVariant(qlonglong(1) << 40), QVariant(QStringLiteral("#ff0000"))};
}

// The same QVariant: type, null flag and value (NaN equal to NaN).
void expectSameCell(const QVariant& expected, const QVariant& actual)
{
    EXPECT_EQ(expected.userType(), actual.userType());
    EXPECT_EQ(expected.isNull(), actual.isNull());
    const bool notANumber = expected.userType() == QMetaType::Double && std::isnan(expected.toDouble());
    if (notANumber) {
        EXPECT_TRUE(std::isnan(actual.toDouble()));
        return;
    }
    if (expected.userType() == QMetaType::Double) {
        EXPECT_EQ(std::signbit(expected.toDouble()), std::signbit(actual.toDouble()));
    }
    EXPECT_EQ(expected, actual);
}

} // namespace

TEST(MatrixDataCellStore, GivesBackEveryKindOfCellAsStoredAndCountsKeys)
{
    const QList<QVariant> cells = cellsOfEveryKind();
    MatrixDataCells store;
    for (int k = 0; k < cells.size(); ++k)
        store.insert(k, cells.at(k));
    EXPECT_EQ(store.size(), cells.size());
    for (int k = 0; k < cells.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(store.contains(k));
        expectSameCell(cells.at(k), store.value(k));
    }
    EXPECT_FALSE(store.contains(cells.size()));
    EXPECT_FALSE(store.value(cells.size()).isValid());
    EXPECT_FALSE(store.value(-1).isValid());
}

TEST(MatrixDataCellStore, NumericReadsFollowTheQVariantRule)
{
    // The table reads a null cell as its no-value number, anything else
    // through QVariant::toDouble and toInt.
    const QList<QVariant> cells = cellsOfEveryKind();
    MatrixDataCells store;
    for (int k = 0; k < cells.size(); ++k)
        store.insert(k, cells.at(k));
    for (int k = 0; k <= cells.size(); ++k) {
        SCOPED_TRACE(k);
        const QVariant cell = cells.value(k);
        const double number = cell.isNull() ? 99999.0 : cell.toDouble();
        if (std::isnan(number))
            EXPECT_TRUE(std::isnan(store.toDouble(k, 99999.0)));
        else
            EXPECT_EQ(store.toDouble(k, 99999.0), number);
        EXPECT_EQ(store.toInt(k, 99999), cell.isNull() ? 99999 : cell.toInt());
    }
}

TEST(MatrixDataCellStore, OverwritingChangesTheKindWithoutChangingTheCount)
{
    MatrixDataCells store;
    store.insert(0, QStringLiteral("a"));
    store.insert(1, QStringLiteral("b"));
    store.insert(0, 4.5);
    store.insert(1, QStringLiteral("c"));
    store.insert(2, QStringLiteral("d")); // takes the list place that key 0 gave up
    store.insertNull(1);
    store.insert(0, QVariant(QPointF(1, 2)));
    EXPECT_EQ(store.size(), 3);
    EXPECT_EQ(store.value(0), QVariant(QPointF(1, 2)));
    EXPECT_FALSE(store.value(1).isValid());
    EXPECT_EQ(store.value(2), QVariant(QStringLiteral("d")));
}

TEST(MatrixDataCellStore, StrayKeysAreKeptAsStoredAndMoveInWhenTheColumnGrowsToThem)
{
    MatrixDataCells store;
    store.insert(-5, 1.0);
    store.insert(1000000, QStringLiteral("far"));
    store.insert(3, 2.0);
    EXPECT_EQ(store.size(), 3);
    EXPECT_EQ(store.value(-5), QVariant(1.0));
    EXPECT_EQ(store.value(1000000), QVariant(QStringLiteral("far")));
    EXPECT_FALSE(store.contains(999999));

    // Filling the keys in order up to and past the far one brings it among the
    // others, still stored once.
    for (int k = 0; k < 1000000; ++k)
        store.insertDouble(k, k);
    store.insertDouble(1000001, 1.0);
    EXPECT_EQ(store.size(), 1000003);
    EXPECT_EQ(store.value(1000000), QVariant(QStringLiteral("far")));
    EXPECT_EQ(store.value(999999), QVariant(999999.0));
    store.insert(1000000, 8.0);
    EXPECT_EQ(store.size(), 1000003);
    EXPECT_EQ(store.value(1000000), QVariant(8.0));
    int walked = 0;
    for (auto it = store.begin(); it != store.end(); ++it)
        ++walked;
    EXPECT_EQ(walked, 1000003);
}

TEST(MatrixDataCellStore, CopyStoresANullCellForAMissingSource)
{
    MatrixDataCells store;
    store.insert(0, 1.5);
    store.insert(1, QStringLiteral("x"));
    store.copy(0, 2);
    store.copy(1, 3);
    store.copy(7, 4); // key 7 was never stored
    store.copy(-9, 5);
    EXPECT_EQ(store.size(), 6);
    EXPECT_EQ(store.value(2), QVariant(1.5));
    EXPECT_EQ(store.value(3), QVariant(QStringLiteral("x")));
    EXPECT_TRUE(store.contains(4));
    EXPECT_FALSE(store.value(4).isValid());
    EXPECT_TRUE(store.contains(5));
    EXPECT_FALSE(store.contains(7));
}

TEST(MatrixDataCellStore, WalkVisitsEveryStoredKeyOnce)
{
    MatrixDataCells store;
    store.insert(2, 2.0);
    store.insert(0, QStringLiteral("zero"));
    store.insertNull(5);
    store.insert(-1, 7);
    store.insert(50000000, true);
    std::map<int, QVariant> seen;
    for (auto it = store.begin(); it != store.end(); ++it)
        EXPECT_TRUE(seen.emplace(it.key(), it.value()).second);
    const std::map<int, QVariant> expected{{-1, QVariant(7)}, {0, QVariant(QStringLiteral("zero"))},
        {2, QVariant(2.0)}, {5, QVariant()}, {50000000, QVariant(true)}};
    EXPECT_EQ(seen, expected);

    store.clear();
    EXPECT_TRUE(store.isEmpty());
    EXPECT_TRUE(store.begin() == store.end());
    EXPECT_FALSE(store.contains(2));
}
