// The picture of the colour bar: label texts in display units, the mapping
// between values and pixels, and the drawing of ramp, labels, title line and
// editing marks.

#include "base/qt/valuewidgets/QColormapWidget.h"

#include "base/qt/units/DisplayUnitManager.h"
#include "base/qt/matrixdata/QColorHSVInterpolator.h"
#include "base/qt/matrixdata/RKColormap.h"
#include "base/qt/units/UnitManager.h"
#include "base/qt/units/UnitRegistry.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QTransform>

#include <cmath>
#include <limits>

namespace {

// Stand-in for a zero minimum of a logarithmic map.
constexpr double logMinimum = 1e-07;

// 10 raised to |exponent| by repeated squaring, inverted for a negative
// exponent.
double powerOfTen(int exponent)
{
    unsigned int e = unsigned(std::abs(exponent));
    double result = 1.0;
    double base = 10.0;
    while (e != 0) {
        if (e & 1u)
            result *= base;
        base *= base;
        e >>= 1u;
    }
    return exponent < 0 ? 1.0 / result : result;
}

QString exponentText(int exponent)
{
    return QStringLiteral("x 10^") + QString::number(-exponent);
}

} // namespace

QString QColormapWidget::format(double value, int decimals) const
{
    if (m_registry != nullptr && m_idProperty >= 0) {
        value = m_registry->convertModelToDisplay(value, m_idProperty);
    } else if (m_unitManager) {
        value = m_unitManager->convert(value, m_unitManager->modelUnit(), m_unitManager->displayUnit());
        if (!m_inElevation && m_unitManager->category() == rkBase::UnitRegistry::CATEGORY_ELEVATION)
            value = -value;
    }
    return QStringLiteral("%1").arg(value, 0, 'f', decimals, QLatin1Char(' '));
}

int QColormapWidget::precision() const
{
    if (m_registry != nullptr && m_idProperty > 0)
        return m_registry->property_precision(m_idProperty);
    if (m_unitManager)
        return m_unitManager->precision();
    return 2;
}

QString QColormapWidget::unitDisplay() const
{
    if (m_registry != nullptr && m_idProperty > 0)
        return m_registry->property_unit_tag(m_idProperty);
    if (m_unitManager)
        return m_unitManager->getDisplayUnitTag();
    return QString();
}

unsigned int QColormapWidget::pos_from_value(double value, int length, double min, double range) const
{
    double p = 0.0;
    if (m_colormap && m_colormap->scale() == RKColormap::Linear) {
        p = std::fabs((value - min) / range) * length;
    } else if (m_colormap && m_colormap->scale() == RKColormap::Logarithmic) {
        if (min == 0.0)
            min = logMinimum;
        p = std::log10(value / min) / std::log10((min + range) / min) * length;
    }
    // Values below a logarithmic minimum, or a map whose logarithm is not
    // defined, would give no position at all; they are drawn at the start.
    if (!std::isfinite(p) || p <= 0.0)
        return 0;
    return unsigned(std::min(p, double(std::numeric_limits<int>::max() / 2)));
}

double QColormapWidget::value_from_pos(int x) const
{
    if (!m_colormap || m_width == 0)
        return 0.0;
    double min = m_colormap->min_value();
    const double max = m_colormap->max_value();
    const double fraction = double(x) / double(m_width);
    if (m_colormap->scale() == RKColormap::Linear)
        return std::fabs(max - min) * fraction + min;
    if (m_colormap->scale() == RKColormap::Logarithmic) {
        if (min == 0.0)
            min = logMinimum;
        return std::pow(10.0, std::log10(max / min) * fraction) * min;
    }
    return 0.0;
}

double QColormapWidget::labelScale() const
{
    return powerOfTen(m_exponent);
}

int QColormapWidget::setUnitMarginSize()
{
    if (!m_colormap || m_colormap->empty() || !m_showValues)
        return 0;
    const double min = m_colormap->min_value();
    const double max = m_colormap->max_value();
    const double v = std::fabs(max) > std::fabs(min) ? max : min;
    m_exponent = 0;
    if (m_scientificNotation && !m_editable && v != 0.0) {
        m_exponent = int(-std::floor(std::log10(std::fabs(v))));
        // Values between 0.1 and 1 are shown without scaling.
        if (m_exponent == 1)
            m_exponent = 0;
    }
    const QString text = format(v * labelScale(), m_precision + 1);
    const QFontMetrics fm = fontMetrics();
    return m_orientation == Qt::Vertical ? fm.boundingRect(text).width() + 5 : fm.height();
}

int QColormapWidget::setTitleMarginSize()
{
    if (m_colormap && !m_colormap->empty() && (m_showTitle || m_showUnit || m_scientificNotation))
        return fontMetrics().height();
    return 0;
}

void QColormapWidget::buildPixmap()
{
    const int m = setUnitMarginSize();
    m_stopPositions.clear();
    if (m_canvas.isNull())
        return;

    const bool vertical = m_orientation == Qt::Vertical;
    const bool display = displayMode();
    const QFontMetrics fm = fontMetrics();
    const int u = vertical && display ? 5 : 0;
    const int L = vertical ? m_height : (display ? m_width - u : m_width + 2);
    const int T = vertical ? m_width : (display ? m_height : m_height + 2);
    const int H = L / 2;
    const bool reversed = vertical && m_title != QLatin1String("elevation") && m_reverseVertical;
    int N = vertical ? 0 : T;
    if (display && (m_showTitle || m_showUnit || m_scientificNotation))
        N = vertical ? fm.height() + 2 : T - fm.height() - 2;
    const int t = vertical ? N : m;
    const int B = vertical ? 25 : N - m;
    const bool marks = m_editable && m_highlightStops && !m_tooDense;

    QRect E;
    if (display && m_showValues && m_exponent != 0)
        E = fm.boundingRect(exponentText(m_exponent));

    QPainter painter(&m_canvas);
    painter.eraseRect(0, 0, m_width, m_height);
    painter.setBackground(QBrush(m_background, Qt::SolidPattern));
    if (m_background.alpha() < 255)
        painter.setBackgroundMode(Qt::TransparentMode);
    painter.setFont(font());
    painter.setPen(m_foreground);
    const QPen foregroundPen = painter.pen();

    if (!m_colormap || m_colormap->empty()) {
        painter.eraseRect(0, 0, L, T);
        const QPixmap icon(QStringLiteral(":/rkBaseQt/Resources/error.png"));
        painter.drawPixmap(L / 2 - icon.width() / 2, T / 2 - icon.height() / 2, icon);
    } else {
        painter.eraseRect(0, 0, L, T);
        m_unitText = unitDisplay();

        // Title line: title, exponent (horizontal bars) and unit.
        if (display) {
            QStringList parts;
            if (m_showTitle)
                parts << m_title;
            if (!E.isNull() && !vertical)
                parts << exponentText(m_exponent);
            if (m_showUnit && !m_unitText.isEmpty())
                parts << QStringLiteral("(") + m_unitText + QStringLiteral(")");
            if (!parts.isEmpty()) {
                const QString line = fm.elidedText(parts.join(QLatin1Char(' ')), Qt::ElideMiddle, L);
                const int x = (L - fm.horizontalAdvance(line)) / 2;
                painter.drawText(x, vertical ? fm.ascent() : T - fm.descent(), line);
            }
        }

        // Backdrop: a hatch shows through colours that are not opaque.
        const QBrush hatch(m_foreground, Qt::DiagCrossPattern);
        if (vertical) {
            painter.fillRect(u, N, L, 25, m_background);
            if (m_colourOpacity > 0.99)
                painter.fillRect(u, N, L, 25, hatch);
        } else {
            painter.eraseRect(0, m, m_width, N - m);
            painter.fillRect(u, m, L - u - 2, B, m_background);
            if (m_colourOpacity > 0.99)
                painter.fillRect(u, m, L - u - 2, B, hatch);
        }
        painter.setOpacity(m_colourOpacity);

        std::vector<double> values;
        std::vector<RKColormap::ColourPair> colours;
        for (const auto& stop : *m_colormap) {
            values.push_back(stop.first);
            colours.push_back(stop.second);
        }
        const int n = int(values.size());
        const double min = values.front();
        const double max = values.back();
        const auto across = [&](int x) { painter.drawLine(x, t, x, t + B); };

        if (max - min != 0.0) {
            const double range = std::fabs(max - min);
            if (m_colormap->interpolation() == RKColormap::Continuous) {
                int e = u;
                for (int j = 0; j + 1 < n; ++j) {
                    const int s = j == 0 ? u : int(pos_from_value(values[j], L, min, range));
                    m_stopPositions[s] = values[j];
                    e = int(pos_from_value(values[j + 1], L, min, range));
                    if (e >= L)
                        e = L - 1;
                    QColorHSVInterpolator blend;
                    blend.first_color(colours[j].second);
                    blend.second_color(colours[j + 1].first);
                    if (s == e)
                        continue;
                    int first = s;
                    if (marks) {
                        const int x = reversed ? 2 * H - s : s;
                        painter.setPen(blend.interpolate(0.0f));
                        across(x);
                        painter.setPen(foregroundPen);
                        painter.setPen(Qt::DashLine);
                        across(x);
                        painter.setPen(Qt::SolidLine);
                        first = s + 1;
                    }
                    for (int i = first; i < e; ++i) {
                        painter.setPen(blend.interpolate(float(i - s) / float(e - s)));
                        across(reversed ? 2 * H - i + 1 : i);
                    }
                }
                m_stopPositions[e] = values.back();
            } else {
                if (m_highlightStops && !m_tooDense)
                    painter.setPen(Qt::SolidLine);
                int s = u;
                for (int j = 0; j + 1 < n; ++j) {
                    m_stopPositions[s] = values[j];
                    const QColor colour = colours[j].first;
                    const int x = int(pos_from_value(values[j + 1], L, min, range));
                    const int w = x - s;
                    if (reversed)
                        painter.fillRect(2 * H - x + 1, N, w, B, colour);
                    else
                        painter.fillRect(s, t, w, B, colour);
                    if (marks) {
                        painter.setPen(foregroundPen);
                        painter.setPen(Qt::SolidLine);
                        across(reversed ? 2 * H - s + 1 : x);
                        s = x + 1;
                    } else {
                        s = x;
                    }
                }
                m_stopPositions[s] = values.back();
            }
        } else {
            m_stopPositions[0] = values.front();
            m_stopPositions[L] = values.front();
            painter.fillRect(u, t, L, B, colours.front().first);
        }

        painter.setOpacity(1.0);
        if (vertical) {
            if (!(m_exponent != 0 && m_showValues))
                painter.eraseRect(L - u, 0, L, T);
            if (reversed)
                painter.eraseRect(0, 0, u, T);
        }
        m_precision = precision();

        if (m_showValues) {
            painter.setPen(foregroundPen);
            const double scale = labelScale();
            std::vector<QRect> labelSlots(static_cast<std::size_t>(n));
            const auto drawTurned = [&](int along, int acrossOffset, const QString& text) {
                painter.save();
                painter.translate(along, T - acrossOffset);
                painter.rotate(90);
                painter.drawText(0, 0, text);
                painter.restore();
            };

            const QString minText = format(min * scale, m_precision);
            labelSlots[0] = fm.boundingRect(minText);
            {
                const int g = reversed ? L - E.height() - labelSlots[0].height() - 2 : u;
                if (vertical) {
                    labelSlots[0].moveTop(g);
                    drawTurned(g, labelSlots[0].width() + 2, minText);
                } else {
                    painter.drawText(g, labelSlots[0].height() - 2, minText);
                }
            }

            const QString maxText = format(max * scale, m_precision);
            QRect& last = labelSlots[std::size_t(n - 1)];
            last = fm.boundingRect(maxText);
            if (vertical) {
                const int g = reversed ? u : L - E.height() - last.height() - 2;
                const int width = last.width();
                last.setHeight(last.height() * 2);
                last.moveTop(g);
                drawTurned(g, width + 2, maxText);
            } else {
                last.moveLeft(L - last.width() - 2);
                painter.drawText(L - last.width() - 2, last.height() - 2, maxText);
            }

            // The value of the selected stop, above its mark.
            QRect activeSlot;
            if (m_editable && m_activeIndex > 0 && m_activeIndex < int(m_stopPositions.size())) {
                auto stop = m_colormap->begin();
                std::advance(stop, std::min(m_activeIndex, n - 1));
                const QString text = format(stop->first, 2);
                const int p = stopPosition(m_activeIndex);
                activeSlot = fm.boundingRect(text);
                activeSlot.setWidth(activeSlot.width() + 2);
                const int w = activeSlot.width();
                activeSlot.moveLeft(reversed ? 2 * H - w / 2 - p : p - w / 2);
                painter.drawText(QRect(activeSlot.left(), 1, w, activeSlot.height()),
                    Qt::AlignHCenter | Qt::AlignVCenter, text);
                const int x = reversed ? 2 * H - p : p;
                painter.drawLine(x, m, x, m - 3);
                if (m_activeIndex < n)
                    labelSlots[std::size_t(m_activeIndex)] = activeSlot;
            }

            // Labels of the stops between, when they read differently from
            // their neighbours and fit.
            if (!m_tooDense && n >= 3) {
                std::map<int, QString> kept;
                double shown = minText.toDouble();
                double shownRaw = min;
                for (int k = 1; k <= n - 2; ++k) {
                    if (m_editable && k == m_activeIndex)
                        continue;
                    const double scaled = values[std::size_t(k)] * scale;
                    const QString text = format(scaled, m_precision);
                    if (text == maxText || text == minText)
                        continue;
                    const double q = text.toDouble();
                    if (q != shown) {
                        kept[k] = text;
                        shown = q;
                        shownRaw = scaled;
                    } else if (std::fabs(shown - shownRaw) > std::fabs(shown - scaled)) {
                        kept.erase(k - 1);
                        kept[k] = text;
                        shownRaw = scaled;
                    }
                }

                QRect lastDrawn = labelSlots[0];
                for (const auto& [k, text] : kept) {
                    if (k >= int(m_stopPositions.size()))
                        continue;
                    const int p = stopPosition(k);
                    const QRect bounds = fm.boundingRect(text);
                    QRect slot = bounds;
                    if (vertical) {
                        slot.setHeight(bounds.height() * 2);
                        slot.moveTop(p - slot.height() / 2 - 2);
                    } else {
                        slot.setWidth(bounds.width() * 2);
                        slot.moveLeft(p - slot.width() / 2 - 2);
                    }
                    const bool hitsActive = m_editable && m_activeIndex >= 1 && !activeSlot.isNull()
                        && slot.intersects(activeSlot);
                    if (slot.intersects(lastDrawn) || slot.intersects(labelSlots[0]) || slot.intersects(last)
                        || hitsActive) {
                        labelSlots[std::size_t(k)] = QRect();
                        continue;
                    }
                    labelSlots[std::size_t(k)] = slot;
                    lastDrawn = slot;
                    painter.setPen(foregroundPen);
                    const int x = reversed ? 2 * H - p : p;
                    if (vertical) {
                        drawTurned(x - 3, bounds.width() + 2, text);
                    } else {
                        painter.drawText(QRect(p - slot.width() / 2, 1, slot.width(), slot.height()),
                            Qt::AlignHCenter | Qt::AlignVCenter, text);
                    }
                    if (display) {
                        if (m_colormap->interpolation() == RKColormap::Continuous)
                            painter.setPen(Qt::DashLine);
                        if (vertical)
                            painter.drawLine(x, N, x, N + B - 1);
                        else
                            painter.drawLine(p, m, p, m + B - 1);
                        painter.setPen(Qt::SolidLine);
                    }
                }
            }

            // A vertical bar shows the exponent at its top end.
            if (vertical && m_exponent != 0) {
                painter.setPen(foregroundPen);
                painter.eraseRect(L - E.height() - 2, 0, L, T);
                painter.save();
                painter.translate(L - E.height(), T - E.width() - 2);
                painter.rotate(90);
                painter.drawText(0, 0, exponentText(m_exponent));
                painter.restore();
            }
        }

        if (m_editable) {
            if (m_tooDense) {
                const QPixmap icon(QStringLiteral(":/rkBaseQt/Resources/error.png"));
                painter.drawPixmap(int(icon.width() * 0.5), int(N - icon.height() * 1.5), icon);
            } else {
                if (m_activeIndex != -1 && m_activeIndex < int(m_stopPositions.size())) {
                    const int p = stopPosition(m_activeIndex);
                    painter.setPen(foregroundPen);
                    painter.setBrush(Qt::white);
                    painter.drawConvexPolygon(
                        QPolygon({QPoint(p - 4, m), QPoint(p + 4, m), QPoint(p, m + 8)}));
                }
                if (m_dragPosition != -1) {
                    const int d = m_dragPosition;
                    painter.setPen(foregroundPen);
                    painter.setPen(Qt::SolidLine);
                    const auto stop = m_colormap->find(activeValue());
                    painter.setBrush(stop != m_colormap->end() ? stop->second.first : QColor(Qt::white));
                    painter.drawConvexPolygon(
                        QPolygon({QPoint(d - 4, m), QPoint(d + 4, m), QPoint(d, m + 8)}));
                    painter.drawLine(d, m + 8, d, T);
                }
            }
        }
    }
    painter.end();

    if (vertical)
        m_pixmap = QPixmap::fromImage(m_canvas.transformed(QTransform().rotate(-90), Qt::FastTransformation));
    else
        m_pixmap = QPixmap::fromImage(m_canvas);
    update();
}
