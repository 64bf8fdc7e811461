#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Paints its left half red and its right half blue, so a grab shows both that
// the widget painted and where.
class HalvesWidget : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(0, 0, width() / 2, height(), Qt::red);
        painter.fillRect(width() / 2, 0, width() - width() / 2, height(), Qt::blue);
    }
};

} // namespace

TEST(QtWidgets, OffscreenWidgetGrabsItsPaintedPixels)
{
    HalvesWidget widget;
    widget.resize(40, 30);
    const QImage image = widget.grab().toImage();

    ASSERT_EQ(image.size(), QSize(40, 30));
    EXPECT_EQ(QColor(image.pixel(5, 15)), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(35, 15)), QColor(Qt::blue));
}
