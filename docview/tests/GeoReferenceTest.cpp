#include "docview/GeoReference.h"

#include "base/qt/product/rkProductInfo.h"
#include "docview/Document.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/CommandManager.h"
#include "model/attribute/Color.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Geo.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/ModelExceptions.h"
#include "model/inc/ModelMessage.h"
#include "model/inc/Set.h"

#include <gtest/gtest.h>

#include <QObject>

#include <limits>
#include <string>

using namespace nquarex;
using namespace nquarex::docview;

namespace nquarex {
namespace {

class ModelMessageCount : public QObject
{
    Q_OBJECT

public:
    ModelMessageCount() { model::ModelMessage::subscribe(this, Qt::DirectConnection); }
    ~ModelMessageCount() override { model::ModelMessage::unsubscribe(this); }

    int messages = 0;
    model::ModelMessage::GeoChangeMap last;

public slots:
    void handle_message(model::ModelMessage& message)
    {
        ++messages;
        last = message.geo_change_map();
    }
};

} // namespace
} // namespace nquarex

namespace {

class GeoReferenceTest : public ::testing::Test
{
protected:
    void SetUp() override { rkBase::rkProductInfo::init("QuarexViewer"); }
    void TearDown() override
    {
        auto& manager = housekeeping::DocumentManager::instance();
        for (const auto& id : manager.current_documents())
            manager.destroy_document(id, true, true, false, housekeeping::DocumentId::null());
    }

    static Document& newDocument()
    {
        return dynamic_cast<Document&>(housekeeping::DocumentManager::instance().create_document());
    }
    static model::Model& modelOf(Document& document) { return static_cast<model::Model&>(document.model()); }

    static std::shared_ptr<model::Geo> addLine(Document& document)
    {
        model::Model& mdl = modelOf(document);
        auto shape = std::make_shared<model::geo::geo_shapes::GeoPolylineCollection>();
        shape->addVertex(model::Point3<double>(0, 0, 0));
        shape->addVertex(model::Point3<double>(10, 0, 0));
        auto geo = std::make_shared<model::Geo>(
            shape, std::make_shared<model::AttributeHandler>(&mdl.attribute_registry()));
        mdl.insert(geo);
        return geo;
    }
};

} // namespace

TEST_F(GeoReferenceTest, IdentityAndComparison)
{
    const GeoReference none;
    EXPECT_EQ(none.doc_id(), housekeeping::DocumentId::null());
    EXPECT_EQ(none.geo_id(), model::GeoId::null());
    // No document is asked for a null document.
    EXPECT_FALSE(none.is_valid_geo());
    EXPECT_EQ(none, GeoReference());
    EXPECT_EQ(GeoReference(std::shared_ptr<model::Geo>()), none);

    Document& first = newDocument();
    Document& second = newDocument();
    const auto geo = addLine(first);
    const GeoReference ref(geo);
    EXPECT_EQ(ref.doc_id(), first.id());
    EXPECT_EQ(ref.geo_id(), geo->id());
    EXPECT_EQ(GeoReference(*geo), ref);
    EXPECT_EQ(GeoReference(std::shared_ptr<const model::Geo>(geo)), ref);
    const GeoReference elsewhere(second.id(), geo->id());
    EXPECT_FALSE(elsewhere == ref);
    EXPECT_TRUE(elsewhere != ref);
    EXPECT_FALSE(ref != GeoReference(ref));

    EXPECT_EQ(GeoReference(first.id(), 42).geo_id(), model::GeoIdFromInteger(42));
    // A negative number reads as the unsigned extraction takes it.
    EXPECT_EQ(GeoReference(first.id(), -1).geo_id(),
        model::GeoIdFromInteger(std::numeric_limits<std::uint64_t>::max()));
}

TEST_F(GeoReferenceTest, LooksTheGeoUpOnEveryUseAndFailsSoftlyOnlyWhereItShould)
{
    Document& document = newDocument();
    const auto geo = addLine(document);
    const GeoReference ref(geo);
    EXPECT_TRUE(ref.is_valid_geo());
    EXPECT_EQ(ref.geo(), geo);
    EXPECT_EQ(ref->id(), geo->id());
    EXPECT_EQ(ref.geo_type(), geo->shape()->key());
    EXPECT_EQ(&ref.model(), &modelOf(document));
    EXPECT_EQ(ref.boundingBox().max.x(), 10.0);

    modelOf(document).erase(geo->id(), nullptr);
    EXPECT_FALSE(ref.is_valid_geo());
    EXPECT_EQ(ref.geo_type(), "");
    try {
        ref.geo();
        FAIL() << "no exception for an erased geo";
    } catch (const model::ModelException& e) {
        EXPECT_EQ(e.number(), 1001u);
        EXPECT_NE(std::string(e.what()).find("GeoReference - The GeoId matches no Geo in the Model"), std::string::npos);
    }
    EXPECT_THROW(ref.boundingBox(), model::ModelException);

    // A closed document fails in the document manager's look-up.
    const auto closedId = document.id();
    housekeeping::DocumentManager::instance().destroy_document(
        closedId, true, true, false, housekeeping::DocumentId::null());
    EXPECT_ANY_THROW(GeoReference(closedId, 1).is_valid_geo());
}

TEST_F(GeoReferenceTest, FindsTheFirstSetOfAKindThatHoldsTheGeo)
{
    Document& document = newDocument();
    const auto geo = addLine(document);
    const GeoReference ref(geo);
    EXPECT_EQ(ref.get_set("Group"), nullptr);
    EXPECT_EQ(ref.get_horizon(), nullptr);
    EXPECT_EQ(ref.get_section(), nullptr);

    model::Model& mdl = modelOf(document);
    auto group = mdl.geosets().create("G1", "Group", model::GeoId::null());
    auto horizon = mdl.geosets().create("H1", model::Set::HORIZON_SET_TYPE, model::GeoId::null());
    ASSERT_TRUE(group && horizon);
    horizon->insert(geo->id(), nullptr);

    EXPECT_EQ(ref.get_horizon(), horizon);
    EXPECT_EQ(ref.get_set(model::Set::HORIZON_SET_TYPE), horizon);
    EXPECT_EQ(ref.get_set("Group"), nullptr);
    EXPECT_EQ(ref.get_section(), nullptr);
}

TEST_F(GeoReferenceTest, TransformChangesTheGeoAndAnnouncesItOnce)
{
    Document& document = newDocument();
    const auto geo = addLine(document);
    GeoReference ref(geo);
    ModelMessageCount probe;
    const auto shift = model::Matrix4x4<double>::translation(0.0, 5.0, 0.0);
    ref.transform(shift);
    EXPECT_EQ(probe.messages, 1);
    ASSERT_EQ(probe.last.count(geo->id()), 1u);
    EXPECT_EQ(probe.last.at(geo->id()), model::ModelMessage::GeoModified);
    EXPECT_DOUBLE_EQ(ref.boundingBox().min.y(), 5.0);

    modelOf(document).erase(geo->id(), nullptr);
    const int afterErase = probe.messages;
    EXPECT_THROW(ref.transform(shift), model::ModelException);
    EXPECT_EQ(probe.messages, afterErase);
}

TEST_F(GeoReferenceTest, RenamingRefusesEmptyAndTakenNamesAndIsUndoable)
{
    Document& document = newDocument();
    const auto geo = addLine(document);
    const auto other = addLine(document);
    GeoReference ref(geo);
    const std::string before = geo->name();
    document.modified(false);

    EXPECT_FALSE(GeoReference(document.id(), model::GeoId::null()).set_name("X"));
    EXPECT_FALSE(ref.set_name(""));
    EXPECT_FALSE(ref.set_name(other->name()));
    EXPECT_EQ(geo->name(), before);
    EXPECT_FALSE(document.modified());

    // The geo's own name is no clash.
    EXPECT_TRUE(ref.set_name(before));
    EXPECT_TRUE(ref.set_name("Fault A"));
    EXPECT_EQ(geo->name(), "Fault A");
    EXPECT_TRUE(document.modified());
    housekeeping::CommandManager::instance().undo(document.id());
    EXPECT_EQ(geo->name(), before);
}

TEST_F(GeoReferenceTest, AttributesGoThroughTheCommandOfTheirSystemType)
{
    Document& document = newDocument();
    const auto geo = addLine(document);
    GeoReference ref(geo);
    auto& registry = modelOf(document).attribute_registry();
    const int colour = registry.insert_property("Tint", rkBase::UnitRegistry::COLOR_SYSTEM_TYPE).first->second;
    registry.insert_property("Slope", rkBase::UnitRegistry::DIP_SYSTEM_TYPE);
    registry.insert_property("Depth", rkBase::UnitRegistry::REAL_SYSTEM_TYPE);

    EXPECT_FALSE(ref.set_object_attribute(-1, QVariant(1.0)));
    EXPECT_FALSE(ref.set_object_attribute(registry.properties_size(), QVariant(1.0)));
    EXPECT_FALSE(ref.set_object_attribute("", QVariant(1.0)));
    EXPECT_FALSE(ref.set_object_attribute("Unknown", QVariant(1.0)));
    EXPECT_FALSE(ref.set_object_attribute("Slope", QVariant(1.0)));
    EXPECT_FALSE(GeoReference(document.id(), model::GeoId::null()).set_object_attribute("Depth", QVariant(1.0)));

    const auto tint = [&] {
        return QColor(geo->attributes()->object_attribute<model::attribute::Color>(colour));
    };
    // A text that names a colour is converted; one that does not gives an
    // invalid colour.
    EXPECT_TRUE(ref.set_object_attribute("Tint", QVariant(QStringLiteral("red"))));
    EXPECT_EQ(tint(), QColor(Qt::red));
    EXPECT_TRUE(ref.set_object_attribute(colour, QVariant(QColor(Qt::blue))));
    EXPECT_EQ(tint(), QColor(Qt::blue));
    EXPECT_TRUE(ref.set_object_attribute("Tint", QVariant(QStringLiteral("no colour"))));
    EXPECT_FALSE(tint().isValid());
    EXPECT_TRUE(ref.set_object_attribute("Depth", QVariant(QStringLiteral("2.5"))));
}

TEST_F(GeoReferenceTest, SummariesFollowTheKindOfTheMainShape)
{
    Document& document = newDocument();
    model::Model& mdl = modelOf(document);
    const GeoReference line(addLine(document));
    auto mesh = std::make_shared<model::geo::geo_shapes::GeoTriangleMesh>();
    mesh->addVertex(1, model::Point3<double>(0, 0, 0));
    mesh->addVertex(2, model::Point3<double>(4, 0, 0));
    mesh->addVertex(3, model::Point3<double>(0, 3, 0));
    mesh->addVertex(4, model::Point3<double>(4, 3, 0));
    mesh->addTriangle(1, 2, 3);
    mesh->addTriangle(2, 4, 3);
    auto meshGeo = std::make_shared<model::Geo>(mesh, std::make_shared<model::AttributeHandler>(&mdl.attribute_registry()));
    mdl.insert(meshGeo);
    const GeoReference surface(meshGeo);

    EXPECT_EQ(line.area(), 0.0);
    EXPECT_EQ(line.numberOfFaces(), 0u);
    EXPECT_EQ(line.numberOfCells(), 0u);
    EXPECT_EQ(line.numberOfVertices(), 2u);
    EXPECT_DOUBLE_EQ(line.centroid().x(), 5.0);

    EXPECT_DOUBLE_EQ(surface.area(), 12.0);
    EXPECT_EQ(surface.numberOfFaces(), 2u);
    EXPECT_EQ(surface.numberOfVertices(), 4u);
    EXPECT_EQ(surface.numberOfEdges(), 0u);
    EXPECT_EQ(surface.numberOfCells(), 0u);

    mdl.erase(meshGeo->id(), nullptr);
    EXPECT_THROW(surface.area(), model::ModelException);
    EXPECT_THROW(surface.numberOfVertices(), model::ModelException);
}

TEST_F(GeoReferenceTest, UsedScalarVertexAttributesAreSortedInWithTheGivenNames)
{
    Document& document = newDocument();
    const auto geo = addLine(document);
    auto& registry = modelOf(document).attribute_registry();
    geo->attributes()->create_vertex_attribute_container("Porosity", rkBase::UnitRegistry::REAL_SYSTEM_TYPE, QColor(), "");
    geo->attributes()->create_vertex_attribute_container("Facies", rkBase::UnitRegistry::TEXT_SYSTEM_TYPE, QColor(), "");
    // Registered but carried by no vertex.
    registry.insert_property("Unused", rkBase::UnitRegistry::REAL_SYSTEM_TYPE);

    std::vector<std::string> names {"Zeta", "Alpha"};
    GeoReference(geo).get_used_scalar_vertex_attributes(names);
    EXPECT_EQ(names, (std::vector<std::string> {"Alpha", "Porosity", "Zeta"}));
}

#include "GeoReferenceTest.moc"
