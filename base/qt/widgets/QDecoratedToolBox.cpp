#include "base/qt/widgets/QDecoratedToolBox.h"

QDecoratedToolBox::QDecoratedToolBox(QWidget* parent, Qt::WindowFlags flags)
    : QToolBox(parent, flags)
{
    connect(this, SIGNAL(currentChanged(int)), this, SLOT(currentChangedSlot(int)));
}

void QDecoratedToolBox::updateButtonIcons()
{
    const QIcon open(QStringLiteral(":/rkBaseQt/Resources/triangle_down.png"));
    const QIcon closed(QStringLiteral(":/rkBaseQt/Resources/triangle_right.png"));
    for (int i = 0; i < count(); ++i) {
        if (!m_fixedIcons.contains(i))
            setItemIcon(i, i == currentIndex() ? open : closed);
    }
}

void QDecoratedToolBox::setItemIconFixed(int index, const QIcon& icon)
{
    setItemIcon(index, icon);
    m_fixedIcons.insert(index);
}

void QDecoratedToolBox::clearFixedIcons()
{
    m_fixedIcons.clear();
    updateButtonIcons();
}

void QDecoratedToolBox::currentChangedSlot(int)
{
    updateButtonIcons();
}

void QDecoratedToolBox::itemInserted(int)
{
    updateButtonIcons();
}
