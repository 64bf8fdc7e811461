// Items of every kind rendered on the render manager's own thread, as a 3D
// view queues them, and handed back to the GUI thread.
#include "model/geo/geo_shapes/GeoGrid.h"
#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/geo/geo_shapes/GeoWell.h"
#include "model/inc/Point3.h"
#include "vedra/render/shapes/tests/ShapeItemTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

using namespace nquarex;
using model::Point3;
namespace shapes = model::geo::geo_shapes;

TEST(ShapeRenderThreadTest, QueuedItemsOfEveryKindComeBackBuilt)
{
    shape_test::Scene scene;
    vedra::render::GeoViewItemContainer items;
    for (int copy = 0; copy < 4; ++copy) {
        auto cloud = std::make_shared<shapes::GeoVertexCloud>();
        auto lines = std::make_shared<shapes::GeoPolylineCollection>();
        auto polygon = std::make_shared<shapes::GeoPolygon>();
        auto well = std::make_shared<shapes::GeoWell>();
        for (int i = 0; i < 5; ++i) {
            const Point3<double> p(i + copy, (i * i) % 3, -i);
            cloud->addVertex(p);
            lines->addVertexEnd(p, 0);
            polygon->addVertexEnd(p, 0);
            well->addVertexEnd(Point3<double>(copy, 0, -10.0 * i), 0);
        }
        auto mesh = std::make_shared<shapes::GeoTriangleMesh>();
        const auto a = mesh->addVertex(Point3<double>(0, 0, copy));
        const auto b = mesh->addVertex(Point3<double>(1, 0, copy));
        const auto c = mesh->addVertex(Point3<double>(0, 1, copy));
        mesh->addTriangle(a, b, c);
        auto grid = std::make_shared<shapes::GeoGrid>(Point3<double>(0, 0, 0), 1.0, 1.0, 3, 3, 0.0);
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                grid->addVertex(i, j, double(copy));
        for (std::shared_ptr<model::AbstractGeoShape> shape :
            std::initializer_list<std::shared_ptr<model::AbstractGeoShape>>{cloud, lines, polygon, well, mesh, grid}) {
            auto item = scene.item(scene.add(shape, "geo"));
            ASSERT_TRUE(item);
            item->m_render_immediately = false;
            items.push_back(item);
        }
    }
    vedra::render::GeoViewItemContainer delivered;
    QObject::connect(&scene.manager(), &vedra::render::OSGRenderManager::items_rendered, &scene.manager(),
        [&](const vedra::render::GeoViewItemContainer& batch) {
            for (const auto& item : batch) {
                auto* osgItem = static_cast<vedra::render::OSGGeoViewItem*>(item.get());
                osgItem->postRender(false);
                delivered.push_back(item);
            }
        });
    scene.manager().render_geos(items);
    QElapsedTimer clock;
    clock.start();
    while (delivered.size() < items.size() && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(delivered.size(), items.size());
    for (const auto& item : delivered) {
        auto* osgItem = static_cast<vedra::render::OSGGeoViewItem*>(item.get());
        ASSERT_TRUE(osgItem->m_p_body.valid()) << osgItem->type();
        EXPECT_FALSE(shape_test::geometries(osgItem->m_p_body.get()).empty()) << osgItem->type();
    }
}

} // namespace
