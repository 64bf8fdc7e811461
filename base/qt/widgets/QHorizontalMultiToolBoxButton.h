#pragma once

#include <QAbstractButton>

// The narrow header button of a page in a QHorizontalMultiToolBox: the
// open/closed triangle at the top and the page title written bottom-to-top.
class QHorizontalMultiToolBoxButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit QHorizontalMultiToolBoxButton(QWidget* parent);

    void setSelected(bool selected) { m_selected = selected; }
    bool isSelected() const { return m_selected; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_selected = false;
};
