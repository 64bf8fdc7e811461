// Colour texts, the look-up table editor and the symbol identifiers of distinct values.

#include "base/qt/matrixdata/MatrixData.h"
#include "base/qt/matrixdata/RKColormap.h"

#include <QComboBox>
#include <QPixmap>

#include <algorithm>
#include <iterator>

namespace rkBase {

// ---- Colour texts ----

int MatrixData::getDecBase(const char& digit) const
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    // Not a hexadecimal digit: read as 0, so a colour text never leaves 0 to 255.
    return 0;
}

char MatrixData::getHexaBase(const int& value) const
{
    static const char digits[] = "0123456789ABCDEF";
    return value >= 0 && value < 16 ? digits[value] : '0';
}

QString MatrixData::color_to_hex_string(const int& component)
{
    if (component < 0 || component > 255)
        return QString();
    static const char digits[] = "0123456789ABCDEF";
    const int high = component / 16;
    const int low = component - 16 * high;
    return QString(QLatin1Char(digits[high])) + QLatin1Char(digits[low]);
}

QColor MatrixData::color(const QString& text)
{
    if (text.isEmpty() || text.length() != 7)
        return QColor(250, 250, 250, 255);
    const int red = text.mid(1, 2).toUShort(nullptr, 16);
    const int green = text.mid(3, 2).toUShort(nullptr, 16);
    const int blue = text.mid(5, 2).toUShort(nullptr, 16);
    return QColor(red, green, blue, 255);
}

QColor MatrixData::colorFromHexaString(QString text) const
{
    if (text.isEmpty() || text.length() < 7)
        return QColor(255, 255, 255, 255);
    const QByteArray digits = text.mid(1, 6).toLatin1();
    int components[3];
    for (int i = 0; i < 3; ++i)
        components[i] = 16 * getDecBase(digits.at(2 * i)) + getDecBase(digits.at(2 * i + 1));
    return QColor(components[0], components[1], components[2], 255);
}

QString MatrixData::colorHexaString() const
{
    return QStringLiteral("#") + color_to_hex_string(m_color.red()) + color_to_hex_string(m_color.green())
        + color_to_hex_string(m_color.blue());
}

QString MatrixData::colorHexaString(int row, int column)
{
    const QString text = value(row, column).toString();
    if (text.isEmpty())
        return text;
    const QColor cellColor = color(text);
    return QStringLiteral("#") + color_to_hex_string(cellColor.red()) + color_to_hex_string(cellColor.green())
        + color_to_hex_string(cellColor.blue());
}

QColor MatrixData::color(int row)
{
    return color(value(row, 0).toString());
}

QColor MatrixData::color(const QModelIndex& index)
{
    return color(value(index.row(), 0).toString());
}

QColor MatrixData::minMaxMeanColor(const QModelIndex& index)
{
    return color(minMeanMaxValue(index.row()).toString());
}

// ---- Look-up table editor ----

QComboBox* MatrixData::comboBoxEditor(QWidget* parent)
{
    if (m_lookupTable.isEmpty())
        return nullptr;
    auto* box = new QComboBox(parent);
    if (m_cellType == QVariant::Icon)
        box->setIconSize(QSize(24, 24));
    for (auto entry = m_lookupTable.constBegin(); entry != m_lookupTable.constEnd(); ++entry) {
        const QVariant key(entry.key());
        const QVariant& item = entry.value();
        switch (m_cellType) {
        case QVariant::Int:
            box->addItem(QString::number(item.toInt(), 10), key);
            break;
        case QVariant::Double:
            box->addItem(QString::number(item.toDouble(), 'g', 6), key);
            break;
        case QVariant::String:
        case QVariant::KeySequence:
            box->addItem(item.toString(), key);
            break;
        case QVariant::Color: {
            QPixmap swatch(10, 10);
            swatch.fill(color(item.toString()));
            box->addItem(QIcon(swatch), QString(), key);
            break;
        }
        case QVariant::Icon:
            box->addItem(QIcon(item.value<QPixmap>()), QString(), key);
            break;
        default:
            break;
        }
    }
    return box;
}

QComboBox* MatrixData::comboBoxEditor(QWidget* parent, QModelIndex)
{
    return comboBoxEditor(parent);
}

// ---- Symbol identifiers ----

QString MatrixData::symbolText(const QVariant& cell, int precision) const
{
    switch (m_cellType) {
    case QVariant::Bool:
        return cell.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QVariant::Int:
    case QVariant::Double:
        return QString::number(cell.toDouble(), 'f', precision);
    case QVariant::String:
    case QVariant::Color:
        return cell.toString();
    default:
        return QString();
    }
}

void MatrixData::createSymbolIDs(QMap<QString, int>& textToId, QMap<int, QColor>& idColors)
{
    const int precision = unitPrecision();
    int nextId = 1;
    const int rows = rowCount();
    for (int r = 0; r < rows; ++r) {
        const QVariant cell = value(r, 0);
        if (cell.isNull() || !cell.isValid())
            continue;
        const QString text = symbolText(cell, precision);
        if (text.isEmpty() || textToId.contains(text))
            continue;
        textToId.insert(text, nextId);
        idColors.insert(nextId, getDefaultColor(false));
        ++nextId;
    }
}

void MatrixData::createSymbolIDs(
    QVariant*& ids, QColor*& colors, QMap<int, QVariant>& labels, QMap<int, QColor>& idColors)
{
    idColors.clear();
    getDefaultColor(true);
    labels.clear();
    labels.insert(0, QVariant(m_cellType));

    QMap<QString, int> textToId;
    createSymbolIDs(textToId, idColors);

    const int rows = std::max(0, rowCount());
    ids = new QVariant[static_cast<size_t>(rows)];
    colors = new QColor[static_cast<size_t>(rows)];
    const int precision = unitPrecision();
    for (int r = 0; r < rows; ++r) {
        const QVariant cell = value(r, 0);
        if (cell.isNull() || !cell.isValid())
            continue;
        const QString text = symbolText(cell, precision);
        if (text.isEmpty())
            continue;
        const int id = textToId.value(text);
        switch (m_cellType) {
        case QVariant::Bool:
        case QVariant::Int:
        case QVariant::Double:
        case QVariant::String:
            ids[r] = QVariant(id);
            colors[r] = idColors.value(id);
            labels.insert(id, text);
            break;
        case QVariant::Color:
            ids[r] = QVariant(text);
            labels.insert(id, text);
            break;
        default:
            break;
        }
    }
}

void MatrixData::createSymbolIDs(QMap<int, QVariant>& labels, QMap<int, QColor>& idColors,
    const std::vector<std::vector<QVariant>>& groups, std::vector<std::vector<int>>& counts)
{
    for (std::vector<int>& groupCounts : counts)
        groupCounts.clear();
    counts.clear();
    labels.clear();
    labels.insert(0, QVariant(m_cellType));
    idColors.clear();
    getDefaultColor(true);

    QMap<QString, int> textToId;
    createSymbolIDs(textToId, idColors);
    if (textToId.isEmpty())
        return;

    counts.assign(groups.size(), std::vector<int>(static_cast<size_t>(textToId.size()), 0));
    for (size_t j = 0; j < groups.size(); ++j) {
        for (const QVariant& item : groups[j]) {
            const QString text = item.toString();
            const auto found = textToId.constFind(text);
            if (found == textToId.constEnd())
                continue;
            ++counts[j][static_cast<size_t>(found.value() - 1)];
            labels.insert(found.value(), text);
        }
    }
    if (m_cellType == QVariant::Color) {
        for (auto entry = textToId.constBegin(); entry != textToId.constEnd(); ++entry)
            idColors.insert(entry.value(), color(entry.key()));
    }
}

// ---- Symbol identifiers of colour-map intervals ----

namespace {

// The label and colour of every interval between consecutive stops, numbered from 1.
void intervalLabels(
    const RKColormap& map, int precision, QMap<int, QVariant>& labels, QMap<int, QColor>& idColors)
{
    int id = 1;
    for (auto lower = map.begin(); lower != map.end(); ++lower, ++id) {
        const auto upper = std::next(lower);
        if (upper == map.end())
            break;
        labels.insert(id,
            QString::number(lower->first, 'f', precision) + QStringLiteral(" ~ ")
                + QString::number(upper->first, 'f', precision));
        idColors.insert(id, lower->second.first);
    }
}

} // namespace

void MatrixData::createColorMapSymbolIDs(
    QVariant*& ids, QColor*& colors, QMap<int, QVariant>& labels, QMap<int, QColor>& idColors)
{
    if (m_cellType == QVariant::String || m_cellType == QVariant::Color)
        return;
    const int rows = std::max(0, rowCount());
    ids = new QVariant[static_cast<size_t>(rows)];
    colors = new QColor[static_cast<size_t>(rows)];
    idColors.clear();

    RKColormap map;
    map.set_interpolation(RKColormap::Discrete);
    double minimum = minValue().toDouble();
    double maximum = maxValue().toDouble();
    if (minimum > maximum)
        return;
    if (minimum == maximum) {
        minimum -= 1.0;
        maximum += 1.0;
    }
    const int precision = unitPrecision();
    if (m_colorMapStepSize == 99999.0 || m_colorMapStepSize == 0.0)
        m_colorMapStepSize = (maximum - minimum) / 19.0;
    const double step = m_colorMapStepSize;
    map.fill_spectrum_color_list(minimum - step, maximum + step, step, m_flipColorMap);

    labels.clear();
    labels.insert(0, QVariant(m_cellType));
    for (int r = 0; r < rows; ++r) {
        const QVariant cell = value(r, 0);
        if (cell.isNull() || !cell.isValid())
            continue;
        QColor colour(255, 255, 255, 255);
        ids[r] = QVariant(map.getColorMapID(cell.toDouble(), colour));
        colors[r] = colour;
    }
    intervalLabels(map, precision, labels, idColors);
}

void MatrixData::createColorMapSymbolIDs(QMap<int, QVariant>& labels, QMap<int, QColor>& idColors,
    int& intervals, const std::vector<std::vector<QVariant>>& groups, std::vector<std::vector<int>>& counts)
{
    if (m_cellType == QVariant::String || m_cellType == QVariant::Color)
        return;
    for (std::vector<int>& groupCounts : counts)
        groupCounts.clear();
    counts.clear();
    idColors.clear();

    RKColormap map;
    map.set_interpolation(RKColormap::Discrete);
    if (m_colorMapStepSize == 99999.0) {
        setMinMax(0, boost::dynamic_bitset<>());
        m_colorMapStepSize = (maxValue().toDouble() - minValue().toDouble()) / intervals;
    }
    map.fill_spectrum_color_list(
        minValue().toDouble(), maxValue().toDouble(), m_colorMapStepSize, m_flipColorMap);
    intervals = static_cast<int>(map.size()) - 1;
    if (map.empty())
        return;

    counts.assign(groups.size(), std::vector<int>(static_cast<size_t>(std::max(0, intervals)), 0));
    for (size_t j = 0; j < groups.size(); ++j) {
        for (const QVariant& item : groups[j]) {
            QColor colour;
            const int id = map.getColorMapID(item.toDouble(), colour);
            if (id >= 1 && static_cast<size_t>(id) <= counts[j].size())
                ++counts[j][static_cast<size_t>(id - 1)];
        }
    }
    labels.clear();
    labels.insert(0, QVariant(m_cellType));
    intervalLabels(map, 3, labels, idColors);
}

} // namespace rkBase
