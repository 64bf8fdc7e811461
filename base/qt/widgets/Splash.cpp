#include "base/qt/widgets/Splash.h"

#include "base/qt/product/rkProductInfo.h"
#include "base/qt/widgets/rkWindowFunctions.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSettings>
#include <QTimer>

#include <stdexcept>

namespace rkBase {

namespace {

constexpr int closeAfterMs = 5000;
constexpr int defaultTextX = 5;
constexpr int defaultTextY = 250;

} // namespace

Splash::Holder Splash::m_holder;
bool Splash::m_made = false;

Splash::Splash()
    : QSplashScreen(QPixmap(), Qt::WindowStaysOnTopHint)
{
}

Splash::~Splash() = default;

Splash::Holder& Splash::get_instance()
{
    // Made on the first call only: once destroyed, the splash is not made
    // again (it would show up at the end of the program).
    if (!m_made) {
        m_made = true;
        m_holder.reset(new Splash());
        // Owned by the destruction manager, which empties the holder at exit;
        // when the event loop ends first, the splash goes with it, while the
        // application object still exists.
        new TrkDestructor<Splash>(m_holder.get(), rkDestructionPhase(5));
        if (QCoreApplication* application = QCoreApplication::instance())
            QObject::connect(application, &QCoreApplication::aboutToQuit, [] { destroy_instance(); });
    }
    return m_holder;
}

Splash& Splash::instance()
{
    Holder& holder = get_instance();
    if (!holder)
        throw std::logic_error("The splash screen is used after its destruction at the end of the program");
    return *holder;
}

const Splash& Splash::const_instance()
{
    return instance();
}

void Splash::destroy_instance()
{
    // A widget must go before the application object: once that is gone
    // (destruction at process exit) the splash is let go, not deleted.
    if (!QCoreApplication::instance()) {
        (void)m_holder.release();
        return;
    }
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
