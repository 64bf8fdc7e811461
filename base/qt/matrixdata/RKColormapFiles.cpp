// The text files of the colour maps (palette and indexed formats) and the
// colour-bar picture.

#include "base/qt/matrixdata/RKColormap.h"

#include "base/qt/valuewidgets/QColormapWidget.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPixmap>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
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
    // The picture is the colour bar's own, which needs a widget application.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr || size.isEmpty())
        return false;
    QColormapWidget bar(nullptr, size);
    bar.setOrientation(size.width() > size.height() ? Qt::Horizontal : Qt::Vertical);
    bar.setShowUnits(true);
    bar.setColormap(std::make_shared<RKColormap>(*this));
    const QPixmap& picture = bar.pixmap();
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
