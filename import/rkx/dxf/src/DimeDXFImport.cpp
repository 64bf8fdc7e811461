#include "import/rkx/dxf/src/DimeDXFImport.h"

#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "model/builder/MeshBuilder.h"
#include "model/builder/PolylineBuilder.h"
#include "model/builder/VedraImpBuilder.h"
#include "model/builder/VertexCloudBuilder.h"
#include "model/inc/AttributeName.h"
#include "utilities/FileNaming.h"

#include <QColor>
#include <QFile>

#include <dime/Input.h>
#include <dime/Layer.h>
#include <dime/Model.h>
#include <dime/convert/convert.h>
#include <dime/convert/layerdata.h>

#include <any>
#include <cstring>
#include <fstream>
#include <vector>

namespace nquarex::import::dxf {

namespace {

using housekeeping::DataSource;

template<class Builder>
void applyUnits(Builder& builder, int xy, int z, int sign)
{
    builder.z_units(static_cast<DataSource::Units>(z));
    builder.z_sign(static_cast<DataSource::Sign>(sign));
    builder.xy_units(static_cast<DataSource::Units>(xy));
}

std::vector<std::any> colourValues(int index)
{
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    DimeDXFImport::colour_of(index, red, green, blue);
    return {static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue)};
}

} // namespace

DimeDXFImport::DimeDXFImport()
    : m_document(housekeeping::DocumentManager::instance().createId())
{
}

DimeDXFImport::~DimeDXFImport() = default;

void DimeDXFImport::set_xy_units(int code)
{
    m_xyUnits = model::builder::VedraImpBuilder::convertUnitsFromGDF(code);
}

void DimeDXFImport::set_z_units(int code)
{
    m_zUnits = model::builder::VedraImpBuilder::convertUnitsFromGDF(code);
}

void DimeDXFImport::set_z_sign(int direction)
{
    m_zSign = direction == 128 ? 128 : 64;
}

void DimeDXFImport::colour_of(int index, double& red, double& green, double& blue)
{
    dxfdouble r = 0.0;
    dxfdouble g = 0.0;
    dxfdouble b = 0.0;
    dimeLayer::colorToRGB(index >= 1 && index <= 255 ? index : 7, r, g, b);
    red = r;
    green = g;
    blue = b;
}

bool DimeDXFImport::is_dxf_file(const std::string& url, QString&)
{
    const QString path = utilities::url_to_filesystem(url);
    {
        std::ifstream file(QFile::encodeName(path).toStdString(), std::ios::binary);
        if (!file)
            return false;
        char head[18] = {};
        file.read(head, sizeof head);
        if (file.gcount() < static_cast<std::streamsize>(sizeof head))
            return false;
        if (std::memcmp(head, "AutoCAD Binary DXF", sizeof head) == 0)
            return true;
    }
    dimeInput input;
    if (!input.setFile(QFile::encodeName(path).constData()))
        return false;
    int32 code = 0;
    if (!input.readGroupCode(code))
        return false;
    while (code == 999) {
        if (!input.readString() || !input.readGroupCode(code))
            return false;
    }
    if (code != 0)
        return false;
    const char* value = input.readString();
    return value && std::strncmp(value, "SECTION", 7) == 0;
}

bool DimeDXFImport::read(const std::string& url, const housekeeping::DocumentId& document)
{
    m_document = document;
    const QString path = utilities::url_to_filesystem(url);
    dimeInput input;
    if (!input.setFile(QFile::encodeName(path).constData()))
        return false;
    dimeModel model;
    if (!model.read(&input))
        return true;
    dxfConverter converter;
    converter.setNumSub(30);
    converter.doConvert(model);
    for (int colour = 1; colour <= 255; ++colour) {
        const dxfLayerData* data = converter.getLayerData(colour);
        if (!data)
            continue;
        if (data->faceindices.count() > 0)
            read_surface(converter, colour, 0, model);
        if (data->lineindices.count() > 0)
            read_line(converter, colour, 0);
        if (data->points.count() > 0)
            read_points(converter, colour, 0);
    }
    return true;
}

bool DimeDXFImport::read_surface(
    dxfConverter& converter, const int& colour, const int&, const dimeModel& model)
{
    dxfLayerData* data = converter.getLayerData(colour);
    auto builder = model::builder::MeshBuilder::create(m_document);
    builder->start(model::GeoId::null());
    applyUnits(*builder, m_xyUnits, m_zUnits, m_zSign);
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    colour_of(colour, red, green, blue);
    builder->setColor(QColor::fromRgbF(red, green, blue, 1.0));
    if (model.getNumLayers() == 1 && model.getLayer(0))
        builder->setName(model.getLayer(0)->getLayerName());

    const int pointCount = data->facebsp.numPoints();
    for (int i = 0; i < pointCount; ++i) {
        dimeVec3f point;
        data->facebsp.getPoint(i, point);
        builder->insert_vertex(point.x, point.y, point.z);
    }
    std::vector<int> indices;
    indices.reserve(static_cast<size_t>(data->faceindices.count()) + 1);
    for (int i = 0; i < data->faceindices.count(); ++i)
        indices.push_back(data->faceindices[i]);
    if (indices.empty() || indices.back() != -1)
        indices.push_back(-1);
    std::vector<std::uint64_t> face;
    for (const int index : indices) {
        if (index == -1) {
            if (face.size() >= 3)
                builder->insert_facet(face);
            face.clear();
            continue;
        }
        // An index out of the point list would reach past the mesh's vertices.
        if (index < 0 || index >= pointCount)
            continue;
        const auto corner = static_cast<std::uint64_t>(index);
        if (std::find(face.begin(), face.end(), corner) == face.end())
            face.push_back(corner);
    }
    builder->finish();
    return true;
}

bool DimeDXFImport::read_line(dxfConverter& converter, const int& colour, const int&)
{
    dxfLayerData* data = converter.getLayerData(colour);
    auto builder = model::builder::PolylineBuilder::create(m_document);
    applyUnits(*builder, m_xyUnits, m_zUnits, m_zSign);
    const std::vector<std::any> values = colourValues(colour);
    std::vector<int> indices;
    for (int i = 0; i < data->lineindices.count(); ++i)
        indices.push_back(data->lineindices[i]);
    if (indices.empty() || indices.back() != -1)
        indices.push_back(-1);
    const int pointCount = data->linebsp.numPoints();
    bool open = false;
    for (const int index : indices) {
        if (!open) {
            builder->start(model::GeoId::null());
            builder->attach_vector_attribute_to_object(
                "Color", builder->property_to_id(model::AttributeName::COLOUR), values);
            open = true;
        }
        if (index == -1) {
            builder->finish();
            open = false;
            continue;
        }
        if (index < 0 || index >= pointCount)
            continue;
        dimeVec3f point;
        data->linebsp.getPoint(index, point);
        builder->insert_vertex(point.x, point.y, point.z);
    }
    return true;
}

bool DimeDXFImport::read_points(dxfConverter& converter, const int& colour, const int&)
{
    dxfLayerData* data = converter.getLayerData(colour);
    auto builder = model::builder::VertexCloudBuilder::create(m_document);
    applyUnits(*builder, m_xyUnits, m_zUnits, m_zSign);
    builder->start(model::GeoId::null());
    builder->attach_vector_attribute_to_object(
        "Color", builder->property_to_id(model::AttributeName::COLOUR), colourValues(colour));
    for (int i = 0; i < data->points.count(); ++i) {
        const dimeVec3f& point = data->points[i];
        builder->insert_vertex(point.x, point.y, point.z);
    }
    builder->finish();
    return true;
}

} // namespace nquarex::import::dxf
