#pragma once

// The page bookkeeping shared by the vertical and the horizontal multi tool
// box: insertion, toggling, removal, disabling and the header colours. The
// boxes own one each and forward to it; the box keeps its own signals and
// slots, which this class reaches through the hooks.

#include <QApplication>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QList>
#include <QPalette>
#include <QPointer>
#include <QVBoxLayout>

#include <functional>
#include <memory>

// The title as drawn in a header of the given width: whole when it fits,
// otherwise its longest prefix (at least one character) that fits with
// "...", followed by "...".
inline QString elideMultiToolBoxTitle(const QFontMetrics& metrics, const QString& title, int width)
{
    if (title.isEmpty() || metrics.horizontalAdvance(title) < width)
        return title;
    const QString dots = QStringLiteral("...");
    QString drawn = title.left(1);
    int next = 1;
    while (next < title.size()
        && metrics.horizontalAdvance(drawn) + metrics.horizontalAdvance(dots)
                + metrics.horizontalAdvance(title.at(next))
            < width) {
        drawn += title.at(next);
        ++next;
    }
    return drawn + dots;
}

template<typename Button, typename BoxLayout>
class MultiToolBoxPages
{
public:
    struct Page
    {
        Button* button = nullptr;
        QFrame* container = nullptr;
        QWidget* widget = nullptr;
    };

    // What the box lends: its signal, its virtual hooks and its connections.
    struct Hooks
    {
        std::function<void(int)> currentChanged;
        std::function<void(int)> itemInserted;
        std::function<void(int)> itemRemoved;
        std::function<void(Button*)> connectButton;
        std::function<void(QWidget*)> connectWidget;
        std::function<void(QWidget*)> disconnectWidget;
    };

    MultiToolBoxPages(QFrame* box, QString openIcon, QString closedIcon, bool openAppendedPages, Hooks hooks)
        : m_box(box)
        , m_openIcon(std::move(openIcon))
        , m_closedIcon(std::move(closedIcon))
        , m_openAppendedPages(openAppendedPages)
        , m_hooks(std::move(hooks))
    {
        makeLayout();
    }

    int count() const { return m_pages.size(); }
    bool valid(int index) const { return index >= 0 && index < m_pages.size(); }
    const Page* page(int index) const { return valid(index) ? m_pages.at(index).get() : nullptr; }
    Page* page(int index) { return valid(index) ? m_pages.at(index).get() : nullptr; }
    const Page* page(const QWidget* widget) const
    {
        if (!widget)
            return nullptr;
        for (const auto& page : m_pages) {
            if (page->widget == widget)
                return page.get();
        }
        return nullptr;
    }
    int indexOf(const QWidget* widget) const
    {
        if (!widget)
            return -1;
        for (int i = 0; i < m_pages.size(); ++i) {
            if (m_pages.at(i)->widget == widget)
                return i;
        }
        return -1;
    }
    int currentIndex() const { return m_current ? indexOf(m_current->widget) : -1; }
    QWidget* currentWidget() const { return m_current ? m_current->widget : nullptr; }
    int indexOfButton(const Button* button) const
    {
        for (int i = 0; i < m_pages.size(); ++i) {
            if (m_pages.at(i)->button == button)
                return i;
        }
        return -1;
    }

    int insertItem(int index, QWidget* widget, const QString& text)
    {
        if (!widget)
            return -1;
        m_hooks.connectWidget(widget);
        auto page = std::make_shared<Page>();
        page->widget = widget;
        page->button = new Button(m_box);
        m_hooks.connectButton(page->button);
        page->container = new QFrame();
        auto* containerLayout = new QVBoxLayout(page->container);
        containerLayout->setContentsMargins(0, 0, 0, 0);
        containerLayout->addWidget(widget);
        page->container->hide();
        page->container->setFrameStyle(0);
        page->button->setText(text);
        // A new header shows the right triangle in both boxes, whatever the
        // page's state; the first toggle puts the box's own triangle on it.
        page->button->setIcon(QIcon(QStringLiteral(":/rkBaseQt/Resources/triangle_right.png")));
        Page* added = page.get();

        if (index < 0 || index >= m_pages.size()) {
            index = m_pages.size();
            const bool hadPages = !m_pages.isEmpty();
            m_pages.append(std::move(page));
            if (hadPages)
                delete m_layout->takeAt(m_layout->count() - 1);
            m_layout->addWidget(added->button);
            m_layout->addWidget(added->container);
            m_layout->addStretch(0);
            if (!hadPages)
                setCurrentIndex(0);
            else if (m_openAppendedPages)
                added->container->show();
        } else {
            m_pages.insert(index, std::move(page));
            relayout();
            if (m_current) {
                const int position = indexOf(m_current->widget);
                if (position >= index) {
                    m_current = nullptr;
                    setCurrentIndex(position);
                }
            }
        }
        added->button->show();
        updateTabs();
        m_hooks.itemInserted(index);
        return index;
    }

    void setCurrentIndex(int index)
    {
        Page* target = page(index);
        if (!target)
            return;
        target->button->setSelected(true);
        target->button->update();
        if (m_current && m_current != target) {
            m_current->button->setSelected(false);
            m_current->button->update();
        }
        m_current = target;
        target->container->setVisible(target->container->isHidden());
        target->button->setIcon(QIcon(target->container->isHidden() ? m_closedIcon : m_openIcon));
        updateTabs();
        m_hooks.currentChanged(index);
    }

    void buttonClicked(const Button* button)
    {
        const int index = indexOfButton(button);
        if (index >= 0)
            setCurrentIndex(indexOf(m_pages.at(index)->widget));
    }

    void widgetDestroyed(QObject* object)
    {
        if (!object)
            return;
        Page* found = nullptr;
        for (const auto& page : m_pages) {
            if (page->widget == object)
                found = page.get();
        }
        if (!found)
            return;
        const bool wasCurrent = found == m_current;
        m_layout->removeWidget(found->container);
        m_layout->removeWidget(found->button);
        // The page widget may still be the container's child.
        found->container->deleteLater();
        delete found->button;
        QObject* const widget = found->widget;
        for (int i = m_pages.size() - 1; i >= 0; --i) {
            if (m_pages.at(i)->widget == widget)
                m_pages.removeAt(i);
        }
        if (m_pages.isEmpty()) {
            m_current = nullptr;
            m_hooks.currentChanged(-1);
        } else if (wasCurrent) {
            m_current = nullptr;
            setCurrentIndex(0);
        }
    }

    void removeItem(int index)
    {
        Page* target = page(index);
        if (!target)
            return;
        QWidget* widget = target->widget;
        m_hooks.disconnectWidget(widget);
        widget->setParent(m_box);
        widget->hide();
        widgetDestroyed(widget);
        m_hooks.itemRemoved(index);
    }

    void setItemEnabled(int index, bool enabled)
    {
        Page* target = page(index);
        if (!target)
            return;
        target->button->setEnabled(enabled);
        if (enabled || target != m_current)
            return;
        for (int distance = 1; distance < m_pages.size(); ++distance) {
            for (int candidate : {index + distance, index - distance}) {
                if (valid(candidate) && m_pages.at(candidate)->button->isEnabled()) {
                    setCurrentIndex(candidate);
                    return;
                }
            }
        }
        setCurrentIndex(index);
    }

    void updateTabs()
    {
        bool afterCurrent = false;
        for (const auto& page : m_pages) {
            Button* button = page->button;
            if (!afterCurrent || !m_current) {
                if (button->backgroundRole() != QPalette::Window) {
                    button->setBackgroundRole(QPalette::Window);
                    button->update();
                }
            } else {
                QPalette palette = button->palette();
                palette.setColor(
                    button->backgroundRole(), page->widget->palette().color(page->widget->backgroundRole()));
                button->setPalette(palette);
                button->update();
            }
            if (page.get() == m_current)
                afterCurrent = true;
        }
    }

private:
    void makeLayout()
    {
        m_layout = new BoxLayout(m_box);
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(0);
    }

    void relayout()
    {
        delete m_layout;
        makeLayout();
        for (const auto& page : m_pages) {
            m_layout->addWidget(page->button);
            m_layout->addWidget(page->container);
        }
        m_layout->addStretch(0);
    }

    QFrame* m_box;
    BoxLayout* m_layout = nullptr;
    QList<std::shared_ptr<Page>> m_pages;
    Page* m_current = nullptr;
    QString m_openIcon;
    QString m_closedIcon;
    bool m_openAppendedPages;
    Hooks m_hooks;
};
