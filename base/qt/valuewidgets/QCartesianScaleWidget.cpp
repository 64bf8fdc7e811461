#include "base/qt/valuewidgets/QCartesianScaleWidget.h"

#include "base/qt/units/DisplayUnitManager.h"
#include "base/qt/units/LengthUnitManager.h"

#include <QPainter>
#include <QResizeEvent>

#include <cmath>

namespace rkBase {

namespace {

// Length units by index: 0 metre, 1 kilometre, 2 foot, 3 mile.
constexpr int metre = 0;
constexpr int foot = 2;
constexpr int mile = 3;

// 10 raised to k by repeated multiplication (the reciprocal for negative k).
double powerOfTen(int k)
{
    double p = 1.0;
    for (int i = 0; i < std::abs(k); ++i)
        p *= 10.0;
    return k < 0 ? 1.0 / p : p;
}

} // namespace

QCartesianScaleWidget::QCartesianScaleWidget(QWidget* parent, const char*)
    : QFrame(parent)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

QCartesianScaleWidget::~QCartesianScaleWidget() = default;

void QCartesianScaleWidget::setValuePerPixel(double value)
{
    m_valuePerPixel = value;
    updateGeometry();
    buildPixmap();
}

void QCartesianScaleWidget::setUnitManager(std::shared_ptr<UnitManager> manager)
{
    if (manager && dynamic_cast<LengthUnitManager*>(manager.get()) == nullptr)
        return;
    m_unitManager = std::move(manager);
    if (m_unitManager && m_unitManager->displayUnitManager() != nullptr) {
        connect(m_unitManager->displayUnitManager(), &DisplayUnitManager::displayChanged, this,
            &QCartesianScaleWidget::displayUnitsChanged, Qt::UniqueConnection);
    }
}

void QCartesianScaleWidget::displayUnitsChanged(const QString& category)
{
    if (!m_unitManager)
        return;
    if (category.isEmpty() || category.toStdString() == m_unitManager->category()) {
        updateGeometry();
        buildPixmap();
    }
}

QSize QCartesianScaleWidget::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    return QSize(10 * fm.maxWidth(), fm.height() + 10);
}

void QCartesianScaleWidget::resizeEvent(QResizeEvent* event)
{
    m_width = event->size().width();
    m_height = event->size().height();
    m_image = QImage(m_width, m_height, QImage::Format_ARGB32);
    buildPixmap();
}

void QCartesianScaleWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_width, m_height, m_pixmap);
}

void QCartesianScaleWidget::drawContents(QPainter* painter)
{
    painter->drawPixmap(contentsRect().topLeft(), m_pixmap);
}

void QCartesianScaleWidget::buildPixmap()
{
    if (m_image.isNull())
        return;

    // The bar's full length, in metres or feet.
    double a = m_width * m_valuePerPixel;
    int unit = metre;
    if (m_unitManager) {
        const int display = m_unitManager->displayUnit();
        const double d = m_unitManager->convert(a, m_unitManager->modelUnit(), display);
        unit = display == foot || display == mile ? foot : metre;
        a = m_unitManager->convert(d, display, unit);
    }

    QPainter painter(&m_image);
    const QPalette& pal = palette();
    painter.setBackground(QBrush(pal.color(QPalette::Window), Qt::SolidPattern));
    painter.setPen(pal.color(QPalette::WindowText));
    painter.setFont(font());
    painter.fillRect(0, 0, m_width, m_height, pal.color(QPalette::Window));

    // A length that is not positive and finite (no scale yet, a scale of
    // zero or less) has no logarithm and no nice length: no bar then.
    if (a > 0.0 && std::isfinite(a)) {
        const int k = int(std::floor(std::log10(a)));
        const double p = powerOfTen(k);
        // One significant digit; a length of exactly a power of ten must not
        // lose its digit to rounding in the division.
        double digit = std::floor(a / p * (1.0 + 1e-12));
        digit = std::min(std::max(digit, 1.0), 9.0);
        const double nice = digit * p;
        const int b = int(nice / a * m_width);

        painter.setBrush(Qt::NoBrush);
        painter.drawRect(0, m_height - 9, b, 8);
        painter.setBrush(QBrush(pal.color(QPalette::WindowText), Qt::SolidPattern));
        painter.drawRect(0, m_height - 9, b / 2, 8);

        QString text = QStringLiteral("%1").arg(nice, 0, 'f', 0, QLatin1Char(' '));
        if (m_unitManager)
            text += QStringLiteral(" ") + m_unitManager->getUnitTag(unit);
        const QRect r = painter.fontMetrics().boundingRect(text);
        painter.drawText(
            b - r.width() + 2, m_height - r.height() - 10, r.width(), r.height(), Qt::AlignLeft, text);
    }
    painter.end();

    m_pixmap = QPixmap::fromImage(m_image);
    update();
}

} // namespace rkBase
