#include "base/qt/unitwidgets/QForeignKeyDelegate.h"

#include "base/qt/matrixdata/MatrixData.h"

#include <QComboBox>
#include <QIcon>
#include <QPixmap>

namespace rkBase {

QForeignKeyDelegate::QForeignKeyDelegate(
    QObject* parent, MatrixData* keys, MatrixData* labels, MatrixData* colours)
    : QItemDelegate(parent)
    , m_keys(keys)
    , m_labels(labels)
    , m_colours(colours)
{
}

QForeignKeyDelegate::~QForeignKeyDelegate() = default;

QWidget* QForeignKeyDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* combo = new QComboBox(parent);
    const int rows = m_keys != nullptr ? m_keys->rowCount() : 0;
    for (int row = 0; row < rows; ++row) {
        const QString label = m_labels != nullptr ? m_labels->value(row, 0).toString() : QString();
        if (m_colours != nullptr) {
            QPixmap swatch(10, 10);
            swatch.fill(m_colours->value(row, 0).value<QColor>());
            combo->addItem(QIcon(swatch), label);
        } else {
            combo->addItem(label);
        }
    }
    return combo;
}

void QForeignKeyDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    bool ok = false;
    const int key = index.data(Qt::DisplayRole).toInt(&ok);
    if (!ok || m_keys == nullptr)
        return;
    for (int row = 0; row < m_keys->rowCount(); ++row) {
        if (m_keys->value(row, 0).toInt() == key) {
            const QString label = m_labels != nullptr ? m_labels->value(row, 0).toString() : QString();
            drawDisplay(painter, option, option.rect, label);
            return;
        }
    }
}

void QForeignKeyDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    bool ok = false;
    const int key = index.data(Qt::DisplayRole).toInt(&ok);
    if (combo == nullptr || !ok || m_keys == nullptr)
        return;
    for (int row = 0; row < m_keys->rowCount(); ++row) {
        if (m_keys->value(row, 0).toInt() == key)
            combo->setCurrentIndex(row);
    }
}

void QForeignKeyDelegate::setModelData(
    QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (combo == nullptr || m_keys == nullptr || combo->currentIndex() < 0)
        return;
    model->setData(index, m_keys->value(combo->currentIndex(), 0).toInt(), Qt::EditRole);
}

} // namespace rkBase
