#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPoint>

class QLabel;
class QSlider;
class QToolButton;

namespace nquarex::docview::gui {

// A borderless pop-up of a view tool bar with one vertical slider and an
// icon. It shows the value in a tool tip beside the handle and reports it;
// it never hides itself but asks its owner to (hideSliderWidget) when it
// loses activation, is disabled or gets Escape.
class ViewBarSliderWidget : public QDialog
{
    Q_OBJECT

public:
    explicit ViewBarSliderWidget(QWidget* parent = nullptr, QToolButton* button = nullptr,
        const QPixmap& icon = QPixmap(), double maximum = 100, double step = 1);

    void setIconLabel(const QPixmap& icon);
    // The global point of the pop-up, origin of the value tips.
    void setScreenPos(QPoint pos) { m_screenPos = pos; }
    virtual void setSliderMaximum(double maximum);
    void setSliderStep(double step);
    // Clamped to 0 ... 100; announces no value.
    void setValue(double value);

    QSlider* slider() const { return m_slider; }
    QToolButton* button() const { return m_button; }

signals:
    void sliderPressed();
    void sliderValue(double value);
    void hideSliderWidget();

protected slots:
    virtual void onSliderPressed();
    virtual void onSliderMoved(double value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Shows the text at the handle.
    void showTip(const QString& text, int offset);

    QPoint m_screenPos;
    QToolButton* m_button;
    QSlider* m_slider = nullptr;
    QLabel* m_iconLabel = nullptr;
};

// The slider pop-up of a view's vertical exaggeration: the slider runs in
// half steps, its value v standing for the factor v / 2.
class zExaggerationWidget : public ViewBarSliderWidget
{
    Q_OBJECT

public:
    explicit zExaggerationWidget(QWidget* parent = nullptr, QToolButton* button = nullptr,
        const QPixmap& icon = QPixmap(), double maximum = 100, double step = 1);

    void setSliderMaximum(double maximum) override;

protected slots:
    void onSliderPressed() override;
    void onSliderMoved(double value) override;

private:
    int handleOffset() const;
};

} // namespace nquarex::docview::gui
