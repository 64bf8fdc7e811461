// The builders on the model library's own registrations alone: this file
// registers no kind, document, reader or factory.
#include "model/builder/MeshBuilder.h"
#include "model/builder/PolylineBuilder.h"
#include "model/builder/SectionBuilder.h"
#include "model/builder/SetBuilder.h"
#include "model/builder/VertexCloudBuilder.h"

#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"
#include "model/inc/Set.h"

#include <gtest/gtest.h>

namespace {

using namespace nquarex::model;
using namespace nquarex::model::builder;

TEST(ProductionRegistrations, BuildersMakeGeosAndSetsOfTheModelsOwnKinds)
{
    Model model;
    auto cloud = VertexCloudBuilder::create(&model);
    cloud->start(GeoId());
    cloud->insert_vertex(0, 0, 0);
    const int dip = cloud->property_to_id(AttributeName::DIP);
    ASSERT_NE(dip, -1);
    cloud->attach_attribute_to_vertex(0, dip, 35.0);
    const GeoId points = cloud->finish();

    auto line = PolylineBuilder::create(&model);
    line->start(GeoId());
    line->insert_vertex(0, 0, 10);
    line->insert_vertex(100, 0, -10);
    const GeoId trace = line->finish();

    auto mesh = MeshBuilder::create(&model);
    mesh->start(GeoId());
    for (auto [x, y] : {std::pair {0, 0}, {1, 0}, {0, 1}})
        mesh->insert_vertex(x, y, 0);
    mesh->insert_triangle(0, 1, 2);
    const GeoId surface = mesh->finish();

    EXPECT_EQ(model.findGeo(points)->geoType(), Geo::eTypeVertexCloud);
    EXPECT_EQ(model.findGeo(trace)->geoType(), Geo::eTypePolyLine);
    EXPECT_EQ(model.findGeo(surface)->geoType(), Geo::eTypeMeshSurface);
    EXPECT_EQ(model.attribute_registry().property_to_system_type(dip), "Real");

    SetBuilder horizon(&model);
    horizon.start("Top", "Horizon", true);
    horizon.insert_objects(std::vector<GeoId> {trace, surface});
    const GeoId top = horizon.finish();
    std::string stamped;
    EXPECT_TRUE(model.findGeo(surface)->object_attribute(AttributeName::HORIZON, stamped));
    EXPECT_EQ(stamped, "Top");
    EXPECT_TRUE(model.geosets().find(top)->isHorizonSet());

    SectionBuilder section(&model);
    section.start("A-A'", true, true);
    section.insert_object(trace);
    const GeoId id = section.finish();
    auto made = model.geosets().find(id);
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->isSectionSet());
    EXPECT_EQ(made->size(), 4u);
}

} // namespace
