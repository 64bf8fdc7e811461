#include "base/qt/widgets/QHorizontalMultiToolBox.h"

namespace {

// The horizontal box turns the triangles: right for open pages, down for closed ones.
const char* const kOpenIcon = ":/rkBaseQt/Resources/triangle_right.png";
const char* const kClosedIcon = ":/rkBaseQt/Resources/triangle_down.png";

} // namespace

QHorizontalMultiToolBox::QHorizontalMultiToolBox(QWidget* parent, Qt::WindowFlags flags)
    : QFrame(parent, flags)
    , m_pages(this, QLatin1String(kOpenIcon), QLatin1String(kClosedIcon), true,
          {[this](int index) { emit currentChanged(index); }, [this](int index) { itemInserted(index); },
              [this](int index) { itemRemoved(index); },
              [this](QHorizontalMultiToolBoxButton* button) {
                  connect(
                      button, &QAbstractButton::clicked, this, &QHorizontalMultiToolBox::_q_buttonClicked);
              },
              [this](QWidget* widget) {
                  connect(widget, &QObject::destroyed, this, &QHorizontalMultiToolBox::_q_widgetDestroyed);
              },
              [this](QWidget* widget) {
                  disconnect(widget, &QObject::destroyed, this, &QHorizontalMultiToolBox::_q_widgetDestroyed);
              }})
{
    setBackgroundRole(QPalette::Button);
}

QHorizontalMultiToolBox::~QHorizontalMultiToolBox()
{
    // Page widgets die with the box; their pages need no more bookkeeping.
    for (int i = 0; i < m_pages.count(); ++i)
        disconnect(m_pages.page(i)->widget, nullptr, this, nullptr);
}

int QHorizontalMultiToolBox::insertItem(int index, QWidget* widget, const QIcon&, const QString& text)
{
    return m_pages.insertItem(index, widget, text);
}

int QHorizontalMultiToolBox::insertItem(int index, QWidget* widget, const QString& text)
{
    return insertItem(index, widget, QIcon(), text);
}

int QHorizontalMultiToolBox::addItem(QWidget* widget, const QIcon& icon, const QString& text)
{
    return insertItem(-1, widget, icon, text);
}

int QHorizontalMultiToolBox::addItem(QWidget* widget, const QString& text)
{
    return insertItem(-1, widget, QIcon(), text);
}

int QHorizontalMultiToolBox::addItem(QWidget* widget)
{
    return insertItem(-1, widget, QIcon(), widget ? widget->windowTitle() : QString());
}

void QHorizontalMultiToolBox::removeItem(int index)
{
    m_pages.removeItem(index);
}

int QHorizontalMultiToolBox::count() const
{
    return m_pages.count();
}

int QHorizontalMultiToolBox::currentIndex() const
{
    return m_pages.currentIndex();
}

QWidget* QHorizontalMultiToolBox::currentWidget() const
{
    return m_pages.currentWidget();
}

QWidget* QHorizontalMultiToolBox::widget(int index) const
{
    const Page* page = m_pages.page(index);
    return page ? page->widget : nullptr;
}

int QHorizontalMultiToolBox::indexOf(QWidget* widget) const
{
    return m_pages.indexOf(widget);
}

void QHorizontalMultiToolBox::setCurrentIndex(int index, bool)
{
    m_pages.setCurrentIndex(index);
}

void QHorizontalMultiToolBox::setCurrentWidget(QWidget* widget)
{
    setCurrentIndex(indexOf(widget), true);
}

void QHorizontalMultiToolBox::setItemEnabled(int index, bool enabled)
{
    m_pages.setItemEnabled(index, enabled);
}

bool QHorizontalMultiToolBox::isItemEnabled(int index) const
{
    const Page* page = m_pages.page(index);
    return page && page->button->isEnabled();
}

void QHorizontalMultiToolBox::setItemText(int index, const QString& text)
{
    if (Page* page = m_pages.page(index))
        page->button->setText(text);
}

QString QHorizontalMultiToolBox::itemText(int index) const
{
    const Page* page = m_pages.page(index);
    return page ? page->button->text() : QString();
}

void QHorizontalMultiToolBox::setItemIcon(int index, const QIcon& icon)
{
    if (Page* page = m_pages.page(index))
        page->button->setIcon(icon);
}

QIcon QHorizontalMultiToolBox::itemIcon(int index) const
{
    const Page* page = m_pages.page(index);
    return page ? page->button->icon() : QIcon();
}

void QHorizontalMultiToolBox::setItemToolTip(int index, const QString& toolTip)
{
    if (Page* page = m_pages.page(index))
        page->button->setToolTip(toolTip);
}

QString QHorizontalMultiToolBox::itemToolTip(int index) const
{
    const Page* page = m_pages.page(index);
    return page ? page->button->toolTip() : QString();
}

void QHorizontalMultiToolBox::itemInserted(int)
{
}

void QHorizontalMultiToolBox::itemRemoved(int)
{
}

bool QHorizontalMultiToolBox::event(QEvent* event)
{
    return QFrame::event(event);
}

void QHorizontalMultiToolBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}

void QHorizontalMultiToolBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange)
        m_pages.updateTabs();
    QFrame::changeEvent(event);
}

void QHorizontalMultiToolBox::_q_buttonClicked()
{
    m_pages.buttonClicked(qobject_cast<QHorizontalMultiToolBoxButton*>(sender()));
}

void QHorizontalMultiToolBox::_q_widgetDestroyed(QObject* object)
{
    m_pages.widgetDestroyed(object);
}
