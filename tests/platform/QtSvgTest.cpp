#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

TEST(QtSvg, RendersATinyDrawing)
{
    QSvgRenderer renderer(
        QByteArrayLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\">"
                          "<rect x=\"0\" y=\"0\" width=\"10\" height=\"20\" fill=\"#ff0000\"/>"
                          "</svg>"));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), QSize(20, 20));

    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();

    EXPECT_EQ(QColor(image.pixel(4, 10)), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(15, 10)), QColor(Qt::white));
}
