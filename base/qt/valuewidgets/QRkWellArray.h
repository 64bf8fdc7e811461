#pragma once

#include <QFrame>

#include <memory>

struct QRkWellArrayData;

// A grid of small framed cells (wells) with a current cell, which carries the
// keyboard focus mark, and a selected cell, which the user chose with a click,
// Space or Return. Subclasses paint the inside of each cell; the base fills a
// cell with its brush from an optional table, or white with a black cross.
class QRkWellArray : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int selectedColumn READ selectedColumn)
    Q_PROPERTY(int selectedRow READ selectedRow)
    Q_PROPERTY(int numRows READ numRows WRITE setNumRows)
    Q_PROPERTY(int numCols READ numCols WRITE setNumCols)
    Q_PROPERTY(CellType cellType READ cellType WRITE setCellType)

public:
    enum CellType
    {
        SmallCell = 0, // 16 x 16 pixels, 1-pixel margin inside
        MediumCell = 1 // 28 x 24 pixels, 3-pixel margin inside
    };
    Q_ENUM(CellType)

    QRkWellArray(int rows, int cols, QWidget* parent);
    ~QRkWellArray() override;

    int numRows() const { return m_rows; }
    int numCols() const { return m_cols; }
    int cellWidth() const { return m_cellWidth; }
    int cellHeight() const { return m_cellHeight; }
    CellType cellType() const { return m_cellType; }
    int selectedRow() const { return m_selRow; }
    int selectedColumn() const { return m_selCol; }

    QRect cellRect() const { return QRect(0, 0, m_cellWidth, m_cellHeight); }
    QSize gridSize() const { return QSize(m_cols * m_cellWidth, m_rows * m_cellHeight); }
    int rowAt(int y) const { return y / m_cellHeight; }
    int rowY(int row) const { return row * m_cellHeight; }
    // Column numbers run from the right in a right-to-left layout.
    int columnAt(int x) const;
    int columnX(int col) const;
    // Null for a cell outside the grid.
    QRect cellGeometry(int row, int col) const;
    void updateCell(int row, int col) { update(cellGeometry(row, col)); }

    // A negative row or column means none (both -1).
    virtual void setCurrent(int row, int col);
    // Emits selected(row, col) for a real cell, and closes a menu that holds
    // the array as its child.
    virtual void setSelected(int row, int col);
    // The brush table is made on the first call with the grid's size at that
    // time; cells outside that size are ignored.
    virtual void setCellBrush(int row, int col, const QBrush& brush);
    QBrush cellBrush(int row, int col) const;

    // Each resets the current cell to (0, 0), clears the selection and
    // resizes the array to its grid.
    void setNumRows(int rows);
    void setNumCols(int cols);
    void setCellType(CellType type);

    QSize sizeHint() const override;

signals:
    void selected(int row, int col);

protected:
    virtual void paintCell(QPainter* painter, int row, int col, const QRect& rect);
    virtual void paintCellContents(QPainter* painter, int row, int col, const QRect& rect);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    int currentRow() const { return m_curRow; }
    int currentColumn() const { return m_curCol; }
    // Sets rows, columns and cell size without any other effect.
    void setGrid(int rows, int cols, CellType type);
    // Current cell (0, 0), no selection, resized to the grid.
    void resetGrid();

private:
    int m_cellWidth = 28;
    int m_cellHeight = 24;
    int m_rows;
    int m_cols;
    int m_curRow = 0;
    int m_curCol = 0;
    int m_selRow = -1;
    int m_selCol = -1;
    CellType m_cellType = MediumCell;
    std::unique_ptr<QRkWellArrayData> m_brushes;
};
