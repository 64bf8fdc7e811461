#pragma once

#include <QGroupBox>
#include <QPixmap>

class QLabel;

namespace rkBase {

class QRKMiniButton;

// The group box of the control panels: a small icon can sit next to its title,
// and a drop-down menu button appears in its top-right corner as soon as
// actions are added to it; the button's menu offers those actions.
class QRKControlPanelGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    // Where the icon sits: right after the title, or at the box's right edge.
    enum IconAlign
    {
        IconAfterTitle = 1,
        IconAtRightEdge = 2
    };

    explicit QRKControlPanelGroupBox(const QString& title, QWidget* parent = nullptr);
    explicit QRKControlPanelGroupBox(QWidget* parent = nullptr);

    // The icon shows from the next paint on; it cannot be unset, only hidden.
    void setIconPixmap(QPixmap pixmap, IconAlign align);
    bool isIconSet() const { return m_iconSet; }
    void setIconToolTip(const QString& toolTip);
    void showIconLabel(bool show);

    // Null until the first action is added.
    QRKMiniButton* menuButton() const { return m_menuButton; }
    QLabel* iconLabel() const { return m_iconLabel; }

protected slots:
    void showMenu();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void actionEvent(QActionEvent* event) override;

private:
    QRKMiniButton* m_menuButton = nullptr;
    QLabel* m_iconLabel = nullptr;
    QPixmap m_iconPixmap;
    bool m_iconSet = false;
    IconAlign m_iconAlign = IconAfterTitle;
};

} // namespace rkBase
