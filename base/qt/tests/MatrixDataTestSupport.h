#pragma once

#include "base/qt/matrixdata/MatrixData.h"

#include "base/qt/tests/QtPrinters.h"

#include <QVariant>

#include <initializer_list>
#include <iterator>
#include <ostream>

// Readable failure messages for cells.
inline void PrintTo(const QVariant& value, std::ostream* os)
{
    if (!value.isValid())
        *os << "QVariant(invalid)";
    else if (value.isNull())
        *os << "QVariant(null " << value.typeName() << ")";
    else
        *os << "QVariant(" << value.typeName() << ", " << value.toString().toStdString() << ")";
}

namespace rkBase {

// The private helpers of the table that the tests check directly.
struct MatrixDataTestAccess
{
    static int decBase(const MatrixData& table, char digit) { return table.getDecBase(digit); }
    static char hexaBase(const MatrixData& table, int value) { return table.getHexaBase(value); }
    static QString hexString(int component) { return MatrixData::color_to_hex_string(component); }
    static void convertToXY(double& x, double& y, double angle) { MatrixData::convertToXY(x, y, angle); }
    static QString identifier() { return MatrixData::csvFileIdentifier(); }
    static QString separator() { return MatrixData::csvFileTableSeparator(); }
    static int storedCells(const MatrixData& table)
    {
        return static_cast<int>(std::distance(table.begin(), table.end()));
    }
};

} // namespace rkBase

namespace matrixdata_test {

using rkBase::MatrixData;

// A one-column leaf holding `values` (null QVariants stay null).
inline MatrixData* leaf(
    const QString& name, std::initializer_list<QVariant> values, QVariant::Type type = QVariant::Double)
{
    auto* table = new MatrixData(name, static_cast<int>(values.size()), 1, type, true);
    int row = 0;
    for (const QVariant& value : values)
        table->setValue(row++, 0, value);
    return table;
}

// A container table: a root or a group.
inline MatrixData* container(const QString& name)
{
    return new MatrixData(name, -1, -1, QVariant::String, true);
}

// The cells of column 0 of a table, row by row.
inline QList<QVariant> column0(MatrixData& table)
{
    QList<QVariant> cells;
    for (int r = 0; r < table.rowCount(); ++r)
        cells.append(table.value(r, 0));
    return cells;
}

} // namespace matrixdata_test
