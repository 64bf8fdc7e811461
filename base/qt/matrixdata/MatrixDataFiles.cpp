// The comma-separated table file, the data-stream record and the HTML clipboard
// fragment of attribute tables.

#include "base/qt/matrixdata/MatrixData.h"
#include "base/qt/matrixdata/MatrixDataTextLines.h"
#include "base/qt/units/UnitManager.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QTextCodec>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace rkBase {

namespace {

constexpr double noValue = 99999.0;

const char* const fileCodec = "UTF-8";

QString csvField(const QVariant& cell, QVariant::Type type, const std::function<double(double)>& toUnit)
{
    switch (type) {
    case QVariant::Bool:
        return cell.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QVariant::Int:
    case QVariant::Icon:
        return QString::number(cell.toInt(), 10);
    case QVariant::Double:
        return QString::number(toUnit(cell.toDouble()), 'f', 6);
    case QVariant::String:
        return cell.toString().replace(QLatin1Char(','), QLatin1Char(' '));
    case QVariant::Color:
        return cell.toString();
    default:
        return QString();
    }
}

void showNotWritable(QWidget* parent)
{
    QMessageBox::warning(parent, QStringLiteral("Save As CSV"),
        QStringLiteral("The specified file is not writable."), QMessageBox::Ok);
}

// The lines are read from the file as they are needed, not held as texts.
MatrixDataTextLines readLines(QFile& file)
{
    return MatrixDataTextLines(file);
}

// Whether a line holds characters that no text table holds: NUL and the other
// control characters except the tab (a binary file read as text).
bool holdsBinary(const QString& line)
{
    return std::any_of(line.cbegin(), line.cend(),
        [](QChar c) { return c.unicode() < 0x20 && c != QLatin1Char('\t'); });
}

// Every data row of a plain file has a cell or counts up to this many rows.
constexpr int plainFileMinimumRows = 100;

} // namespace

// ---- Writing the text file ----

QList<MatrixData::CsvColumn> MatrixData::exportedColumns()
{
    // A comma follows every exported field except the one of a group's last leaf,
    // and one more follows every group except the last; a group whose last leaf is
    // not exported therefore leaves an empty field behind. Group separators are
    // entries without a leaf.
    QList<CsvColumn> columns;
    for (int g = 0; g < m_children.size(); ++g) {
        MatrixData* group = m_children.at(g);
        const QList<MatrixData*>& leaves = group->m_children;
        for (int l = 0; l < leaves.size(); ++l) {
            MatrixData* leaf = leaves.at(l);
            if (!leaf->isSelected() || leaf->m_validValueRowCount == 99999)
                continue;
            columns.append({leaf, group, l == leaves.size() - 1});
        }
        if (g != m_children.size() - 1)
            columns.append({nullptr, group, true});
    }
    return columns;
}

namespace {

// Writes one row of the file: `field` gives each exported column's text.
void writeRow(QTextStream& stream, const QList<MatrixData::CsvColumn>& columns,
    const std::function<void(const MatrixData::CsvColumn&)>& field)
{
    for (const MatrixData::CsvColumn& column : columns) {
        if (!column.leaf) {
            stream << ',';
            continue;
        }
        field(column);
        if (!column.lastOfGroup)
            stream << ',';
    }
    stream << '\n';
}

} // namespace

void MatrixData::writeCSVHeaderData(QString key, QTextStream& stream)
{
    const QList<CsvColumn> columns = exportedColumns();
    writeRow(stream, columns, [&key, &stream](const CsvColumn& column) {
        const MatrixData* leaf = column.leaf;
        if (key == QLatin1String("SystemType"))
            stream << QString::fromStdString(leaf->systemType());
        else if (key == QLatin1String("AttributeName"))
            stream << leaf->name();
        else if (key == QLatin1String("AttributeColor"))
            stream << leaf->colorHexaString();
        else if (key == QLatin1String("DisplayUnit"))
            stream << (leaf->unitManager() ? leaf->unitManager()->getDisplayUnitName() : QString());
        else if (key == QLatin1String("UnitCategory"))
            stream << leaf->unitCategory();
    });
}

void MatrixData::putDataOnStream(int row, QTextStream& stream, bool modelUnits) const
{
    if (row < 0 || row >= rowCount())
        return;
    const QVariant cell = const_cast<MatrixData*>(this)->value(row, 0);
    if (cell.toString().isEmpty())
        return;
    stream << csvField(
        cell, m_cellType, [this, modelUnits](double x) { return modelUnits ? x : convertModelToDisplay(x); });
}

void MatrixData::putMinMaxMeanDataOnStream(QTextStream& stream, int which)
{
    const QVariant statistic = minMeanMaxValue(which);
    if (statistic.toString().isEmpty())
        return;
    stream << csvField(statistic, m_cellType, [this](double x) { return convertModelToDisplay(x); });
}

bool MatrixData::writeCSV(const QString& path, bool* rowMask, bool modelUnits, bool append,
    bool withStatistics, bool recountRows, QWidget* parent)
{
    if (m_children.isEmpty())
        return false;

    QFile file(path);
    bool opened = false;
    if (append) {
        opened = file.exists() && file.open(QIODevice::Append | QIODevice::WriteOnly | QIODevice::Text);
    } else {
        // Only a plain file is removed; opening for writing truncates anyway.
        if (QFileInfo(path).isFile())
            QFile::remove(path);
        opened = file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    }
    if (!opened) {
        showNotWritable(parent);
        return false;
    }

    if (recountRows)
        checkValidRowCount();

    QTextStream stream(&file);
    stream.setCodec(fileCodec);
    if (append)
        stream << '\n' << csvFileIdentifier() << ',' << csvFileTableSeparator() << '\n';
    else
        stream << csvFileIdentifier() << '\n';
    stream.setRealNumberNotation(QTextStream::FixedNotation);
    stream.setRealNumberPrecision(6);

    const QList<CsvColumn> columns = exportedColumns();
    writeRow(stream, columns, [&stream](const CsvColumn& column) {
        stream << column.group->name().replace(QLatin1Char(','), QLatin1Char(' '));
    });
    for (const char* key : {"SystemType", "AttributeName", "AttributeColor", "DisplayUnit", "UnitCategory"})
        writeCSVHeaderData(QLatin1String(key), stream);

    if (withStatistics) {
        for (int which = 0; which < 3; ++which)
            writeRow(stream, columns, [&stream, which](const CsvColumn& column) {
                column.leaf->putMinMaxMeanDataOnStream(stream, which);
            });
    }

    const int rows = maxRowCount();
    for (int i = 0; i < rows; ++i) {
        if (rowMask && !rowMask[i])
            continue;
        writeRow(stream, columns, [&stream, i, modelUnits](const CsvColumn& column) {
            column.leaf->putDataOnStream(i, stream, modelUnits);
        });
    }

    // A full disk or a size limit shows only when the buffered text reaches the file.
    stream.flush();
    const bool written = stream.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        showNotWritable(parent);
        return false;
    }
    return true;
}

// ---- Reading the text file ----

bool MatrixData::readCSV(const QString& path, int tableIndex)
{
    if (tableIndex != 0 && tableIndex != 1)
        return false;
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const MatrixDataTextLines lines = readLines(file);
    file.close();

    const QString separator = csvFileTableSeparator();
    int first = 0;
    if (tableIndex == 1) {
        const auto findLine = [&lines](const std::function<bool(const QString&)>& test) {
            for (int i = 0; i < lines.size(); ++i)
                if (test(lines.at(i)))
                    return i;
            return -1;
        };
        first = findLine([&separator](const QString& line) { return line.contains(separator); });
        if (first < 0)
            first = findLine([](const QString& line) { return line == csvFileIdentifier(); });
        if (first < 0)
            first = findLine([](const QString& line) { return line == QLatin1String("Kestrane"); });
        if (first < 0)
            return readCSV_withNoHeader(path);
    }
    int end = lines.size();
    for (int i = first + 1; i < lines.size(); ++i) {
        if (lines.at(i).contains(separator)) {
            end = i - 1;
            break;
        }
    }
    if (end - first < 5)
        return false;
    const QString& identifier = lines.at(first);
    if (!identifier.contains(QLatin1String("Kestrane"))
        && !identifier.contains(QLatin1String("RKXQuarex 2014.1")))
        return readCSV_withNoHeader(path);
    return readCSVTable(lines, first, end);
}

bool MatrixData::readCSVTable(const MatrixDataTextLines& lines, int first, int end)
{
    const QString& identifier = lines.at(first);
    removeEmptyGroups();
    const auto fields = [&lines, end](int line) {
        return line < end ? lines.at(line).split(QLatin1Char(','), Qt::KeepEmptyParts) : QStringList();
    };
    const QStringList groups = fields(first + 1);
    const QStringList types = fields(first + 2);
    const QStringList names = fields(first + 3);
    const QStringList colors = fields(first + 4);
    const bool withUnits = identifier.contains(QLatin1String("4DQuarex2.0 v1.0"))
        || identifier.contains(QLatin1String("RKXQuarex 2014.1"));
    const QStringList units = withUnits ? fields(first + 5) : QStringList();
    const QStringList categories = withUnits ? fields(first + 6) : QStringList();
    const int dataStart = first + (withUnits ? 7 : 5);

    if (groups.size() != names.size() || groups.size() != types.size())
        return false;
    const int columnTotal = names.size();

    QList<MatrixData*> leaves;
    MatrixData* group = nullptr;
    for (int i = 0; i < columnTotal; ++i) {
        const QString& groupName = groups.at(i);
        if (groupName.isEmpty() && names.at(i).isEmpty() && types.at(i).isEmpty()) {
            leaves.append(nullptr);
            continue;
        }
        if (!groupName.isEmpty()) {
            group = getContainerFromName(groupName);
            if (!group) {
                group = new MatrixData(groupName, -1, -1, QVariant::String, true);
                insertChild(m_children.size(), group, true);
            }
        }
        if (!group) {
            leaves.append(nullptr);
            continue;
        }
        auto* leaf = new MatrixData(names.at(i), 0, 1, systemType(types.at(i)), true);
        leaf->setRegistry(m_registry);
        leaf->setColor(colorFromHexaString(colors.value(i)));
        if (withUnits && m_registry) {
            leaf->setUnitManager(categories.value(i));
            if (leaf->unitManager())
                leaf->setNodeUnitKey(leaf->unitManager()->getUnitKey(units.value(i)));
        }
        group->appendChild(leaf, false);
        leaves.append(leaf);
    }

    readCSVRows(lines, dataStart, end, leaves);
    for (MatrixData* leaf : leaves) {
        if (!leaf)
            continue;
        leaf->m_rowCount = leaf->m_cells.size();
        leaf->m_validValueRowCount = leaf->m_cells.size();
        leaf->setMinMax(0, boost::dynamic_bitset<>());
    }
    return true;
}

bool MatrixData::readCSV_withNoHeader(const QString& path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const MatrixDataTextLines lines = readLines(file);
    file.close();
    // The rows read: from the first line up to the first empty one.
    int rows = 0;
    while (rows < lines.size() && !lines.at(rows).isEmpty()) {
        if (holdsBinary(lines.at(rows)))
            return false;
        ++rows;
    }
    const QStringList firstFields = lines.value(0).split(QLatin1Char(','), Qt::KeepEmptyParts);
    // Types are guessed from the first line: it must hold something, and a
    // line without commas is a table only when it is a number.
    if (std::all_of(firstFields.cbegin(), firstFields.cend(), [](const QString& f) { return f.isEmpty(); }))
        return false;
    if (firstFields.size() == 1) {
        bool number = false;
        firstFields.first().toDouble(&number);
        if (!number)
            return false;
    }

    auto* group = new MatrixData(QFileInfo(path).baseName(), -1, -1, QVariant::String, true);
    insertChild(0, group, true);

    QList<MatrixData*> leaves;
    for (int j = 0; j < firstFields.size(); ++j) {
        const QString& field = firstFields.at(j);
        bool ok = false;
        QVariant::Type type = QVariant::String;
        field.toInt(&ok);
        if (ok) {
            type = QVariant::Int;
        } else {
            field.toDouble(&ok);
            if (ok)
                type = QVariant::Double;
            else if (field.length() == 7 && field.contains(QLatin1Char('#')))
                type = QVariant::Color;
        }
        auto* leaf = new MatrixData(QStringLiteral("Column") + QString::number(j + 1), 0, 1, type, true);
        leaf->setRegistry(m_registry);
        group->appendChild(leaf, false);
        leaves.append(leaf);
    }

    for (int line = 0; line < rows; ++line) {
        const QStringList values = lines.at(line).split(QLatin1Char(','), Qt::KeepEmptyParts);
        for (int j = 0; j < leaves.size() && j < values.size(); ++j)
            leaves.at(j)->insertValueTypeDependend(line, values.at(j));
    }
    for (MatrixData* leaf : leaves) {
        leaf->m_validValueRowCount = leaf->m_cells.size();
        // A short table still shows a hundred rows. The rows without a cell
        // read as null cells without being stored: a hundred stored null
        // cells per column made a long first line cost a gigabyte.
        leaf->m_rowCount = std::max(leaf->m_cells.size(), plainFileMinimumRows);
        leaf->setMinMax(0, boost::dynamic_bitset<>());
    }
    return true;
}

// ---- Data-stream record ----

void MatrixData::putDataOnStream(QDataStream& stream, bool unused) const
{
    const int rows = rowCount();
    stream << qint32(rows) << qint32(m_cellType) << m_name;
    for (int r = 0; r < rows; ++r)
        putDataOnStream(r, stream, unused);
}

void MatrixData::putDataOnStream(int row, QDataStream& stream, bool) const
{
    const QVariant cell = const_cast<MatrixData*>(this)->value(row, 0);
    switch (m_cellType) {
    case QVariant::Bool:
        stream << cell.toBool();
        break;
    case QVariant::Int:
    case QVariant::Icon:
    case QVariant::KeySequence:
        stream << qint32(cell.isNull() ? 99999 : cell.toInt());
        break;
    case QVariant::Double:
        stream << (cell.isNull() ? noValue : cell.toDouble());
        break;
    case QVariant::String:
    case QVariant::Color:
        stream << cell.toString();
        break;
    default:
        break;
    }
}

void MatrixData::getDataFromStream(QDataStream& stream)
{
    qint32 rows = 0;
    qint32 type = 0;
    QString name;
    stream >> rows >> type >> name;
    // A truncated or malformed record leaves the table as it was. Every value takes
    // at least one byte, so a row count beyond the bytes left cannot be right.
    if (stream.status() != QDataStream::Ok || rows < 0)
        return;
    const QIODevice* device = stream.device();
    if (device && !device->isSequential() && rows > device->bytesAvailable())
        return;

    m_cells.clear();
    m_name = name;
    initialize(rows, 1);
    m_cellType = static_cast<QVariant::Type>(type);
    for (int r = 0; r < rows && stream.status() == QDataStream::Ok; ++r)
        getDataFromStream(r, 0, stream);
    setMinMax(0, boost::dynamic_bitset<>());
}

void MatrixData::getDataFromStream(int row, int column, QDataStream& stream)
{
    switch (m_cellType) {
    case QVariant::Bool: {
        bool flag = false;
        stream >> flag;
        setValue(row, column, QVariant(flag));
        break;
    }
    case QVariant::Int:
    case QVariant::Icon:
    case QVariant::KeySequence: {
        qint32 number = 0;
        stream >> number;
        setInt(row, column, number);
        break;
    }
    case QVariant::Double: {
        double number = 0.0;
        stream >> number;
        setValue(row, column, number == noValue ? QVariant() : QVariant(number));
        break;
    }
    case QVariant::String:
    case QVariant::Color: {
        QString text;
        stream >> text;
        if (m_name != QLatin1String("Data_Type"))
            setValue(row, column, QVariant(text));
        break;
    }
    default:
        break;
    }
}

// ---- HTML clipboard fragment ----

void MatrixData::setHTML_MimeData(
    QMimeData* mime, const std::vector<MatrixData*>& columns, const std::vector<int>& rows)
{
    if (!mime || columns.empty() || !columns.front())
        return;
    QByteArray html;
    html += "<!--StartFragment-->\n";
    html += " <table>\n";
    html += " <tr>";
    for (size_t c = 0; c < columns.size(); ++c) {
        QString name = columns[c] ? columns[c]->name() : QString();
        name.replace(QLatin1Char('\n'), QLatin1Char(' '));
        html += c == 0 ? "  <td align=right style='height:12.75pt;width:48pt'><b>" : "  <td><b>";
        html += name.toUtf8();
        html += "</b></td>";
    }
    html += " </tr>\n";

    const int rowTotal = columns.front()->rowCount();
    for (int r = 0; r < rowTotal; ++r) {
        if (!rows.empty() && std::find(rows.begin(), rows.end(), r) == rows.end())
            continue;
        html += " <tr>";
        for (MatrixData* column : columns) {
            QString text;
            if (column && r < column->rowCount()) {
                const QVariant cell = column->value(r, 0);
                if (cell.type() == QVariant::Double)
                    text = QString::number(column->toDisplayDouble(cell), 'g', 6);
                else if (!cell.isNull())
                    text = cell.toString();
            }
            html += r == 0 ? "  <td align=right style='height:12.75pt;width:48pt' x:num>" : "  <td x:num>";
            html += text.toUtf8();
            html += "</td>";
        }
        html += " </tr>\n";
    }
    html += "</table>\n";
    html += "<!--EndFragment-->\n";
    mime->setData(QStringLiteral("text/html"), html);
}

} // namespace rkBase
