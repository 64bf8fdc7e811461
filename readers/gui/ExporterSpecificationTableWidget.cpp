#include "readers/gui/ExporterSpecificationTableWidget.h"

#include "readers/gui/ExporterAttributeTableWidget.h"
#include "readers/gui/ExporterSpecificationSheet.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QItemSelectionModel>

#include <algorithm>

ExporterSpecificationTableWidget::ExporterSpecificationTableWidget(QWidget* parent)
    : QTableWidget(parent)
{
}

bool ExporterSpecificationTableWidget::acceptsDragFrom(const QObject* source) const
{
    return source == this || (m_source && source == m_source);
}

void ExporterSpecificationTableWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (acceptsDragFrom(event->source()))
        event->accept();
    else
        event->ignore();
}

void ExporterSpecificationTableWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (acceptsDragFrom(event->source()))
        event->accept();
    else
        event->ignore();
}

void ExporterSpecificationTableWidget::dropEvent(QDropEvent* event)
{
    dropFrom(event->source(), event);
}

void ExporterSpecificationTableWidget::dropFrom(const QObject* source, QDropEvent* event)
{
    if (source == this) {
        moveRow(event);
    } else if (m_source && source == m_source) {
        addAttributes(event);
    } else {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
    }
}

void ExporterSpecificationTableWidget::moveRow(QDropEvent* event)
{
    const QTableWidgetItem* target = itemAt(event->pos());
    // Selected cells are counted by the selection's ranges: the greyed name
    // cells of the column table are selected with their row, although the
    // selection's index list leaves them out.
    const QItemSelection selection = selectionModel()->selection();
    int selectedCells = 0;
    for (const QItemSelectionRange& range : selection)
        selectedCells += range.width() * range.height();
    const bool wholeRow = selectionMode() == QAbstractItemView::SingleSelection
        && selectionBehavior() == QAbstractItemView::SelectRows && selectedCells == columnCount();
    if (!target || !wholeRow || target->row() == selection.first().top()) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        return;
    }
    const int from = selection.first().top();
    const int to = target->row();

    // Cells of the ignored columns (the character ranges) stay in place; the
    // others move. Every move is announced, so the sheet follows each cell.
    QList<int> moving;
    for (int column = 0; column < columnCount(); ++column) {
        if (!m_ignored.contains(column))
            moving.append(column);
    }
    QList<QTableWidgetItem*> dragged;
    for (int column : qAsConst(moving))
        dragged.append(takeItem(from, column));
    const int step = to > from ? 1 : -1;
    for (int row = from; row != to; row += step) {
        for (int column : qAsConst(moving))
            setItem(row, column, takeItem(row + step, column));
    }
    for (int i = 0; i < moving.size(); ++i)
        setItem(to, moving[i], dragged[i]);
    selectRow(to);

    // Copy: the view must not delete the dragged row afterwards.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void ExporterSpecificationTableWidget::addAttributes(QDropEvent* event)
{
    const QTableWidgetItem* under = itemAt(event->pos());
    int row = under ? under->row() : rowCount();
    if (m_sheet) {
        QStringList names = ExporterAttributeTableWidget::draggedNames(event->mimeData(), false);
        std::sort(names.begin(), names.end());
        for (const QString& name : qAsConst(names)) {
            const QString full = m_sheet->m_currentParent.isEmpty()
                ? name
                : m_sheet->m_currentParent + QLatin1Char(':') + name;
            if (!m_sheet->m_attributes.contains(full))
                continue;
            const bool specified = std::any_of(m_sheet->m_rows.cbegin(), m_sheet->m_rows.cend(),
                [&full](const SpecificationAttribute& entry) { return entry.name() == full; });
            if (specified)
                continue;
            m_sheet->addAttributeToSpec(row, m_sheet->m_attributes.value(full));
            ++row;
        }
    }
    // Move: the attribute list removes the dragged items.
    event->setDropAction(Qt::MoveAction);
    event->accept();
}
