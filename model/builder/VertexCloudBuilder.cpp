#include "model/builder/VertexCloudBuilder.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/geo/PointSymbolAttributeContainer.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/AttributeSet.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"
#include "model/inc/PointDataTypes.h"

#include <QStringList>

#include <set>

namespace nquarex::model::builder {

using geo::geo_shapes::GeoVertexCloud;

VertexCloudBuilder::VertexCloudBuilder(const housekeeping::DocumentId& document)
{
    attach_to_document(document);
    m_colourSettingGiven = false;
    m_sizeSettingGiven = false;
}

VertexCloudBuilder::VertexCloudBuilder(Model* model)
{
    setModel(model);
    m_colourSettingGiven = false;
    m_sizeSettingGiven = false;
}

VertexCloudBuilder::~VertexCloudBuilder()
{
    VertexCloudBuilder::clear();
}

std::shared_ptr<VertexCloudBuilder> VertexCloudBuilder::create(const housekeeping::DocumentId& document)
{
    return std::make_shared<VertexCloudBuilder>(document);
}

std::shared_ptr<VertexCloudBuilder> VertexCloudBuilder::create(Model* model)
{
    return std::make_shared<VertexCloudBuilder>(model);
}

GeoId VertexCloudBuilder::start(const GeoId& id)
{
    m_vertexcloud_shape = std::make_shared<GeoVertexCloud>();
    begin_geo(m_vertexcloud_shape);
    m_vertexIndexToKey.clear();
    return setValidId(id);
}

void VertexCloudBuilder::clear()
{
    AbstractGeoBuilder::clear();
    m_vertexIndexToKey.clear();
    m_vertexcloud_shape.reset();
}

std::uint64_t VertexCloudBuilder::insert_vertex(double x, double y, double z)
{
    NQUAREX_CHECK_TEXT(m_vertexcloud_shape != nullptr, "utilities::valid_pointer( m_vertexcloud_shape )");
    if (!m_vertexcloud_shape)
        return NULL_KEY;
    const std::uint64_t key
        = m_vertexcloud_shape->addVertex(Point3<double>(x * m_xyMapping, y * m_xyMapping, z * m_zMapping));
    m_vertexIndexToKey.push_back(key);
    return key;
}

std::uint64_t VertexCloudBuilder::insert_vertex(std::uint64_t key, double x, double y, double z)
{
    NQUAREX_CHECK_TEXT(m_vertexcloud_shape != nullptr, "utilities::valid_pointer( m_vertexcloud_shape )");
    if (!m_vertexcloud_shape)
        return NULL_KEY;
    const std::uint64_t stored
        = m_vertexcloud_shape->addVertex(key, Point3<double>(x * m_xyMapping, y * m_xyMapping, z * m_zMapping));
    m_vertexIndexToKey.push_back(stored);
    return stored;
}

void VertexCloudBuilder::setEnhancedSymbolRendering()
{
    if (!m_geo || !m_vertexcloud_shape)
        return;
    std::shared_ptr<AttributeHandler> handler = m_geo->attributes();
    handler->set_object_attribute(AttributeName::SIZE_SETTING, 0);
    if (!handler->object_attribute_defined(handler->property_to_index(AttributeName::DATA_TYPE)))
        handler->set_object_attribute(AttributeName::DATA_TYPE, POINT_DATA_TYPE);
    std::shared_ptr<const AttributeContainer> types = handler->get_vertex_attribute_container(AttributeName::TYPE);
    if (types && !types->empty())
        return;
    const int type = handler->create_property(AttributeName::TYPE, QColor(), std::string());
    const int style = handler->create_property(AttributeName::DIP_DATA_SYMBOL_STYLE, QColor(), std::string());
    const int visible = handler->create_property(AttributeName::VISIBILITY, QColor(), std::string());
    // The data-point row of the model's point symbols, made when missing;
    // the first symbol row when the model keeps no list of its own.
    int symbol = 1;
    QString typeText = QString::fromStdString(geo::PointSymbolAttributeContainer::DATA_POINT);
    if (const auto symbols = hasModel() ? model().pointSymbols() : nullptr) {
        symbols->addDataPointStyle();
        QStringList types;
        symbols->getTextProperties(AttributeName::TYPE, types);
        const int position = types.indexOf(typeText);
        if (position >= 0)
            symbol = position;
        else if (symbol < types.size())
            typeText = types.at(symbol);
    }
    m_vertexcloud_shape->visitVertices([&](quint64, quint64 key, const Point3<double>&) {
        handler->set_attribute(AttributeHandler::VERTEX_ATTACHMENT, key, type, typeText);
        handler->set_attribute(AttributeHandler::VERTEX_ATTACHMENT, key, style, symbol);
        handler->set_attribute(AttributeHandler::VERTEX_ATTACHMENT, key, visible, true);
        return false;
    });
}

void VertexCloudBuilder::deriveLabels()
{
    std::shared_ptr<AttributeHandler> handler = m_geo->attributes();
    std::shared_ptr<AttributeSet> vertexSet = handler->get_attribute_set(AttributeHandler::VERTEX_ATTACHMENT);
    auto containerOf = [&](int property) {
        return property < 0 ? nullptr : handler->get_attribute_container(AttributeHandler::VERTEX_ATTACHMENT, property);
    };

    if (handler->vertex_attribute_container_exists(AttributeName::POINT_LABEL_ATTRIBUTES)) {
        if (!vertexSet || vertexSet->empty() || !m_vertexcloud_shape || m_vertexcloud_shape->numberVertices() == 0)
            return;
        QString label;
        const std::uint64_t first = m_vertexcloud_shape->getVertexKeyFromIndex(0);
        handler->attribute(AttributeHandler::VERTEX_ATTACHMENT, first, AttributeName::POINT_LABEL_ATTRIBUTES, label);
        for (const QString& piece : label.split(QLatin1Char(','))) {
            bool ok = false;
            const int property = piece.toInt(&ok);
            if (ok && handler->has_attributes(AttributeHandler::VERTEX_ATTACHMENT, property))
                containerOf(property)->setDisplayOnLabels(true);
        }
        return;
    }

    const std::string names[4] = {AttributeName::HORIZON, AttributeName::DIP, AttributeName::PLUNGE, AttributeName::NAME};
    bool any = false;
    for (const auto& name : names)
        any = any || handler->has_attributes(AttributeHandler::VERTEX_ATTACHMENT, name);
    if (!any)
        return;

    int present[4];
    std::shared_ptr<AttributeContainer> containers[4];
    for (int i = 0; i < 4; ++i) {
        present[i] = handler->has_attributes(AttributeHandler::VERTEX_ATTACHMENT, names[i])
            ? handler->property_to_index(names[i])
            : -1;
        containers[i] = handler->get_attribute_container(AttributeHandler::VERTEX_ATTACHMENT, names[i]);
    }
    std::shared_ptr<AttributeContainer> labels = handler->create_attribute_container(
        AttributeHandler::VERTEX_ATTACHMENT, AttributeName::POINT_LABEL_ATTRIBUTES, std::string(), QColor(), std::string());
    if (labels && m_vertexcloud_shape) {
        const bool lineation = m_geo->isLineationVertexCloud();
        const bool dipLike
            = m_geo->isDipDataVertexCloud() || m_geo->isFaultStructureVertexCloud() || m_geo->isFoldStructureVertexCloud();
        const int second = dipLike ? 1 : (lineation ? 2 : 3);
        const int labelIndex = handler->property_to_index(AttributeName::POINT_LABEL_ATTRIBUTES);
        std::set<int> contributed;
        m_vertexcloud_shape->visitVertices([&](quint64, quint64 key, const Point3<double>&) {
            QStringList pieces;
            auto add = [&](int i) {
                if (present[i] >= 0 && handler->has_attribute(AttributeHandler::VERTEX_ATTACHMENT, key, present[i])) {
                    pieces << QString::number(present[i]);
                    contributed.insert(i);
                }
            };
            if (!lineation)
                add(0);
            add(second);
            handler->set_attribute(AttributeHandler::VERTEX_ATTACHMENT, key, labelIndex, pieces.join(QLatin1Char(',')));
            return false;
        });
        for (int i : contributed)
            containers[i]->setDisplayOnLabels(true);
    }
    for (int i = 0; i < 4; ++i)
        if (containers[i] && containers[i]->empty())
            handler->remove_attributes(AttributeHandler::VERTEX_ATTACHMENT, handler->property_to_index(names[i]));
}

std::shared_ptr<Geo> VertexCloudBuilder::complete(bool attach)
{
    if (!m_geo)
        return nullptr;
    if (m_geo->attributes())
        deriveLabels();
    return AbstractGeoBuilder::complete(attach);
}

} // namespace nquarex::model::builder
