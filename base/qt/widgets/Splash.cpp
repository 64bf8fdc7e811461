#include "base/qt/widgets/Splash.h"

#include "base/qt/product/rkProductInfo.h"
#include "base/qt/widgets/rkWindowFunctions.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSettings>
#include <QTimer>

namespace rkBase {

namespace {

constexpr int closeAfterMs = 5000;
constexpr int defaultTextX = 5;
constexpr int defaultTextY = 250;

} // namespace

Splash::Holder Splash::m_holder;
bool Splash::m_destructorMade = false;

Splash::Splash()
    : QSplashScreen(QPixmap(), Qt::WindowStaysOnTopHint)
{
}

Splash::~Splash() = default;

Splash::Holder& Splash::get_instance()
{
    if (!m_holder)
        m_holder.reset(new Splash());
    if (!m_destructorMade) {
        m_destructorMade = true;
        // Owned by the destruction manager; it empties whatever holder is
        // current at exit.
        new TrkDestructor<Splash>(m_holder.get(), rkDestructionPhase(5));
    }
    return m_holder;
}

Splash& Splash::instance()
{
    return *get_instance();
}

const Splash& Splash::const_instance()
{
    return *get_instance();
}

void Splash::destroy_instance()
{
    m_holder.reset();
}

void Splash::setup(const QString& fileName, int x, int y)
{
    setup(QPixmap(fileName), x, y);
}

void Splash::setup(const QPixmap& picture, int x, int y)
{
    if (picture.isNull())
        return;

    QPixmap copy = picture;
    {
        QPainter painter(&copy);
        painter.setPen(QColor(250, 250, 250, 255));
        QFont small = font();
        small.setPixelSize(9);
        painter.setFont(small);
        const QString build = QStringLiteral("Build ")
            + QString::fromStdString(rkProductInfo::const_instance().build_number());
        painter.drawText(QPoint(x == 0 ? defaultTextX : x, y == 0 ? defaultTextY : y), build);
    }
    setPixmap(copy);

    // Over the rectangle where the main window was last time.
    QSettings settings;
    settings.beginGroup(QStringLiteral("MainWindow")
        + QString::fromStdString(rkProductInfo::const_instance().version_number()));
    if (settings.contains(QStringLiteral("size")) && settings.contains(QStringLiteral("pos"))) {
        const QSize size = settings.value(QStringLiteral("size")).toSize();
        const QPoint pos = settings.value(QStringLiteral("pos")).toPoint();
        move(pos.x() + (size.width() - copy.width()) / 2, pos.y() + (size.height() - copy.height()) / 2);
    }

    QFitWindowToScreen(this);
    show();
    QCoreApplication::processEvents();

    auto* timer = findChild<QTimer*>(QStringLiteral("closeTimer"), Qt::FindDirectChildrenOnly);
    if (!timer) {
        timer = new QTimer(this);
        timer->setObjectName(QStringLiteral("closeTimer"));
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, &QWidget::close);
    }
    timer->start(closeAfterMs);
}

void Splash::grabUntilUserEvent()
{
}

} // namespace rkBase
