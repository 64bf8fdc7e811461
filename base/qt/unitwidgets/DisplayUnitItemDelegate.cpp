#include "base/qt/unitwidgets/DisplayUnitItemDelegate.h"

#include "base/qt/units/DisplayUnitManager.h"
#include "base/qt/units/UnitManager.h"
#include "base/qt/units/UnitRegistry.h"

#include <QComboBox>
#include <QPainter>

namespace rkBase {

namespace {

QImage lockImage(const char* path)
{
    return QImage(QString::fromLatin1(path)).scaled(14, 14, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// The property model's column of category display names.
constexpr int categoryColumn = 2;

} // namespace

DisplayUnitItemDelegate::DisplayUnitItemDelegate(QObject* parent)
    : QItemDelegate(parent)
    , m_locked(lockImage(":/rkBaseQt/Resources/lock.png"))
    , m_unlocked(lockImage(":/rkBaseQt/Resources/lock_open.png"))
{
}

DisplayUnitItemDelegate::DisplayUnitItemDelegate(UnitRegistry* registry, QObject* parent)
    : QItemDelegate(parent)
    , m_registryMode(1)
    , m_registry(registry)
    , m_locked(lockImage(":/rkBaseQt/Resources/lock.png"))
    , m_unlocked(lockImage(":/rkBaseQt/Resources/lock_open.png"))
    , m_displayUnitManager(registry != nullptr ? registry->displayUnitManager() : nullptr)
{
}

DisplayUnitItemDelegate::~DisplayUnitItemDelegate() = default;

QWidget* DisplayUnitItemDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty() || !m_displayUnitManager)
        return nullptr;
    const QString displayName = index.sibling(index.row(), categoryColumn).data(Qt::DisplayRole).toString();
    const std::string key = m_displayUnitManager->getCategoryFromDisplayName(displayName);
    const auto entry = m_displayUnitManager->find(key);
    if (entry == m_displayUnitManager->end())
        return nullptr;

    QStringList names = entry->second.unitNames;
    // Units a quantity keeps for conversion only are not offered as a choice.
    const std::shared_ptr<UnitManager> manager = m_registry ? m_registry->getCategory(key) : nullptr;
    if (manager && manager->numUnits() < names.size())
        names = names.mid(0, manager->numUnits());

    auto* combo = new QComboBox(parent);
    combo->addItems(names);
    if (m_registryMode == 1)
        combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &DisplayUnitItemDelegate::commitAndCloseEditor);
    return combo;
}

void DisplayUnitItemDelegate::setEditorData(QWidget*, const QModelIndex&) const
{
}

void DisplayUnitItemDelegate::setModelData(
    QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        model->setData(index, combo->currentText(), Qt::EditRole);
}

void DisplayUnitItemDelegate::updateEditorGeometry(
    QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

void DisplayUnitItemDelegate::drawCheck(
    QPainter* painter, const QStyleOptionViewItem&, const QRect& rect, Qt::CheckState state) const
{
    if (!rect.isValid())
        return;
    painter->drawImage(rect.topLeft(), state != Qt::Unchecked ? m_unlocked : m_locked);
}

void DisplayUnitItemDelegate::commitAndCloseEditor()
{
    auto* editor = qobject_cast<QComboBox*>(sender());
    if (editor == nullptr)
        return;
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

} // namespace rkBase
