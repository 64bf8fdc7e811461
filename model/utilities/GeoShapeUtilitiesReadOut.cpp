#include "model/utilities/GeoShapeUtilities.h"

#include "base/qt/units/UnitManager.h"
#include "model/geo/RockPropertiesContainer.h"
#include "model/geo/StratColumnContainer.h"
#include "model/geo/geo_shapes/GeoGrid.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GridQuadrilateral.h"
#include "model/geo/geo_shapes/Point2D.h"
#include "model/geo/geo_shapes/Quadrilateral2D.h"
#include "model/geo/geo_shapes/Triangle.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/AttributeSet.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"
#include "utilities/ColormapKey.h"

#include <array>
#include <cmath>

namespace nquarex::model {

using geo::geo_shapes::GeoGrid;
using geo::geo_shapes::GeoTriangleMesh;
using geo::geo_shapes::GridPair;
using geo::geo_shapes::GridQuadrilateral;

namespace {

constexpr int kVertexAttachment = 0;
constexpr int kFaceAttachment = 2;
constexpr int kMarkerAttachment = 5;
constexpr int kTexturedVertexAttachment = 6;

bool usable(const QVariant& value)
{
    return value.isValid() && !value.isNull();
}

// The value printed as the read-out shows it: in the display unit with the
// manager's precision, or two decimals without a manager.
QString printed(double modelValue, const std::shared_ptr<rkBase::UnitManager>& units, double& value)
{
    int precision = 2;
    value = modelValue;
    if (units) {
        precision = units->precision();
        value = units->convertModelToDisplay(modelValue);
    }
    return QString::number(value, 'f', precision);
}

// Bilinear-style interpolation over the cell's plan corners: a belongs to
// corner 0, b to 1, c to 3 and d to 2.
double cellInterpolation(
    const GeoGrid& grid, const GridQuadrilateral& cell, const Point3<double>& point, const std::array<double, 4>& v)
{
    const auto plan = [&grid](const GridPair& pair) {
        const Point3<double> p = grid.xyz(pair);
        return geo::geo_shapes::Point2D(p.x(), p.y());
    };
    const geo::geo_shapes::Quadrilateral2D quad(
        plan(cell.getVertex0()), plan(cell.getVertex1()), plan(cell.getVertex2()), plan(cell.getVertex3()));
    return quad.interpolation(geo::geo_shapes::Point2D(point.x(), point.y()), v[0], v[1], v[3], v[2]);
}

QString interpolation(const std::shared_ptr<const GeoGrid>& grid, const GridQuadrilateral& cell,
    const std::shared_ptr<const AttributeContainer>& values, const Point3<double>& point,
    const std::shared_ptr<rkBase::UnitManager>& units, double& value)
{
    const GridPair corners[4] = {cell.getVertex0(), cell.getVertex1(), cell.getVertex2(), cell.getVertex3()};
    std::array<double, 4> v {};
    for (int c = 0; c < 4; ++c) {
        if (values) {
            const quint64 node = quint64(corners[c].getJ()) * quint64(grid->getISize()) + quint64(corners[c].getI());
            const QVariant corner = values->value(node);
            if (!usable(corner))
                return QString();
            v[std::size_t(c)] = corner.toDouble();
        } else {
            if (!grid->isVertex(corners[c]))
                return QString();
            v[std::size_t(c)] = grid->xyz(corners[c]).z();
        }
    }
    return printed(cellInterpolation(*grid, cell, point, v), units, value);
}

QString interpolation(const std::shared_ptr<const GeoTriangleMesh>& mesh, const GeoTriangleMesh::Triangle& triangle,
    const std::shared_ptr<const AttributeContainer>& values, const Point3<double>& point,
    const std::shared_ptr<rkBase::UnitManager>& units, double& value)
{
    const std::uint64_t keys[3] = {triangle.mV0, triangle.mV1, triangle.mV2};
    std::array<double, 3> v {};
    for (int c = 0; c < 3; ++c) {
        if (values) {
            const QVariant corner = values->value(quint64(keys[c]));
            if (!usable(corner))
                return QString();
            v[std::size_t(c)] = corner.toDouble();
        } else {
            if (!mesh->isVertexKey(keys[c]))
                return QString();
            v[std::size_t(c)] = mesh->getVertexByKey(keys[c]).z();
        }
    }
    const geo::geo_shapes::Triangle plane(
        std::static_pointer_cast<const geo::geo_shapes::GeoVertexShape>(mesh), keys[0], keys[1], keys[2]);
    return printed(plane.interpolation(point, v[0], v[1], v[2]), units, value);
}

// The vertex-interpolated text of the cell, or empty when the cell is none
// of the surface's.
QString vertexReadOut(const std::shared_ptr<Geo>& geo, std::uint64_t cell,
    const std::shared_ptr<const AttributeContainer>& values, const Point3<double>& point,
    const std::shared_ptr<rkBase::UnitManager>& units, double& value)
{
    if (const auto mesh = geo->typedShape<const GeoTriangleMesh>()) {
        if (cell >= mesh->numberMeshTriangles())
            return QString();
        return interpolation(mesh, mesh->keyTriangle(mesh->getFaceKeyFromIndex(cell)), values, point, units, value);
    }
    if (const auto grid = geo->typedShape<const GeoGrid>()) {
        GridQuadrilateral quadrilateral;
        if (!grid->gridQuadrilateralByIndex(cell, quadrilateral))
            return QString();
        return interpolation(grid, quadrilateral, values, point, units, value);
    }
    return QString();
}

} // namespace

QString GeoShapeUtilities::valuePointer(const Model& model, const GeoId& geo, const ::nquarex::utilities::ColormapKey& key,
    std::uint64_t cell, const Point3<double>& point)
{
    QString name;
    double value = 0.0;
    return valuePointer(model, geo, key, cell, point, name, value, QString());
}

double GeoShapeUtilities::depthValue(const Model& model, const GeoId& geo, const ::nquarex::utilities::ColormapKey& key,
    std::uint64_t cell, const Point3<double>& point)
{
    QString name;
    // Nothing read leaves the value at 0.
    double value = 0.0;
    valuePointer(model, geo, key, cell, point, name, value, QString());
    return value;
}

QString GeoShapeUtilities::valuePointer(const Model& model, const GeoId& geo, const ::nquarex::utilities::ColormapKey& key,
    std::uint64_t cell, const Point3<double>& point, QString& name, double& value, const QString& givenText)
{
    if (cell == NULL_KEY)
        return QString();
    const auto found = model.findGeo(geo);
    if (!found || !(found->isMeshSurface() || found->isGrid2()))
        return QString();
    return valuePointer(model, found, key, cell, point, name, value, givenText);
}

QString GeoShapeUtilities::valuePointer(const Model& model, const std::shared_ptr<Geo>& geo,
    const ::nquarex::utilities::ColormapKey& key, std::uint64_t cell, const Point3<double>& point, QString& name, double& value,
    const QString& givenText)
{
    if (cell == NULL_KEY || !geo || !(geo->isMeshSurface() || geo->isGrid2()) || !geo->attributes())
        return QString();
    AttributeHandler::PartAttachment attachment;
    switch (key.m_attachment) {
    case kFaceAttachment:
        attachment = AttributeHandler::FACE_ATTACHMENT;
        break;
    case kVertexAttachment:
    case kMarkerAttachment:
    case kTexturedVertexAttachment:
        attachment = AttributeHandler::VERTEX_ATTACHMENT;
        break;
    default:
        return QString();
    }

    const AttributeRegistry& registry = model.attribute_registry();
    const std::shared_ptr<const AttributeHandler> handler = geo->attributes();
    const auto values = key.m_attribute_id >= 0 ? handler->get_attribute_container(attachment, key.m_attribute_id)
                                                : nullptr;
    QString text;
    if (values) {
        name = values->name();
        const std::string& category = registry.property_info(key.m_attribute_id).category;
        const auto units = category.empty() ? nullptr : registry.getCategory(category);
        const QString tag = units ? units->getUnitTag(units->displayUnit()) : QString();
        if (attachment == AttributeHandler::FACE_ATTACHMENT) {
            std::uint64_t face = NULL_KEY;
            if (const auto mesh = geo->typedShape<const GeoTriangleMesh>()) {
                if (cell < mesh->numberMeshTriangles())
                    face = mesh->getFaceKeyFromIndex(cell);
            } else if (const auto grid = geo->typedShape<const GeoGrid>()) {
                face = grid->getQuadrilateralKeyFromIndex(cell);
            }
            if (face != NULL_KEY) {
                const QVariant stored = values->value(quint64(face));
                if (usable(stored)) {
                    value = units ? units->convertModelToDisplay(stored.toDouble()) : stored.toDouble();
                    // Face values print with two decimals, whatever the unit's precision.
                    text = QString::number(value, 'f', 2) + tag;
                }
            }
        } else {
            text = vertexReadOut(geo, cell, values, point, units, value);
            if (text.isEmpty())
                return QString();
            text += tag;
        }
    } else if (givenText.isEmpty()) {
        name = QStringLiteral("elevation");
        const auto units = registry.getElevationUnitManager();
        text = vertexReadOut(geo, cell, nullptr, point, units, value);
        if (text.isEmpty())
            return QString();
        if (units)
            text += units->getUnitTag(units->displayUnit());
    } else {
        text = givenText;
    }

    // A rock property id reads as the rock type of that row of the column.
    if (name == QString::fromStdString(AttributeName::ROCK_PROPERTY_ID)) {
        if (const auto column = model.getStratCol()) {
            // Interpolating equal ids can land a rounding step below the id
            // (2.9999999 for 3): snap such values before truncating.
            const double nearest = std::round(value);
            const int row = int(std::abs(value - nearest) < 1e-6 ? nearest : std::trunc(value));
            const auto rocks = column->rockProperties();
            const auto rows = rocks ? rocks->row_attributes() : nullptr;
            const auto types = rows ? rows->container(AttributeName::ROCK_TYPE) : nullptr;
            const QVariant rockType = types ? types->value(quint64(row)) : QVariant();
            if (usable(rockType))
                text = rockType.toString() + QStringLiteral("(") + QString::number(row) + QStringLiteral(")");
        }
    }
    return text;
}

} // namespace nquarex::model
