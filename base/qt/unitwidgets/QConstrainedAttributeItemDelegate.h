#pragma once

#include <QItemDelegate>
#include <QStringList>

namespace rkBase {

// Edits a cell with a list of the values an attribute permits. A numeric cell
// opens on the nearest permitted value within one unit of it. The chosen text
// is written unchanged; turning it back into the attribute's stored code is
// the caller's part.
class QConstrainedAttributeItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    QConstrainedAttributeItemDelegate(const QStringList& values, QObject* parent = nullptr);
    ~QConstrainedAttributeItemDelegate() override;

    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

private:
    QStringList m_values;
};

} // namespace rkBase
