#pragma once

#include <QFrame>
#include <QImage>
#include <QList>
#include <QPalette>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class QFontMetrics;

namespace rkBase {
class QAxisRangeDialog;
class UnitManager;
} // namespace rkBase

// The ruler along one side of a plot: it maps a value range onto its length
// in pixels, chooses a tick step, lays out value labels in the display unit of
// its unit manager, shows an optional title with the unit, and lets the user
// open the axis range dialog (double-click), ask for guide lines and change
// the label font. Logarithmic rulers keep their ranges as log10 values.
//
// The ruler is laid out and painted as a horizontal strip into an image,
// which is turned for the vertical positions; paintEvent only draws the
// finished pixmap. With a scroll extent above 1 the image covers a wider range
// than is visible, so that a pan that keeps the span only moves the pixmap.
//
// Charts paint rulers into their own pictures with drawAxis, and views render
// them without a widget (printing, vector export) with pixmapFromParams.
// GUI thread only.
class QCartesianAxisWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(Position position READ position WRITE setPosition)
    Q_PROPERTY(double minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(bool drawTitle READ drawTitle WRITE setDrawTitle)
    Q_PROPERTY(bool suppressUnitLabel READ suppressUnitLabel WRITE setSuppressUnitLabel)
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(Qt::Orientation labelOrientation READ labelOrientation WRITE setLabelOrientation)
    Q_PROPERTY(double scrollExtent READ scrollExtent WRITE setScrollExtent)
    Q_PROPERTY(bool useHighlightedColour READ useHighlightedColour WRITE setUseHighlightedColour)
    Q_PROPERTY(bool logarithmic READ logarithmic WRITE setLogarithmic)

public:
    // Where the ruler stands: horizontal rulers above (ticks facing down) or
    // below the plot, vertical ones left or right of it with values growing
    // upwards, or downwards for the depth positions. The negated positions
    // label negated values when a unit manager is bound.
    enum Position
    {
        Top = 0,
        Bottom = 1,
        TopNegated = 2,
        BottomNegated = 3,
        Left = 4,
        Right = 5,
        LeftDepth = 6,
        RightDepth = 7
    };
    Q_ENUM(Position)

    // One label of a layout.
    struct PositionInfo
    {
        // Measures the label: the text with a space before and after (and the
        // display unit tag of the manager, when given), font height high;
        // width and height exchanged when the label is turned.
        PositionInfo(double value, int pixel, const QString& text, int alignment, bool turned,
            QFontMetrics& metrics, std::shared_ptr<rkBase::UnitManager> unitManager);

        double value; // display units (log10 units on a logarithmic ruler)
        int pixel; // along the image, 0 at the minimum end
        bool drawn = false; // taken by a paint pass
        int fit = 0; // 0 untested, 1 fits, -1 overlaps, -2 outside the image
        QString text;
        QRect rectangle;
        int alignment; // Qt::AlignLeft first, Qt::AlignRight last, else centred
    };

    // Tick length and label distance of the widgetless rendering, as
    // fractions of the ruler's thickness.
    static const double m_dMarkerLinePosFrac;
    static const double m_dLabelPosFrac;

    // The name is not used.
    explicit QCartesianAxisWidget(QWidget* parent = nullptr, const char* name = nullptr);
    ~QCartesianAxisWidget() override;

    Position position() const { return m_position; }
    void setPosition(Position position);
    double minValue() const;
    double maxValue() const;
    // Widens equal limits by 1 on each side and orders them.
    void setRange(double a, double b);
    bool logarithmic() const { return m_logarithmic; }
    // Also resets the range: 0.1 to 10 when logarithmic, else 0 to 100.
    void setLogarithmic(bool on);
    double zoom() const { return m_zoom; }
    int offset() const { return m_offset; }
    double scrollExtent() const { return m_scrollExtent; }
    bool drawTitle() const { return m_drawTitle; }
    void setDrawTitle(bool on);
    const QString& title() const { return m_title; }
    void setTitle(const QString& title);
    bool suppressUnitLabel() const { return m_suppressUnitLabel; }
    void setSuppressUnitLabel(bool on);
    Qt::Orientation labelOrientation() const { return m_labelOrientation; }
    void setLabelOrientation(Qt::Orientation orientation);
    bool useHighlightedColour() const { return m_useHighlightedColour; }
    void setUseHighlightedColour(bool on) { m_useHighlightedColour = on; }
    void setGuideLinesAvailable(bool on) { m_guideLinesAvailable = on; }
    void setFontOnly(bool on);
    // Fixed decimals of linear labels; -1 chooses them from the step or the
    // unit manager.
    int displayPrecision() const { return m_displayPrecision; }
    void setDisplayPrecision(int decimals) { m_displayPrecision = decimals; }
    // Owned by the caller; re-announced after every rebuild.
    void setValuePerPixel(double value) { m_valuePerPixel = value; }
    std::shared_ptr<rkBase::UnitManager> unitManager() const { return m_unitManager; }
    void setUnitManager(std::shared_ptr<rkBase::UnitManager> manager);
    const QPixmap& pixmap() const { return m_pixmap; }
    // Labels of the last layout, in value order.
    const std::vector<PositionInfo>& labels() const { return m_labels; }
    double step() const { return m_step; }
    const QPoint& scrollOffset() const { return m_scrollOffset; }
    // Interior tick positions in widget coordinates, for grid lines.
    const QList<int>& gridLines() const { return m_gridLines; }

    // Widens the range to the multiples of the step (linear) or whole decades
    // (logarithmic) beyond it, writes it to the arguments and shows it.
    void fitNiceRange(double& from, double& to);

    static double convertToLog(double x);
    static double convertFromLog(double x);

    QSize sizeHint() const override;

    // Paints the ruler beside a plot rectangle of a chart.
    void drawAxis(QPainter& painter, QRect plotRect);

    // Renders a ruler without a widget, for printing and vector export.
    static QPixmap pixmapFromParams(const QPalette& palette, int width, int height, int position,
        std::shared_ptr<rkBase::UnitManager> unitManager, const QFont& font, double min, double max,
        int last);
    static std::vector<PositionInfo> labelPositionsFromParams(QFontMetrics& metrics, int width, int height,
        int position, Qt::Orientation orientation, QRectF& largest, double min, double max,
        double& displayMin, double& displayMax, std::shared_ptr<rkBase::UnitManager> unitManager,
        double& step, int last);
    static QString formatString(
        double value, double step, std::shared_ptr<rkBase::UnitManager> unitManager, int decimals);
    static int testLabel(int index, std::vector<PositionInfo>& labels, QRect* rects, int edge, int position,
        int width, int height);
    static void drawLabel(int index, const std::vector<PositionInfo>& labels, const QRect& rect,
        QPainter& painter, int position, Qt::Orientation orientation, const QPalette& palette, double sx,
        double sy, std::shared_ptr<rkBase::UnitManager> unitManager);

public slots:
    void setMinValue(double value);
    void setMaxValue(double value);
    void setScrollExtent(double extent);
    void setMinMaxValue(double min, double max);
    void setOffset(int percent);
    void setZoom(double zoom);
    void redraw();
    void applyChanges();

signals:
    void gridSizeChanged(int firstPixel, int intervalPixel);
    void gridLinesChanged(const QList<int>& positions);
    void valuePerPixelChanged(double v);
    void axisRangeSet(double from, double to, bool keepAspectRatio);
    void intervalSet(double interval);
    void createDefinedGuideLine(QCartesianAxisWidget::Position p);
    void guideLineActivated(QCartesianAxisWidget::Position p);
    void guideLineDeActivated(bool bCreate);

protected slots:
    void displayUnitsChanged(const QString& category);
    void generateContextMenu();
    void onCreateDefinedGuideLine();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    void drawContents(QPainter* painter);
    QSize minimumSize() const { return sizeHint(); }
    QSize maximumSize() const { return sizeHint(); }

private:
    bool vertical() const { return m_position >= Left && m_position <= RightDepth; }
    bool depth() const { return m_position == LeftDepth || m_position == RightDepth; }
    bool labelsTurned() const;
    void fullRebuild();
    void buildLabelPositions();
    bool attemptSimpleScroll(double a, double b);
    // The text of a label. In logarithmic mode a value below 0 (below 1 on
    // the scale) is written with -value decimals, truncated, for the end
    // labels; an interior label, a digit of its decade, gets as many
    // decimals as that digit needs (truncation would write 0.2 as 0).
    QString formatString(double value, double step, int decimals, bool endLabel = true) const;
    void invalidateScrollCache();
    void emitValuePerPixel();

    void buildPixmap();
    void paintAxes(QPainter& painter, double sx, double sy);
    int testLabel(int index, std::vector<PositionInfo>& labels, QRect* rects, int edge);
    void drawLabel(int index, const std::vector<PositionInfo>& labels, const QRect& rect, QPainter& painter,
        double sx, double sy);

    std::shared_ptr<rkBase::UnitManager> m_unitManager;
    int m_displayPrecision = -1;
    QPixmap m_pixmap;
    std::vector<PositionInfo> m_labels;
    QImage m_image;
    int m_height = 50;
    int m_width = 216;
    Position m_position = Top;
    Qt::Orientation m_labelOrientation = Qt::Horizontal;
    double m_extendedMin = 0.0;
    double m_extendedMax = 100.0;
    double m_displayMin = 0.0;
    double m_displayMax = 100.0;
    double m_zoom = 1.0;
    double m_step = 10.0;
    int m_offset = 50;
    bool m_drawTitle = false;
    QString m_title {QStringLiteral("title")};
    bool m_suppressUnitLabel = false;
    int m_largestLabelExtent = 0;
    QPoint m_scrollOffset {0, 0};
    double m_scrollExtent = 1.0;
    double m_visibleMin = 0.0;
    double m_visibleMax = 100.0;
    QList<int> m_gridLines;
    int m_gridShift = 0;
    bool m_negated = false;
    bool m_logarithmic = false;
    rkBase::QAxisRangeDialog* m_rangeDialog = nullptr;
    bool m_intervalOverride = false;
    double m_overrideInterval = 100.0;
    bool m_fontOnly = true;
    bool m_guideLinesAvailable = false;
    bool m_useHighlightedColour = false;
    double m_valuePerPixel = 0.0;
};
