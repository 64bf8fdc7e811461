#include "model/db/DBReaderStruct.h"

#include "base/qt/progress/AbstractProgress.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/db/DBData.h"
#include "model/db/DBReader.h"
#include "model/geo/geo_shapes/GeoGrid.h"
#include "model/geo/geo_shapes/GeoLabel.h"
#include "model/geo/geo_shapes/GeoPin.h"
#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoPost.h"
#include "model/geo/geo_shapes/GeoTetraVolume.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/geo/geo_shapes/GeoWell.h"
#include "model/geo/HorizontalImage.h"
#include "model/geo/NonReferencedImage.h"
#include "model/geo/PointReferencedImage.h"
#include "model/geo/Well.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"

#include <QFileInfo>
#include <QImageReader>

#include <iostream>

namespace nquarex::model::db {

using namespace geo::geo_shapes;
using GeoMessage = RKXProtoBuffers::Geo;

namespace {

// Fills a vertex shape (and the attributes of its geo) from the chunks.
class ShapeSink : public DBGeoPartSink
{
public:
    ShapeSink(std::shared_ptr<GeoVertexShape> shape, std::shared_ptr<AttributeHandler> handler, std::string type)
        : m_shape(std::move(shape))
        , m_lines(std::dynamic_pointer_cast<GeoPolylineCollection>(m_shape))
        , m_mesh(std::dynamic_pointer_cast<GeoTriangleMesh>(m_shape))
        , m_handler(std::move(handler))
        , m_type(std::move(type))
    {
    }
    AttributeHandler* attributes() override { return m_handler.get(); }
    quint64 insertVertex(quint64 key, double x, double y, double z) override
    {
        if (m_lines)
            return m_lines->addVertexEnd(key, Point3<double>(x, y, z), m_part);
        return m_shape->addVertex(key, Point3<double>(x, y, z));
    }
    quint64 insertTriangle(quint64 key, quint64 v0, quint64 v1, quint64 v2) override
    {
        return m_mesh ? m_mesh->addTriangle(key, v0, v1, v2) : NULL_KEY;
    }
    quint64 insertCell(quint64 key, quint64 v0, quint64 v1, quint64 v2, quint64 v3) override
    {
        auto volume = std::dynamic_pointer_cast<GeoTetraVolume>(m_shape);
        return volume ? volume->addTetrahedron(key, v0, v1, v2, v3) : NULL_KEY;
    }
    quint64 insertGridNode(int i, int j, double z) override
    {
        auto grid = std::dynamic_pointer_cast<GeoGrid>(m_shape);
        if (!grid || grid->addVertex(i, j, z) == NULL_KEY)
            return NULL_KEY;
        return quint64(grid->getISize()) * quint64(j) + quint64(i);
    }
    void newPart() override { ++m_part; }
    std::string typeString() const override { return m_type; }
    int part() const { return m_part; }

private:
    std::shared_ptr<GeoVertexShape> m_shape;
    std::shared_ptr<GeoPolylineCollection> m_lines;
    std::shared_ptr<GeoTriangleMesh> m_mesh;
    std::shared_ptr<AttributeHandler> m_handler;
    std::string m_type;
    int m_part = 0;
};

std::shared_ptr<GeoVertexShape> shapeOf(int type)
{
    switch (type) {
    case GeoMessage::VERTEXCLOUD:
        return std::make_shared<GeoVertexCloud>();
    case GeoMessage::MESHSURFACE:
        return std::make_shared<GeoTriangleMesh>();
    case GeoMessage::POLYLINE:
        return std::make_shared<GeoPolylineCollection>();
    case GeoMessage::POLYGON:
        return std::make_shared<GeoPolygon>();
    case GeoMessage::PIN:
        return std::make_shared<GeoPin>();
    case GeoMessage::POST:
        return std::make_shared<GeoPost>();
    case GeoMessage::WELL:
        return std::make_shared<GeoWell>();
    case GeoMessage::LABEL:
        return std::make_shared<GeoLabel>();
    case GeoMessage::TETRAVOLUME:
        return std::make_shared<GeoTetraVolume>();
    default:
        return nullptr;
    }
}

// A geo whose chunks hold fewer elements than its record counts (a save
// cut short, a damaged store) is kept with what was read, and said so.
bool complete(DBReaderContext& context, const GeoId& id, const GeoMessage& message, const GeoVertexShape& shape)
{
    bool whole = !message.has_numvertices() || shape.numberVertices() == message.numvertices();
    if (const auto* mesh = dynamic_cast<const GeoTriangleMesh*>(&shape))
        whole = whole && (!message.has_numfaces() || mesh->numberMeshTriangles() == message.numfaces());
    if (const auto* volume = dynamic_cast<const GeoTetraVolume*>(&shape))
        whole = whole && (!message.has_numcells() || volume->numberTetrahedra() == message.numcells());
    if (!whole) {
        context.addWarning(WarnPartiallyLoadedObjects,
            QStringLiteral("%1 [%2] was partially loaded due to corrupt data")
                .arg(QString::fromStdString(message.geotypename()))
                .arg(static_cast<qulonglong>(id.getId())));
    }
    return whole;
}

} // namespace

bool LoadGeoStruct::visit(std::uint64_t index, const std::string& key, const std::string& value)
{
    (*this)(key, value);
    rkBase::AbstractProgress* progress = m_reader->context().progress();
    if (!progress)
        return true;
    if (m_reader->numGeos() != 0)
        progress->set_progress(int(double(index) / double(m_reader->numGeos()) * 100.0));
    return !progress->is_cancelled();
}

LoaderGeoResult LoadGeoStruct::operator()(const std::string&, const std::string& value) const
{
    LoaderGeoResult result;
    if (value.empty())
        return result;
    DBReaderContext& context = m_reader->context();
    GeoMessage message;
    if (!message.ParseFromString(value)) {
        housekeeping::ErrorProtocol::const_instance().log_message("Failed to read value");
        context.addError(ErrCorruptGeoDetails, QString());
    }
    const GeoId id = GeoIdFromInteger(message.geoid());
    bool ok = true;
    switch (message.geotype()) {
    case GeoMessage::VERTEXCLOUD:
    case GeoMessage::MESHSURFACE:
    case GeoMessage::LABEL:
    case GeoMessage::TETRAVOLUME:
        ok = loadVertexGeo(id, message);
        break;
    case GeoMessage::GRID2:
        ok = loadGridGeo(id, message);
        break;
    case GeoMessage::HORIZONTAL_IMAGE:
    case GeoMessage::POINT_REFERENCED_IMAGE:
    case GeoMessage::NON_REFERENCED_IMAGE:
        ok = loadImageGeo(id, message);
        break;
    case GeoMessage::POLYLINE:
    case GeoMessage::POLYGON:
    case GeoMessage::PIN:
    case GeoMessage::POST:
    case GeoMessage::WELL:
        ok = loadLineGeo(id, message);
        break;
    default: {
        context.addError(ErrUnhandledGeoType,
            QStringLiteral("Unhandled geo type '%1'").arg(QString::fromStdString(message.geotypename())));
        QMutexLocker lock(&m_reader->mutex());
        std::cerr << "Ignoring geo of type " << message.geotypename() << " with id " << message.geoid() << std::endl;
        return result;
    }
    }
    if (!ok) {
        context.addError(ErrLoadObjects, QString());
        result.ok = false;
    }
    return result;
}

bool LoadGeoStruct::loadVertexGeo(const GeoId& id, const GeoMessage& message) const
{
    DBReaderContext& context = m_reader->context();
    const std::shared_ptr<GeoVertexShape> shape = shapeOf(message.geotype());
    if (message.geotype() == GeoMessage::LABEL && !message.has_labeldetails())
        return false;
    auto handler = std::make_shared<AttributeHandler>(&context.model().attribute_registry());
    auto geo = std::make_shared<Geo>(shape, handler);
    _loadAttributes(&context, message, *geo);
    ShapeSink sink(shape, handler, message.geotypename());
    bool ok = true;
    if (!message.usechunks()) {
        context.addError(ErrDeprecatedFormat, QStringLiteral("Failed to load vertices in deprecated format."));
        ok = false;
    } else {
        ok = loadVertexChunks(context, id, sink, message.numvertices());
        if (ok && message.geotype() == GeoMessage::MESHSURFACE) {
            ok = loadTriangleChunks(context, id, sink, message.numfaces());
            if (ok)
                std::static_pointer_cast<GeoTriangleMesh>(shape)->updateAdjacencyData(false);
        }
        if (ok && message.geotype() == GeoMessage::TETRAVOLUME) {
            ok = loadTetrahedraChunks(context, id, sink, message.numcells());
            if (ok)
                std::static_pointer_cast<GeoTetraVolume>(shape)->updateAdjacencyData(true);
        }
    }
    if (message.geotype() == GeoMessage::LABEL && shape->numberVertices() == 0) {
        const auto& details = message.labeldetails();
        std::static_pointer_cast<GeoLabel>(shape)->setPosition(
            Point3<double>(details.positionx(), details.positiony(), details.positionz()));
        ok = true;
    }
    if (ok && message.geotype() != GeoMessage::LABEL)
        complete(context, id, message, *shape);
    if (!ok) {
        if (message.geotype() != GeoMessage::VERTEXCLOUD)
            return false;
        // A cloud keeps what could be read.
        context.addWarning(WarnPartiallyLoadedObjects,
            QStringLiteral("Vertex Cloud [%1] was partially loaded due to corrupt data")
                .arg(static_cast<qulonglong>(id.getId())));
    }
    geo->bounding_box_invalid();
    return context.finish(id, geo);
}

bool LoadGeoStruct::loadGridGeo(const GeoId& id, const GeoMessage& message) const
{
    DBReaderContext& context = m_reader->context();
    if (!message.has_griddetails()) {
        context.addError(ErrCorruptGeoDetails, QStringLiteral("Grid [%1] has no lattice").arg(qulonglong(id.getId())));
        return false;
    }
    const auto& lattice = message.griddetails();
    // A lattice that no grid could have is a damaged record, not a grid.
    const qint64 nodes = qint64(lattice.sizei()) * qint64(lattice.sizej());
    if (lattice.sizei() > 1000000 || lattice.sizej() > 1000000 || nodes > 400000000) {
        context.addError(ErrCorruptGeoDetails,
            QStringLiteral("Grid [%1] has an impossible lattice of %2 x %3 nodes")
                .arg(qulonglong(id.getId()))
                .arg(lattice.sizei())
                .arg(lattice.sizej()));
        return false;
    }
    const auto grid = std::make_shared<GeoGrid>(Point3<double>(lattice.originex(), lattice.originey(), lattice.originez()),
        lattice.spacingi(), lattice.spacingj(), int(lattice.sizei()), int(lattice.sizej()), double(lattice.orientation()));
    auto handler = std::make_shared<AttributeHandler>(&context.model().attribute_registry());
    auto geo = std::make_shared<Geo>(grid, handler);
    _loadAttributes(&context, message, *geo);
    ShapeSink sink(grid, handler, message.geotypename());
    if (message.has_numvertices() && message.numvertices() > 0) {
        if (!message.usechunks()) {
            context.addError(ErrDeprecatedFormat, QStringLiteral("Failed to load vertices in deprecated format."));
            return false;
        }
        if (!loadGridChunks(context, id, sink, message.numvertices()))
            return false;
    }
    complete(context, id, message, *grid);
    geo->bounding_box_invalid();
    return context.finish(id, geo);
}

bool LoadGeoStruct::loadImageGeo(const GeoId& id, const GeoMessage& message) const
{
    DBReaderContext& context = m_reader->context();
    QString type;
    QString kindText;
    switch (message.geotype()) {
    case GeoMessage::HORIZONTAL_IMAGE:
        type = QStringLiteral("HorizontalImage");
        kindText = QStringLiteral("Horizontal Image");
        break;
    case GeoMessage::POINT_REFERENCED_IMAGE:
        type = QStringLiteral("PointReferencedImage");
        kindText = QStringLiteral("Point Referenced Image");
        break;
    default:
        type = QStringLiteral("NonReferencedImage");
        kindText = QStringLiteral("Non Referenced Image");
        break;
    }
    const QString path = context.getGeoFile(type, id, QStringLiteral("png"));
    const QString idText = QString::number(qulonglong(id.getId()));
    if (!QFileInfo::exists(path)) {
        context.addWarning(WarnInvalidObjectsIgnored,
            QStringLiteral("Ignoring %1 '%2', png file is missing").arg(kindText, idText));
        return true;
    }
    // A picture that cannot be read would come back as an empty image whose
    // next save fails: leave it out, and its file in place, with the reason.
    QImageReader probe(path);
    if (!probe.canRead()) {
        context.addWarning(WarnInvalidObjectsIgnored,
            QStringLiteral("Ignoring %1 '%2', png file '%3' cannot be read: %4")
                .arg(kindText, idText, path, probe.errorString()));
        return true;
    }
    if (message.geotype() == GeoMessage::HORIZONTAL_IMAGE && !message.imagedetails().has_horizontalimagedetails())
        return false;
    if (message.geotype() == GeoMessage::POINT_REFERENCED_IMAGE && !message.imagedetails().has_pointimagedetails())
        return false;

    AttributeRegistry* registry = &context.model().attribute_registry();
    // The geo folder is the image's folder until it joins the model, which
    // then copies the picture into the document's working folder.
    const std::string folder = QFileInfo(path).absolutePath().toStdString();
    const QString original = QString::fromStdString(message.imagedetails().originallocation());
    std::shared_ptr<geo::AbstractImage> image;
    QString error;
    bool placed = true;
    switch (message.geotype()) {
    case GeoMessage::HORIZONTAL_IMAGE: {
        const auto horizontal = std::make_shared<geo::HorizontalImage>(registry, folder);
        _loadAttributes(&context, message, *horizontal);
        const auto& details = message.imagedetails().horizontalimagedetails();
        horizontal->location(
            QRectF(details.extentsx(), details.extentsy(), details.extentswidth(), details.extentsheight()),
            float(details.height()));
        placed = horizontal->setFullResLocation(path, false, error, nullptr);
        image = horizontal;
        break;
    }
    case GeoMessage::POINT_REFERENCED_IMAGE: {
        const auto point = std::make_shared<geo::PointReferencedImage>(registry, folder, path);
        _loadAttributes(&context, message, *point);
        const auto& details = message.imagedetails().pointimagedetails();
        const bool before21 = context.majorVersion < 2 || (context.majorVersion == 2 && context.minorVersion < 1);
        const int page = before21 ? -1 : int(details.pagenumber());
        point->settings(QString::fromStdString(details.label()),
            QColor(int(details.colorred()), int(details.colorgreen()), int(details.colorblue()), 255),
            Point3<double>(details.positionx(), details.positiony(), details.positionz()), int(details.symbolid()),
            page);
        placed = point->setFullResLocation(path, false, error, nullptr);
        image = point;
        break;
    }
    default: {
        const auto none = std::make_shared<geo::NonReferencedImage>(registry, folder, path);
        _loadAttributes(&context, message, *none);
        image = none;
        break;
    }
    }
    if (!placed) {
        context.addWarning(WarnInvalidObjectsIgnored,
            QStringLiteral("Ignoring %1 '%2', %3").arg(kindText, idText, error));
        return true;
    }
    image->setOriginalLocation(original);
    image->bounding_box_invalid();
    return context.finish(id, image);
}

bool LoadGeoStruct::loadLineGeo(const GeoId& id, const GeoMessage& message) const
{
    DBReaderContext& context = m_reader->context();
    const auto shape = std::static_pointer_cast<GeoPolylineCollection>(shapeOf(message.geotype()));
    auto handler = std::make_shared<AttributeHandler>(&context.model().attribute_registry());
    // A well comes back as the entity that owns its log and marker data.
    const auto well = message.geotype() == GeoMessage::WELL ? std::make_shared<geo::Well>(shape, handler) : nullptr;
    const std::shared_ptr<Geo> geo = well ? std::shared_ptr<Geo>(well) : std::make_shared<Geo>(shape, handler);
    _loadAttributes(&context, message, *geo);

    std::vector<quint64> sizes;
    for (int a = 0; a < message.linedetails_size(); ++a) {
        const auto& line = message.linedetails(a);
        sizes.push_back(line.numvertices());
        for (const auto& attribute : line.attribute()) {
            const int index = context.result_property_id(int(attribute.attributeid()));
            if (index == -1) {
                context.addWarning(WarnUnsupportedAttribute,
                    QStringLiteral("Found unknown attribute id '%1'").arg(attribute.attributeid()));
                continue;
            }
            AttributeHandler scratch(&context.model().attribute_registry());
            if (!setStoredObjectAttribute(scratch, index, context.original_property_type(int(attribute.attributeid())),
                    attribute, false)) {
                NQUAREX_CHECK_TEXT(false, "false");
                context.addWarning(WarnUnsupportedAttributeType, QString());
                continue;
            }
            if (const auto value = scratch.object_attribute_ptr(index))
                handler->set_attribute(AttributeHandler::LINE_ATTACHMENT, quint64(a), index,
                    std::shared_ptr<Attribute>(value->clone()));
        }
    }
    if (!message.usechunks() && !sizes.empty()) {
        context.addError(ErrDeprecatedFormat, QStringLiteral("Failed to load vertices in deprecated format."));
        return false;
    }
    ShapeSink sink(shape, handler, message.geotypename());
    if (!loadPolylineVertexChunks(context, id, sink, sizes))
        return false;
    complete(context, id, message, *shape);
    bool closed = false;
    if (message.geotype() == GeoMessage::POLYLINE && geo->object_attribute(AttributeName::CLOSED, closed) && closed)
        shape->setClosed(true);
    if (geo->isTraceLine() && shape->numberVertices() == 0) {
        context.addWarning(WarnInvalidObjectsIgnored,
            QStringLiteral("Skipped trace line '%1', it has no points").arg(static_cast<qulonglong>(id.getId())));
        return true;
    }
    geo->bounding_box_invalid();
    if (well) {
        // Its data sets are looked for beside the project being read.
        const std::string folder = context.folderPath().toStdString();
        well->initCurves(folder);
        if (well->wellMarkerDataIdExists())
            well->initMarkerData(folder);
    }
    return context.finish(id, geo);
}

} // namespace nquarex::model::db
