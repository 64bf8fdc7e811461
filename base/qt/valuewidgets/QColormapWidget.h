#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class QDialog;
class RKColormap;

namespace Ui {
class QColormapProperties;
}

namespace rkBase {
class UnitManager;
class UnitRegistry;
} // namespace rkBase

// A colour map shown as a colour bar: a strip of the map's colours with value
// labels and a title line (title, power-of-ten exponent, unit), horizontal or
// vertical.
//
// In display mode (the default) the bar is a legend: a double-click opens the
// "Colour Map Properties" dialog, whose choices are kept per named legend in
// the settings. In editable mode the user selects, drags, inserts, deletes and
// recolours the stops of the map, drops colours on it and rotates its colours
// with the arrow keys; every change is made in the shared map itself and
// announced with colormap_changed_signal.
//
// The bar is drawn into an image whenever its data, size or choices change;
// paintEvent only shows the finished pixmap. A vertical bar is drawn as a
// horizontal one and turned, so that values grow upwards. GUI thread only.
class QColormapWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)
    Q_PROPERTY(bool editable READ editable WRITE setEditable)
    Q_PROPERTY(bool showUnits READ showUnits WRITE setShowUnits)
    Q_PROPERTY(QString title READ title WRITE setTitle)

public:
    // A bar of the given size, for pictures drawn without a window.
    QColormapWidget(QWidget* parent, const QSize& size);
    // A 216 x 50 bar; the name is not used.
    explicit QColormapWidget(QWidget* parent = nullptr, const char* name = nullptr);
    // A legend with values shown, whose display choices are read from and
    // written to the settings group "colourmap_legend_" + settingsName.
    QColormapWidget(QWidget* parent, QString settingsName, Qt::Orientation orientation);
    ~QColormapWidget() override;

    // An empty pointer is ignored. The bar shows and edits the map in place.
    void setColormap(std::shared_ptr<RKColormap> map);
    std::shared_ptr<RKColormap> colormap() const { return m_colormap; }
    // The bar then shows the error icon.
    void clearColormap();

    Qt::Orientation orientation() const { return m_orientation; }
    void setOrientation(Qt::Orientation orientation);
    bool editable() const { return m_editable; }
    bool showUnits() const { return m_showValues; }
    // Value labels on or off; scientific notation and unit follow the dialog.
    void setShowUnits(bool on);
    void setScientificNotation(bool on);
    const QString& title() const { return m_title; }
    void setTitle(const QString& title);
    void setTitleOnly(const QString& title) { m_title = title; }
    // The attribute whose unit and precision the labels take from the registry.
    void setIdProperty(const int& id) { m_idProperty = id; }
    // When false, labels of an elevation quantity show the negated value.
    void setInElevation(bool on) { m_inElevation = on; }
    bool inElevation() const { return m_inElevation; }
    void setReversedVerticalDisplay(bool on) { m_reverseVertical = on; }
    // The foreground becomes white on black, else black.
    void setBackgroundColor(const QColor& colour);
    double colourOpacity() const { return m_colourOpacity; }
    void setColourOpacity(double opacity);
    void setColourOpacityOnly(double opacity) { m_colourOpacity = opacity; }
    bool dragging() const { return m_dragging; }
    int activeValueIndex() const { return m_activeIndex; }
    const QPixmap& pixmap() const { return m_pixmap; }

    rkBase::UnitRegistry* registry() const { return m_registry; }
    void registry(rkBase::UnitRegistry* registry);
    std::shared_ptr<rkBase::UnitManager> unitManager() const { return m_unitManager; }
    void unitManager(std::shared_ptr<rkBase::UnitManager> manager);

    // Blocks the dialog's controls and then the widget itself.
    void blockSignals(bool block);

    // Draws the bar (also rebuilds the stop positions used by the editing).
    void buildPixmap();
    // The thickness of the label strip and the height of the title line, for
    // views that lay out their legend area. The first also sets the exponent.
    int setUnitMarginSize();
    int setTitleMarginSize();

    QSize sizeHint() const override;

    // Editing of the stops.
    double activeValue() const;
    QColor activeColor() const;
    void setActiveValueIndex(int index);
    // Moves the active stop to a value strictly between its neighbours.
    void setActiveValue(double value);
    void setActiveAlpha(int alpha);
    // Inserts a stop at the last press position.
    bool insert();
    // Deletes the active stop; the first and the last cannot be deleted.
    bool del();
    bool reverse();
    bool rotate(bool up);

public slots:
    void setEditable(bool on);
    void onShowValues(bool on);
    void onScientificNotation(bool on);
    void onShowTitle(bool on);
    void onShowUnit(bool on);
    void onReverseVerticalDisplay(bool on);
    // Redraws when the unit or precision of the labels changed.
    void onUnitDisplay();

signals:
    void colormap_changed_signal(RKColormap* color_values);
    void active_index_changed_signal(int i);
    void active_value_changed_signal(double v);
    // A display choice changed the room the bar needs.
    void colormapUnitChangedSignal(Qt::Orientation orientation);

protected slots:
    void writeSettings();

protected:
    void initialize();
    void initDialog();
    void readSettings();
    void drawContents(QPainter* painter);

    bool insert(int x);
    bool setColour(int x);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QString format(double value, int decimals) const;
    int precision() const;
    QString unitDisplay() const;
    unsigned int pos_from_value(double value, int length, double min, double range) const;
    double value_from_pos(int x) const;

    // Helpers of the drawing and the editing.
    void recreateCanvas();
    void updateEditingState(bool followParent);
    bool computeTooDense() const;
    bool displayMode() const { return !m_editable; }
    double labelScale() const;
    // Index of the first stop position within reach of x, or -1.
    int nearStop(int x) const;
    int stopPosition(int index) const;
    double stopValue(int index) const;
    void resetHighlight();

    QPixmap m_pixmap;
    QImage m_canvas;
    int m_height = 50;
    int m_width = 216;
    int m_precision = 2;
    int m_exponent = 0;
    int m_idProperty = -1;
    std::shared_ptr<RKColormap> m_colormap;
    bool m_highlightStops = false;
    bool m_editable = false;
    bool m_tooDense = false;
    Qt::Orientation m_orientation = Qt::Horizontal;
    bool m_scientificNotation = false;
    bool m_showUnit = true;
    bool m_showValues = false;
    bool m_showTitle = true;
    QString m_title;
    QString m_unitText;
    std::shared_ptr<rkBase::UnitManager> m_unitManager;
    rkBase::UnitRegistry* m_registry = nullptr;
    bool m_inElevation = true;
    bool m_reverseVertical = false;
    QString m_settingsName;
    QString m_settingsGroup;
    QColor m_background {Qt::white};
    QColor m_foreground {Qt::black};
    double m_colourOpacity = 1.0;
    // Pixel along the bar -> value of the stop drawn there.
    std::map<int, double> m_stopPositions;
    int m_activeIndex = -1;
    int m_dragPosition = -1;
    bool m_dragging = false;
    QPoint m_pressPosition;
    QWidget* m_parent = nullptr;
    QDialog* m_dialog = nullptr;
    std::unique_ptr<Ui::QColormapProperties> m_form;
};
