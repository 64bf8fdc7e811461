#pragma once

#include "base/qt/valuewidgets/QRkWellArray.h"

#include <QColor>
#include <QPoint>
#include <QString>

#include <vector>

class QAction;

// A palette of colour wells: one colour per cell, chosen by click or keyboard
// (selected(QColor)), dragged out or dropped in as colour data, recoloured
// through the colour dialog on a double-click, switched between two built-in
// palettes from the context menu and kept in the settings.
//
// Cell (row, column) holds value row + column x rows; cells past the values
// paint and report black.
class QRkColorWell : public QRkWellArray
{
    Q_OBJECT

public:
    static const QString BASIC_COLOUR_PALLETTE_TEXT;
    static const QString INTERNATIONAL_STATIGRAPHIC_CHART_TEXT;
    static const QString NUM_ROWS_SETTINGS_STRING;
    static const QString NUM_COLS_SETTINGS_STRING;
    static const QString COLOUR_SIZE_SETTINGS_STRING;
    // The two built-in palettes, shared by every well of the process and
    // filled by initRGB() and initRGB2() on their first call only.
    static std::vector<unsigned int> m_stdrgb1;
    static std::vector<unsigned int> m_stdrgb2;

    // 3 x 10 wells holding whatever the stratigraphic palette holds now
    // (nothing until initRGB2() has run once).
    explicit QRkColorWell(QWidget* parent = nullptr);
    QRkColorWell(QWidget* parent, int rows, int cols, const std::vector<unsigned int>& values);

    // The basic palette (14 colours) and the stratigraphic chart palette (30).
    static std::vector<unsigned int> initRGB();
    static std::vector<unsigned int> initRGB2();

    // Replace the values and the grid; the current cell goes to (0, 0), the
    // selection is cleared.
    virtual void setup(
        int rows, int cols, const std::vector<unsigned int>& values, QRkWellArray::CellType type);
    virtual void setup(int rows, int cols, const std::vector<unsigned int>& values);

    const std::vector<unsigned int>& values() const { return m_values; }

    // The wells in the settings group: count, columns, rows and each colour as
    // #rrggbb (alpha is not kept).
    void readSettings(const QString& group);
    void writeSettings(const QString& group);

    void setSelected(int row, int col) override;

signals:
    void selected(const QColor& colour);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintCellContents(QPainter* painter, int row, int col, const QRect& rect) override;

    // Reads comma-separated lines up to the first empty one and applies
    // nothing; kept for callers that probe a colour file.
    void readColorFromFile(const QString& fileName);

private slots:
    void onBasicColourPalette();
    void onInternationalStatigraphicChart();

private:
    void connectPaletteSelectionActions();
    QColor getColor(int index) const;
    QRgb getRgb(int index) const;
    int indexAt(const QPoint& pos) const;

    std::vector<unsigned int> m_values;
    bool m_mousePressed = false;
    QPoint m_pressPos;
    QPoint m_oldCurrent {-1, -1};
    QAction* m_basicPaletteAction = nullptr;
    QAction* m_stratigraphicChartAction = nullptr;
};
