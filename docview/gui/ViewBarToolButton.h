#pragma once

#include <QToolButton>

namespace nquarex::docview::gui {

// A tool button that can swallow its next press and its next release: the
// click that closes the button's pop-up must not toggle the button again.
class ViewBarToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit ViewBarToolButton(QWidget* parent = nullptr);

    // The next press and the next release are swallowed.
    void blockPressReleaseEvent();
    void resetPressReleaseEvent();

signals:
    // A swallowed press.
    void resetIgnoreMousePress();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressAccepted = true;
    bool m_releaseAccepted = true;
};

} // namespace nquarex::docview::gui
