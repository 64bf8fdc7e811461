#pragma once

#include <QFrame>
#include <QImage>
#include <QPixmap>

#include <memory>

namespace rkBase {

class UnitManager;

// A map scale bar: given the length in the model unit of one pixel, it draws
// a bar of one significant digit times a power of ten metres (or feet, when
// the display unit is foot or mile), the left half filled, with its length and
// unit written above its right end. The bar is painted into an image whenever
// the scale, size or display unit changes; paintEvent only shows the pixmap.
class QCartesianScaleWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(double valuePerPixel READ valuePerPixel WRITE setValuePerPixel)

public:
    // The name is not used.
    explicit QCartesianScaleWidget(QWidget* parent = nullptr, const char* name = nullptr);
    ~QCartesianScaleWidget() override;

    double valuePerPixel() const { return m_valuePerPixel; }
    // Only a length unit manager (or none) is taken; any other manager is
    // ignored and the previous one stays. Takes effect at the next redraw.
    void setUnitManager(std::shared_ptr<UnitManager> manager);
    std::shared_ptr<UnitManager> unitManager() const { return m_unitManager; }
    const QPixmap& pixmap() const { return m_pixmap; }

    QSize sizeHint() const override;

public slots:
    // The model length of one pixel. A scale that is not positive, or a width
    // of zero, gives a picture without bar.
    void setValuePerPixel(double value);

protected slots:
    void displayUnitsChanged(const QString& category);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void drawContents(QPainter* painter);
    QSize minimumSize() const { return sizeHint(); }
    QSize maximumSize() const { return sizeHint(); }

private:
    void buildPixmap();

    std::shared_ptr<UnitManager> m_unitManager;
    QPixmap m_pixmap;
    QImage m_image;
    int m_height = 50;
    int m_width = 216;
    double m_valuePerPixel = 1.0;
};

} // namespace rkBase
