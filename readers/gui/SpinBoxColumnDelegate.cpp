#include "readers/gui/SpinBoxColumnDelegate.h"

#include "readers/gui/ExporterSpecificationSheet.h"

#include <QSpinBox>

QWidget* SpinBoxColumnDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int row = index.row();
    const int column = index.column();
    if (!sheet || (column != 1 && column != 2) || !sheet->m_rows.contains(row))
        return new QSpinBox(parent);

    const QMap<int, SpecificationAttribute>& rows = sheet->m_rows;
    const SpecificationAttribute& entry = rows[row];
    int low = 0;
    int high = 0;
    if (column == 1) {
        low = row == 0 || !rows.contains(row - 1) ? 1 : rows[row - 1].end() + 1;
        high = entry.end() - 1;
    } else {
        low = entry.start() + 1;
        const bool last = !rows.contains(row + 1);
        high = last ? entry.end() + 100 : rows[row + 1].start() - 1;
    }
    auto* editor = qobject_cast<QSpinBox*>(SpinBoxDelegate::createEditor(parent, option, index));
    editor->setMinimum(low);
    editor->setMaximum(high);
    return editor;
}
