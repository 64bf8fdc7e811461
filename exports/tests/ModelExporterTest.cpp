#include "exports/rkx/src/AbstractGeoExporter.h"
#include "exports/rkx/src/AbstractGeoExporterFactory.h"
#include "exports/rkx/src/ModelExporter.h"
#include "exports/rkx/src/XMLWriter.h"
#include "exports/tests/ExportTestSupport.h"
#include "exports/tests/ImageTestView.h"
#include "utilities/Colormap.h"
#include "utilities/ColormapKey.h"

#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AbstractGeoShape.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/attribute/Dip.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "platform/xferlib/BIOStream.h"
#include "platform/xferlib/BString.h"

#include <QColor>

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

using namespace nquarex;
using namespace nquarex::exports::rkx;

namespace {

class MemoryStream : public xferlib::BIOStream
{
public:
    MemoryStream()
        : BIOStream(5)
    {
    }
    int write(const unsigned char* data, int count) override
    {
        bytes.append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(count));
        return count;
    }
    std::string bytes;
};

// An exporter of polylines made of the base's common writers only, as the
// per-kind exporters put them together.
class LineTestExporter : public AbstractGeoExporter
{
public:
    void process() override
    {
        std::string text;
        getGeometricAttributes(text);
        writer().startElement("PolyLine", text);
        exportVertexList();
        writer().startElement(m_attributesTag);
        exportObjectAttributes();
        exportPointIndexAttributes();
        writer().endElement(m_attributesTag);
        export_colormaps();
        writer().endElement("PolyLine");
    }
};

TGeoExporterFactory<LineTestExporter> s_lineExporter(
    model::AbstractGeoShape::keyOf<model::geo::geo_shapes::GeoPolylineCollection>());

// A geo of the horizontal-image kind, for the names of the side files.
class ImageGeo : public model::Geo
{
public:
    using Geo::Geo;
    const std::string& key() const override
    {
        static const std::string s_key = "HorizontalImage";
        return s_key;
    }
};

class ModelExporterTest : public exports_test::DocumentFixture
{
protected:
    std::string write(ModelExporter& exporter)
    {
        MemoryStream stream;
        result = exporter.writeXML(&stream);
        return stream.bytes;
    }
    bool result = false;
};

struct Progress {
    std::vector<int> kinds;
    std::vector<int> counters;
    std::vector<std::string> names;
    ModelExporter* cancelAt = nullptr;
    int cancelAfter = -1;
};

void recordProgress(void* data, int kind, int counter, const xferlib::BString& name)
{
    auto* progress = static_cast<Progress*>(data);
    progress->kinds.push_back(kind);
    progress->counters.push_back(counter);
    progress->names.push_back(name.stdString());
    if (progress->cancelAt && static_cast<int>(progress->kinds.size()) == progress->cancelAfter)
        progress->cancelAt->cancel();
}

std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

} // namespace

TEST_F(ModelExporterTest, AnEmptyModelGivesTheHeaderOfEachSchema)
{
    docview::Document& document = newDocument();
    ModelExporter exporter(document, modelOf(document));

    exporter.version("1.6");
    EXPECT_EQ(exporter.version(), 16);
    std::string xml = write(exporter);
    EXPECT_TRUE(result);
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<GeoList schemaVersion=\"1.6\" "
                        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns=\"",
                  0),
        0u);
    EXPECT_NE(xml.find("rkx1_6.xsd\">\n\t<Culture>\n"), std::string::npos);
    EXPECT_EQ(count(xml, "<History "), 1u);
    EXPECT_NE(xml.find("\t<CoordinateSystem wkt=\"Undefined\" />\n"), std::string::npos);
    EXPECT_NE(xml.find("\t<UTM bb_x_min  =\""), std::string::npos);
    EXPECT_NE(xml.find("<PropertyToSystem property_type=\"image_map\" system_type=\"RealVector2\" />"),
        std::string::npos);
    EXPECT_EQ(xml.substr(xml.size() - 13), "</GeoList>\n\r\n");

    // Each save adds its record to the history; older schemas leave sections out.
    exporter.version("1.2");
    xml = write(exporter);
    EXPECT_NE(xml.find("schemaVersion=\"1.2\""), std::string::npos);
    EXPECT_NE(xml.find("rkx1_2.xsd"), std::string::npos);
    EXPECT_EQ(count(xml, "<History "), 2u);
    EXPECT_EQ(xml.find("<CoordinateSystem"), std::string::npos);
    EXPECT_EQ(xml.find("<UTM"), std::string::npos);

    exporter.version("1.4");
    xml = write(exporter);
    EXPECT_NE(xml.find("<CoordinateSystem"), std::string::npos);
    EXPECT_EQ(xml.find("<UTM"), std::string::npos);

    // A number outside the schemas opens as 1.6.
    exporter.version("2");
    EXPECT_EQ(exporter.version(), 20);
    xml = write(exporter);
    EXPECT_NE(xml.find("schemaVersion=\"1.6\""), std::string::npos);
}

TEST_F(ModelExporterTest, GeosGoThroughTheirExportersAndKindsWithoutOneAreLeftOut)
{
    docview::Document& document = newDocument();
    model::Model& model = modelOf(document);
    const auto first = addLine(document, "A & B");
    const auto cloud = addCloud(document, "Cloud");
    const auto third = addLine(document, "");
    first->setColor(QColor(255, 0, 0));
    first->set_object_attribute(model::AttributeName::IN_TIME, true);

    ModelExporter exporter(document, model);
    exporter.version("1.6");
    Progress progress;
    exporter.setProgressFunc(&recordProgress, &progress);
    const std::string xml = write(exporter);
    ASSERT_TRUE(result);

    const std::string firstId = std::to_string(first->id().getId());
    const std::string thirdId = std::to_string(third->id().getId());
    EXPECT_NE(xml.find("\t<PolyLine id=\"" + firstId + "\" name=\"A &amp; B\">\n"), std::string::npos) << xml;
    // A nameless geo is named by its id.
    EXPECT_NE(xml.find("<PolyLine id=\"" + thirdId + "\" name=\"" + thirdId + "\">"), std::string::npos);
    EXPECT_EQ(count(xml, "<PolyLine "), 2u);
    EXPECT_NE(xml.find("\t\t<VertexList  n=\"2\">\n\t\t\t<V x=\"0.000000\" y=\"0.000000\" z=\"0.000000\" />\n"
                       "\t\t\t<V x=\"10.000000\" y=\"0.000000\" z=\"0.000000\" />\n\t\t</VertexList>\n"),
        std::string::npos);
    // Colour and time flag under their written names; the name is not repeated.
    EXPECT_NE(xml.find("<attribute name=\"color\" "), std::string::npos);
    EXPECT_NE(xml.find("<attribute name=\"Time_or_depth\" "), std::string::npos);
    EXPECT_EQ(xml.find("<attribute name=\"Name\""), std::string::npos);
    // Both geos carry a colour besides their name.
    EXPECT_EQ(count(xml, "<AttributeToObject>"), 2u);

    // The geo progress counts every geo visited, written or not; the cloud
    // has no exporter and no call.
    std::vector<int> geoCounters;
    std::vector<std::string> geoNames;
    for (std::size_t i = 0; i < progress.kinds.size(); ++i) {
        if (progress.kinds[i] != 0 && progress.kinds[i] != 16) {
            geoCounters.push_back(progress.counters[i]);
            geoNames.push_back(progress.names[i]);
        }
    }
    EXPECT_EQ(geoCounters, (std::vector<int> { 0, 2 }));
    EXPECT_EQ(geoNames, (std::vector<std::string> { "A & B", "" }));
    (void)cloud;
}

TEST_F(ModelExporterTest, ARestrictionWritesOnlyTheChosenGeosWithTheirCountersInTheWalk)
{
    docview::Document& document = newDocument();
    addLine(document, "one");
    addLine(document, "two");
    const auto three = addLine(document, "three");
    ModelExporter exporter(document, modelOf(document));
    exporter.version("1.6");
    exporter.restrictedGeos({ three->id() });
    Progress progress;
    exporter.setProgressFunc(&recordProgress, &progress);
    const std::string xml = write(exporter);
    EXPECT_EQ(count(xml, "<PolyLine "), 1u);
    EXPECT_NE(xml.find("name=\"three\""), std::string::npos);
    std::vector<int> geoCounters;
    std::vector<std::string> geoNames;
    for (std::size_t i = 0; i < progress.kinds.size(); ++i) {
        if (progress.kinds[i] != 0 && progress.kinds[i] != 16) {
            geoCounters.push_back(progress.counters[i]);
            geoNames.push_back(progress.names[i]);
        }
    }
    EXPECT_EQ(geoNames, std::vector<std::string> { "three" });
    EXPECT_EQ(geoCounters, std::vector<int> { 2 });
}

TEST_F(ModelExporterTest, CancellingDuringTheGeosLeavesAClosedDocumentAndFails)
{
    docview::Document& document = newDocument();
    addLine(document, "one");
    addLine(document, "two");
    ModelExporter exporter(document, modelOf(document));
    exporter.version("1.6");
    Progress progress;
    progress.cancelAt = &exporter;
    // The header makes three calls; the first geo's call cancels.
    progress.cancelAfter = 4;
    exporter.setProgressFunc(&recordProgress, &progress);
    const std::string xml = write(exporter);
    EXPECT_FALSE(result);
    EXPECT_EQ(count(xml, "<PolyLine "), 1u);
    EXPECT_EQ(xml.substr(xml.size() - 13), "</GeoList>\n\r\n");
    // Once cancelled, a writer writes nothing more.
    EXPECT_TRUE(write(exporter).empty());
    EXPECT_FALSE(result);
}

TEST_F(ModelExporterTest, ErrorsAreLoggedAndReturnedAsFalse)
{
    docview::Document& document = newDocument();
    ModelExporter exporter(document, modelOf(document));
    exports_test::LogWatch log;
    EXPECT_FALSE(exporter.writeXML(nullptr));
    EXPECT_FALSE(exporter.writeXML());
    EXPECT_EQ(log.count("ModelExporter::Writing XML - Error in writing xml no output instance given."), 1);
    EXPECT_EQ(log.count("ModelExporter::writeXML - Temporary directory location is undefined."), 1);
}

TEST_F(ModelExporterTest, ChildGeosAndRunningIds)
{
    docview::Document& document = newDocument();
    ModelExporter exporter(document, modelOf(document));
    EXPECT_EQ(exporter.get_next_id(), 0);
    EXPECT_EQ(exporter.get_next_id(), 1);
    EXPECT_EQ(exporter.get_next_id(), 2);
    std::set<model::GeoId> children { model::GeoIdFromInteger(99) };
    exporter.childGeos(model::GeoIdFromInteger(1), children);
    EXPECT_EQ(children.size(), 1u);
    exporter.addChildGeo(model::GeoIdFromInteger(1), model::GeoIdFromInteger(5));
    exporter.addChildGeo(model::GeoIdFromInteger(1), model::GeoIdFromInteger(6));
    exporter.childGeos(model::GeoIdFromInteger(1), children);
    EXPECT_EQ(children, (std::set<model::GeoId> { model::GeoIdFromInteger(5), model::GeoIdFromInteger(6),
                            model::GeoIdFromInteger(99) }));
}

TEST_F(ModelExporterTest, ImageGeosAreListedAsSideFilesByTheirSchemaName)
{
    docview::Document& document = newDocument();
    model::Model& model = modelOf(document);
    auto image = std::make_shared<ImageGeo>(std::make_shared<model::geo::geo_shapes::GeoVertexCloud>(),
        std::make_shared<model::AttributeHandler>(&model.attribute_registry()));
    model.insert(image);
    addLine(document, "surface");
    const std::string id = std::to_string(image->id().getId());

    ModelExporter exporter(document, model);
    exporter.version("1.6");
    std::string main;
    std::vector<std::string> files { "stale" };
    exporter.getList(main, files);
    EXPECT_EQ(main, "main.xml");
    EXPECT_EQ(files, std::vector<std::string> { "Image_" + id + ".png" });
    EXPECT_FALSE(exporter.imageDraped(static_cast<int>(image->id().getId())));

    exporter.restrictedGeos({ model::GeoIdFromInteger(987654) });
    exporter.getList(main, files);
    EXPECT_TRUE(files.empty());

    // Without a temporary folder nothing can be written, and says so.
    exports_test::LogWatch log;
    EXPECT_FALSE(exporter.writeImage("Image_" + id + ".png"));
    EXPECT_EQ(log.count("Temporary directory location is undefined"), 1);
    MemoryStream stream;
    EXPECT_FALSE(exporter.writeImage("Image_" + id + ".png", nullptr));
    EXPECT_EQ(log.count("No output stream defined to write to"), 1);
    // Names of the older form are recognised and no longer written.
    EXPECT_TRUE(exporter.writeImage("Surface_12_3.png", &stream));
    EXPECT_TRUE(stream.bytes.empty());
}

// The common writers of the exporter base: object attributes in name order
// with the special forms, and per-vertex attributes under a restriction.
TEST_F(ModelExporterTest, TheCommonWritersFollowTheFormatsRules)
{
    docview::Document& document = newDocument();
    model::Model& model = modelOf(document);
    const auto line = addLine(document, "Top");
    line->setSurfaceName("Horizon A");
    auto handler = line->attributes();
    handler->create_property("Zeta", "Real", QColor(), "");
    handler->create_property("Alpha", "Real", QColor(), "");
    EXPECT_TRUE(line->set_object_attribute("Zeta", 2.5f));
    EXPECT_TRUE(line->set_object_attribute("Alpha", 1.0f));
    const int bedding = handler->create_property("Bedding", "Dip", QColor(), "");
    handler->set_object_attribute(bedding, std::make_shared<model::attribute::Dip>(30.0, 120.5, true));

    const int grade = handler->create_property("Grade", "Real", QColor(), "");
    const int hidden = handler->create_property("$Hidden", "Real", QColor(), "");
    auto shape = line->shape();
    auto vertices = std::dynamic_pointer_cast<model::geo::geo_shapes::GeoVertexShape>(shape);
    ASSERT_TRUE(vertices);
    auto it = vertices->beginVertices();
    const std::uint64_t firstKey = it.currentKey();
    ++it;
    const std::uint64_t secondKey = it.currentKey();
    handler->set_attribute(model::AttributeHandler::VERTEX_ATTACHMENT, firstKey, grade, 7.0f);
    handler->set_attribute(model::AttributeHandler::VERTEX_ATTACHMENT, secondKey, hidden, 8.0f);

    ModelExporter exporter(document, model);
    exporter.version("1.6");
    exporter.restrictedAttributes({ "Other" });
    std::string xml = write(exporter);
    ASSERT_TRUE(result);
    EXPECT_NE(xml.find("name=\"Horizon A:Top\""), std::string::npos);
    const std::size_t alpha = xml.find("<attribute name=\"Alpha\" ");
    const std::size_t zeta = xml.find("<attribute name=\"Zeta\" ");
    ASSERT_NE(alpha, std::string::npos);
    ASSERT_NE(zeta, std::string::npos);
    EXPECT_LT(alpha, zeta);
    EXPECT_NE(xml.find("<attribute name=\"dip\" v=\"30.00000000\" />"), std::string::npos);
    EXPECT_NE(xml.find("<attribute name=\"azimuth\" v=\"120.50000000\" />"), std::string::npos);
    EXPECT_NE(xml.find("<attribute name=\"overturned\" v=\"1\" />"), std::string::npos);
    // The visible vertex value lies outside the restriction: no element;
    // the hidden one makes an element that holds only the index.
    EXPECT_EQ(count(xml, "<AP>"), 1u);
    EXPECT_NE(xml.find("<AP>\n\t\t\t\t<PI>1</PI>\n\t\t\t</AP>"), std::string::npos) << xml;

    // Without a restriction both vertices are written, in schema 1.3 with a
    // vertex list that has no count.
    exporter.restrictedAttributes({});
    exporter.version("1.3");
    xml = write(exporter);
    EXPECT_EQ(count(xml, "<AP>"), 2u);
    EXPECT_NE(xml.find("<attribute name=\"Grade\" "), std::string::npos);
    EXPECT_NE(xml.find("\t\t<VertexList>\n"), std::string::npos);
}

TEST_F(ModelExporterTest, TheViewsSectionHoldsTheViewsAndTheLookOfTheirObjects)
{
    docview::Document& document = newDocument();
    model::Model& model = modelOf(document);
    const auto shown = addLine(document, "Shown");
    const auto hidden = addLine(document, "Hidden");
    auto* view = new exports_test::ImageTestView(&document);
    document.add_view(view);
    auto item = std::make_shared<exports_test::TestViewItem>(shown->id());
    item->setVisible(false);
    item->setImageOverlay(static_cast<int>(hidden->id().getId()), "draped");
    item->set_custom_properties({ { "count", boost::any(3) }, { "label", boost::any(std::string("a<b")) },
        { "flag", boost::any(true) } });
    auto map = std::make_shared<utilities::Colormap>();
    (*map)[0.0] = { QColor(255, 0, 0), QColor(255, 0, 0) };
    (*map)[10.0] = { QColor(0, 0, 255), QColor(0, 0, 255) };
    docview::AbstractViewItem::ColormapMap maps;
    maps[utilities::ColormapKey(-1, 0)] = map;
    maps[utilities::ColormapKey(-7, 0)] = map;
    item->set_colormapList(maps);
    item->active_colormap_key(utilities::ColormapKey(-1, 0));
    view->items = { item, std::make_shared<exports_test::TestViewItem>(hidden->id(), true) };
    auto* ignored = new exports_test::ImageTestView(&document);
    ignored->type = "FieldImageViewer";
    document.add_view(ignored);

    ModelExporter exporter(document, model);
    exporter.version("1.6");
    std::string xml = write(exporter);
    ASSERT_TRUE(result);
    EXPECT_EQ(count(xml, "<View "), 1u);
    EXPECT_NE(xml.find("\t<Views>\n\t\t<View type =\"3DViewOSG\" xy_units = \"metres\" z_units = \"metres\" z_type = "),
        std::string::npos)
        ;
    const std::string id = std::to_string(shown->id().getId());
    EXPECT_NE(xml.find("<Appearance id=\"" + id + "\" visible =\"0\" transparency = \"0\" display_mode= \"0\" image_id=\""
                  + std::to_string(hidden->id().getId()) + "\"  count=\"3\" label=\"a&lt;b\">"),
        std::string::npos);
    const std::size_t appearance = xml.find("<Appearance ");
    EXPECT_EQ(xml.substr(appearance, xml.find('\n', appearance) - appearance).find("flag"), std::string::npos);
    EXPECT_EQ(count(xml, "<Appearance "), 1u);
    // The thickness map is never written; the active one says so first.
    EXPECT_EQ(count(xml, "<ColorMap "), 1u);
    EXPECT_NE(xml.find("<ColorMap is_active=\"1\" property=\"elevation\"  attachment=\"vertex\""), std::string::npos);
    EXPECT_NE(xml.find("<Data  value =\"0.000000\" r =\"255.000000\" g =\"0.000000\" b=\"0.000000\" />"),
        std::string::npos);

    // Schema 1.2 keeps only empty appearance elements; a restriction drops
    // the objects outside it.
    exporter.version("1.2");
    xml = write(exporter);
    EXPECT_EQ(xml.find("<ColorMaps>"), std::string::npos);
    EXPECT_NE(xml.find("<Appearance id=\"" + id + "\""), std::string::npos);
    exporter.restrictedGeos({ hidden->id() });
    xml = write(exporter);
    EXPECT_NE(xml.find("<View "), std::string::npos);
    EXPECT_EQ(xml.find("<Appearance "), std::string::npos);
}

namespace {

class NameParts : public ModelExporter
{
public:
    using ModelExporter::ModelExporter;
    using ModelExporter::formatPath;
    using ModelExporter::getPartsFromName;
};

} // namespace

TEST_F(ModelExporterTest, OlderSchemasCollectTheImagesDrapedInTheViews)
{
    docview::Document& document = newDocument();
    model::Model& model = modelOf(document);
    const auto surface = addLine(document, "Surface");
    for (int n = 0; n < 2; ++n) {
        auto* view = new exports_test::ImageTestView(&document);
        document.add_view(view);
        auto draped = std::make_shared<exports_test::TestViewItem>(surface->id());
        draped->setImageOverlay(9, "photo");
        // An item textured with its own geo drapes nothing.
        auto own = std::make_shared<exports_test::TestViewItem>(model::GeoIdFromInteger(12));
        own->setImageOverlay(12, "itself");
        view->items = { draped, own };
    }
    NameParts exporter(document, model);
    std::string main;
    std::vector<std::string> files;
    exporter.version("1.3");
    exporter.getList(main, files);
    EXPECT_EQ(exporter.imagesDrapingGeo(surface), (std::vector<int> { 9, 9 }));
    EXPECT_TRUE(exporter.imageDraped(9));
    EXPECT_FALSE(exporter.imageDraped(12));
    exporter.version("1.4");
    exporter.getList(main, files);
    // Newer schemas save images as objects and know no drapes.
    EXPECT_TRUE(exporter.write_images_as_objects());
    EXPECT_FALSE(exporter.imageDraped(9));
    EXPECT_TRUE(exporter.imagesDrapingGeo(surface).empty());

    struct Case {
        const char* name;
        bool ok;
        const char* text;
        std::uint64_t first, second;
    };
    const Case cases[] = { { "Surface_12_3.png", true, "Surface", 12, 3 }, { "a_1_2.png", true, "a", 1, 2 },
        { "a__2.png", false, "", 0, 0 }, { "Image_12.png", false, "", 0, 0 }, { "Surface_x_3.png", false, "", 0, 0 },
        { "noextension_1_2", false, "", 0, 0 } };
    for (const Case& c : cases) {
        std::string text;
        std::uint64_t first = 0, second = 0;
        EXPECT_EQ(exporter.getPartsFromName(c.name, text, first, second), c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(text, c.text);
            EXPECT_EQ(first, c.first);
            EXPECT_EQ(second, c.second);
        }
    }
    std::string path = "/tmp/folder/";
    exporter.formatPath(path);
    EXPECT_EQ(path, "/tmp/folder");
    path = "/tmp/folder//";
    exporter.formatPath(path);
    EXPECT_EQ(path, "/tmp/folder/");
}

TEST(GeoExporterRegistry, KeysAreUniqueAndUnknownKeysAreRefused)
{
    const std::string key = model::AbstractGeoShape::keyOf<model::geo::geo_shapes::GeoPolylineCollection>();
    EXPECT_TRUE(std::dynamic_pointer_cast<LineTestExporter>(AbstractGeoExporterFactory::create(key)));
    try {
        TGeoExporterFactory<LineTestExporter> twice(key);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
            "Two products with name '" + key
                + "' are attempting to register with abstract factory 'AbstractGeoExporterFactory'. Please contact "
                  "Kestrane with a bug-report.");
    }
    // The first registration stays.
    EXPECT_TRUE(AbstractGeoExporterFactory::create(key));
    try {
        AbstractGeoExporterFactory::create("NoSuchKind");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
            "Abstract factory 'AbstractGeoExporterFactory' does not have the required product name 'NoSuchKind' "
            "registered. Please contact Kestrane with a bug-report");
    }
    {
        TGeoExporterFactory<LineTestExporter> passing("PassingKind");
        EXPECT_TRUE(AbstractGeoExporterFactory::create("PassingKind"));
    }
    // A factory that went takes its key with it.
    EXPECT_THROW(AbstractGeoExporterFactory::create("PassingKind"), std::runtime_error);
    const auto keys = AbstractGeoExporterFactory::products();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), key), 1);
}
