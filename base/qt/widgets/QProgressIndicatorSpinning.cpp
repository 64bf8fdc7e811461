#include "base/qt/widgets/QProgressIndicatorSpinning.h"

#include <QPainter>
#include <QTimer>

namespace {

constexpr int kSpokes = 12;
constexpr int kStepMilliseconds = 80;

} // namespace

QProgressIndicatorSpinning::QProgressIndicatorSpinning(QWidget* parent, int thickness)
    : QWidget(parent)
    , m_timer(new QTimer(this))
    , m_thickness(thickness)
{
    setFixedSize(thickness, thickness);
    m_timer->setInterval(kStepMilliseconds);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % kSpokes;
        update();
    });
}

bool QProgressIndicatorSpinning::isAnimating() const
{
    return m_timer->isActive();
}

QSize QProgressIndicatorSpinning::sizeHint() const
{
    return QSize(m_thickness, m_thickness);
}

void QProgressIndicatorSpinning::animate(bool animate)
{
    if (animate)
        m_timer->start();
    else
        m_timer->stop();
    update();
}

void QProgressIndicatorSpinning::paintEvent(QPaintEvent*)
{
    if (!isAnimating())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height());
    const qreal outer = side / 2.0;
    const qreal inner = outer * 0.45;
    painter.translate(width() / 2.0, height() / 2.0);
    QColor colour = palette().color(QPalette::WindowText);
    for (int i = 0; i < kSpokes; ++i) {
        // The current spoke is opaque; the ones behind it fade out.
        const int age = (m_step - i + kSpokes) % kSpokes;
        colour.setAlphaF(1.0 - age / static_cast<qreal>(kSpokes));
        painter.setPen(QPen(colour, qMax<qreal>(1.0, side / 10.0), Qt::SolidLine, Qt::RoundCap));
        painter.save();
        painter.rotate(i * 360.0 / kSpokes);
        painter.drawLine(QPointF(0, -inner), QPointF(0, -outer + 1));
        painter.restore();
    }
}
