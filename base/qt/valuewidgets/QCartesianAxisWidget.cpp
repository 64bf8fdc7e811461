// The axis ruler: its value model, label layout, label texts, scrolling,
// sizing and interaction. The painting lives in its own source file.

#include "base/qt/valuewidgets/QCartesianAxisWidget.h"

#include "base/qt/units/DisplayUnitManager.h"
#include "base/qt/valuewidgets/QAxisRangeDialog.h"
#include "base/qt/units/UnitManager.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

const double QCartesianAxisWidget::m_dMarkerLinePosFrac = 0.04;
const double QCartesianAxisWidget::m_dLabelPosFrac = 0.06;

namespace {

// Limits closer than this are widened by 1 on each side.
constexpr double equalLimits = 1e-8;
// More steps than this over the range make a requested interval too small.
constexpr double maximumSteps = 500.0;

// Nearest integer, halves away from zero.
double roundHalfAway(double x)
{
    return std::round(x);
}

// 10 raised to e by repeated multiplication (the reciprocal for negative e).
double powerOfTen(int e)
{
    double p = 1.0;
    for (int i = 0; i < std::abs(e); ++i)
        p *= 10.0;
    return e < 0 ? 1.0 / p : p;
}

// Splits a log10 value into its decade and the fraction above it. Below 1
// (negative logarithms) the decade is taken downwards, so that the fraction
// stays in [0, 1) and names the digit of a sub-decade tick as it does above 1.
void splitDecade(double v, double& decade, double& fraction)
{
    decade = std::floor(v);
    fraction = v - decade;
    // A value a rounding error below a whole decade belongs to it.
    if (fraction > 1.0 - 1e-9) {
        decade += 1.0;
        fraction = 0.0;
    }
}

} // namespace

QCartesianAxisWidget::PositionInfo::PositionInfo(double value, int pixel, const QString& text, int alignment,
    bool turned, QFontMetrics& metrics, std::shared_ptr<rkBase::UnitManager> unitManager)
    : value(value)
    , pixel(pixel)
    , text(text)
    , alignment(alignment)
{
    QString measured = QStringLiteral(" ") + text + QStringLiteral(" ");
    if (unitManager)
        measured += unitManager->getDisplayUnitTag();
    const int width = metrics.boundingRect(measured).width();
    const int height = metrics.height();
    rectangle = turned ? QRect(0, 0, height, width) : QRect(0, 0, width, height);
}

QCartesianAxisWidget::QCartesianAxisWidget(QWidget* parent, const char*)
    : QFrame(parent)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &QCartesianAxisWidget::generateContextMenu);
    QPalette pal;
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFont(QApplication::font());
}

QCartesianAxisWidget::~QCartesianAxisWidget() = default;

void QCartesianAxisWidget::fullRebuild()
{
    buildLabelPositions();
    updateGeometry();
    buildPixmap();
    emit valuePerPixelChanged(m_valuePerPixel);
}

bool QCartesianAxisWidget::labelsTurned() const
{
    return vertical() ? m_labelOrientation == Qt::Horizontal : m_labelOrientation == Qt::Vertical;
}

void QCartesianAxisWidget::setPosition(Position position)
{
    m_position = position;
    invalidateScrollCache();
    updateGeometry();
    buildPixmap();
    emit valuePerPixelChanged(m_valuePerPixel);
}

double QCartesianAxisWidget::minValue() const
{
    return m_logarithmic ? convertFromLog(m_visibleMin) : m_visibleMin;
}

double QCartesianAxisWidget::maxValue() const
{
    return m_logarithmic ? convertFromLog(m_visibleMax) : m_visibleMax;
}

void QCartesianAxisWidget::setMinValue(double value)
{
    setMinMaxValue(value, maxValue());
}

void QCartesianAxisWidget::setMaxValue(double value)
{
    setMinMaxValue(minValue(), value);
}

void QCartesianAxisWidget::setMinMaxValue(double min, double max)
{
    if (m_logarithmic) {
        min = convertToLog(min);
        max = convertToLog(max);
    }
    // The limits are taken as given: a minimum above the maximum lays out no
    // labels.
    if (min == max) {
        min -= 1.0;
        max += 1.0;
    }
    if (attemptSimpleScroll(min, max))
        return;
    m_visibleMin = min;
    m_visibleMax = max;
    fullRebuild();
}

void QCartesianAxisWidget::setRange(double a, double b)
{
    if (std::fabs(a - b) <= equalLimits) {
        a -= 1.0;
        b += 1.0;
    }
    setMinMaxValue(std::min(a, b), std::max(a, b));
}

void QCartesianAxisWidget::setLogarithmic(bool on)
{
    m_logarithmic = on;
    if (on)
        setMinMaxValue(0.1, 10.0);
    else
        setMinMaxValue(0.0, 100.0);
}

void QCartesianAxisWidget::setZoom(double zoom)
{
    m_zoom = zoom;
    buildLabelPositions();
    buildPixmap();
    emit valuePerPixelChanged(m_valuePerPixel);
}

void QCartesianAxisWidget::setOffset(int percent)
{
    m_offset = percent;
    buildLabelPositions();
    buildPixmap();
}

void QCartesianAxisWidget::setScrollExtent(double extent)
{
    if (extent == m_scrollExtent || !(extent >= 1.0))
        return;
    m_scrollExtent = extent;
    buildLabelPositions();
    updateGeometry();
    buildPixmap();
}

void QCartesianAxisWidget::setDrawTitle(bool on)
{
    m_drawTitle = on;
    updateGeometry();
}

void QCartesianAxisWidget::setTitle(const QString& title)
{
    m_title = title;
    if (m_drawTitle)
        buildPixmap();
}

void QCartesianAxisWidget::setSuppressUnitLabel(bool on)
{
    m_suppressUnitLabel = on;
    buildLabelPositions();
    updateGeometry();
    buildPixmap();
}

void QCartesianAxisWidget::setLabelOrientation(Qt::Orientation orientation)
{
    m_labelOrientation = orientation;
    invalidateScrollCache();
    m_labels.clear();
    updateGeometry();
    buildPixmap();
}

void QCartesianAxisWidget::setFontOnly(bool on)
{
    m_fontOnly = on;
    if (m_rangeDialog != nullptr)
        m_rangeDialog->setIsFontOnly(on);
}

void QCartesianAxisWidget::setUnitManager(std::shared_ptr<rkBase::UnitManager> manager)
{
    m_unitManager = std::move(manager);
    invalidateScrollCache();
    if (!m_unitManager)
        return;
    if (m_rangeDialog != nullptr)
        m_rangeDialog->updateUnitManager(m_unitManager);
    if (m_unitManager->displayUnitManager() != nullptr) {
        connect(m_unitManager->displayUnitManager(), &rkBase::DisplayUnitManager::displayChanged, this,
            &QCartesianAxisWidget::displayUnitsChanged, Qt::UniqueConnection);
    }
}

void QCartesianAxisWidget::displayUnitsChanged(const QString& category)
{
    if (!m_unitManager)
        return;
    if (category.isEmpty() || category.toStdString() == m_unitManager->category()) {
        updateGeometry();
        buildLabelPositions();
        buildPixmap();
        emit valuePerPixelChanged(m_valuePerPixel);
    }
}

void QCartesianAxisWidget::redraw()
{
    buildLabelPositions();
    buildPixmap();
}

void QCartesianAxisWidget::invalidateScrollCache()
{
    m_extendedMin = 0.0;
    m_extendedMax = 0.0;
}

void QCartesianAxisWidget::emitValuePerPixel()
{
    emit valuePerPixelChanged(m_valuePerPixel);
}

double QCartesianAxisWidget::convertToLog(double x)
{
    return x <= 0.0 ? -10.0 : std::log10(x);
}

double QCartesianAxisWidget::convertFromLog(double x)
{
    return std::pow(10.0, x);
}

QString QCartesianAxisWidget::formatString(double value, double, int decimals, bool endLabel) const
{
    QString suffix;
    if (m_unitManager) {
        decimals = m_unitManager->precision();
        if (!m_drawTitle && !m_suppressUnitLabel)
            suffix = QStringLiteral(" ") + m_unitManager->getDisplayUnitTag();
    }
    if (m_displayPrecision != -1)
        decimals = m_displayPrecision;
    if (!m_logarithmic)
        return QString::number(value, 'f', decimals) + suffix;

    char format = 'E';
    int places = 0;
    if (value > -5.0 && value < 5.0) {
        format = 'f';
        if (value < 0.0) {
            // An end label: -value truncated. An interior one: as many
            // decimals as the value's first digit needs.
            places = endLabel ? int(std::trunc(-value)) : int(std::ceil(-value - 1e-9));
        }
    }
    return QString::number(std::pow(10.0, value), format, places) + suffix;
}

void QCartesianAxisWidget::buildLabelPositions()
{
    const double L = vertical() ? m_height : m_width;
    const double margin = (m_scrollExtent - 1.0) * (m_visibleMax - m_visibleMin) * 0.5;
    m_extendedMin = m_visibleMin - margin;
    m_extendedMax = m_visibleMax + margin;
    m_labels.clear();
    m_largestLabelExtent = 0;

    if (m_extendedMin < m_extendedMax) {
        m_negated = false;
        m_displayMin = m_extendedMin;
        m_displayMax = m_extendedMax;
        if (m_unitManager) {
            if (m_logarithmic) {
                m_displayMax
                    = convertToLog(m_unitManager->convertModelToDisplay(convertFromLog(m_extendedMax)));
                m_displayMin
                    = convertToLog(m_unitManager->convertModelToDisplay(convertFromLog(m_extendedMin)));
            } else {
                m_displayMax = m_unitManager->convertModelToDisplay(m_extendedMax);
                m_displayMin = m_unitManager->convertModelToDisplay(m_extendedMin);
            }
            if (m_displayMin > m_displayMax) {
                m_negated = true;
                std::swap(m_displayMin, m_displayMax);
            } else {
                m_negated = m_position == TopNegated || m_position == BottomNegated;
            }
        }
        const double dmin = m_displayMin;
        const double dmax = m_displayMax;

        const double H = std::fabs(dmax - dmin);
        int e = int(roundHalfAway(std::log10(H / m_scrollExtent))) - 1;
        if (m_logarithmic)
            e = e < 0 ? -1 : 0;
        const int decimals = e < 0 ? -e : 0;
        m_step = powerOfTen(e);

        if (m_intervalOverride) {
            const double steps = H / m_overrideInterval;
            if (steps < maximumSteps) {
                m_step = m_overrideInterval;
                if (m_rangeDialog != nullptr)
                    m_rangeDialog->intervalTooSmall(false);
            } else if (steps > maximumSteps) {
                if (m_rangeDialog != nullptr)
                    m_rangeDialog->intervalTooSmall(true);
            }
        }
        const double step = m_step;

        // The first tick.
        double T0 = 0.0;
        if (m_logarithmic && e < 0) {
            double W = 0.0;
            double F = 0.0;
            splitDecade(dmin, W, F);
            const int m = int(std::ceil(std::pow(10.0, F)));
            T0 = m > 1 ? W + m * 0.1 : W;
        } else if (dmin > 0.0) {
            T0 = std::ceil(dmin / step) * step;
        } else if (dmin < 0.0) {
            T0 = std::floor(dmin / step) * step;
        } else {
            T0 = step;
        }

        m_gridLines.clear();
        m_gridShift = 0;
        QFontMetrics fm = fontMetrics();
        const bool turned = labelsTurned();
        const auto addLabel = [&](double value, int pixel, int alignment) {
            const bool endLabel = alignment != Qt::AlignHCenter;
            const QString text = formatString(m_negated ? -value : value, step, decimals, endLabel);
            m_labels.emplace_back(value, pixel, text, alignment, turned, fm, nullptr);
        };
        const auto addGridLine = [&](int pixel) { m_gridLines.append(depth() ? int(L) - pixel : pixel); };

        if (m_zoom == 1.0 || m_logarithmic) {
            emit gridSizeChanged(0, int(L * step / H));
            addLabel(dmin, 0, Qt::AlignLeft);
            for (int k = 0;; ++k) {
                double A = k * step + T0;
                if (m_logarithmic) {
                    double W = 0.0;
                    double F = 0.0;
                    splitDecade(A, W, F);
                    const int x = int(std::trunc(F * 10.01));
                    // The digit 1 repeats the decade.
                    if (x == 1)
                        continue;
                    A = x == 0 ? W : W + std::log10(double(x));
                }
                if (std::isnan(A) || A >= dmax)
                    break;
                // A tick within half a pixel of the maximum end would be
                // rounded onto the pixel past the image: it goes on the last.
                const int p = std::min(int(roundHalfAway((A - dmin) * L / H)), int(L) - 1);
                addLabel(A, p, Qt::AlignHCenter);
                addGridLine(p);
            }
            addLabel(dmax, int(L - 1), Qt::AlignRight);
        } else {
            const double V = H / m_zoom;
            const double S = (m_offset / 100.0) * (H - V) + dmin;
            emit gridSizeChanged(int((dmin - S) * L / V), int(L * step / H * m_zoom));
            addLabel(dmin, int((dmin - S) * L / V), Qt::AlignLeft);
            double G = T0;
            for (int k = 1; G < dmax; ++k) {
                const int q = int((G - S) * L / V);
                addLabel(G, q, Qt::AlignHCenter);
                addGridLine(q);
                G = k * step + T0;
            }
            addLabel(dmax, int((dmax - S) * L / V), Qt::AlignRight);
        }

        if (m_scrollExtent == 1.0)
            emit gridLinesChanged(m_gridLines);
        for (const PositionInfo& label : m_labels) {
            m_largestLabelExtent
                = std::max(m_largestLabelExtent, std::max(label.rectangle.width(), label.rectangle.height()));
        }
    }
    attemptSimpleScroll(m_visibleMin, m_visibleMax);
}

bool QCartesianAxisWidget::attemptSimpleScroll(double a, double b)
{
    if (!(m_scrollExtent > 1.0 && a >= m_extendedMin && m_extendedMax >= b)) {
        m_scrollOffset = QPoint(0, 0);
        return false;
    }
    const double P = m_visibleMax - m_visibleMin;
    const double N = b - a;
    const double length = vertical() ? height() : width();
    if (!(P / length > std::fabs(P - N))) {
        m_scrollOffset = QPoint(0, 0);
        return false;
    }
    const double ppv = length / P;
    int s = 0;
    switch (m_position) {
    case Left:
    case Right:
        if (m_negated) {
            m_scrollOffset = QPoint(0, int((m_extendedMin - a) * ppv - 0.5));
            s = -int((m_extendedMax - b) * ppv + 0.5);
        } else {
            m_scrollOffset = QPoint(0, -int((m_extendedMax - b) * ppv + 0.5));
            s = int((m_extendedMin - a) * ppv - 0.5);
        }
        break;
    case LeftDepth:
    case RightDepth:
        m_scrollOffset = QPoint(0, int((m_extendedMin - a) * ppv - 1.5));
        s = -int((m_extendedMax - b) * ppv + 0.5);
        break;
    default:
        m_scrollOffset = QPoint(int(ppv * (m_extendedMin - a) + 0.5), 0);
        s = m_scrollOffset.x() - 1;
        break;
    }
    update();
    for (int& line : m_gridLines)
        line += s - m_gridShift;
    m_visibleMin = a;
    m_visibleMax = b;
    m_gridShift = s;
    emit gridLinesChanged(m_gridLines);
    return true;
}

void QCartesianAxisWidget::fitNiceRange(double& from, double& to)
{
    if (m_logarithmic) {
        from = std::pow(10.0, roundHalfAway(m_extendedMin) - 1.0);
        to = std::pow(10.0, roundHalfAway(m_extendedMax) + 1.0);
    } else {
        const double step = m_step;
        from = step * std::floor((m_extendedMin + step / 2.0) / step);
        while (from >= m_extendedMin)
            from -= step;
        to = from + step;
        while (to <= m_extendedMax)
            to += step;
    }
    double a = from;
    double b = to;
    if (std::fabs(a - b) <= equalLimits) {
        a -= 1.0;
        b += 1.0;
    }
    setMinMaxValue(std::min(a, b), std::max(a, b));
}

QSize QCartesianAxisWidget::sizeHint() const
{
    const int s = fontMetrics().lineSpacing();
    const int q = 3 * s / 4;
    if (m_labels.empty())
        const_cast<QCartesianAxisWidget*>(this)->buildLabelPositions();
    const int E = m_largestLabelExtent;
    const double T = m_drawTitle ? 1.5 * s : 0.0;
    const int lines = m_drawTitle ? 2 : 1;
    if (m_position >= Top && m_position <= BottomNegated) {
        if (m_labelOrientation == Qt::Vertical)
            return QSize(q + 2 * s, int(E + T + q));
        return QSize(E + q, lines * s + q);
    }
    if (vertical()) {
        if (m_labelOrientation == Qt::Horizontal)
            return QSize(int(E + T + q), q + 2 * s);
        return QSize(lines * s + q, E + q);
    }
    return QFrame::sizeHint();
}

void QCartesianAxisWidget::resizeEvent(QResizeEvent* event)
{
    m_width = event->size().width();
    m_height = event->size().height();
    if (!vertical()) {
        m_width = int(m_width * m_scrollExtent);
        m_image = QImage(m_width, m_height, QImage::Format_ARGB32);
    } else {
        m_height = int(m_height * m_scrollExtent);
        m_image = QImage(m_height, m_width, QImage::Format_ARGB32);
    }
    buildLabelPositions();
    buildPixmap();
    emit valuePerPixelChanged(m_valuePerPixel);
}

void QCartesianAxisWidget::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::EnabledChange:
    case QEvent::StyleChange:
        fullRebuild();
        break;
    default:
        break;
    }
}

void QCartesianAxisWidget::mousePressEvent(QMouseEvent*)
{
}

void QCartesianAxisWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton && rect().contains(event->pos()) && m_guideLinesAvailable) {
        emit guideLineActivated(m_position);
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void QCartesianAxisWidget::mouseReleaseEvent(QMouseEvent* event)
{
    emit guideLineDeActivated(event->button() == Qt::LeftButton && !rect().contains(event->pos()));
}

void QCartesianAxisWidget::enterEvent(QEvent*)
{
    if (m_guideLinesAvailable)
        setCursor(QCursor(QPixmap(QStringLiteral(":/rkBaseQt/Resources/cursor-guideline.png")), -1, -1));
}

void QCartesianAxisWidget::leaveEvent(QEvent*)
{
    unsetCursor();
}

void QCartesianAxisWidget::generateContextMenu()
{
    if (!m_guideLinesAvailable)
        return;
    QMenu menu(this);
    QAction* action = menu.addAction(
        QIcon(QStringLiteral(":/model/Resources/icon_guide_line.png")), tr("Create Guide Line..."));
    connect(action, &QAction::triggered, this, &QCartesianAxisWidget::onCreateDefinedGuideLine);
    menu.exec(QCursor::pos());
}

void QCartesianAxisWidget::onCreateDefinedGuideLine()
{
    emit createDefinedGuideLine(position());
}

void QCartesianAxisWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_rangeDialog == nullptr) {
        m_rangeDialog = new rkBase::QAxisRangeDialog(this, m_unitManager, minValue(), maxValue(), m_fontOnly);
        connect(m_rangeDialog, &rkBase::QAxisRangeDialog::okClickedSignal, this,
            &QCartesianAxisWidget::applyChanges);
    }
    m_rangeDialog->show();
}

void QCartesianAxisWidget::applyChanges()
{
    if (m_rangeDialog == nullptr)
        return;
    if (m_rangeDialog->getRangeOverrideEnabled()) {
        double from = m_rangeDialog->getFromValue();
        double to = m_rangeDialog->getToValue();
        if (std::fabs(from - to) <= equalLimits) {
            from -= 1.0;
            to += 1.0;
        }
        setMinMaxValue(std::min(from, to), std::max(from, to));
        emit axisRangeSet(
            m_rangeDialog->getFromValue(), m_rangeDialog->getToValue(), m_rangeDialog->getKeepAspectRatio());
    }
    if (m_rangeDialog->getIntervalOverrideEnabled()) {
        m_overrideInterval = m_rangeDialog->getIntervalValue();
        m_intervalOverride = true;
        emit intervalSet(m_rangeDialog->getIntervalValue());
    } else {
        m_intervalOverride = false;
    }
    if (m_rangeDialog->getFontOverrideEnabled()) {
        QFont f = m_rangeDialog->getFont();
        f.setPixelSize(m_rangeDialog->getFontPixelSize());
        setFont(f);
    } else {
        setFont(parentWidget() != nullptr ? parentWidget()->font() : QApplication::font());
    }
    fullRebuild();
}
