#pragma once

#include <QWidget>

class QLayoutItem;
class QToolButton;

// A tool bar that hands the buttons it has no room for to a pop-up bar,
// opened by an expand button. The rightmost buttons are the first to leave
// and the first to come back, so the buttons keep their order across both
// bars. The tool bar's own horizontal layout holds the buttons, then the
// expand button and one item after it. GUI thread only.
class QToolbarExpandable : public QWidget
{
    Q_OBJECT

public:
    explicit QToolbarExpandable(QWidget* parent = nullptr);
    // Closes and deletes the pop-up bar.
    ~QToolbarExpandable() override;

    // Call once the tool bar's layout is filled, its last two items being
    // the expand button and one item after it.
    void init(QToolButton* expandButton);

    QWidget* popupToolbar() const { return m_popup; }
    QToolButton* expandButton() const { return m_expandButton; }

public slots:
    // Shows the pop-up bar just below the tool bar, or hides it.
    void showPopupToolbar(bool shown);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placePopup();
    void overflow(int width);

    QWidget* m_popup;
    QToolButton* m_expandButton = nullptr;
};
