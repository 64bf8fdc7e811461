#pragma once

#include <QImage>
#include <QItemDelegate>

namespace rkBase {

// Edits a display precision with a spin box of 0 to 8 decimals and draws the
// cell's check state as a lock: closed while the precision follows its
// category, open while the cell keeps its own.
class DisplayPrecisionItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit DisplayPrecisionItemDelegate(QObject* parent = nullptr);
    ~DisplayPrecisionItemDelegate() override;

    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(
        QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void drawCheck(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
        Qt::CheckState state) const override;

private:
    QImage m_locked;
    QImage m_unlocked;
};

} // namespace rkBase
