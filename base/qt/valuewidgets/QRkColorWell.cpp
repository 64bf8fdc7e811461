#include "base/qt/valuewidgets/QRkColorWell.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QTextStream>

const QString QRkColorWell::BASIC_COLOUR_PALLETTE_TEXT = QStringLiteral("Basic Colour Palette");
const QString QRkColorWell::INTERNATIONAL_STATIGRAPHIC_CHART_TEXT
    = QStringLiteral("International Stratigraphic Chart(Default)");
const QString QRkColorWell::NUM_ROWS_SETTINGS_STRING = QStringLiteral("numRows");
const QString QRkColorWell::NUM_COLS_SETTINGS_STRING = QStringLiteral("numCols");
const QString QRkColorWell::COLOUR_SIZE_SETTINGS_STRING = QStringLiteral("colourSize");
std::vector<unsigned int> QRkColorWell::m_stdrgb1;
std::vector<unsigned int> QRkColorWell::m_stdrgb2;

namespace {

const QString colourKey = QStringLiteral("color");

} // namespace

QRkColorWell::QRkColorWell(QWidget* parent)
    : QRkWellArray(3, 10, parent)
    , m_values(m_stdrgb2)
{
    setAcceptDrops(true);
    setToolTip(tr("Use the RMB to reset the colours"));
    connectPaletteSelectionActions();
}

QRkColorWell::QRkColorWell(QWidget* parent, int rows, int cols, const std::vector<unsigned int>& values)
    : QRkWellArray(rows, cols, parent)
    , m_values(values)
{
    setAcceptDrops(true);
    connectPaletteSelectionActions();
}

void QRkColorWell::connectPaletteSelectionActions()
{
    m_basicPaletteAction = new QAction(BASIC_COLOUR_PALLETTE_TEXT, this);
    m_stratigraphicChartAction = new QAction(INTERNATIONAL_STATIGRAPHIC_CHART_TEXT, this);
    connect(m_basicPaletteAction, &QAction::triggered, this, &QRkColorWell::onBasicColourPalette);
    connect(m_stratigraphicChartAction, &QAction::triggered, this,
        &QRkColorWell::onInternationalStatigraphicChart);
}

std::vector<unsigned int> QRkColorWell::initRGB()
{
    if (m_stdrgb1.empty()) {
        m_stdrgb1 = {0xff000000, 0xff7f7f7f, 0xffffffff, 0xff7f0000, 0xffff0000, 0xffff9934, 0xffffff00,
            0xff67cb33, 0xff007f00, 0xff00ffff, 0xff0000ff, 0xff00007f, 0xff7f007f, 0xffff00ff};
    }
    return m_stdrgb1;
}

std::vector<unsigned int> QRkColorWell::initRGB2()
{
    if (m_stdrgb2.empty()) {
        // One column per hue of the chart, light to dark.
        m_stdrgb2 = {0xfffff0be, 0xfffff9ad, 0xfffff100, 0xffffe5b8, 0xfffbbc86, 0xfff9a870, 0xffe8ec9b,
            0xff93cb78, 0xff729f86, 0xffaafffa, 0xff71cfec, 0xff00b5ec, 0xffdfc3dd, 0xffb282b9, 0xff8e52a1,
            0xfff9b4a2, 0xfff68e76, 0xffe87863, 0xfff2e0b0, 0xffe8ca84, 0xffe5b36e, 0xffe4f3e7, 0xff97d5c9,
            0xff00ae8e, 0xffc0eed5, 0xffaacea2, 0xff8cab79, 0xfff6adc4, 0xfff067a6, 0xffd80e8c};
    }
    return m_stdrgb2;
}

void QRkColorWell::setup(
    int rows, int cols, const std::vector<unsigned int>& values, QRkWellArray::CellType type)
{
    m_values = values;
    setGrid(rows, cols, type == SmallCell ? SmallCell : MediumCell);
    resetGrid();
}

void QRkColorWell::setup(int rows, int cols, const std::vector<unsigned int>& values)
{
    setup(rows, cols, values, cellType());
}

void QRkColorWell::onBasicColourPalette()
{
    setup(2, 7, initRGB());
    update();
}

void QRkColorWell::onInternationalStatigraphicChart()
{
    setup(3, 10, initRGB2());
    update();
}

QRgb QRkColorWell::getRgb(int index) const
{
    if (index < 0 || std::size_t(index) >= m_values.size())
        return qRgb(0, 0, 0);
    return m_values[std::size_t(index)];
}

QColor QRkColorWell::getColor(int index) const
{
    return QColor::fromRgba(getRgb(index));
}

int QRkColorWell::indexAt(const QPoint& pos) const
{
    return rowAt(pos.y()) + columnAt(pos.x()) * numRows();
}

void QRkColorWell::paintCellContents(QPainter* painter, int row, int col, const QRect& rect)
{
    painter->fillRect(rect, getColor(row + col * numRows()));
}

void QRkColorWell::setSelected(int row, int col)
{
    QRkWellArray::setSelected(row, col);
    if (row >= 0)
        emit selected(getColor(row + col * numRows()));
}

void QRkColorWell::mousePressEvent(QMouseEvent* event)
{
    m_oldCurrent = QPoint(selectedRow(), selectedColumn());
    QRkWellArray::mousePressEvent(event);
    m_mousePressed = true;
    m_pressPos = event->pos();
}

void QRkColorWell::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (!m_mousePressed)
        return;
    if ((m_pressPos - event->pos()).manhattanLength() <= QApplication::startDragDistance())
        return;

    setCurrent(m_oldCurrent.x(), m_oldCurrent.y());
    const QColor colour = getColor(indexAt(m_pressPos));
    auto* data = new QMimeData;
    data->setColorData(colour);
    QPixmap swatch(cellWidth(), cellHeight());
    swatch.fill(colour);
    {
        QPainter p(&swatch);
        p.drawRect(0, 0, swatch.width(), swatch.height());
    }
    m_mousePressed = false;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(swatch);
    drag->exec(Qt::CopyAction);
}

void QRkColorWell::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_mousePressed)
        return;
    setSelected(currentRow(), currentColumn());
    m_mousePressed = false;
}

void QRkColorWell::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int index = indexAt(event->pos());
    if (index < 0 || index >= numRows() * numCols())
        return;

    // The dialog offers the basic palette as its custom colours while it is
    // open; the user's own custom colours are put back afterwards.
    const int customCount = QColorDialog::customCount();
    std::vector<QColor> saved;
    for (int i = 0; i < customCount; ++i)
        saved.push_back(QColorDialog::customColor(i));
    for (int i = 0; i < customCount && std::size_t(i) < m_stdrgb1.size(); ++i)
        QColorDialog::setCustomColor(i, QColor::fromRgba(m_stdrgb1[std::size_t(i)]));

    const QColor chosen
        = QColorDialog::getColor(getColor(index), nullptr, QString(), QColorDialog::ShowAlphaChannel);

    for (int i = 0; i < customCount; ++i)
        QColorDialog::setCustomColor(i, saved[std::size_t(i)]);

    if (chosen.isValid() && std::size_t(index) < m_values.size()) {
        m_values[std::size_t(index)] = chosen.rgba();
        update();
    }
}

void QRkColorWell::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(m_basicPaletteAction);
    menu->addAction(m_stratigraphicChartAction);
    menu->exec(event->globalPos());
}

namespace {

QColor droppedColour(const QMimeData* data)
{
    const QVariant v = data ? data->colorData() : QVariant();
    return v.canConvert<QColor>() ? v.value<QColor>() : QColor();
}

} // namespace

void QRkColorWell::dragEnterEvent(QDragEnterEvent* event)
{
    if (droppedColour(event->mimeData()).isValid())
        event->accept();
    else
        event->ignore();
}

void QRkColorWell::dragMoveEvent(QDragMoveEvent* event)
{
    if (droppedColour(event->mimeData()).isValid()) {
        setCurrent(rowAt(event->pos().y()), columnAt(event->pos().x()));
        event->accept();
    } else {
        event->ignore();
    }
}

void QRkColorWell::dragLeaveEvent(QDragLeaveEvent*)
{
    if (hasFocus() && parentWidget())
        parentWidget()->setFocus();
}

void QRkColorWell::dropEvent(QDropEvent* event)
{
    const QColor colour = droppedColour(event->mimeData());
    if (!colour.isValid()) {
        event->ignore();
        return;
    }
    const int index = indexAt(event->pos());
    if (index >= 0 && std::size_t(index) < m_values.size())
        m_values[std::size_t(index)] = colour.rgb();
    update();
    event->accept();
}

void QRkColorWell::writeSettings(const QString& group)
{
    QSettings settings;
    settings.beginGroup(group);
    settings.setValue(COLOUR_SIZE_SETTINGS_STRING, int(m_values.size()));
    settings.setValue(NUM_COLS_SETTINGS_STRING, numCols());
    settings.setValue(NUM_ROWS_SETTINGS_STRING, numRows());
    for (std::size_t i = 0; i < m_values.size(); ++i)
        settings.setValue(colourKey + QString::number(i), getColor(int(i)).name());
    settings.endGroup();
}

void QRkColorWell::readSettings(const QString& group)
{
    QSettings settings;
    settings.beginGroup(group);
    const int count = settings.value(COLOUR_SIZE_SETTINGS_STRING, int(m_stdrgb2.size())).toInt();
    const int cols = settings.value(NUM_COLS_SETTINGS_STRING, 10).toInt();
    const int rows = settings.value(NUM_ROWS_SETTINGS_STRING, 3).toInt();
    std::vector<unsigned int> colours;
    for (int i = 0; i < count; ++i) {
        const QColor fallback = std::size_t(i) < m_stdrgb2.size()
            ? QColor::fromRgba(m_stdrgb2[std::size_t(i)])
            : QColor(Qt::black);
        const QString name = settings.value(colourKey + QString::number(i), fallback.name()).toString();
        colours.push_back(QColor(name).rgba());
    }
    settings.endGroup();
    setup(rows, cols, colours);
}

void QRkColorWell::readColorFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QStringList lines = QTextStream(&file).readAll().split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.isEmpty())
            break;
        const QStringList fields = line.split(QLatin1Char(','));
        Q_UNUSED(fields)
    }
}
