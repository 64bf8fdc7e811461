#include "base/qt/graphics/QRKGraphicsMultiPolygonItem.h"
#include "base/qt/graphics/QRKGraphicsMultiPolylineItem.h"
#include "base/qt/graphics/QRKGraphicsPolyLineItem.h"
#include "base/qt/graphics/QRKGraphicsVertexCloudItem.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using namespace rkBase;

QImage paintItem(QGraphicsItem& item, QSize size = QSize(40, 40))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    item.paint(&painter, nullptr, nullptr);
    return image;
}

bool isRed(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y) == QColor(Qt::red);
}

TEST(GraphicsShapeItems, EmptyItemsHaveANullRectangleAndPaintNothing)
{
    QRKGraphicsMultiPolygonItem polygons({}, {});
    QRKGraphicsMultiPolylineItem polylines({}, {});
    QRKGraphicsPolyLineItem line({});
    QRKGraphicsVertexCloudItem cloud({});
    EXPECT_TRUE(polygons.boundingRect().isNull());
    EXPECT_TRUE(polylines.boundingRect().isNull());
    EXPECT_TRUE(line.boundingRect().isNull());
    EXPECT_TRUE(cloud.boundingRect().isNull());
    EXPECT_TRUE(cloud.childItems().isEmpty());
    QImage blank(40, 40, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(paintItem(polygons), blank);
    EXPECT_EQ(paintItem(line), blank);
}

TEST(GraphicsShapeItems, TheBoundingRectangleSpansTheVertices)
{
    QRKGraphicsPolyLineItem line({QPointF(3, -2), QPointF(-1, 5), QPointF(7, 1)});
    EXPECT_EQ(line.boundingRect(), QRectF(QPointF(-1, -2), QPointF(7, 5)));
    QRKGraphicsMultiPolygonItem polygon({QPointF(2, 2), QPointF(2, 2)}, {2});
    EXPECT_EQ(polygon.boundingRect(), QRectF(2, 2, 0, 0));
}

TEST(GraphicsShapeItems, AMultiPolygonFillsEachRingWithoutItsClosingVertex)
{
    // Two parts of four vertices each; part ends (4, 8). The last vertex of
    // each part lies away from its triangle, so that drawing it would show.
    const QVector<QPointF> vertices {QPointF(2, 2), QPointF(18, 2), QPointF(2, 18), QPointF(39, 2),
        QPointF(22, 22), QPointF(38, 22), QPointF(22, 38), QPointF(0, 39)};
    QRKGraphicsMultiPolygonItem item(vertices, {4, 8});
    item.setBrush(Qt::red);
    const QImage image = paintItem(item);
    EXPECT_TRUE(isRed(image, 6, 6)); // inside the first triangle
    EXPECT_TRUE(isRed(image, 26, 26)); // inside the second
    EXPECT_FALSE(isRed(image, 15, 15)); // beyond the first triangle's hypotenuse
    // The closing vertices (39, 2) and (0, 39) were left out.
    EXPECT_FALSE(isRed(image, 30, 4));
    EXPECT_FALSE(isRed(image, 4, 36));
}

TEST(GraphicsShapeItems, PartEndsBeyondTheVerticesAreHeldToTheList)
{
    const QVector<QPointF> vertices {QPointF(2, 2), QPointF(18, 2), QPointF(2, 18), QPointF(2, 2)};
    QRKGraphicsMultiPolygonItem item(vertices, {4, 400});
    item.setBrush(Qt::red);
    EXPECT_TRUE(isRed(paintItem(item), 6, 6));
}

TEST(GraphicsShapeItems, PolylinesAreDrawnInTheBrushColour)
{
    const QVector<QPointF> vertices {QPointF(5, 5), QPointF(35, 5), QPointF(35, 35), QPointF(99, 99)};
    QRKGraphicsMultiPolylineItem item(vertices, {4});
    item.setBrush(Qt::red);
    const QImage image = paintItem(item);
    EXPECT_TRUE(isRed(image, 20, 5));
    EXPECT_TRUE(isRed(image, 35, 20));
    EXPECT_FALSE(isRed(image, 20, 20)); // not filled, not closed

    QRKGraphicsPolyLineItem single({QPointF(5, 5)});
    single.setBrush(Qt::red);
    QImage blank(40, 40, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(paintItem(single), blank);
    QRKGraphicsPolyLineItem two({QPointF(5, 20), QPointF(35, 20)});
    two.setBrush(Qt::red);
    const QImage segment = paintItem(two);
    EXPECT_TRUE(isRed(segment, 20, 20));
    EXPECT_FALSE(isRed(segment, 20, 25));
}

TEST(GraphicsShapeItems, SmallCloudsAreDotsAndLargeOnesOneHatchedBox)
{
    QVector<QPointF> points;
    for (int i = 0; i < QRKGraphicsVertexCloudItem::kLargeCloud - 1; ++i)
        points.append(QPointF(i % 1000, i / 1000));
    {
        QRKGraphicsVertexCloudItem cloud(points);
        const auto children = cloud.childItems();
        ASSERT_EQ(children.size(), QRKGraphicsVertexCloudItem::kLargeCloud - 1);
        auto* dot = qgraphicsitem_cast<QGraphicsEllipseItem*>(children.at(1001));
        ASSERT_NE(dot, nullptr);
        EXPECT_EQ(dot->pos(), QPointF(1, 1));
        EXPECT_EQ(dot->rect(), QRectF(0, 0, 10, 10));
        EXPECT_EQ(dot->brush().color(), QColor(Qt::blue));
        EXPECT_EQ(dot->pen().color(), QColor(Qt::white));
        EXPECT_EQ(dot->pen().width(), 2);
        EXPECT_TRUE(dot->flags() & QGraphicsItem::ItemIgnoresTransformations);
        EXPECT_TRUE(cloud.boundingRect().isNull());
    }
    points.append(QPointF(-50, 500));
    QRKGraphicsVertexCloudItem cloud(points);
    const auto children = cloud.childItems();
    ASSERT_EQ(children.size(), 1);
    auto* box = qgraphicsitem_cast<QGraphicsRectItem*>(children.first());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->rect(), QRectF(QPointF(-50, 0), QPointF(999, 500)));
    EXPECT_EQ(box->brush().style(), Qt::Dense2Pattern);
}

} // namespace
