#pragma once

#include <QItemDelegate>

namespace rkBase {

class MatrixData;

// Shows and edits an integer key column through a look-up: row r of the key
// table holds a key, row r of the label table its text and, when given, row r
// of the colour table its colour. A key the key table lacks draws nothing.
// The tables are not owned and must outlive the delegate's editors.
class QForeignKeyDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    QForeignKeyDelegate(QObject* parent, MatrixData* keys, MatrixData* labels, MatrixData* colours);
    ~QForeignKeyDelegate() override;

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    MatrixData* m_keys;
    MatrixData* m_labels;
    MatrixData* m_colours;
};

} // namespace rkBase
