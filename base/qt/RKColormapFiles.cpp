// The text files of the colour maps (palette and indexed formats) and the
// colour-bar picture.

#include "base/qt/RKColormap.h"

#include "base/qt/QColorHSVInterpolator.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>
#include <QTransform>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <vector>

namespace {

enum class ColourModel
{
    Rgb,
    Rgba,
    Hsv,
    Cmyk
};

// A decimal number; anything else, NaN and the infinities read as 0.
double numberField(const QString& field)
{
    bool ok = false;
    const double v = field.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

// A whole number without limits; anything else reads as 0.
int wholeNumber(const QString& field)
{
    bool ok = false;
    const int v = field.toInt(&ok);
    return ok ? v : 0;
}

// A colour component written as a whole number; a fraction or a slash-joined
// triple reads as 0. Components beyond 0..255 stop at the scale's ends, as
// QColor would otherwise make the colour invalid.
int wholeComponent(const QString& field)
{
    return std::clamp(wholeNumber(field), 0, 255);
}

// A fraction 0..1 on the 0..255 scale, truncated.
int fractionComponent(const QString& field)
{
    const double v = numberField(field) * 255.0;
    return v <= 0.0 ? 0 : (v >= 255.0 ? 255 : int(v));
}

QColor rgbColour(const QStringList& f, int at, bool withAlpha)
{
    return QColor(wholeComponent(f[at]), wholeComponent(f[at + 1]), wholeComponent(f[at + 2]),
        withAlpha ? wholeComponent(f[at + 3]) : 255);
}

// Hue in whole degrees (taken round the circle), saturation and value as
// fractions of the full QColor scale.
QColor hsvColour(const QStringList& f, int at)
{
    const int hue = ((wholeNumber(f[at]) % 360) + 360) % 360;
    return QColor::fromHsv(hue, fractionComponent(f[at + 1]), fractionComponent(f[at + 2])).toRgb();
}

QColor cmykColour(const QStringList& f, int at)
{
    return QColor::fromCmyk(wholeComponent(f[at]), wholeComponent(f[at + 1]), wholeComponent(f[at + 2]),
        wholeComponent(f[at + 3]))
        .toRgb();
}

bool sameColour(const QColor& a, const QColor& b)
{
    return a.isValid() == b.isValid() && a.rgba() == b.rgba();
}

void writeColour(QTextStream& out, const QColor& c)
{
    out << c.red() << ' ' << c.green() << ' ' << c.blue() << ' ' << c.alpha();
}

// The fields of an indexed colour-map line: split at single spaces, empty
// parts dropped (tabs do not separate).
QStringList indexedFields(const QString& line)
{
    return line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The integer part of a numeric field; 0 for anything else.
int integerPart(const QString& field)
{
    const double v = numberField(field);
    return v >= double(INT_MAX) ? INT_MAX : (v <= double(INT_MIN) ? INT_MIN : int(v));
}

// Whether an indexed file writes its components as whole numbers (0..255)
// rather than fractions (0..1): the first line whose components add up to more
// than a few units decides.
bool hasWholeComponents(const QVector<QStringList>& lines)
{
    for (const QStringList& f : lines) {
        long long sum = 0;
        if (f.size() >= 5) {
            for (int i = 1; i <= 4; ++i)
                sum += integerPart(f[i]);
            if (sum > 5)
                return true;
        } else if (f.size() == 4) {
            for (int i = 1; i <= 3; ++i)
                sum += integerPart(f[i]);
            if (sum > 4)
                return true;
        } else if (f.size() == 3) {
            for (int i = 0; i <= 2; ++i)
                sum += integerPart(f[i]);
            if (sum > 4)
                return true;
        }
    }
    return false;
}

// Draws a colour map as the legend bar shows it: the colour strip with the
// minimum, maximum and the stop values that fit as labels, a reserved title
// line (empty, as a map carries no title or unit). A vertical bar is drawn
// along x and turned at the end, so x always runs from the minimum.
class ColourBarPicture
{
public:
    ColourBarPicture(const RKColormap& map, const QSize& size)
        : m_map(map)
        , m_width(size.width())
        , m_height(size.height())
        , m_vertical(!(size.width() > size.height()))
        , m_font(QGuiApplication::font())
        , m_metrics(m_font)
    {
    }

    QImage draw();

private:
    static QString format(double v, int decimals)
    {
        return QStringLiteral("%1").arg(v, 0, 'f', decimals, QLatin1Char(' '));
    }
    int positionOf(double v, int length, double min, double range) const;
    int labelStrip() const;

    const RKColormap& m_map;
    const int m_width;
    const int m_height;
    const bool m_vertical;
    const QFont m_font;
    const QFontMetrics m_metrics;
    // The label precision of a bar without unit: two decimals.
    static constexpr int precision = 2;
};

int ColourBarPicture::positionOf(double v, int length, double min, double range) const
{
    double p = 0.0;
    if (m_map.scale() == RKColormap::Linear) {
        p = std::fabs((v - min) / range) * length;
    } else if (m_map.scale() == RKColormap::Logarithmic) {
        const double lower = min == 0.0 ? 1e-07 : min;
        p = std::log10(v / lower) / std::log10((lower + range) / lower) * length;
    }
    return std::isfinite(p) && p > 0.0 ? int(std::min(p, double(INT_MAX / 2))) : 0;
}

int ColourBarPicture::labelStrip() const
{
    if (m_map.empty())
        return 0;
    const double min = m_map.min_value();
    const double max = m_map.max_value();
    const double v = std::fabs(max) > std::fabs(min) ? max : min;
    const QString text = format(v, precision + 1);
    return m_vertical ? m_metrics.boundingRect(text).width() + 5 : m_metrics.height();
}

QImage ColourBarPicture::draw()
{
    const int u = m_vertical ? 5 : 0;
    const int L = m_vertical ? m_height : m_width - u;
    const int T = m_vertical ? m_width : m_height;
    const int m = labelStrip();
    const int N = m_vertical ? m_metrics.height() + 2 : T - m_metrics.height() - 2;
    const int t = m_vertical ? N : m;
    const int B = m_vertical ? 25 : N - m;
    const QColor background(Qt::white);
    const QColor foreground(Qt::black);

    QImage canvas(m_vertical ? m_height : m_width, m_vertical ? m_width : m_height, QImage::Format_ARGB32);
    canvas.fill(background);
    if (canvas.isNull())
        return canvas;

    QPainter painter(&canvas);
    painter.setBackground(QBrush(background, Qt::SolidPattern));
    painter.setFont(m_font);
    painter.setPen(foreground);
    painter.eraseRect(0, 0, L, T);

    const int n = int(m_map.size());
    if (n == 0) {
        painter.end();
        return canvas;
    }
    std::vector<double> values;
    std::vector<RKColormap::ColourPair> colours;
    for (const auto& stop : m_map) {
        values.push_back(stop.first);
        colours.push_back(stop.second);
    }
    // Where each stop was drawn along the bar.
    std::vector<int> stopPositions(std::size_t(n), 0);

    // Backdrop: a hatch shows through colours that are not opaque.
    const QBrush hatch(foreground, Qt::DiagCrossPattern);
    if (m_vertical) {
        painter.fillRect(u, N, L, 25, background);
        painter.fillRect(u, N, L, 25, hatch);
    } else {
        painter.eraseRect(0, m, m_width, N - m);
        painter.fillRect(u, m, L - u - 2, B, background);
        painter.fillRect(u, m, L - u - 2, B, hatch);
    }

    const double min = values.front();
    const double max = values.back();
    if (max - min != 0.0) {
        const double range = std::fabs(max - min);
        if (m_map.interpolation() == RKColormap::Continuous) {
            int e = u;
            for (int j = 0; j + 1 < n; ++j) {
                const int s = j == 0 ? u : positionOf(values[j], L, min, range);
                stopPositions[j] = s;
                e = positionOf(values[j + 1], L, min, range);
                if (e >= L)
                    e = L - 1;
                QColorHSVInterpolator blend;
                blend.first_color(colours[j].second);
                blend.second_color(colours[j + 1].first);
                for (int i = s; i < e; ++i) {
                    painter.setPen(blend.interpolate(float(i - s) / float(e - s)));
                    painter.drawLine(i, t, i, t + B);
                }
            }
            stopPositions[n - 1] = e;
        } else {
            int s = u;
            for (int j = 0; j + 1 < n; ++j) {
                stopPositions[j] = s;
                const int x = positionOf(values[j + 1], L, min, range);
                painter.fillRect(s, t, x - s, B, colours[j].first);
                s = x;
            }
            stopPositions[n - 1] = s;
        }
    } else {
        stopPositions[0] = 0;
        painter.fillRect(u, t, L, B, colours.front().first);
    }

    if (m_vertical)
        painter.eraseRect(L - u, 0, L, T);

    // Value labels: the ends always, the stops between when they fit.
    painter.setPen(foreground);
    const auto drawAcross = [&](int along, int acrossOffset, const QString& text) {
        painter.save();
        painter.translate(along, T - acrossOffset);
        painter.rotate(90);
        painter.drawText(0, 0, text);
        painter.restore();
    };

    const QString minText = format(min, precision);
    QRect minSlot = m_metrics.boundingRect(minText);
    if (m_vertical) {
        minSlot.moveTop(u);
        drawAcross(u, minSlot.width() + 2, minText);
    } else {
        painter.drawText(u, minSlot.height() - 2, minText);
    }

    const QString maxText = format(max, precision);
    QRect maxSlot = m_metrics.boundingRect(maxText);
    if (m_vertical) {
        const int g = L - maxSlot.height() - 2;
        maxSlot.setHeight(maxSlot.height() * 2);
        maxSlot.moveTop(g);
        drawAcross(g, maxSlot.width() + 2, maxText);
    } else {
        maxSlot.moveLeft(L - maxSlot.width() - 2);
        painter.drawText(L - maxSlot.width() - 2, maxSlot.height() - 2, maxText);
    }

    const int length = m_vertical ? m_height : m_width;
    const bool tooDense = length / 3 < n;
    if (!tooDense && n >= 3) {
        // Of neighbouring stops whose labels read alike, keep the one closest
        // to the number shown.
        std::map<int, QString> kept;
        double shown = minText.toDouble();
        double shownRaw = min;
        for (int k = 1; k <= n - 2; ++k) {
            const QString text = format(values[k], precision);
            if (text == maxText || text == minText)
                continue;
            const double q = text.toDouble();
            if (q != shown) {
                kept[k] = text;
                shown = q;
                shownRaw = values[k];
            } else if (std::fabs(shown - shownRaw) > std::fabs(shown - values[k])) {
                kept.erase(k - 1);
                kept[k] = text;
                shownRaw = values[k];
            }
        }

        QRect lastSlot = minSlot;
        for (const auto& [k, text] : kept) {
            const int p = stopPositions[std::size_t(k)];
            QRect slot = m_metrics.boundingRect(text);
            if (m_vertical) {
                slot.setHeight(slot.height() * 2);
                slot.moveTop(p - slot.height() / 2 - 2);
            } else {
                slot.setWidth(slot.width() * 2);
                slot.moveLeft(p - slot.width() / 2 - 2);
            }
            if (slot.intersects(lastSlot) || slot.intersects(minSlot) || slot.intersects(maxSlot))
                continue;
            lastSlot = slot;
            painter.setPen(foreground);
            if (m_vertical) {
                drawAcross(p - 3, m_metrics.boundingRect(text).width() + 2, text);
            } else {
                painter.drawText(QRect(p - slot.width() / 2, 1, slot.width(), slot.height()),
                    Qt::AlignHCenter | Qt::AlignVCenter, text);
            }
            if (m_map.interpolation() == RKColormap::Continuous)
                painter.setPen(Qt::DashLine);
            if (m_vertical)
                painter.drawLine(p, N, p, N + B - 1);
            else
                painter.drawLine(p, m, p, m + B - 1);
            painter.setPen(Qt::SolidLine);
        }
    }
    painter.end();

    if (!m_vertical)
        return canvas;
    return canvas.transformed(QTransform().rotate(-90), Qt::FastTransformation);
}

} // namespace

bool RKColormap::save(QIODevice& device) const
{
    QTextStream out(&device);
    out << "# RKX COLORMAP\n"
        << "# COLOR_MODEL = RGBA\n";
    if (size() == 1) {
        // A single stop still gets a (zero-width) segment, so that the file
        // reads back; its below colour is the one every value looks up.
        const auto& stop = *begin();
        out << stop.first << ' ';
        writeColour(out, stop.second.first);
        out << ' ' << stop.first << ' ';
        writeColour(out, stop.second.first);
        out << '\n';
    }
    for (auto it = begin(); it != end() && std::next(it) != end(); ++it) {
        const auto next = std::next(it);
        const QColor& right = m_interpolation == Continuous ? next->second.first : it->second.second;
        out << it->first << ' ';
        writeColour(out, it->second.second);
        out << ' ' << next->first << ' ';
        writeColour(out, right);
        out << '\n';
    }
    out.flush();
    return out.status() == QTextStream::Ok;
}

bool RKColormap::load(QIODevice& device, bool fit)
{
    // A map with a range to fit into: without one (no stops or a single stop)
    // fitting would collapse every stop onto one value.
    const bool hadRange = size() >= 2;
    const double lo = min_value();
    const double hi = max_value();
    clear();
    m_interpolation = Discrete;

    static const QRegularExpression modelLine(QStringLiteral("#\\s+COLOR_MODEL\\s+=\\s+(HSV|RGBA|RGB|CMYK)"));
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    ColourModel model = ColourModel::Rgb;

    QTextStream in(&device);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty())
            continue;
        const QChar first = line.at(0);
        if (first == QLatin1Char('#')) {
            const QRegularExpressionMatch match = modelLine.match(line);
            if (match.hasMatch()) {
                const QString name = match.captured(1);
                model = name == QLatin1String("RGBA") ? ColourModel::Rgba
                    : name == QLatin1String("HSV")    ? ColourModel::Hsv
                    : name == QLatin1String("CMYK")   ? ColourModel::Cmyk
                                                      : ColourModel::Rgb;
            }
            continue;
        }
        if (first == QLatin1Char('B') || first == QLatin1Char('F') || first == QLatin1Char('N'))
            continue;

        const QStringList f = line.split(whiteSpace, Qt::SkipEmptyParts);
        const int needed = (model == ColourModel::Rgb || model == ColourModel::Hsv) ? 8 : 10;
        if (f.size() < needed)
            continue;
        const int half = needed / 2;
        const double z0 = numberField(f[0]);
        const double z1 = numberField(f[half]);
        QColor c0;
        QColor c1;
        switch (model) {
        case ColourModel::Rgb:
            c0 = rgbColour(f, 1, false);
            c1 = rgbColour(f, half + 1, false);
            break;
        case ColourModel::Rgba:
            c0 = rgbColour(f, 1, true);
            c1 = rgbColour(f, half + 1, true);
            break;
        case ColourModel::Hsv:
            c0 = hsvColour(f, 1);
            c1 = hsvColour(f, half + 1);
            break;
        case ColourModel::Cmyk:
            c0 = cmykColour(f, 1);
            c1 = cmykColour(f, half + 1);
            break;
        }

        const auto lower = find(z0);
        if (lower != end())
            lower->second.second = c0;
        else
            insert(z0, c0);
        if (!sameColour(c0, c1))
            m_interpolation = Continuous;
        insert(z1, c1);
    }

    if (empty())
        return false;
    if (fit && hadRange)
        fitToRange(lo, hi);
    if (m_interpolation == Discrete) {
        for (auto& stop : *this)
            stop.second.first = stop.second.second;
    }
    return true;
}

bool RKColormap::load(const QString& path, bool fit)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool palette = suffix == QLatin1String("cpt");
    const bool indexed = suffix == QLatin1String("cmap") || suffix == QLatin1String("clm");
    if (!palette && !indexed)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    return palette ? load(file, fit) : loadCMapFile(file);
}

bool RKColormap::saveCMapFile(QIODevice& device) const
{
    if (empty())
        return true;
    QTextStream out(&device);
    const double lo = min_value();
    const double hi = max_value();
    for (const auto& stop : *this) {
        // The first stop takes index 0 and the last 255; a single stop, with no
        // range to spread over, takes 0.
        const int index = hi > lo ? int((stop.first - lo) / (hi - lo) * 255.0) : 0;
        out << index << ' ';
        writeColour(out, stop.second.second);
        out << '\n';
    }
    out.flush();
    return out.status() == QTextStream::Ok;
}

bool RKColormap::loadCMapFile(QIODevice& device)
{
    if (!device.isSequential())
        device.seek(0);
    QVector<QStringList> lines;
    QTextStream in(&device);
    while (!in.atEnd())
        lines.append(indexedFields(in.readLine()));

    const bool whole = hasWholeComponents(lines);
    const auto component = [whole](const QString& field) {
        return whole ? std::clamp(integerPart(field), 0, 255) : fractionComponent(field);
    };

    std::map<int, QColor> table;
    int running = 0;
    int highest = 0;
    for (const QStringList& f : lines) {
        if (f.size() >= 4) {
            const double index = numberField(f[0]);
            // Indices far outside any colour table are not lines of this format.
            if (std::fabs(index) > 1.0e9)
                continue;
            running = int(index);
            table[running] = QColor(
                component(f[1]), component(f[2]), component(f[3]), f.size() >= 5 ? component(f[4]) : 255);
            highest = std::max(highest, running);
        } else if (f.size() == 3) {
            table[running] = QColor(component(f[0]), component(f[1]), component(f[2]));
            ++running;
            highest = std::max(highest, running);
        }
    }
    if (table.empty() || highest < 1)
        return false;

    const double lo = min_value();
    const double hi = max_value();
    clear();
    m_interpolation = Continuous;
    m_scale = Linear;
    const double spacing = hi > lo ? (hi - lo) / highest : double(highest);
    for (const auto& [index, colour] : table) {
        // The highest index lands on the top of the range exactly.
        const double value = hi > lo && index == highest ? hi : lo + index * spacing;
        insert(value, colour);
    }
    return true;
}

bool RKColormap::save(const QString& path) const
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool palette = suffix == QLatin1String("cpt");
    if (!palette && suffix != QLatin1String("cmap"))
        return false;
    // Written aside and moved into place, so a failed save keeps the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    const bool written = palette ? save(file) : saveCMapFile(file);
    return written && file.commit();
}

bool RKColormap::saveImage(QIODevice& device, const char* format, const QSize& size) const
{
    // Text needs fonts, which only a GUI application has.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr || size.isEmpty())
        return false;
    const QImage picture = ColourBarPicture(*this, size).draw();
    return !picture.isNull() && picture.save(&device, format);
}

bool RKColormap::saveImage(const QString& path, const QSize& size) const
{
    const QByteArray format = QFileInfo(path).suffix().toLatin1();
    // An unknown picture format must not cost an existing file its content.
    if (!QImageWriter::supportedImageFormats().contains(format.toLower()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return saveImage(file, format.constData(), size) && file.commit();
}
