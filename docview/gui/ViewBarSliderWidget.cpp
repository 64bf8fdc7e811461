#include "docview/gui/ViewBarSliderWidget.h"

#include <QKeyEvent>
#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>

namespace nquarex::docview::gui {

ViewBarSliderWidget::ViewBarSliderWidget(
    QWidget* parent, QToolButton* button, const QPixmap& icon, double maximum, double step)
    : QDialog(parent)
    , m_screenPos(0, 0)
    , m_button(button)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ViewBarSliderWidget"));
    setModal(false);
    resize(94, 180);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    setMinimumSize(45, 180);
    setMaximumSize(94, 180);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setWindowTitle(QString());
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(3);
    outer->setContentsMargins(3, 3, 3, 3);
    auto* inner = new QVBoxLayout;
    inner->setObjectName(QStringLiteral("verticalLayout"));
    outer->addLayout(inner);
    m_slider = new QSlider(this);
    m_slider->setObjectName(QStringLiteral("slider"));
    m_slider->setMinimumSize(38, 0);
    m_slider->setMaximumSize(32, 16777215);
    m_slider->setMaximum(100);
    m_slider->setOrientation(Qt::Vertical);
    m_slider->setTickPosition(QSlider::TicksBothSides);
    m_slider->setTickInterval(10);
    inner->addWidget(m_slider);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(QStringLiteral("icon_label"));
    m_iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_iconLabel->setMaximumSize(38, 16777215);
    m_iconLabel->setAlignment(Qt::AlignCenter);
    inner->addWidget(m_iconLabel);

    setWindowFlags(Qt::ToolTip | Qt::CustomizeWindowHint);
    setFixedSize(44, 180);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_iconLabel->setPixmap(icon);
    m_slider->setTracking(false);
    m_slider->setMaximum(static_cast<int>(maximum));
    m_slider->setSingleStep(static_cast<int>(step));
    setStyleSheet(QStringLiteral("QDialog#ViewBarSliderWidget { border : 1px solid black; }"));
    // Through the virtual slots, so that subclasses get their own.
    connect(m_slider, &QSlider::sliderPressed, this, [this] { onSliderPressed(); });
    connect(m_slider, &QSlider::sliderMoved, this, [this](int v) { onSliderMoved(v); });
    connect(m_slider, &QSlider::valueChanged, this, [this](int v) { onSliderMoved(v); });
}

void ViewBarSliderWidget::setIconLabel(const QPixmap& icon)
{
    m_iconLabel->setPixmap(icon);
}

void ViewBarSliderWidget::setSliderMaximum(double maximum)
{
    m_slider->setMaximum(static_cast<int>(maximum));
}

void ViewBarSliderWidget::setSliderStep(double step)
{
    m_slider->setSingleStep(static_cast<int>(step));
}

void ViewBarSliderWidget::setValue(double value)
{
    if (value < 0)
        value = 0;
    if (value > 100)
        value = 100;
    const bool blocked = blockSignals(true);
    m_slider->setValue(static_cast<int>(value));
    blockSignals(blocked);
}

void ViewBarSliderWidget::showTip(const QString& text, int offset)
{
    const QPoint p = m_slider->pos();
    QToolTip::showText(QPoint(m_screenPos.x() + p.x() - 15, m_screenPos.y() + p.y() + 130 - offset), text);
}

void ViewBarSliderWidget::onSliderPressed()
{
    const float offset = static_cast<float>(m_slider->height()) / 100.0f * static_cast<float>(m_slider->sliderPosition());
    showTip(QString::number(m_slider->sliderPosition()), static_cast<int>(std::lround(offset)));
    emit sliderPressed();
}

void ViewBarSliderWidget::onSliderMoved(double value)
{
    const float offset = static_cast<float>(m_slider->height()) / 100.0f * static_cast<float>(m_slider->sliderPosition());
    showTip(QString::number(value, 'g', 6), static_cast<int>(std::lround(offset)));
    emit sliderValue(value);
}

void ViewBarSliderWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        emit hideSliderWidget();
    event->ignore();
}

void ViewBarSliderWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        emit hideSliderWidget();
    } else if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        emit hideSliderWidget();
        event->accept();
    }
    QDialog::changeEvent(event);
}

zExaggerationWidget::zExaggerationWidget(
    QWidget* parent, QToolButton* button, const QPixmap& icon, double maximum, double step)
    : ViewBarSliderWidget(parent, button, icon, maximum, step)
{
    m_slider->setMaximum(static_cast<int>(2 * maximum));
}

void zExaggerationWidget::setSliderMaximum(double maximum)
{
    m_slider->setMaximum(static_cast<int>(2 * maximum));
}

int zExaggerationWidget::handleOffset() const
{
    const int range = m_slider->singleStep() * m_slider->maximum();
    if (range == 0)
        return 0;
    const float offset = static_cast<float>(m_slider->height()) / static_cast<float>(range)
        * static_cast<float>(m_slider->sliderPosition());
    return static_cast<int>(std::lround(offset));
}

void zExaggerationWidget::onSliderPressed()
{
    showTip(QString::number(m_slider->sliderPosition() / 2), handleOffset());
}

void zExaggerationWidget::onSliderMoved(double value)
{
    if (value < 1)
        value = 1;
    showTip(QString::number(value * 0.5, 'g', 6), handleOffset());
    emit sliderValue(value);
}

} // namespace nquarex::docview::gui
