#include "base/qt/widgets/QMultiToolBox.h"

#include <QSettings>

namespace {

const char* const kOpenIcon = ":/rkBaseQt/Resources/triangle_down.png";
const char* const kClosedIcon = ":/rkBaseQt/Resources/triangle_right.png";

} // namespace

QMultiToolBox::QMultiToolBox(QWidget* parent, Qt::WindowFlags flags)
    : QFrame(parent, flags)
    , m_pages(this, QLatin1String(kOpenIcon), QLatin1String(kClosedIcon), false,
          {[this](int index) { emit currentChanged(index); }, [this](int index) { itemInserted(index); },
              [this](int index) { itemRemoved(index); },
              [this](QMultiToolBoxButton* button) {
                  connect(button, &QAbstractButton::clicked, this, &QMultiToolBox::_q_buttonClicked);
              },
              [this](QWidget* widget) {
                  connect(widget, &QObject::destroyed, this, &QMultiToolBox::_q_widgetDestroyed);
              },
              [this](QWidget* widget) {
                  disconnect(widget, &QObject::destroyed, this, &QMultiToolBox::_q_widgetDestroyed);
              }})
{
    setBackgroundRole(QPalette::Button);
}

QMultiToolBox::~QMultiToolBox()
{
    // Page widgets die with the box; their pages need no more bookkeeping.
    for (int i = 0; i < m_pages.count(); ++i)
        disconnect(m_pages.page(i)->widget, nullptr, this, nullptr);
}

int QMultiToolBox::insertItem(int index, QWidget* widget, const QIcon&, const QString& text)
{
    return m_pages.insertItem(index, widget, text);
}

int QMultiToolBox::insertItem(int index, QWidget* widget, const QString& text)
{
    return insertItem(index, widget, QIcon(), text);
}

int QMultiToolBox::addItem(QWidget* widget, const QIcon& icon, const QString& text)
{
    return insertItem(-1, widget, icon, text);
}

int QMultiToolBox::addItem(QWidget* widget, const QString& text)
{
    return insertItem(-1, widget, QIcon(), text);
}

void QMultiToolBox::removeItem(int index)
{
    m_pages.removeItem(index);
}

int QMultiToolBox::count() const
{
    return m_pages.count();
}

int QMultiToolBox::currentIndex() const
{
    return m_pages.currentIndex();
}

QWidget* QMultiToolBox::currentWidget() const
{
    return m_pages.currentWidget();
}

QWidget* QMultiToolBox::widget(int index) const
{
    const Page* page = m_pages.page(index);
    return page ? page->widget : nullptr;
}

int QMultiToolBox::indexOf(QWidget* widget) const
{
    return m_pages.indexOf(widget);
}

void QMultiToolBox::setCurrentIndex(int index, bool)
{
    m_pages.setCurrentIndex(index);
}

void QMultiToolBox::setCurrentWidget(QWidget* widget)
{
    setCurrentIndex(indexOf(widget), true);
}

void QMultiToolBox::setItemEnabled(int index, bool enabled)
{
    m_pages.setItemEnabled(index, enabled);
}

bool QMultiToolBox::isItemEnabled(int index) const
{
    const Page* page = m_pages.page(index);
    return page && page->button->isEnabled();
}

void QMultiToolBox::setItemText(int index, const QString& text)
{
    if (Page* page = m_pages.page(index))
        page->button->setText(text);
}

QString QMultiToolBox::itemText(int index) const
{
    const Page* page = m_pages.page(index);
    return page ? page->button->text() : QString();
}

void QMultiToolBox::setItemIcon(int index, const QIcon& icon)
{
    if (Page* page = m_pages.page(index))
        page->button->setIcon(icon);
}

QIcon QMultiToolBox::itemIcon(int index) const
{
    const Page* page = m_pages.page(index);
    return page ? page->button->icon() : QIcon();
}

void QMultiToolBox::setItemToolTip(int index, const QString& toolTip)
{
    if (Page* page = m_pages.page(index))
        page->button->setToolTip(toolTip);
}

QString QMultiToolBox::itemToolTip(int index) const
{
    const Page* page = m_pages.page(index);
    return page ? page->button->toolTip() : QString();
}

bool QMultiToolBox::isPageHidden(int index, QString& name)
{
    const Page* page = m_pages.page(index);
    if (!page)
        return true;
    name = page->widget->objectName();
    return page->container->isHidden();
}

void QMultiToolBox::writeSettings(const QString& group)
{
    QSettings settings;
    settings.beginGroup(group);
    for (int i = 0; i < count(); ++i) {
        const Page* page = m_pages.page(i);
        settings.setValue(page->widget->objectName(), page->container->isHidden());
    }
    settings.endGroup();
}

void QMultiToolBox::readSettings(const QString& group)
{
    QSettings settings;
    settings.beginGroup(group);
    for (int i = 0; i < count(); ++i) {
        if (!settings.value(m_pages.page(i)->widget->objectName(), QVariant(true)).toBool())
            setCurrentIndex(i, true);
    }
    settings.endGroup();
}

void QMultiToolBox::itemInserted(int)
{
}

void QMultiToolBox::itemRemoved(int)
{
}

bool QMultiToolBox::event(QEvent* event)
{
    return QFrame::event(event);
}

void QMultiToolBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}

void QMultiToolBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange)
        m_pages.updateTabs();
    QFrame::changeEvent(event);
}

void QMultiToolBox::_q_buttonClicked()
{
    m_pages.buttonClicked(qobject_cast<QMultiToolBoxButton*>(sender()));
}

void QMultiToolBox::_q_widgetDestroyed(QObject* object)
{
    m_pages.widgetDestroyed(object);
}
