#pragma once

#include <QItemDelegate>

class ExporterSpecificationSheet;

// Edits a number cell of a specification table with a spin box limited to
// minimum ... maximum (0 ... 8 unless the sheet sets another range).
class SpinBoxDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    SpinBoxDelegate(ExporterSpecificationSheet* sheet, QObject* parent);

    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(
        QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    int minimum = 0;
    int maximum = 8;

protected:
    ExporterSpecificationSheet* sheet;
};
