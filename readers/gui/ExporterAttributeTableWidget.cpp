#include "readers/gui/ExporterAttributeTableWidget.h"

#include "readers/gui/ExporterSpecificationSheet.h"
#include "readers/gui/ExporterSpecificationTableWidget.h"

#include <QDataStream>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

namespace {

const char* const itemModelFormat = "application/x-qabstractitemmodeldatalist";

} // namespace

ExporterAttributeTableWidget::ExporterAttributeTableWidget(QWidget* parent)
    : QTableWidget(parent)
{
}

QStringList ExporterAttributeTableWidget::draggedNames(const QMimeData* data, bool firstColumnOnly)
{
    QStringList names;
    if (!data || !data->hasFormat(QLatin1String(itemModelFormat)))
        return names;
    QByteArray encoded = data->data(QLatin1String(itemModelFormat));
    QDataStream stream(&encoded, QIODevice::ReadOnly);
    while (!stream.atEnd()) {
        int row = 0;
        int column = 0;
        QMap<int, QVariant> roles;
        stream >> row >> column >> roles;
        if (stream.status() != QDataStream::Ok)
            break;
        if (firstColumnOnly && column != 0)
            continue;
        // The smallest role present, the display text.
        names << (roles.isEmpty() ? QString() : roles.first().toString());
    }
    return names;
}

bool ExporterAttributeTableWidget::acceptsDragFrom(const QObject* source) const
{
    return m_partner && source == m_partner;
}

void ExporterAttributeTableWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (acceptsDragFrom(event->source()))
        event->accept();
    else
        event->ignore();
}

void ExporterAttributeTableWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (acceptsDragFrom(event->source()))
        event->accept();
    else
        event->ignore();
}

void ExporterAttributeTableWidget::dropEvent(QDropEvent* event)
{
    dropFrom(event->source(), event);
}

void ExporterAttributeTableWidget::dropFrom(const QObject* source, QDropEvent* event)
{
    if (acceptsDragFrom(source) && m_sheet) {
        const QStringList names = draggedNames(event->mimeData(), true);
        for (const QString& name : names) {
            if (m_sheet->m_attributes.contains(name))
                m_sheet->deleteAttributeFromSpec(m_sheet->m_attributes.value(name));
        }
        if (!names.isEmpty()) {
            m_sheet->populateAttributes(m_sheet->m_currentParent);
            m_sheet->onTableSelectionChanged(m_partner);
            m_sheet->onAttributeSelectionChanged();
        }
    }
    // The partner table must not remove the dragged rows itself.
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
}
