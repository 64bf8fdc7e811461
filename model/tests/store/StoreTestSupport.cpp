#include "model/tests/store/StoreTestSupport.h"

#include "model/geo/geo_shapes/GeoGrid.h"
#include "model/geo/GeoAttributeContainer.h"
#include "model/geo/HorizontalImage.h"
#include "model/geo/Well.h"
#include "model/inc/AttributeName.h"
#include "model/geo/WellCurveContainer.h"
#include "model/geo/WellMarkerDataContainer.h"
#include "model/geo/geo_shapes/GeoLabel.h"
#include "model/geo/geo_shapes/GeoWell.h"
#include "model/geo/geo_shapes/GeoPin.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoTetraVolume.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/attribute/Color.h"
#include "model/attribute/Flag.h"
#include "model/attribute/ScalarAttribute.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/AttributeSet.h"
#include "model/inc/Set.h"

#include <QColor>
#include <QDir>
#include <QImage>

#include <cstdio>
#include <sstream>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;

namespace store_test {

namespace {

std::shared_ptr<Geo> add(Model& model, std::shared_ptr<AbstractGeoShape> shape, const std::string& name)
{
    auto geo = std::make_shared<Geo>(shape, std::make_shared<AttributeHandler>(&model.attribute_registry()));
    geo->set_object_attribute(std::string("Name"), QString::fromStdString(name));
    model.insert(geo);
    return geo;
}

std::string number(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.9f", v);
    return text;
}

void dumpAttributes(std::ostream& out, const Model& model, const AttributeHandler& handler)
{
    const AttributeRegistry& registry = model.attribute_registry();
    for (auto it = registry.properties_begin(); it != registry.properties_end(); ++it) {
        const auto value = handler.object_attribute_ptr(it->second);
        if (!value)
            continue;
        out << "  attr " << registry.property_name(it->second) << " = ";
        if (const auto scalar = std::dynamic_pointer_cast<const attribute::ScalarAttribute>(value))
            out << scalar->scalar();
        else if (const auto colour = std::dynamic_pointer_cast<const attribute::Color>(value))
            out << QColor(*colour).name().toStdString();
        else
            out << value->key();
        out << "\n";
    }
    for (int part = 0; part < 4; ++part) {
        const auto set = handler.get_attribute_set(AttributeHandler::PartAttachment(part));
        if (!set)
            continue;
        for (const auto& [property, container] : *set) {
            if (!container)
                continue;
            out << "  part " << part << " " << registry.property_name(property) << ":";
            for (quint64 key = 0; key < 64; ++key) {
                if (container->attribute_defined(key))
                    out << " " << key << "=" << container->value(key).toString().toStdString();
            }
            out << "\n";
        }
    }
}

void dumpWellData(std::ostream& out, geo::WellDataContainer& container)
{
    QStringList names = container.dataNames().values();
    names.sort();
    for (const QString& name : names) {
        out << "  data set '" << name.toStdString() << "'\n";
        const auto data = container.getDataSet(name);
        if (!data)
            continue;
        for (std::uint64_t r = 0; r < data->size(); ++r) {
            out << "   row";
            for (const QString& column : data->attributeNames()) {
                const QVariant value = data->value(column.toStdString(), data->row_index(r));
                out << " " << column.toStdString() << "=" << value.toString().toStdString();
            }
            out << "\n";
        }
    }
}

} // namespace

void fillModel(Model& model, int cloudVertices)
{
    AttributeRegistry& registry = model.attribute_registry();
    registry.insert_property("Store Test Real", "Real");
    registry.insert_property("Store Test Flag", "Flag");
    registry.insert_property("Store Test Integer", "Integer");
    const int real = registry.property_index("Store Test Real");
    const int flag = registry.property_index("Store Test Flag");
    const int integer = registry.property_index("Store Test Integer");

    auto cloud = std::make_shared<GeoVertexCloud>();
    for (int i = 0; i < cloudVertices; ++i)
        cloud->addVertex(quint64(i), Point3<double>(i * 1.5 + 0.123456789, -i * 2.25, 100.0 + i / 3.0));
    auto cloudGeo = add(model, cloud, "Cloud ü");
    auto handler = cloudGeo->attributes();
    handler->set_attribute(AttributeHandler::VERTEX_ATTACHMENT, 1, real, 2.5f);
    handler->set_attribute(AttributeHandler::VERTEX_ATTACHMENT, 1, flag, attribute::Flag());
    handler->set_attribute(AttributeHandler::VERTEX_ATTACHMENT, 1, integer, 42);
    handler->set_attribute(AttributeHandler::VERTEX_ATTACHMENT, 2, integer, -7);
    cloudGeo->set_object_attribute(std::string("Store Test Integer"), 9);

    auto mesh = std::make_shared<GeoTriangleMesh>();
    mesh->addVertex(10, Point3<double>(0, 0, 0));
    mesh->addVertex(11, Point3<double>(1, 0, 0.5));
    mesh->addVertex(12, Point3<double>(0, 1, 0.25));
    mesh->addVertex(13, Point3<double>(1, 1, 1));
    mesh->addTriangle(5, 10, 11, 12);
    mesh->addTriangle(6, 11, 13, 12);
    auto meshGeo = add(model, mesh, "Mesh");
    meshGeo->attributes()->set_attribute(AttributeHandler::FACE_ATTACHMENT, 6, real, 0.75f);

    auto line = std::make_shared<GeoPolylineCollection>();
    line->addVertexEnd(3, Point3<double>(0, 0, 0), 0);
    line->addVertexEnd(4, Point3<double>(5, 5, 5), 0);
    line->addVertexEnd(8, Point3<double>(1, 2, 3), 1);
    add(model, line, "Line");

    auto pin = std::make_shared<GeoPin>();
    pin->addVertexEnd(0, Point3<double>(7, 8, 9), 0);
    pin->addVertexEnd(1, Point3<double>(7, 8, -9), 0);
    add(model, pin, "Pin");

    // A well with a parent relation and a marker data id: it is stored as
    // lines and must come back as a well entity with its attributes.
    auto wellPath = std::make_shared<GeoWell>();
    wellPath->addVertexEnd(0, Point3<double>(500, 600, 10), 0);
    wellPath->addVertexEnd(1, Point3<double>(505, 601, -400.5), 0);
    wellPath->addVertexEnd(2, Point3<double>(520, 610, -900.25), 0);
    auto well = std::make_shared<geo::Well>(wellPath, std::make_shared<AttributeHandler>(&registry));
    well->set_object_attribute(std::string("Name"), QStringLiteral("Well A"));
    model.insert(well);
    well->setParentIWell(cloudGeo->id());
    well->setWellMarkerDataId(std::string("Well_A_") + std::to_string(well->id().getId()));
    well->attributes()->set_attribute(AttributeHandler::VERTEX_ATTACHMENT, 1, real, 12.5f);
    // Its log and marker data live in files beside the store.
    geo::GeoAttributeContainer log(&registry);
    log.setRealProperty(AttributeName::MEASURED_DEPTH);
    log.setRealProperty("Store Test Real");
    for (int i = 0; i < 3; ++i) {
        const std::uint64_t row = log.new_row(-1, true);
        log.setRealProperty(AttributeName::MEASURED_DEPTH, row, 100.0 * i + 0.5);
        if (i != 1)
            log.setRealProperty("Store Test Real", row, 60.0 + i);
    }
    well->curves().addDataSet(QStringLiteral("Log 1"), log);
    geo::GeoAttributeContainer markers(&registry);
    markers.setRealProperty(AttributeName::MEASURED_DEPTH);
    markers.setTextProperty(AttributeName::TYPE);
    const std::uint64_t marker = markers.new_row(-1, true);
    markers.setRealProperty(AttributeName::MEASURED_DEPTH, marker, 250.0);
    markers.setTextProperty(AttributeName::TYPE, marker, QStringLiteral("Top"));
    well->markerData().addDataSet(QStringLiteral("marker data 1"), markers);


    // A rotated grid with a hole and a node attribute, and a volume of two
    // tetrahedra with a cell attribute: both have stored forms of their own.
    auto grid = std::make_shared<GeoGrid>(Point3<double>(1000.5, 2000.25, 0), 25.0, 12.5, 3, 2, 0.5);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i)
            if (!(i == 1 && j == 1))
                grid->addVertex(i, j, 10.0 * i - j + 0.125);
    auto gridGeo = add(model, grid, "Grid");
    gridGeo->attributes()->set_attribute(AttributeHandler::VERTEX_ATTACHMENT, 5, real, 1.5f);

    auto volume = std::make_shared<GeoTetraVolume>();
    volume->addVertex(0, Point3<double>(0, 0, 0));
    volume->addVertex(1, Point3<double>(1, 0, 0));
    volume->addVertex(2, Point3<double>(0, 1, 0));
    volume->addVertex(3, Point3<double>(0, 0, 1));
    volume->addVertex(4, Point3<double>(1, 1, 1));
    volume->addTetrahedron(7, 0, 1, 2, 3);
    volume->addTetrahedron(9, 1, 2, 3, 4);
    auto volumeGeo = add(model, volume, "Volume");
    volumeGeo->attributes()->set_attribute(AttributeHandler::CELL_ATTACHMENT, 9, integer, 5);

    // A map image whose picture is a PNG file: the store copies the file into
    // the geo folder and reads the picture back from there.
    QImage picture(4, 3, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(40 * x, 60 * y, 200 - 10 * x * y, 255));
    const QString source = geo::AbstractImage::uniqueFileName(QDir::temp().filePath("store-test-map.png"), "png");
    picture.save(source);
    auto map = std::make_shared<geo::HorizontalImage>(&registry, QDir::tempPath().toStdString());
    map->set_object_attribute(std::string("Name"), QStringLiteral("Map ü"));
    map->location(QRectF(300.5, 400.25, 120.0, -80.0), 12.5f);
    QString error;
    map->setFullResLocation(source, false, error, nullptr);
    map->setOriginalLocation(QStringLiteral("maps/Survey ü.png"));
    model.insert(map);

    auto horizon = model.geosets().create("Top", "Horizon", GeoId::null());
    horizon->insert(cloudGeo->id(), nullptr);
    horizon->insert(meshGeo->id(), nullptr);
    auto other = model.geosets().create("Mine", "UserDefined", GeoId::null());
    other->insert(meshGeo->id(), nullptr);
    other->set_object_attribute(std::string("Store Test Integer"), 3);

    model.attributes()->set_object_attribute(integer, 77);
}

std::string canonicalDump(const Model& model)
{
    std::ostringstream out;
    for (auto it = model.begin(); it != model.end(); ++it) {
        const Geo& geo = *it->second;
        out << "geo " << geo.id().getId() << " " << geo.geoTypeString() << " '" << geo.name() << "'\n";
        if (const auto* well = dynamic_cast<const geo::Well*>(&geo)) {
            out << "  well entity\n";
            // Reading a data set loads it: the dump asks as a reader would.
            auto& mutableWell = const_cast<geo::Well&>(*well);
            dumpWellData(out, mutableWell.curves());
            dumpWellData(out, mutableWell.markerData());
        }
        if (const auto* image = dynamic_cast<const geo::AbstractImage*>(&geo)) {
            out << "  image type " << int(image->imageType()) << " from '"
                << image->originalLocation().toStdString() << "'\n";
            if (const auto* map = dynamic_cast<const geo::HorizontalImage*>(image)) {
                const QRectF e = map->extents();
                out << "  extents " << number(e.x()) << " " << number(e.y()) << " " << number(e.width()) << " "
                    << number(e.height()) << " at " << number(map->height()) << "\n";
            }
            const QImage pixels = image->getImage().convertToFormat(QImage::Format_ARGB32);
            out << "  pixels " << pixels.width() << "x" << pixels.height();
            for (int y = 0; y < pixels.height(); ++y)
                for (int x = 0; x < pixels.width(); ++x)
                    out << " " << std::hex << pixels.pixel(x, y) << std::dec;
            out << "\n";
        }
        if (const auto shape = geo.vertexShape()) {
            shape->visitVertices([&](quint64, quint64 key, const Point3<double>& p) {
                out << "  v " << key << " " << number(p.x()) << " " << number(p.y()) << " " << number(p.z()) << "\n";
                return false;
            });
            if (const auto mesh = std::dynamic_pointer_cast<const GeoTriangleMesh>(shape)) {
                for (auto t = mesh->beginTriangles(); t != mesh->endTriangles(); ++t)
                    out << "  t " << t->first << " " << t->second.mV0 << " " << t->second.mV1 << " "
                        << t->second.mV2 << "\n";
            }
            if (const auto volume = std::dynamic_pointer_cast<const GeoTetraVolume>(shape)) {
                for (auto c = volume->beginTetrahedra(); c != volume->endTetrahedra(); ++c)
                    out << "  c " << c->first << " " << c->second.getV0Key() << " " << c->second.getV1Key() << " "
                        << c->second.getV2Key() << " " << c->second.getV3Key() << "\n";
            }
            if (const auto grid = std::dynamic_pointer_cast<const GeoGrid>(shape))
                out << "  lattice " << number(grid->getOrigin().x()) << " " << number(grid->getOrigin().y()) << " "
                    << number(grid->getISpacing()) << " " << number(grid->getJSpacing()) << " " << grid->getISize()
                    << "x" << grid->getJSize() << " " << number(double(float(grid->getOrientation()))) << "\n";
            if (const auto lines = std::dynamic_pointer_cast<const GeoPolylineCollection>(shape)) {
                for (int a = 0; a < lines->numberPolylines(); ++a) {
                    out << "  line";
                    for (quint64 k : lines->polylineKeys(a))
                        out << " " << k;
                    out << "\n";
                }
            }
        }
        if (geo.attributes())
            dumpAttributes(out, model, *geo.attributes());
    }
    for (const auto& entry : model.geosets()) {
        const Set& set = *entry.second;
        out << "set " << set.id().getId() << " " << set.type() << " '" << set.name() << "':";
        for (const GeoId& m : set.getMembers())
            out << " " << m.getId();
        out << "\n";
        if (set.attributes())
            dumpAttributes(out, model, *set.attributes());
    }
    out << "model\n";
    if (model.attributes())
        dumpAttributes(out, model, *model.attributes());
    return out.str();
}

} // namespace store_test
