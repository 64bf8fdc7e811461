#pragma once

#include <QStringList>
#include <QTableWidget>

class ExporterSpecificationSheet;
class ExporterSpecificationTableWidget;

// The attribute list of the export specification sheet. Its items are dragged
// into the export specification table shown (its partner); rows dragged in from the
// partner are taken out of the export specification.
class ExporterAttributeTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit ExporterAttributeTableWidget(QWidget* parent = nullptr);

    void setSheet(ExporterSpecificationSheet* sheet) { m_sheet = sheet; }
    // The partner table.
    void setSource(ExporterSpecificationTableWidget* partner) { m_partner = partner; }
    ExporterSpecificationTableWidget* partner() const { return m_partner; }

    bool acceptsDragFrom(const QObject* source) const;
    // The drop of a drag that came from `source`; always ends ignored, so
    // that the partner never deletes rows by itself.
    void dropFrom(const QObject* source, QDropEvent* event);

    // The names carried by an item-model drag: the display text of each
    // entry, optionally of column 0 only.
    static QStringList draggedNames(const QMimeData* data, bool firstColumnOnly);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    ExporterSpecificationSheet* m_sheet = nullptr;
    ExporterSpecificationTableWidget* m_partner = nullptr;
};
