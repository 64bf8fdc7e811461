#include "model/db/DBWriterVisitor.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/db/AbstractKeyValueStore.h"
#include "model/db/DBAttributeEncoders.h"
#include "model/db/DBData.h"
#include "model/db/DBEntityKeys.h"
#include "model/db/DBWriterContext.h"
#include "model/db/ModelDatabase.h"
#include "model/geo/HorizontalImage.h"
#include "model/geo/NonReferencedImage.h"
#include "model/geo/PointReferencedImage.h"
#include "model/geo/Well.h"
#include "model/geo/WellCurveContainer.h"
#include "model/geo/WellMarkerDataContainer.h"
#include "model/geo/geo_shapes/GeoGrid.h"
#include "model/geo/geo_shapes/GeoLabel.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoTetraVolume.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeSet.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace nquarex::model::db {

using namespace geo::geo_shapes;
using GeoMessage = RKXProtoBuffers::Geo;

RKXProtoBuffers::Geo::GeoType DBGeoWriterVisitor::storedGeoType(int kind)
{
    if (kind >= 0 && kind <= 15)
        return static_cast<GeoMessage::GeoType>(kind + 1);
    if (kind >= 17 && kind <= 27)
        return static_cast<GeoMessage::GeoType>(kind);
    switch (kind) {
    case 28:
        return GeoMessage::SEGY_VOLUME;
    case 29:
        return GeoMessage::CONSTRUCTION_GRID_2D;
    case 30:
        return GeoMessage::CONSTRUCTION_GRID_3D;
    case 31:
        return GeoMessage::OSGEARTH_LAYER;
    default:
        return GeoMessage::UNKNOWN;
    }
}

bool DBGeoWriterVisitor::visit(Geo& geo)
{
    m_context->addWarning(WarnUnsupportedObjectType,
        QStringLiteral("Unhandled Geo '%1' [%2] of type '%3'")
            .arg(QString::fromStdString(geo.name()))
            .arg(static_cast<qulonglong>(geo.id().getId()))
            .arg(QString::fromStdString(geo.geoTypeString())));
    return true;
}

bool DBGeoWriterVisitor::visit(std::shared_ptr<AbstractGeoShape> shape, std::shared_ptr<Geo> geo)
{
    if (!shape || !geo)
        return false;
    // Grids and tetrahedral volumes have stored forms of their own: written
    // as plain vertices they would come back as clouds.
    if (const auto grid = std::dynamic_pointer_cast<GeoGrid>(shape))
        return saveGrid(grid, *geo);
    if (const auto volume = std::dynamic_pointer_cast<GeoTetraVolume>(shape))
        return saveTetraVolume(volume, *geo);
    if (std::dynamic_pointer_cast<GeoTriangleMesh>(shape))
        return saveTriangleMesh(shape, *geo);
    if (const auto well = std::dynamic_pointer_cast<geo::Well>(geo))
        return saveWell(shape, well);
    if (std::dynamic_pointer_cast<GeoPolylineCollection>(shape))
        return savePolylines(shape, *geo);
    if (std::dynamic_pointer_cast<GeoLabel>(shape))
        return saveLabel(shape, *geo);
    if (std::dynamic_pointer_cast<GeoVertexShape>(shape))
        return saveVertexShape(shape, *geo);
    return false;
}

bool DBGeoWriterVisitor::visit(geo::HorizontalImage& image)
{
    GeoMessage message;
    GeoMessage::ImageDetails::HorizontalImageDetails* details =
        message.mutable_imagedetails()->mutable_horizontalimagedetails();
    const QRectF extents = image.extents();
    details->set_height(image.height());
    details->set_extentsx(extents.x());
    details->set_extentsy(extents.y());
    details->set_extentswidth(extents.width());
    details->set_extentsheight(extents.height());
    return exportImageDetails(image, message);
}

bool DBGeoWriterVisitor::visit(geo::PointReferencedImage& image)
{
    GeoMessage message;
    GeoMessage::ImageDetails::PointImageDetails* details = message.mutable_imagedetails()->mutable_pointimagedetails();
    details->set_label(image.name());
    const Point3<double> position = image.point_location();
    details->set_positionx(position.x());
    details->set_positiony(position.y());
    details->set_positionz(position.z());
    const QColor colour = image.color();
    details->set_colorred(quint32(colour.red()));
    details->set_colorgreen(quint32(colour.green()));
    details->set_colorblue(quint32(colour.blue()));
    details->set_symbolid(quint32(image.symbolId()));
    // Documents up to 2.0 count field-note pages from 1 and store 0 for any
    // other picture.
    if (m_context->versionAsNumber() > 2.0f + 1e-4f)
        details->set_pagenumber(quint32(image.getImagePageNumber()));
    else
        details->set_pagenumber(image.isFieldNote() ? quint32(image.getImagePageNumber() + 1) : 0u);
    return exportImageDetails(image, message);
}

bool DBGeoWriterVisitor::visit(geo::NonReferencedImage& image)
{
    GeoMessage message;
    message.mutable_imagedetails();
    return exportImageDetails(image, message);
}

bool DBGeoWriterVisitor::exportImageDetails(geo::AbstractImage& image, GeoMessage& message)
{
    NQUAREX_CHECK_TEXT(message.has_imagedetails(), "geo_msg.has_imagedetails()");
    const std::shared_ptr<Geo> geo = m_context->model().findGeo(image.id());
    if (!geo)
        return false;
    const QString path = m_context->createGeoFile(geo, QStringLiteral("png"));
    if (path.isEmpty())
        return false;
    const QString fullRes = image.fullResLocation();
    if (QDir::toNativeSeparators(fullRes) != path) {
        if (fullRes.isEmpty() || QFileInfo(image.originalLocation()).suffix().toLower() != QLatin1String("png")) {
            const QImage picture = image.getImage();
            if (picture.isNull() || !picture.save(path)) {
                m_context->addError(ErrDataFileWrite, QStringLiteral("Failed to save image file '%1'").arg(path));
                return false;
            }
        } else {
            if (QFile::exists(path) && !QFile::remove(path)) {
                m_context->addError(ErrDataFileDelete, QStringLiteral("Failed to remove file '%1'").arg(path));
                return false;
            }
            if (!QFile::copy(fullRes, path)) {
                m_context->addWarning(WarnInvalidObjectsIgnored,
                    QStringLiteral("Ignoring image id '%3', failed to copy '%1' to '%2'")
                        .arg(fullRes, path, QString::number(qulonglong(image.id().getId()))));
                return true;
            }
        }
    }
    GeoMessage::ImageDetails* details = message.mutable_imagedetails();
    details->set_originallocation(image.originalLocation().toStdString());
    const int type = int(image.imageType());
    if (GeoMessage::ImageDetails::ImageType_IsValid(type))
        details->set_imagetype(static_cast<GeoMessage::ImageDetails::ImageType>(type));
    else
        NQUAREX_CHECK_TEXT(false, "false");
    return saveGeo(image, message);
}

bool DBGeoWriterVisitor::saveWell(const std::shared_ptr<AbstractGeoShape>& shape, const std::shared_ptr<geo::Well>& well)
{
    // The data sets go first: writing them renews the identifiers that the
    // well's record then stores.
    bool saved = true;
    if (!well->curves().dataNamesAll().isEmpty() || !well->markerData().dataNamesAll().isEmpty()) {
        const QString folder = m_context->createGeoDir(well);
        if (folder.isEmpty())
            return false;
        saved = well->curves().save(folder, false, nullptr, 100);
        saved = well->markerData().save(folder, false, nullptr, 100) && saved;
    }
    return savePolylines(shape, *well) && saved;
}

bool DBGeoWriterVisitor::saveGeo(Geo& geo, GeoMessage& message)
{
    message.set_geoid(geo.id().getId());
    const GeoMessage::GeoType type = storedGeoType(static_cast<int>(geo.geoType()));
    if (type == GeoMessage::UNKNOWN)
        return false;
    message.set_geotype(type);
    message.set_geotypename(geo.geoTypeString());
    const BoundingBox<double>& box = geo.bounding_box();
    message.set_bboxminx(box.min.x());
    message.set_bboxminy(box.min.y());
    message.set_bboxminz(box.min.z());
    message.set_bboxmaxx(box.max.x());
    message.set_bboxmaxy(box.max.y());
    message.set_bboxmaxz(box.max.z());
    if (const auto handler = geo.attributes())
        saveObjectAttributes(m_context->model().attribute_registry(), *handler, message.mutable_attribute());
    if (m_context->m_useChunks)
        message.set_usechunks(true);
    if (const auto vertices = std::dynamic_pointer_cast<GeoVertexShape>(geo.shape())) {
        std::string from, to;
        DBGeoChunkKey::range(geo.id(), from, to);
        m_batch.clearRanges.emplace_back(from, to);
        message.set_numvertices(vertices->numberVertices());
        if (const auto mesh = std::dynamic_pointer_cast<GeoTriangleMesh>(vertices))
            message.set_numfaces(mesh->numberMeshTriangles());
        if (const auto volume = std::dynamic_pointer_cast<GeoTetraVolume>(vertices))
            message.set_numcells(volume->numberTetrahedra());
    }
    std::string bytes;
    if (!message.SerializeToString(&bytes)) {
        m_context->addError(ErrGenerateMessage, QString());
        return false;
    }
    m_batch.writes.emplace_back(DBGeoKey(geo.id()).data(), std::move(bytes));
    return true;
}

bool DBGeoWriterVisitor::flush()
{
    if (m_batch.writes.empty() && m_batch.clearRanges.empty())
        return true;
    if (!m_context->m_db) {
        NQUAREX_CHECK_TEXT(false, "m_db");
        return false;
    }
    const bool ok = m_context->m_db->writeBatch(m_batch);
    if (!ok)
        m_context->addError(ErrWriteDatabase, m_context->m_db->errMsg());
    m_batch = AbstractKeyValueStore::Batch();
    return ok;
}

bool DBGeoWriterVisitor::exportVertices(const std::shared_ptr<AbstractGeoShape>& shape, Geo& geo)
{
    const auto vertices = std::dynamic_pointer_cast<GeoVertexShape>(shape);
    if (!vertices || vertices->numberVertices() == 0)
        return true;
    std::shared_ptr<const AttributeSet> set;
    if (const auto handler = geo.attributes())
        set = std::const_pointer_cast<const AttributeHandler>(handler)->get_attribute_set(
            AttributeHandler::VERTEX_ATTACHMENT);
    DBGeoVertexDetailsChunk chunk(m_context, geo.id(), set, &m_batch);
    bool ok = true;
    vertices->visitVertices([&](quint64, quint64 key, const Point3<double>& point) {
        ok = chunk.add(key, point);
        return !ok; // true ends the walk

    });
    return ok;
}

bool DBGeoWriterVisitor::saveVertexShape(const std::shared_ptr<AbstractGeoShape>& shape, Geo& geo)
{
    GeoMessage message;
    return saveGeo(geo, message) && exportVertices(shape, geo);
}

bool DBGeoWriterVisitor::saveTriangleMesh(const std::shared_ptr<AbstractGeoShape>& shape, Geo& geo)
{
    GeoMessage message;
    if (!saveGeo(geo, message) || !exportVertices(shape, geo))
        return false;
    const auto mesh = std::dynamic_pointer_cast<GeoTriangleMesh>(shape);
    if (mesh->numberMeshTriangles() == 0)
        return true;
    std::shared_ptr<const AttributeSet> set;
    if (const auto handler = geo.attributes())
        set = std::const_pointer_cast<const AttributeHandler>(handler)->get_attribute_set(
            AttributeHandler::FACE_ATTACHMENT);
    DBGeoTriangleDetailsChunk chunk(m_context, geo.id(), set, &m_batch);
    const GeoTriangleMesh& constMesh = *mesh;
    for (auto it = constMesh.beginTriangles(); it != constMesh.endTriangles(); ++it) {
        const auto& t = it->second;
        const quint64 keys[6] = {t.mV0, t.mV1, t.mV2, t.mT0, t.mT1, t.mT2};
        if (!chunk.add(it->first, keys))
            return false;
    }
    return true;
}

bool DBGeoWriterVisitor::saveTetraVolume(const std::shared_ptr<GeoTetraVolume>& volume, Geo& geo)
{
    GeoMessage message;
    if (!saveGeo(geo, message) || !exportVertices(volume, geo))
        return false;
    if (volume->numberTetrahedra() == 0)
        return true;
    std::shared_ptr<const AttributeSet> set;
    if (const auto handler = geo.attributes())
        set = std::const_pointer_cast<const AttributeHandler>(handler)->get_attribute_set(
            AttributeHandler::CELL_ATTACHMENT);
    DBGeoTetrahedraDetailsChunk chunk(m_context, geo.id(), set, &m_batch);
    for (auto it = volume->beginTetrahedra(); it != volume->endTetrahedra(); ++it) {
        const auto& t = it->second;
        const quint64 keys[8] = {t.getV0Key(), t.getV1Key(), t.getV2Key(), t.getV3Key(), t.getT0Key(), t.getT1Key(),
            t.getT2Key(), t.getT3Key()};
        if (!chunk.add(it->first, keys))
            return false;
    }
    return true;
}

bool DBGeoWriterVisitor::saveGrid(const std::shared_ptr<GeoGrid>& grid, Geo& geo)
{
    GeoMessage message;
    GeoMessage::GridDetails* details = message.mutable_griddetails();
    details->set_originex(grid->getOrigin().x());
    details->set_originey(grid->getOrigin().y());
    details->set_originez(grid->getOrigin().z());
    details->set_orientation(float(grid->getOrientation()));
    details->set_spacingi(grid->getISpacing());
    details->set_spacingj(grid->getJSpacing());
    details->set_sizei(quint32(grid->getISize()));
    details->set_sizej(quint32(grid->getJSize()));
    if (!saveGeo(geo, message))
        return false;
    if (grid->numberVertices() == 0)
        return true;
    std::shared_ptr<const AttributeSet> set;
    if (const auto handler = geo.attributes())
        set = std::const_pointer_cast<const AttributeHandler>(handler)->get_attribute_set(
            AttributeHandler::VERTEX_ATTACHMENT);
    DBGeoGridDetailsChunk chunk(m_context, geo.id(), set, &m_batch);
    for (const GridPair& node : grid->gridPairs()) {
        const quint64 index = quint64(grid->getISize()) * quint64(node.j) + quint64(node.i);
        if (!chunk.add(node.i, node.j, grid->z(node), index))
            return false;
    }
    return true;
}

bool DBGeoWriterVisitor::savePolylines(const std::shared_ptr<AbstractGeoShape>& shape, Geo& geo)
{
    const auto lines = std::dynamic_pointer_cast<GeoPolylineCollection>(shape);
    GeoMessage message;
    if (lines->numberVertices() == 0)
        return saveGeo(geo, message);
    std::shared_ptr<const AttributeSet> lineSet;
    if (const auto handler = geo.attributes())
        lineSet = std::const_pointer_cast<const AttributeHandler>(handler)->get_attribute_set(
            AttributeHandler::LINE_ATTACHMENT);
    for (int a = 0; a < lines->numberPolylines(); ++a) {
        GeoMessage::LineDetails* details = message.add_linedetails();
        details->set_numvertices(static_cast<quint32>(lines->polylineKeys(a).size()));
        if (!lineSet)
            continue;
        for (const auto& [property, container] : *lineSet) {
            if (!container || !container->attribute_defined(quint64(a)))
                continue;
            RKXProtoBuffers::Attribute* attribute = details->add_attribute();
            attribute->set_attributeid(static_cast<quint32>(property));
            DBPBAttributeValueVisitor encoder(attribute);
            container->attribute(quint64(a)).accept(encoder);
        }
    }
    if (!saveGeo(geo, message))
        return false;
    // The vertices in line order, so that the line sizes split them again.
    std::shared_ptr<const AttributeSet> set;
    if (const auto handler = geo.attributes())
        set = std::const_pointer_cast<const AttributeHandler>(handler)->get_attribute_set(
            AttributeHandler::VERTEX_ATTACHMENT);
    DBGeoVertexDetailsChunk chunk(m_context, geo.id(), set, &m_batch);
    for (int a = 0; a < lines->numberPolylines(); ++a) {
        for (quint64 key : lines->polylineKeys(a)) {
            if (!chunk.add(key, lines->getVertexByKey(key)))
                return false;
        }
    }
    return true;
}

bool DBGeoWriterVisitor::saveLabel(const std::shared_ptr<AbstractGeoShape>& shape, Geo& geo)
{
    const auto label = std::dynamic_pointer_cast<GeoLabel>(shape);
    GeoMessage message;
    GeoMessage::LabelDetails* details = message.mutable_labeldetails();
    const Point3<double> position = label->numberVertices() ? label->position() : Point3<double>(0, 0, 0);
    details->set_positionx(position.x());
    details->set_positiony(position.y());
    details->set_positionz(position.z());
    details->set_text(geo.name());
    return saveGeo(geo, message) && exportVertices(shape, geo);
}

bool DBGeoWriterVisitor::discardGeo(const std::shared_ptr<Geo>& geo)
{
    m_batch = AbstractKeyValueStore::Batch();
    m_context->model().modelDatabase().markForSaving(geo->id());
    return true;
}

} // namespace nquarex::model::db
