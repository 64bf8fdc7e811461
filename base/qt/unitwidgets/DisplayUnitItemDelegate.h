#pragma once

#include <QImage>
#include <QItemDelegate>
#include <QPointer>

namespace rkBase {

class DisplayUnitManager;
class UnitRegistry;

// Edits the display unit of a property row with a list of the units of the
// row's category (its display name in column 2), and draws the cell's check
// state as a lock: closed while the unit follows the category, open while the
// property keeps its own. Without a registry no list can be offered and no
// editor is made. The registry is not owned.
class DisplayUnitItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit DisplayUnitItemDelegate(QObject* parent = nullptr);
    DisplayUnitItemDelegate(UnitRegistry* registry, QObject* parent = nullptr);
    ~DisplayUnitItemDelegate() override;

    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The list is filled when it is made.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(
        QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected slots:
    // Writes the choice at once and closes the list.
    void commitAndCloseEditor();

protected:
    void drawCheck(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
        Qt::CheckState state) const override;

private:
    int m_registryMode = 0;
    QPointer<UnitRegistry> m_registry;
    QImage m_locked;
    QImage m_unlocked;
    QPointer<DisplayUnitManager> m_displayUnitManager;
};

} // namespace rkBase
