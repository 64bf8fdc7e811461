#pragma once

#include <QCursor>
#include <QLine>
#include <QPolygon>
#include <QRect>
#include <QString>

class QMainWindow;
class QWidget;

// Window, cursor and clipping helpers shared by the programs and the view
// libraries.
namespace rkBase {

// Moves and shrinks a window that lies on no screen into the primary screen's
// available area; a window on a screen is left as it is. False for a widget
// that is not a window.
bool QFitWindowToScreen(QWidget* window);
// Restores size, position, maximised state and dock layout from the settings
// group named after the window and the product version, then fits the window
// to a screen.
bool QRestoreMainWindow(QMainWindow* window);
// Saves what QRestoreMainWindow reads; size and position only while the
// window is not maximised, so a maximised window comes back to its last
// normal geometry.
void QSaveMainWindow(QMainWindow* window);
// The display's device pixel ratio from the settings, 1.0 when not set.
double QDevicePixelRatio();
bool QRetinaDisplay();
// Sets the widget's style sheet to the UTF-8 content of the file; nothing when
// the file cannot be read.
void QSetStyleSheet(QWidget* widget, const QString& path);

// The cursors of the 3D and map views, made once and copied out.
QCursor RKPanCursor();
QCursor RKRotateCursor();
QCursor RKZoomCursor();

// The part of the line inside the rectangle (Cohen-Sutherland), or the null
// line when none of it is. clipLine computes in integers, as pixels.
QLine clipLine(const QRect& rect, const QLine& line);
QLineF clipLineF(const QRectF& rect, const QLineF& line);
// The polygon (closed) or polyline (open) cut to the rectangle
// (Sutherland-Hodgman). A real rectangle is first shrunk to whole pixels.
QPolygon clipPolygon(const QRect& rect, const QPolygon& polygon, bool closed);
QPolygon clipPolygon(const QRectF& rect, const QPolygon& polygon, bool closed);
QPolygonF clipPolygonF(const QRectF& rect, const QPolygonF& polygon, bool closed);

} // namespace rkBase
