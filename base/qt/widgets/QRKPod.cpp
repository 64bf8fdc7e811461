#include "base/qt/widgets/QRKPod.h"

#include "base/qt/gps/GPSService.h"
#include "base/qt/widgets/QRKMiniButton.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyleOptionDockWidget>

namespace rkBase {

namespace {

// The pod counts as unshaded above this height; not QWIDGETSIZE_MAX.
constexpr int kUnshadedMaximumHeight = 99999;

} // namespace

QRKPod::QRKPod(QWidget* parent, Qt::WindowFlags flags)
    : QFrame(parent, flags)
{
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Sunken);

    m_titleBar = new QWidget(this);
    auto* layout = new QHBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();

    QStyleOptionDockWidget option;
    initStyleOption(&option);

    m_pickButton = new QRKMiniButton(m_titleBar);
    m_pickButton->setText(tr("Pick"));
    m_pickButton->setToolTip(tr("Change value according to picked location"));
    m_pickButton->setCheckable(true);
    m_pickButton->hide();
    connect(m_pickButton, &QAbstractButton::clicked, this, &QRKPod::onPickButton);
    layout->addWidget(m_pickButton);

    m_gpsButton = new QRKMiniButton(m_titleBar);
    m_gpsButton->setIcon(QIcon(QStringLiteral(":rkBaseQt/Resources/gps_satellite_small.png")));
    m_gpsButton->setVisible(m_canGPS);
    connect(m_gpsButton, &QAbstractButton::clicked, this, &QRKPod::onGPSButton);
    layout->addWidget(m_gpsButton);

    m_menuButton = new QRKMiniButton(m_titleBar);
    m_menuButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarMenuButton, &option, this));
    m_menuButton->hide();
    connect(m_menuButton, &QAbstractButton::clicked, this, &QRKPod::showMenu);
    layout->addWidget(m_menuButton);

    m_shadeButton = new QRKMiniButton(m_titleBar);
    m_shadeButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarShadeButton, &option, this));
    m_shadeButton->setVisible(m_canShade);
    connect(m_shadeButton, &QAbstractButton::clicked, this, &QRKPod::toggleShade);
    layout->addWidget(m_shadeButton);

    m_pinButton = new QRKMiniButton(m_titleBar);
    m_pinButton->setCheckable(true);
    connect(m_pinButton, &QAbstractButton::clicked, this, &QRKPod::pin);
    m_pinButton->setIcon(QIcon(QStringLiteral(":/rkBaseQt/Resources/pin.png")));
    m_pinButton->setVisible(m_closable && m_pinable);
    layout->addWidget(m_pinButton);

    m_closeButton = new QRKMiniButton(m_titleBar);
    m_closeButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, &option, this));
    m_closeButton->setVisible(m_closable);
    connect(m_closeButton, &QAbstractButton::clicked, this, &QWidget::hide);
    layout->addWidget(m_closeButton);

    m_titleBar->setLayout(layout);
    m_titleBar->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed, QSizePolicy::ButtonBox));

    // The close button is at its maximum height of 16 pixels by now.
    m_titleBarHeight = m_closeButton->height() + frameWidth() + 3;
    setContentsMargins(frameWidth(), m_titleBarHeight, frameWidth(), frameWidth());
    m_titleBar->move(2, 3);
    m_titleBar->resize(width() - 4, m_closeButton->height());

    m_toggleViewAction = new QAction(this);
    m_toggleViewAction->setCheckable(true);
    m_toggleViewAction->setChecked(true);
    connect(m_toggleViewAction, &QAction::triggered, this, &QWidget::setVisible);
}

QRKPod::~QRKPod() = default;

void QRKPod::setTitle(const QString& title)
{
    m_title = title;
    m_toggleViewAction->setText(title);
    update();
}

void QRKPod::setClosable(bool closable)
{
    m_closable = closable;
    m_toggleViewAction->setEnabled(closable);
    m_closeButton->setVisible(closable);
    m_pinButton->setVisible(closable && m_pinable);
    updateGeometry();
}

void QRKPod::setPinable(bool pinable)
{
    m_pinable = pinable;
    m_pinButton->setVisible(m_closable && pinable);
    updateGeometry();
}

void QRKPod::setCanShade(bool canShade)
{
    m_canShade = canShade;
    m_shadeButton->setVisible(canShade);
}

void QRKPod::showTitleBar(bool on)
{
    m_hasTitleBar = on;
    setContentsMargins(frameWidth(), on ? m_titleBarHeight : frameWidth(), frameWidth(), frameWidth());
    m_toggleViewAction->setEnabled(m_closable);
    m_titleBar->setVisible(on);
    updateGeometry();
}

void QRKPod::setCanGPS(bool canGPS)
{
    if (std::shared_ptr<GPSService> service = GPSService::instance()) {
        if (canGPS)
            connect(service.get(), &GPSService::position, this, &QRKPod::onGPSData, Qt::UniqueConnection);
        else
            disconnect(service.get(), &GPSService::position, this, &QRKPod::onGPSData);
    }
    m_canGPS = canGPS;
    if (!canGPS)
        m_gpsButton->hide();
}

void QRKPod::enableGPS(bool enable)
{
    m_gpsButton->setEnabled(enable);
}

void QRKPod::onGPSData(GPSPositionPtr pPos)
{
    if (!m_canGPS)
        return;
    m_lastPosition = pPos;
    m_gpsButton->setVisible(pPos && pPos->state() == 0 && pPos->fix());
}

void QRKPod::onGPSButton()
{
    if (m_canGPS && m_lastPosition && m_lastPosition->state() == 0 && m_lastPosition->fix())
        emit gpsClicked(m_lastPosition);
}

QAbstractButton* QRKPod::activePickButton() const
{
    return m_extPickButton ? m_extPickButton : m_pickButton;
}

void QRKPod::canBePickListener(bool can)
{
    if (m_extPickButton) {
        m_extPickButton->setEnabled(can);
        if (!can)
            m_extPickButton->setChecked(false);
    } else {
        m_pickButton->setVisible(can);
        if (!can)
            m_pickButton->setChecked(false);
    }
}

bool QRKPod::canBePickListener() const
{
    return m_pickButton->isVisible() || (m_extPickButton && m_extPickButton->isEnabled());
}

void QRKPod::setExtPickButton(QAbstractButton* button)
{
    const bool can = canBePickListener();
    if (m_extPickButton)
        disconnect(m_extPickButton, &QAbstractButton::clicked, this, &QRKPod::onPickButton);
    m_extPickButton = button;
    if (button) {
        connect(button, &QAbstractButton::clicked, this, &QRKPod::onPickButton);
        button->setCheckable(true);
        button->setChecked(false);
        m_pickButton->hide();
        m_pickButton->setChecked(false);
    }
    canBePickListener(can);
}

void QRKPod::setPickListener(bool on)
{
    QAbstractButton* button = activePickButton();
    const bool blocked = button->blockSignals(true);
    button->setChecked(on);
    button->blockSignals(blocked);
}

bool QRKPod::isPickListener() const
{
    return m_pickButton->isChecked() || (m_extPickButton && m_extPickButton->isChecked());
}

void QRKPod::onPickButton()
{
    emit signalIsPickListenerChanged(isPickListener());
}

bool QRKPod::isShade() const
{
    return maximumHeight() == m_titleBarHeight;
}

void QRKPod::applyShade(bool on)
{
    QStyleOptionDockWidget option;
    initStyleOption(&option);
    if (on) {
        m_shadeButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarUnshadeButton, &option, this));
        setMaximumHeight(m_titleBarHeight);
    } else {
        m_shadeButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarShadeButton, &option, this));
        setMaximumHeight(kUnshadedMaximumHeight);
    }
    updateGeometry();
}

void QRKPod::shade(bool on)
{
    applyShade(on);
}

void QRKPod::toggleShade()
{
    applyShade(maximumHeight() > m_titleBarHeight);
    emit shadeChanged();
}

void QRKPod::pin(bool pinned)
{
    const bool enabled = m_closable && !pinned;
    m_closeButton->setEnabled(enabled);
    m_toggleViewAction->setEnabled(enabled);
}

void QRKPod::showMenu()
{
}

bool QRKPod::canClose() const
{
    return m_closable && !m_pinButton->isChecked();
}

void QRKPod::initStyleOption(QStyleOptionDockWidget* option) const
{
    option->initFrom(this);
    option->closable = m_closable;
    option->title = m_title;
    option->movable = false;
    option->floatable = false;
    option->rect = QRect(0, 0, width() - 1, m_titleBarHeight + 2);
}

bool QRKPod::event(QEvent* event)
{
    if (event->type() == QEvent::Show)
        m_toggleViewAction->setChecked(true);
    else if (event->type() == QEvent::Hide)
        m_toggleViewAction->setChecked(false);
    return QFrame::event(event);
}

void QRKPod::closeEvent(QCloseEvent* event)
{
    if (!canClose()) {
        event->ignore();
        return;
    }
    m_toggleViewAction->setChecked(false);
    QWidget::closeEvent(event);
}

void QRKPod::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_titleBar->resize(width() - 4, m_closeButton->height());
}

QSize QRKPod::sizeHint() const
{
    if (frameShape() == QFrame::HLine)
        return QSize(-1, 3);
    if (frameShape() == QFrame::VLine)
        return QSize(3, -1);
    QSize hint = QWidget::sizeHint();
    hint.setHeight(qMax(hint.height(), 3 * m_titleBarHeight));
    hint.setWidth(qMax(hint.width(), 70));
    return hint;
}

void QRKPod::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!m_hasTitleBar)
        return;
    QPainter painter(this);
    QStyleOptionDockWidget option;
    initStyleOption(&option);
    if (isWindow() || (frameStyle() != 0 && frameWidth() != 0)) {
        style()->drawControl(QStyle::CE_DockWidgetTitle, &option, &painter, this);
        return;
    }
    const int margin = style()->pixelMetric(QStyle::PM_DockWidgetTitleMargin, &option, this);
    QRect rect = option.rect.adjusted(0, 2, -1, -3);
    if (option.closable) {
        const QSize close = style()
                                ->standardIcon(QStyle::SP_TitleBarCloseButton, &option, this)
                                .actualSize(QSize(10, 10), QIcon::Normal, QIcon::Off);
        rect.setRight(rect.right() - margin - close.width() - 4);
    }
    rect.setLeft(rect.left() + margin);
    if (!option.closable)
        rect.setRight(rect.right() - margin);
    rect = QStyle::visualRect(option.direction, option.rect, rect);
    const QString text = painter.fontMetrics().elidedText(m_title, Qt::ElideRight, rect.width());
    const QPen pen = painter.pen();
    painter.setPen(option.palette.color(QPalette::Dark));
    if (!text.isEmpty()) {
        style()->drawItemText(&painter, rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
            option.palette, option.state & QStyle::State_Enabled, text, QPalette::WindowText);
    }
    painter.setPen(pen);
}

} // namespace rkBase
