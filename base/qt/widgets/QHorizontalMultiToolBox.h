#pragma once

#include "base/qt/widgets/MultiToolBoxPages.h"
#include "base/qt/widgets/QHorizontalMultiToolBoxButton.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>

// Pages side by side behind narrow header buttons, each opening and closing
// on its own when its header is clicked; a page appended to a box that has
// pages opens at once. The current page (the one last toggled) only drives the
// headers' look and currentChanged(). Page widgets belong to the box until
// removeItem() hands them back.
class QHorizontalMultiToolBox : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentChanged)
    Q_PROPERTY(int count READ count)

public:
    using Page = MultiToolBoxPages<QHorizontalMultiToolBoxButton, QHBoxLayout>::Page;

    explicit QHorizontalMultiToolBox(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QHorizontalMultiToolBox() override;

    // Returns the page's index, -1 for a null widget. The icon is not shown:
    // headers show the open/closed triangle.
    int insertItem(int index, QWidget* widget, const QIcon& icon, const QString& text);
    int insertItem(int index, QWidget* widget, const QString& text);
    int addItem(QWidget* widget, const QIcon& icon, const QString& text);
    int addItem(QWidget* widget, const QString& text);
    // Appends the widget with its window title as the page title.
    int addItem(QWidget* widget);
    // Hands the page widget back as a hidden child of the box.
    void removeItem(int index);

    int count() const;
    int currentIndex() const;
    QWidget* currentWidget() const;
    QWidget* widget(int index) const;
    int indexOf(QWidget* widget) const;

    void setItemEnabled(int index, bool enabled);
    bool isItemEnabled(int index) const;
    void setItemText(int index, const QString& text);
    QString itemText(int index) const;
    void setItemIcon(int index, const QIcon& icon);
    QIcon itemIcon(int index) const;
    void setItemToolTip(int index, const QString& toolTip);
    QString itemToolTip(int index) const;

public slots:
    // Toggles the page and makes it current; closeOthers has no effect.
    void setCurrentIndex(int index, bool closeOthers = true);
    void setCurrentWidget(QWidget* widget);

signals:
    void currentChanged(int index);

protected:
    virtual void itemInserted(int index);
    virtual void itemRemoved(int index);

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void _q_buttonClicked();
    void _q_widgetDestroyed(QObject* object);

private:
    MultiToolBoxPages<QHorizontalMultiToolBoxButton, QHBoxLayout> m_pages;
};
