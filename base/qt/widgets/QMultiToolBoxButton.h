#pragma once

#include <QAbstractButton>

// The header button of a page in a QMultiToolBox: a tool-box tab with the
// page's open/closed triangle and its title, elided to fit.
class QMultiToolBoxButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit QMultiToolBoxButton(QWidget* parent);

    // Set while the button's page is the box's current page.
    void setSelected(bool selected) { m_selected = selected; }
    bool isSelected() const { return m_selected; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_selected = false;
};
