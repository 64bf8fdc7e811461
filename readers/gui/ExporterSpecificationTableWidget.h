#pragma once

#include <QSet>
#include <QTableWidget>

class ExporterAttributeTableWidget;
class ExporterSpecificationSheet;

// A specification table of the export specification sheet. Its rows are
// reordered by dragging a whole row onto another (cells of the ignored columns,
// the character ranges, stay with the row positions), and attributes dragged
// in from the sheet's attribute list are added to the export specification.
class ExporterSpecificationTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit ExporterSpecificationTableWidget(QWidget* parent = nullptr);

    void setSheet(ExporterSpecificationSheet* sheet) { m_sheet = sheet; }
    void setSource(ExporterAttributeTableWidget* source) { m_source = source; }
    void ignoreColumns(const QSet<int>& columns) { m_ignored = columns; }
    void ignoreColumns(int column) { m_ignored.insert(column); }
    const QSet<int>& ignoredColumns() const { return m_ignored; }

    // Whether a drag from `source` may be dropped here: from the table
    // itself or from its attribute list.
    bool acceptsDragFrom(const QObject* source) const;
    // The drop of a drag that came from `source` (dropEvent passes the
    // event's source).
    void dropFrom(const QObject* source, QDropEvent* event);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void moveRow(QDropEvent* event);
    void addAttributes(QDropEvent* event);

    ExporterSpecificationSheet* m_sheet = nullptr;
    ExporterAttributeTableWidget* m_source = nullptr;
    QSet<int> m_ignored;
};
