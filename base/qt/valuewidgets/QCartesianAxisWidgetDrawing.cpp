// Painting of the axis ruler: thinning the labels so that none overlap,
// drawing labels, ticks and title into the ruler's image, and the widgetless
// rendering for prints and vector pictures.

#include "base/qt/valuewidgets/QCartesianAxisWidget.h"

#include "base/qt/units/UnitManager.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// Text and ticks of a highlighted ruler.
const QColor highlightColour(170, 0, 0);

// The tick pen of labels that are not shown.
QPen hiddenLabelPen()
{
    return QPen(QBrush(Qt::gray, Qt::SolidPattern), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

bool isVerticalPosition(int position)
{
    return position >= QCartesianAxisWidget::Left && position <= QCartesianAxisWidget::RightDepth;
}

// Nearest integer, halves away from zero.
double roundHalfAway(double x)
{
    return std::round(x);
}

double powerOfTen(int e)
{
    double p = 1.0;
    for (int i = 0; i < std::abs(e); ++i)
        p *= 10.0;
    return e < 0 ? 1.0 / p : p;
}

// The geometry of one painting: where labels stand across the ruler and
// where the ticks run.
struct Frame
{
    int labelEdge;
    int tickFrom;
    int tickTo;
};

// A label on a linear ruler belongs to a level when it is a multiple of it.
bool onLinearLevel(double value, double level)
{
    return std::fabs(value - roundHalfAway(value / level) * level) < 1e-7;
}

// Draws text turned by angle degrees into rect, through a small pixmap of
// the rectangle's turned size scaled by (p, q).
void drawTurned(QPainter& painter, const QRect& rect, const QString& text, double angle, double p, double q,
    const QPalette& palette)
{
    QPixmap turned(int(rect.height() * p), int(rect.width() * q));
    turned.fill(palette.color(QPalette::Window));
    QPainter inner(&turned);
    inner.scale(p, q);
    inner.setPen(painter.pen());
    inner.setFont(painter.font());
    inner.fillRect(0, 0, rect.height(), rect.width(), palette.color(QPalette::Window));
    inner.drawText(0, 0, rect.height(), rect.width(), Qt::AlignLeft, text);
    inner.end();
    painter.drawPixmap(rect, turned.transformed(QTransform().rotate(angle)));
}

} // namespace

int QCartesianAxisWidget::testLabel(
    int index, std::vector<PositionInfo>& labels, QRect* rects, int edge, int position, int width, int height)
{
    PositionInfo& label = labels[std::size_t(index)];
    if (label.fit != 0)
        return label.fit == 1 ? 1 : 0;

    QRect r = label.rectangle;
    const int x = label.pixel;
    const int w = r.width();
    const auto alongRuler = [&] {
        if (label.alignment & Qt::AlignLeft)
            r.moveLeft(x);
        else if (label.alignment & Qt::AlignRight)
            r.moveLeft(x - w);
        else
            r.moveLeft(x - w / 2);
    };
    switch (position) {
    case Top:
    case TopNegated:
    case RightDepth:
        r.moveBottom(edge);
        alongRuler();
        break;
    case Bottom:
    case BottomNegated:
    case Right:
        r.moveTop(edge);
        alongRuler();
        break;
    case Left:
        r.moveBottom(edge);
        if (label.alignment & Qt::AlignLeft)
            r.moveLeft(x);
        else if (label.alignment & Qt::AlignRight)
            r.moveRight(x);
        else
            r.moveRight(x + w / 2);
        break;
    case LeftDepth:
        r.moveTop(edge);
        if (label.alignment & (Qt::AlignLeft | Qt::AlignRight))
            r.moveLeft(x);
        else
            r.moveLeft(x - w / 2);
        break;
    default:
        break;
    }
    rects[index] = r;

    const int bound = isVerticalPosition(position) ? height : width;
    if (r.left() < 0 || r.right() > bound) {
        label.fit = -2;
        return -2;
    }
    for (std::size_t j = 0; j < labels.size(); ++j) {
        if (int(j) != index && r.intersects(rects[j])) {
            label.fit = -1;
            return -1;
        }
    }
    label.fit = 1;
    return 1;
}

int QCartesianAxisWidget::testLabel(int index, std::vector<PositionInfo>& labels, QRect* rects, int edge)
{
    return testLabel(index, labels, rects, edge, m_position, m_width, m_height);
}

void QCartesianAxisWidget::drawLabel(int index, const std::vector<PositionInfo>& labels, const QRect& rect,
    QPainter& painter, int position, Qt::Orientation orientation, const QPalette& palette, double sx,
    double sy, std::shared_ptr<rkBase::UnitManager> unitManager)
{
    if (rect.width() == 0 || rect.height() == 0)
        return;
    const PositionInfo& label = labels[std::size_t(index)];
    QString text = label.text;
    if (unitManager)
        text += QStringLiteral(" ") + unitManager->getDisplayUnitTag();
    const bool horizontalText = orientation == Qt::Horizontal;
    const auto plain
        = [&] { painter.drawText(rect.x(), rect.y(), rect.width(), rect.height(), label.alignment, text); };

    switch (position) {
    case Top:
    case TopNegated:
        if (horizontalText)
            plain();
        else
            drawTurned(painter, rect, text, -90, sx, sy, palette);
        break;
    case Bottom:
    case BottomNegated:
        if (horizontalText)
            plain();
        else
            drawTurned(painter, rect, text, 90, sx, sy, palette);
        break;
    case Left:
    case Right:
        if (!horizontalText)
            plain();
        else
            drawTurned(painter, rect, text, 90, sy, sx, palette);
        break;
    case RightDepth:
        if (!horizontalText)
            plain();
        else
            drawTurned(painter, rect, text, -90, sy, sx, palette);
        break;
    case LeftDepth:
        if (horizontalText) {
            drawTurned(painter, rect, text, -90, sy, sx, palette);
        } else {
            // Upside down inside the image, so that it reads upwards once the
            // image is turned.
            QPixmap turned(int(rect.width() * sx), int(rect.height() * sy));
            QPainter inner(&turned);
            inner.scale(sx, sy);
            inner.setPen(painter.pen());
            inner.setFont(painter.font());
            inner.fillRect(0, 0, rect.width(), rect.height(), palette.color(QPalette::Window));
            inner.drawText(0, 0, rect.width(), rect.height(), Qt::AlignLeft, text);
            inner.end();
            painter.drawPixmap(rect, turned.transformed(QTransform().rotate(180)));
        }
        break;
    default:
        break;
    }
}

void QCartesianAxisWidget::drawLabel(int index, const std::vector<PositionInfo>& labels, const QRect& rect,
    QPainter& painter, double sx, double sy)
{
    drawLabel(index, labels, rect, painter, m_position, m_labelOrientation, palette(), sx, sy, nullptr);
}

void QCartesianAxisWidget::buildPixmap()
{
    if (m_image.isNull())
        return;
    QPainter painter(&m_image);
    painter.setFont(font());
    paintAxes(painter, 1.0, 1.0);
    painter.end();
    update();
}

void QCartesianAxisWidget::paintAxes(QPainter& painter, double sx, double sy)
{
    const QPalette& pal = palette();
    painter.setBackground(QBrush(pal.color(QPalette::Window), Qt::SolidPattern));
    painter.setPen(m_useHighlightedColour ? highlightColour : pal.color(QPalette::WindowText));
    const QFontMetrics fm = painter.fontMetrics();
    const int W = m_width;
    const int Hh = m_height;

    Frame frame {};
    int titleY = 1;
    switch (m_position) {
    case Top:
    case TopNegated:
        painter.fillRect(0, 0, W, Hh, pal.color(QPalette::Window));
        titleY = 1;
        frame = {Hh - 5, Hh, Hh - 3};
        break;
    case Bottom:
    case BottomNegated:
        painter.fillRect(0, 0, W, Hh, pal.color(QPalette::Window));
        titleY = Hh - fm.height() - 2;
        frame = {5, 3, 0};
        break;
    case Left:
    case RightDepth:
        painter.fillRect(0, 0, Hh, W, pal.color(QPalette::Window));
        titleY = 1;
        frame = {W - 5, W, W - 3};
        break;
    case Right:
    case LeftDepth:
        painter.fillRect(0, 0, Hh, W, pal.color(QPalette::Window));
        titleY = W - fm.height() - 1;
        frame = {5, 3, 0};
        break;
    }

    const int n = int(m_labels.size());
    if (n > 0) {
        // A repaint without a new layout (a new title or position) tests and
        // paints the labels again instead of skipping those taken before.
        for (PositionInfo& label : m_labels) {
            label.drawn = false;
            label.fit = 0;
        }
        std::vector<QRect> rects(static_cast<std::size_t>(n));
        const double levels[3] = {10.0 * m_step, 5.0 * m_step, m_step};
        const auto belongs = [&](double value, int level) {
            if (!m_logarithmic)
                return onLinearLevel(value, levels[level]);
            const double fraction = value - std::floor(value);
            const double F = roundHalfAway(std::pow(10.0, fraction));
            if (level == 0)
                return F == 1.0;
            if (level == 1)
                return std::fmod(F, 2.0) == 0.0;
            return true;
        };
        bool stop = false;
        for (int level = 0; level < 3 && !stop; ++level) {
            std::vector<int> candidates;
            for (int i = 1; i <= n - 2; ++i) {
                if (m_labels[std::size_t(i)].drawn || !belongs(m_labels[std::size_t(i)].value, level))
                    continue;
                if (testLabel(i, m_labels, rects.data(), frame.labelEdge) == -1) {
                    stop = true;
                    break;
                }
                candidates.push_back(i);
            }
            if (stop)
                break;
            for (int i : candidates) {
                PositionInfo& label = m_labels[std::size_t(i)];
                if (label.drawn)
                    continue;
                label.drawn = true;
                if (label.fit == 1)
                    drawLabel(i, m_labels, rects[std::size_t(i)], painter, sx, sy);
                else
                    rects[std::size_t(i)] = QRect();
            }
        }

        // The range ends get neither text nor tick.
        for (int i = 1; i <= n - 2; ++i) {
            const PositionInfo& label = m_labels[std::size_t(i)];
            const QPen pen = painter.pen();
            if (label.fit != 1)
                painter.setPen(hiddenLabelPen());
            painter.drawLine(label.pixel, frame.tickFrom, label.pixel, frame.tickTo);
            painter.setPen(pen);
        }
    }

    if (m_drawTitle && !m_title.isEmpty()) {
        QFont bold = painter.font();
        bold.setBold(true);
        painter.setFont(bold);
        const QFontMetrics boldMetrics(bold);
        QString text = m_title;
        if (m_unitManager && !m_unitManager->getDisplayUnitTag().isEmpty())
            text += QStringLiteral(" (") + m_unitManager->getDisplayUnitTag() + QStringLiteral(")");
        const int length = vertical() ? Hh : W;
        text = boldMetrics.elidedText(
            QStringLiteral(" ") + text + QStringLiteral(" "), Qt::ElideMiddle, length);
        const QRect r = boldMetrics.boundingRect(text);
        if (r.width() < length) {
            const int x = length / 2 - r.width() / 2;
            if (m_position == LeftDepth) {
                QPixmap turned(int(r.width() * sx), int(r.height() * sy));
                QPainter inner(&turned);
                inner.scale(sx, sy);
                inner.setPen(painter.pen());
                inner.setFont(bold);
                inner.fillRect(0, 0, r.width(), r.height(), pal.color(QPalette::Window));
                inner.drawText(0, 0, r.width(), r.height(), Qt::AlignLeft, text);
                inner.end();
                painter.drawPixmap(x, titleY, turned.transformed(QTransform().rotate(180)));
            } else {
                painter.drawText(x, titleY, r.width(), r.height(), Qt::AlignLeft, text);
            }
        }
    }

    if (m_position == Left || m_position == Right)
        m_pixmap = QPixmap::fromImage(m_image.transformed(QTransform().rotate(-90)));
    else if (m_position == LeftDepth || m_position == RightDepth)
        m_pixmap = QPixmap::fromImage(m_image.transformed(QTransform().rotate(90)));
    else
        m_pixmap = QPixmap::fromImage(m_image);
}

void QCartesianAxisWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QTransform t = painter.deviceTransform();
    if (t.isScaling()) {
        // A high-density screen: render at the device scale for this paint,
        // then keep the picture at scale 1 for the next.
        const double sx = t.m11();
        const double sy = t.m22();
        if (vertical())
            m_image = QImage(int(m_height * sy), int(m_width * sx), QImage::Format_ARGB32);
        else
            m_image = QImage(int(m_width * sx), int(m_height * sy), QImage::Format_ARGB32);
        if (!m_image.isNull()) {
            QPainter scaled(&m_image);
            scaled.setFont(painter.font());
            scaled.scale(sx, sy);
            buildLabelPositions();
            paintAxes(scaled, sx, sy);
        }
        painter.drawPixmap(m_scrollOffset.x(), m_scrollOffset.y(), m_width, m_height, m_pixmap);
        if (vertical())
            m_image = QImage(m_height, m_width, QImage::Format_ARGB32);
        else
            m_image = QImage(m_width, m_height, QImage::Format_ARGB32);
        if (!m_image.isNull()) {
            QPainter plain(&m_image);
            plain.setFont(font());
            buildLabelPositions();
            paintAxes(plain, 1.0, 1.0);
        }
        return;
    }
    painter.drawPixmap(m_scrollOffset.x(), m_scrollOffset.y(), m_width, m_height, m_pixmap);
}

void QCartesianAxisWidget::drawContents(QPainter* painter)
{
    painter->drawPixmap(contentsRect().topLeft(), m_pixmap);
}

void QCartesianAxisWidget::drawAxis(QPainter& painter, QRect plotRect)
{
    buildLabelPositions();
    buildPixmap();
    const QRect g = geometry();
    QRect target;
    switch (m_position) {
    case Top:
    case TopNegated:
        target = QRect(
            QPoint(plotRect.left(), plotRect.top() - g.height()), QPoint(plotRect.right(), plotRect.top()))
                     .translated(0, -2);
        break;
    case Bottom:
    case BottomNegated:
        target = QRect(QPoint(plotRect.left(), plotRect.bottom()),
            QPoint(plotRect.right(), plotRect.bottom() + g.height()))
                     .translated(0, 2);
        break;
    case Left:
        target = QRect(
            QPoint(plotRect.left() - g.width(), plotRect.top()), QPoint(plotRect.left(), plotRect.bottom()))
                     .translated(-2, 0);
        break;
    case Right:
        target = QRect(
            QPoint(plotRect.right(), plotRect.top()), QPoint(plotRect.right() + g.width(), plotRect.bottom()))
                     .translated(2, 0);
        break;
    default:
        // Depth rulers are not drawn beside charts.
        break;
    }
    painter.drawPixmap(target, m_pixmap);
}

QString QCartesianAxisWidget::formatString(
    double value, double, std::shared_ptr<rkBase::UnitManager> unitManager, int decimals)
{
    int d = decimals;
    if (unitManager && d != 0)
        d = std::max(d, unitManager->precision());
    return QStringLiteral("%1").arg(value, 0, 'f', d, QLatin1Char(' '));
}

std::vector<QCartesianAxisWidget::PositionInfo> QCartesianAxisWidget::labelPositionsFromParams(
    QFontMetrics& metrics, int width, int height, int position, Qt::Orientation orientation, QRectF& largest,
    double min, double max, double& displayMin, double& displayMax,
    std::shared_ptr<rkBase::UnitManager> unitManager, double& step, int)
{
    std::vector<PositionInfo> labels;
    const bool verticalRuler = isVerticalPosition(position);
    const int L = verticalRuler ? height : width;
    const bool turned = verticalRuler ? orientation == Qt::Horizontal : orientation == Qt::Vertical;
    if (!(max > min))
        return labels;

    displayMin = min;
    displayMax = max;
    if (unitManager) {
        displayMin = unitManager->convert(min, unitManager->modelUnit(), unitManager->displayUnit());
        displayMax = unitManager->convert(max, unitManager->modelUnit(), unitManager->displayUnit());
    }
    const double H = std::fabs(displayMax - displayMin);
    // A range that vanishes (or breaks) in the display unit has no ticks.
    if (!(H > 0.0) || !std::isfinite(H))
        return labels;
    const int e = int(std::floor(std::log10(H) + 0.5)) - 1;
    const int d = e < 0 ? -e : 0;
    step = powerOfTen(e);

    double T0 = step;
    if (displayMin > 0.0)
        T0 = std::ceil(displayMin / step) * step;
    else if (displayMin < 0.0)
        T0 = std::floor(displayMin / step) * step;

    const auto add = [&](double value, int pixel, int alignment) {
        labels.emplace_back(
            value, pixel, formatString(value, step, unitManager, d), alignment, turned, metrics, unitManager);
    };
    add(displayMin, 0, Qt::AlignLeft);
    double G = T0;
    for (int k = 1; displayMax > G; ++k) {
        add(G, int((G - displayMin) * L / H), Qt::AlignHCenter);
        G = k * step + T0;
    }
    add(displayMax, L - 1, Qt::AlignRight);

    for (const PositionInfo& label : labels) {
        const QRectF r(label.rectangle);
        if (turned ? r.width() > largest.width() : r.height() > largest.height())
            largest = r;
    }
    return labels;
}

QPixmap QCartesianAxisWidget::pixmapFromParams(const QPalette& palette, int width, int height, int position,
    std::shared_ptr<rkBase::UnitManager> unitManager, const QFont& font, double min, double max, int last)
{
    if (position < Top || position > RightDepth)
        return QPixmap();
    const bool verticalRuler = isVerticalPosition(position);
    QImage image = verticalRuler ? QImage(height, width, QImage::Format_ARGB32)
                                 : QImage(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return QPixmap();

    QPainter painter(&image);
    painter.setBackground(QBrush(palette.color(QPalette::Window), Qt::SolidPattern));
    painter.setPen(palette.color(QPalette::WindowText));
    painter.setFont(font);
    QFontMetrics fm = painter.fontMetrics();
    QRectF largest;
    double displayMin = 0.0;
    double displayMax = 0.0;
    double step = 1.0;
    std::vector<PositionInfo> labels = labelPositionsFromParams(fm, width, height, position, Qt::Horizontal,
        largest, min, max, displayMin, displayMax, unitManager, step, last);

    const int T = verticalRuler ? width : height;
    const int marker = int(T * m_dMarkerLinePosFrac);
    const int labelOffset = int(T * m_dLabelPosFrac);
    Frame frame {};
    switch (position) {
    case Top:
    case TopNegated:
        painter.fillRect(0, 0, width, height, palette.color(QPalette::Window));
        frame = {height - labelOffset, height, height - marker};
        break;
    case Bottom:
    case BottomNegated:
        painter.fillRect(0, 0, width, height, palette.color(QPalette::Window));
        frame = {labelOffset, marker, 0};
        break;
    case Left:
    case RightDepth:
        painter.fillRect(0, 0, height, width, palette.color(QPalette::Window));
        frame = {width - labelOffset, width, width - marker};
        break;
    default:
        painter.fillRect(0, 0, height, width, palette.color(QPalette::Window));
        frame = {labelOffset, marker, 0};
        break;
    }

    const int n = int(labels.size());
    if (n > 0) {
        std::vector<QRect> rects(static_cast<std::size_t>(n));
        for (double level : {10.0 * step, 5.0 * step, step}) {
            std::vector<int> selection;
            for (int i = 1; i <= n - 2; ++i) {
                const PositionInfo& label = labels[std::size_t(i)];
                if (!label.drawn
                    && std::fabs(label.value - std::floor(label.value / level + 0.5) * level) < 1e-7)
                    selection.push_back(i);
            }
            bool overlap = false;
            for (int i : selection) {
                if (testLabel(i, labels, rects.data(), frame.labelEdge, position, width, height) == -1)
                    overlap = true;
            }
            if (overlap)
                break;
            for (int i : selection) {
                PositionInfo& label = labels[std::size_t(i)];
                if (label.drawn)
                    continue;
                label.drawn = true;
                if (label.fit == 1) {
                    drawLabel(i, labels, rects[std::size_t(i)], painter, position, Qt::Horizontal, palette,
                        1.0, 1.0, unitManager);
                } else {
                    rects[std::size_t(i)] = QRect();
                }
            }
        }
        for (int i = 1; i <= n - 2; ++i) {
            const QPen pen = painter.pen();
            QPen tick = pen;
            tick.setColor(Qt::black);
            tick.setWidth(1);
            painter.setPen(tick);
            const int x = labels[std::size_t(i)].pixel;
            painter.drawLine(x, frame.tickFrom, x, frame.tickTo);
            painter.setPen(pen);
        }
    }
    painter.end();

    if (position == Left || position == Right)
        return QPixmap::fromImage(image.transformed(QTransform().rotate(-90)));
    if (position == LeftDepth || position == RightDepth)
        return QPixmap::fromImage(image.transformed(QTransform().rotate(90)));
    return QPixmap::fromImage(image);
}
