#include "base/qt/widgets/QToolbarExpandable.h"

#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QToolButton>

namespace {

// A widget the user has hidden; such widgets take no room.
bool hiddenWidget(QLayoutItem* item)
{
    QWidget* widget = item->widget();
    return widget && widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// The room an item takes: the larger of its width and its preferred width.
int itemWidth(QLayoutItem* item)
{
    if (hiddenWidget(item))
        return 0;
    if (QWidget* widget = item->widget())
        return qMax(widget->width(), widget->sizeHint().width());
    return qMax(item->geometry().width(), item->sizeHint().width());
}

// Margins plus every counted item with the spacing after it.
int layoutWidth(QHBoxLayout* layout)
{
    const QMargins margins = layout->contentsMargins();
    int width = margins.left() + margins.right();
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (!hiddenWidget(item))
            width += itemWidth(item) + layout->spacing();
    }
    return width;
}

// Moves the item at `from` of one layout to `to` of the other, with its
// widget; a widget that was not hidden by the user is shown there.
void moveItem(QHBoxLayout* source, int from, QHBoxLayout* target, int to)
{
    QLayoutItem* item = source->itemAt(from);
    if (QWidget* widget = item->widget()) {
        const bool hidden = hiddenWidget(item);
        source->removeWidget(widget);
        target->insertWidget(to, widget);
        if (!hidden)
            widget->show();
    } else {
        target->insertItem(to, source->takeAt(from));
    }
}

} // namespace

QToolbarExpandable::QToolbarExpandable(QWidget* parent)
    : QWidget(parent)
    , m_popup(new QWidget(nullptr, Qt::Popup))
{
    m_popup->hide();
}

QToolbarExpandable::~QToolbarExpandable()
{
    m_popup->removeEventFilter(this);
    m_popup->close();
    delete m_popup;
}

void QToolbarExpandable::init(QToolButton* expandButton)
{
    m_expandButton = expandButton;
    auto* bar = qobject_cast<QHBoxLayout*>(layout());
    if (m_expandButton) {
        m_expandButton->setFixedHeight(28);
        connect(m_expandButton, &QToolButton::clicked, this, &QToolbarExpandable::showPopupToolbar);
    }
    m_popup->setMinimumHeight(minimumHeight());
    m_popup->setMaximumHeight(maximumHeight());
    m_popup->resize(height(), height());
    auto* popupLayout = new QHBoxLayout(m_popup);
    if (bar) {
        const QMargins margins = bar->contentsMargins();
        popupLayout->setContentsMargins(0, margins.top(), 0, margins.bottom());
        popupLayout->setSpacing(bar->spacing());
    }
    m_popup->installEventFilter(this);
}

void QToolbarExpandable::showPopupToolbar(bool shown)
{
    if (!shown) {
        m_popup->hide();
        return;
    }
    placePopup();
    m_popup->show();
}

void QToolbarExpandable::placePopup()
{
    // Right-aligned with the tool bar when narrower than it, else left-aligned.
    const int x = m_popup->width() < width() ? width() - m_popup->width() : 0;
    m_popup->move(mapToGlobal(QPoint(x, height())));
}

void QToolbarExpandable::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    overflow(event->size().width());
    if (m_popup->isVisible())
        placePopup();
}

void QToolbarExpandable::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (m_popup->isVisible())
        placePopup();
}

void QToolbarExpandable::overflow(int width)
{
    auto* bar = qobject_cast<QHBoxLayout*>(layout());
    auto* popup = qobject_cast<QHBoxLayout*>(m_popup->layout());
    if (!bar || !popup || bar->count() < 2)
        return;
    const int spacing = bar->spacing();

    // The room the tool bar needs, not counting the expand button itself.
    int needed = layoutWidth(bar) - itemWidth(bar->itemAt(bar->count() - 2));
    bool changed = false;

    // Bring back what fits again, first item first.
    while (popup->count() > 0) {
        QLayoutItem* first = popup->itemAt(0);
        const int itemRoom = itemWidth(first);
        if (needed + itemRoom >= width)
            break;
        const bool hidden = hiddenWidget(first);
        moveItem(popup, 0, bar, bar->count() - 2);
        if (!hidden)
            needed += itemRoom + spacing;
        changed = true;
    }

    // Push out what does not fit, rightmost first.
    for (int index = bar->count() - 3; index >= 0 && width < needed; --index) {
        QLayoutItem* item = bar->itemAt(index);
        const int itemRoom = itemWidth(item);
        const bool hidden = hiddenWidget(item);
        moveItem(bar, index, popup, 0);
        if (!hidden)
            needed -= itemRoom + spacing;
        changed = true;
    }

    if (!changed)
        return;
    bool anyVisible = false;
    for (int i = 0; i < popup->count(); ++i) {
        QLayoutItem* item = popup->itemAt(i);
        anyVisible |= item->widget() && !hiddenWidget(item);
    }
    if (m_expandButton) {
        m_expandButton->setVisible(anyVisible);
        m_expandButton->setEnabled(anyVisible);
    }
    m_popup->setMinimumWidth(popup->spacing());
    m_popup->resize(layoutWidth(popup), height());
}

bool QToolbarExpandable::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_popup && event->type() == QEvent::Hide && m_expandButton) {
        const QPoint pointer = m_expandButton->mapFromGlobal(QCursor::pos());
        if (!m_expandButton->rect().contains(pointer))
            m_expandButton->setChecked(false);
    }
    return QWidget::eventFilter(watched, event);
}
