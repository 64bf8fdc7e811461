#include "base/qt/widgets/rkWindowFunctions.h"

#include "base/qt/product/rkProductInfo.h"

#include <QBitmap>
#include <QFile>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>

#include <cmath>

namespace rkBase {

namespace {

const QSize kDefaultMainWindowSize(1100, 750);

QString windowGroup(const QMainWindow* window)
{
    const QString name = window->objectName().isEmpty() ? QStringLiteral("MainWindow") : window->objectName();
    return name + QString::fromStdString(rkProductInfo::const_instance().version_number());
}

bool onAnyScreen(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const auto screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        if (screen->geometry().intersects(frame))
            return true;
    }
    return false;
}

QCursor makeCursor(const uchar* bits, const uchar* mask, int hotX, int hotY)
{
    const QBitmap bitmap = QBitmap::fromData(QSize(16, 16), bits, QImage::Format_MonoLSB);
    const QBitmap maskBitmap = QBitmap::fromData(QSize(16, 16), mask, QImage::Format_MonoLSB);
    if (bitmap.isNull() || maskBitmap.isNull())
        return QCursor(Qt::ArrowCursor);
    return QCursor(bitmap, maskBitmap, hotX, hotY);
}

// Cohen-Sutherland outcodes: 1 left, 2 right, 4 above, 8 below.
template<typename T>
int outcode(T x, T y, T left, T right, T top, T bottom)
{
    int code = 0;
    if (x < left)
        code |= 1;
    else if (x > right)
        code |= 2;
    if (y < top)
        code |= 4;
    else if (y > bottom)
        code |= 8;
    return code;
}

template<typename T>
bool clipSegment(T& x1, T& y1, T& x2, T& y2, T left, T right, T top, T bottom)
{
    int code1 = outcode(x1, y1, left, right, top, bottom);
    int code2 = outcode(x2, y2, left, right, top, bottom);
    while (code1 != 0 || code2 != 0) {
        if (code1 & code2)
            return false;
        const int code = code1 != 0 ? code1 : code2;
        T x = 0;
        T y = 0;
        if (code & 8) {
            y = bottom;
            x = x1 + (bottom - y1) * (x2 - x1) / (y2 - y1);
        } else if (code & 4) {
            y = top;
            x = x1 + (top - y1) * (x2 - x1) / (y2 - y1);
        } else if (code & 2) {
            x = right;
            y = y1 + (right - x1) * (y2 - y1) / (x2 - x1);
        } else {
            x = left;
            y = y1 + (left - x1) * (y2 - y1) / (x2 - x1);
        }
        if (code == code1) {
            x1 = x;
            y1 = y;
            code1 = outcode(x1, y1, left, right, top, bottom);
        } else {
            x2 = x;
            y2 = y;
            code2 = outcode(x2, y2, left, right, top, bottom);
        }
    }
    return true;
}

enum class Edge
{
    Left,
    Right,
    Top,
    Bottom
};

template<typename Point>
bool inside(const Point& p, Edge edge, double bound)
{
    switch (edge) {
    case Edge::Left:
        return p.x() >= bound;
    case Edge::Right:
        return p.x() <= bound;
    case Edge::Top:
        return p.y() >= bound;
    default:
        return p.y() <= bound;
    }
}

// Where the segment from a to b crosses the edge; integer points are
// truncated toward zero.
template<typename Point>
Point crossing(const Point& a, const Point& b, Edge edge, double bound)
{
    const double ax = a.x();
    const double ay = a.y();
    const double bx = b.x();
    const double by = b.y();
    double x = bound;
    double y = bound;
    if (edge == Edge::Left || edge == Edge::Right)
        y = ay + (by - ay) * (bound - ax) / (bx - ax);
    else
        x = ax + (bx - ax) * (bound - ay) / (by - ay);
    if constexpr (std::is_same_v<Point, QPoint>)
        return QPoint(static_cast<int>(x), static_cast<int>(y));
    else
        return QPointF(x, y);
}

template<typename Polygon>
Polygon clipAgainst(const Polygon& points, Edge edge, double bound, bool closed, int reserve)
{
    if (points.size() <= 1)
        return points;
    Polygon result;
    result.reserve(qMax(reserve, points.size()));
    int first = 0;
    auto previous = points.last();
    if (!closed) {
        if (inside(points.first(), edge, bound))
            result.append(points.first());
        previous = points.first();
        first = 1;
    }
    for (int i = first; i < points.size(); ++i) {
        const auto& current = points.at(i);
        const bool currentIn = inside(current, edge, bound);
        const bool previousIn = inside(previous, edge, bound);
        if (currentIn) {
            if (!previousIn)
                result.append(crossing(previous, current, edge, bound));
            result.append(current);
        } else if (previousIn) {
            result.append(crossing(previous, current, edge, bound));
        }
        previous = current;
    }
    return result;
}

template<typename Polygon>
Polygon clipToBounds(
    const Polygon& polygon, double left, double right, double top, double bottom, bool closed)
{
    Polygon points = clipAgainst(polygon, Edge::Left, left, closed, 0);
    points = clipAgainst(points, Edge::Right, right, closed, 256);
    points = clipAgainst(points, Edge::Top, top, closed, 0);
    return clipAgainst(points, Edge::Bottom, bottom, closed, 256);
}

} // namespace

bool QFitWindowToScreen(QWidget* window)
{
    if (!window || !window->isWindow())
        return false;
    if (onAnyScreen(window))
        return true;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return true;
    const QRect available = primary->availableGeometry();
    const QSize size = window->size();
    const int x = qMax(available.left(), available.left() + (available.width() - size.width()) / 2);
    const int y = qMax(available.top(), available.top() + (available.height() - size.height()) / 2);
    QRect rect(QPoint(x, y), size);
    for (int i = 0; i < 10 && !available.contains(rect); ++i) {
        if (!available.contains(rect.topLeft()))
            rect.setTopLeft(available.topLeft());
        if (!available.contains(rect.bottomLeft()))
            rect.setBottomLeft(available.bottomLeft());
        if (!available.contains(rect.topRight()))
            rect.setTopRight(available.topRight());
        if (!available.contains(rect.bottomRight()))
            rect.setBottomRight(available.bottomRight());
    }
    if (window->size() != rect.size())
        window->resize(rect.size());
    if (window->pos() != rect.topLeft())
        window->move(rect.topLeft());
    return true;
}

bool QRestoreMainWindow(QMainWindow* window)
{
    QSettings settings;
    settings.beginGroup(windowGroup(window));
    if (settings.contains(QStringLiteral("state")))
        window->restoreState(settings.value(QStringLiteral("state")).toByteArray(), 0);
    window->resize(settings.value(QStringLiteral("size"), kDefaultMainWindowSize).toSize());
    if (settings.contains(QStringLiteral("pos")))
        window->move(settings.value(QStringLiteral("pos")).toPoint());
    if (settings.value(QStringLiteral("fs"), false).toBool())
        window->setWindowState(Qt::WindowMaximized | Qt::WindowActive);
    settings.endGroup();
    return QFitWindowToScreen(window);
}

void QSaveMainWindow(QMainWindow* window)
{
    QSettings settings;
    settings.beginGroup(windowGroup(window));
    const bool maximised = window->isMaximized();
    if (!maximised) {
        settings.setValue(QStringLiteral("size"), window->size());
        settings.setValue(QStringLiteral("pos"), window->pos());
    }
    settings.setValue(QStringLiteral("fs"), maximised);
    settings.setValue(QStringLiteral("state"), window->saveState(0));
    settings.endGroup();
}

double QDevicePixelRatio()
{
    QSettings settings;
    return settings.value(QStringLiteral("MACOS/windowDevicePixelRatio"), 1.0).toDouble();
}

bool QRetinaDisplay()
{
    return QDevicePixelRatio() > 1.0;
}

void QSetStyleSheet(QWidget* widget, const QString& path)
{
    QFile file(path);
    if (widget && file.open(QIODevice::ReadOnly))
        widget->setStyleSheet(QString::fromUtf8(file.readAll()));
}

QCursor RKPanCursor()
{
    static const uchar bits[]
        = {0xc0, 0x03, 0x60, 0x02, 0x20, 0x04, 0x10, 0x08, 0x68, 0x16, 0x54, 0x2a, 0x73, 0xce, 0x01, 0x80,
            0x01, 0x80, 0x73, 0xce, 0x54, 0x2a, 0x68, 0x16, 0x10, 0x08, 0x20, 0x04, 0x40, 0x02, 0xc0, 0x03};
    static const uchar mask[]
        = {0xc0, 0x03, 0xe0, 0x03, 0xe0, 0x07, 0xf0, 0x0f, 0xe8, 0x17, 0xdc, 0x3b, 0xff, 0xff, 0xff, 0xff,
            0xff, 0xff, 0xff, 0xff, 0xdc, 0x3b, 0xe8, 0x17, 0xf0, 0x0f, 0xe0, 0x07, 0xc0, 0x03, 0xc0, 0x03};
    static const QCursor cursor = makeCursor(bits, mask, 7, 7);
    return cursor;
}

QCursor RKRotateCursor()
{
    static const uchar bits[]
        = {0xf0, 0xef, 0x18, 0xb8, 0x0c, 0x90, 0xe4, 0x83, 0x34, 0x86, 0x1c, 0x83, 0x00, 0x81, 0x00, 0xff,
            0xff, 0x00, 0x81, 0x00, 0xc1, 0x38, 0x61, 0x2c, 0xc1, 0x27, 0x09, 0x30, 0x1d, 0x18, 0xf7, 0x0f};
    static const uchar mask[]
        = {0xf0, 0xef, 0xf8, 0xff, 0xfc, 0xff, 0xfc, 0xff, 0x3c, 0xfe, 0x1c, 0xff, 0x00, 0xff, 0x00, 0xff,
            0xff, 0x00, 0xff, 0x00, 0xff, 0x38, 0x7f, 0x3c, 0xff, 0x3f, 0xff, 0x3f, 0xff, 0x1f, 0xf7, 0x0f};
    static const QCursor cursor = makeCursor(bits, mask, 6, 8);
    return cursor;
}

QCursor RKZoomCursor()
{
    static const uchar bits[]
        = {0x00, 0x0f, 0x80, 0x1c, 0x40, 0x38, 0x20, 0x70, 0x90, 0xe4, 0xc0, 0xcc, 0xf0, 0xfc, 0x00, 0x0c,
            0x00, 0x0c, 0xf0, 0xfc, 0xc0, 0xcc, 0x90, 0xe4, 0x20, 0x70, 0x40, 0x38, 0x80, 0x1c, 0x00, 0x0f};
    static const uchar mask[]
        = {0x00, 0x0f, 0x80, 0x1f, 0xc0, 0x3f, 0xe0, 0x7f, 0xf0, 0xff, 0xf0, 0xff, 0xf0, 0xff, 0x00, 0x0f,
            0x00, 0x0f, 0xf0, 0xff, 0xf0, 0xff, 0xf0, 0xff, 0xe0, 0x7f, 0xc0, 0x3f, 0x80, 0x1f, 0x00, 0x0f};
    static const QCursor cursor = makeCursor(bits, mask, 5, 7);
    return cursor;
}

QLine clipLine(const QRect& rect, const QLine& line)
{
    int x1 = line.x1();
    int y1 = line.y1();
    int x2 = line.x2();
    int y2 = line.y2();
    if (!clipSegment(x1, y1, x2, y2, rect.left(), rect.right(), rect.top(), rect.bottom()))
        return QLine(0, 0, 0, 0);
    return QLine(x1, y1, x2, y2);
}

QLineF clipLineF(const QRectF& rect, const QLineF& line)
{
    qreal x1 = line.x1();
    qreal y1 = line.y1();
    qreal x2 = line.x2();
    qreal y2 = line.y2();
    if (!clipSegment(
            x1, y1, x2, y2, rect.left(), rect.left() + rect.width(), rect.top(), rect.top() + rect.height()))
        return QLineF(0, 0, 0, 0);
    return QLineF(x1, y1, x2, y2);
}

QPolygon clipPolygon(const QRect& rect, const QPolygon& polygon, bool closed)
{
    return clipToBounds(
        polygon, rect.x(), rect.x() + rect.width(), rect.y(), rect.y() + rect.height(), closed);
}

QPolygon clipPolygon(const QRectF& rect, const QPolygon& polygon, bool closed)
{
    const int left = static_cast<int>(std::ceil(rect.left()));
    const int top = static_cast<int>(std::ceil(rect.top()));
    const int right = static_cast<int>(std::floor(rect.left() + rect.width()));
    const int bottom = static_cast<int>(std::floor(rect.top() + rect.height()));
    return clipToBounds(polygon, left, right, top, bottom, closed);
}

QPolygonF clipPolygonF(const QRectF& rect, const QPolygonF& polygon, bool closed)
{
    return clipToBounds(
        polygon, rect.left(), rect.left() + rect.width(), rect.top(), rect.top() + rect.height(), closed);
}

} // namespace rkBase
