#include "base/qt/valuewidgets/QRkWellArray.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>

#include <algorithm>
#include <vector>

// The optional brush of every cell, row by row, sized when it is made.
struct QRkWellArrayData
{
    QRkWellArrayData(int rows, int cols)
        : rows(rows)
        , cols(cols)
        , brushes(std::size_t(std::max(0, rows * cols)))
    {
    }
    int rows;
    int cols;
    std::vector<QBrush> brushes;
};

QRkWellArray::QRkWellArray(int rows, int cols, QWidget* parent)
    : QFrame(parent)
    , m_rows(rows)
    , m_cols(cols)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QRkWellArray::~QRkWellArray() = default;

int QRkWellArray::columnAt(int x) const
{
    if (isRightToLeft())
        return m_cols - x / m_cellWidth - 1;
    return x / m_cellWidth;
}

int QRkWellArray::columnX(int col) const
{
    if (isRightToLeft())
        return (m_cols - col - 1) * m_cellWidth;
    return col * m_cellWidth;
}

QRect QRkWellArray::cellGeometry(int row, int col) const
{
    if (row < 0 || col < 0 || row >= m_rows || col >= m_cols)
        return QRect();
    return QRect(columnX(col), rowY(row), m_cellWidth, m_cellHeight);
}

void QRkWellArray::setCurrent(int row, int col)
{
    if (row == m_curRow && col == m_curCol)
        return;
    if (row < 0 || col < 0)
        row = col = -1;
    const int oldRow = m_curRow;
    const int oldCol = m_curCol;
    m_curRow = row;
    m_curCol = col;
    updateCell(oldRow, oldCol);
    updateCell(m_curRow, m_curCol);
}

void QRkWellArray::setSelected(int row, int col)
{
    if (row < 0 || col < 0)
        row = col = -1;
    const int oldRow = m_selRow;
    const int oldCol = m_selCol;
    m_selRow = row;
    m_selCol = col;
    updateCell(oldRow, oldCol);
    updateCell(m_selRow, m_selCol);
    if (row >= 0)
        emit selected(row, col);
    // A well array offered as a menu entry closes its menu once chosen.
    if (isVisible()) {
        if (auto* menu = qobject_cast<QMenu*>(parentWidget()))
            menu->close();
    }
}

void QRkWellArray::setCellBrush(int row, int col, const QBrush& brush)
{
    if (!m_brushes)
        m_brushes = std::make_unique<QRkWellArrayData>(m_rows, m_cols);
    if (row >= 0 && col >= 0 && row < m_brushes->rows && col < m_brushes->cols)
        m_brushes->brushes[std::size_t(row * m_brushes->cols + col)] = brush;
}

QBrush QRkWellArray::cellBrush(int row, int col) const
{
    if (m_brushes && row >= 0 && col >= 0 && row < m_brushes->rows && col < m_brushes->cols)
        return m_brushes->brushes[std::size_t(row * m_brushes->cols + col)];
    return QBrush(Qt::NoBrush);
}

void QRkWellArray::setGrid(int rows, int cols, CellType type)
{
    m_rows = rows;
    m_cols = cols;
    m_cellType = type;
    if (type == SmallCell) {
        m_cellWidth = 16;
        m_cellHeight = 16;
    } else {
        m_cellWidth = 28;
        m_cellHeight = 24;
    }
}

void QRkWellArray::resetGrid()
{
    m_curRow = 0;
    m_curCol = 0;
    m_selRow = -1;
    m_selCol = -1;
    resize(m_cols * m_cellWidth, m_rows * m_cellHeight);
    updateGeometry();
}

void QRkWellArray::setNumRows(int rows)
{
    setGrid(rows, m_cols, m_cellType);
    resetGrid();
}

void QRkWellArray::setNumCols(int cols)
{
    setGrid(m_rows, cols, m_cellType);
    resetGrid();
}

void QRkWellArray::setCellType(CellType type)
{
    setGrid(m_rows, m_cols, type == SmallCell ? SmallCell : MediumCell);
    resetGrid();
}

QSize QRkWellArray::sizeHint() const
{
    ensurePolished();
    return gridSize().boundedTo(QSize(640, 480));
}

void QRkWellArray::paintEvent(QPaintEvent* event)
{
    const QRect r = event->rect();
    int colFirst = columnAt(r.left());
    int colLast = columnAt(r.right());
    if (isRightToLeft())
        std::swap(colFirst, colLast);
    int rowFirst = rowAt(r.top());
    int rowLast = rowAt(r.bottom());
    if (colLast < 0 || colLast >= m_cols)
        colLast = m_cols - 1;
    if (rowLast < 0 || rowLast >= m_rows)
        rowLast = m_rows - 1;
    colFirst = std::max(colFirst, 0);
    rowFirst = std::max(rowFirst, 0);

    QPainter painter(this);
    for (int row = rowFirst; row <= rowLast; ++row) {
        for (int col = colFirst; col <= colLast; ++col)
            paintCell(&painter, row, col, cellRect().translated(columnX(col), rowY(row)));
    }
}

void QRkWellArray::paintCell(QPainter* painter, int row, int col, const QRect& rect)
{
    const int b = m_cellType == MediumCell ? 3 : 1;
    const QPalette& pal = palette();

    QStyleOptionFrame frame;
    const int d = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
    frame.lineWidth = d;
    frame.midLineWidth = 1;
    frame.rect = rect.adjusted(b, b, -b, -b);
    frame.palette = pal;
    frame.state = QStyle::State_Enabled | QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, painter, this);

    if (row == m_curRow && col == m_curCol && hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.palette = pal;
        focus.rect = rect;
        focus.state = QStyle::State_None | QStyle::State_KeyboardFocusChange;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, this);
    }
    paintCellContents(painter, row, col, frame.rect.adjusted(d, d, -d, -d));
}

void QRkWellArray::paintCellContents(QPainter* painter, int row, int col, const QRect& rect)
{
    if (m_brushes) {
        painter->fillRect(rect, cellBrush(row, col));
        return;
    }
    painter->fillRect(rect, Qt::white);
    painter->setPen(Qt::black);
    painter->drawLine(rect.topLeft(), rect.bottomRight());
    painter->drawLine(rect.topRight(), rect.bottomLeft());
}

void QRkWellArray::mousePressEvent(QMouseEvent* event)
{
    setCurrent(rowAt(event->pos().y()), columnAt(event->pos().x()));
}

void QRkWellArray::mouseReleaseEvent(QMouseEvent*)
{
    setSelected(m_curRow, m_curCol);
}

void QRkWellArray::focusInEvent(QFocusEvent*)
{
    updateCell(m_curRow, m_curCol);
}

void QRkWellArray::focusOutEvent(QFocusEvent*)
{
    updateCell(m_curRow, m_curCol);
}

void QRkWellArray::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        if (m_curCol > 0)
            setCurrent(m_curRow, m_curCol - 1);
        break;
    case Qt::Key_Right:
        if (m_curCol < m_cols - 1)
            setCurrent(m_curRow, m_curCol + 1);
        break;
    case Qt::Key_Up:
        if (m_curRow > 0)
            setCurrent(m_curRow - 1, m_curCol);
        break;
    case Qt::Key_Down:
        if (m_curRow < m_rows - 1)
            setCurrent(m_curRow + 1, m_curCol);
        break;
    case Qt::Key_Space:
        setSelected(m_curRow, m_curCol);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Selected here and passed on, so that a dialog's default button
        // still answers.
        setSelected(m_curRow, m_curCol);
        event->ignore();
        break;
    default:
        event->ignore();
        break;
    }
}
