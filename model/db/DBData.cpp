#include "model/db/DBData.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/attribute/Pattern.h"
#include "model/attribute/RealVector.h"
#include "model/db/AbstractKeyValueStore.h"
#include "model/db/DBAttributeEncoders.h"
#include "model/db/DBEntityKeys.h"
#include "model/db/DBReaderContext.h"
#include "model/db/DBWriterContext.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/AttributeSet.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"

#include <QColor>

namespace nquarex::model::db {

namespace {

constexpr int dipSystemType = 4;
constexpr int vertexDisplaySystemType = 14;

bool writable(const AttributeContainer& container, int property, quint64 item, const AttributeRegistry& registry,
    const DBWriterContext* context)
{
    if (context && context->m_restrictAttributes && context->m_properties.count(property) == 0)
        return false;
    const int type = registry.property_to_system_type_id(property);
    if (type == dipSystemType || type == vertexDisplaySystemType)
        return false;
    return container.attribute_defined(item);
}

} // namespace

void savePartAttributes(QDataStream& out, const AttributeSet* set, quint64 item, const AttributeRegistry& registry,
    const DBWriterContext* context)
{
    if (!set) {
        out << quint16(0);
        return;
    }
    quint16 count = 0;
    for (const auto& [property, container] : *set) {
        if (container && writable(*container, property, item, registry, context))
            ++count;
    }
    out << count;
    if (count == 0)
        return;
    DBAttributeValueVisitor encoder(&out);
    for (const auto& [property, container] : *set) {
        if (!container || !writable(*container, property, item, registry, context))
            continue;
        out << quint16(property);
        container->attribute(item).accept(encoder);
    }
}

// ---- Writing ----

DBGeoDetailsChunk::DBGeoDetailsChunk(
    DBWriterContext* context, const GeoId& id, std::string part, AbstractKeyValueStore::Batch* batch)
    : m_context(context)
    , m_batch(batch)
    , m_geoId(id)
    , m_part(std::move(part))
    , m_buffer(&m_bytes)
{
    m_buffer.open(QIODevice::WriteOnly | QIODevice::Truncate);
    m_stream.setDevice(&m_buffer);
    m_stream.setVersion(context->dataStreamVersion());
    m_stream.setByteOrder(QDataStream::BigEndian);
}

DBGeoDetailsChunk::~DBGeoDetailsChunk()
{
    commitChunk(m_context, m_part);
    NQUAREX_CHECK_TEXT(m_buffer.size() == 0, "m_buffer.size() == 0");
}

bool DBGeoDetailsChunk::commitChunk(DBWriterContext* context, const std::string& chunkKey)
{
    if (m_buffer.size() == 0)
        return true;
    NQUAREX_CHECK_TEXT(!chunkKey.empty(), "!chunkKey.empty()");
    const DBGeoChunkKey key(m_geoId, chunkKey, m_nextIndex++);
    if (m_batch) {
        m_batch->writes.emplace_back(key.data(), std::string(m_bytes.constData(), std::size_t(m_bytes.size())));
        m_batch->bytes += std::size_t(m_bytes.size());
        m_buffer.close();
        m_bytes.clear();
        m_buffer.open(QIODevice::WriteOnly | QIODevice::Truncate);
        return true;
    }
    if (!context->m_db) {
        NQUAREX_CHECK_TEXT(false, "m_db");
        return false;
    }
    if (!context->m_db->writeValue(key.data(), std::string(m_bytes.constData(), std::size_t(m_bytes.size())))) {
        context->addError(ErrWriteDatabase, context->m_db->errMsg());
        return false;
    }
    m_buffer.close();
    m_bytes.clear();
    m_buffer.open(QIODevice::WriteOnly | QIODevice::Truncate);
    return true;
}

bool DBGeoDetailsChunk::elementWritten()
{
    if (m_buffer.size() > chunkCommitSize)
        return commitChunk(m_context, m_part);
    return true;
}

DBGeoVertexDetailsChunk::DBGeoVertexDetailsChunk(DBWriterContext* context, const GeoId& id,
    std::shared_ptr<const AttributeSet> attributes, AbstractKeyValueStore::Batch* batch)
    : DBGeoDetailsChunk(context, id, "vertex", batch)
    , m_attributes(std::move(attributes))
{
}

bool DBGeoVertexDetailsChunk::add(quint64 key, const Point3<double>& point)
{
    m_stream << quint64(key) << point.x() << point.y() << point.z();
    savePartAttributes(m_stream, m_attributes.get(), key, m_context->model().attribute_registry(), m_context);
    return elementWritten();
}

DBGeoTriangleDetailsChunk::DBGeoTriangleDetailsChunk(DBWriterContext* context, const GeoId& id,
    std::shared_ptr<const AttributeSet> attributes, AbstractKeyValueStore::Batch* batch)
    : DBGeoDetailsChunk(context, id, "triangle", batch)
    , m_attributes(std::move(attributes))
{
}

bool DBGeoTriangleDetailsChunk::add(quint64 key, const quint64 (&keys)[6])
{
    m_stream << quint64(key);
    for (quint64 k : keys)
        m_stream << k;
    savePartAttributes(m_stream, m_attributes.get(), key, m_context->model().attribute_registry(), m_context);
    return elementWritten();
}

DBGeoTetrahedraDetailsChunk::DBGeoTetrahedraDetailsChunk(DBWriterContext* context, const GeoId& id,
    std::shared_ptr<const AttributeSet> attributes, AbstractKeyValueStore::Batch* batch)
    : DBGeoDetailsChunk(context, id, "cell", batch)
    , m_attributes(std::move(attributes))
{
}

bool DBGeoTetrahedraDetailsChunk::add(quint64 key, const quint64 (&keys)[8])
{
    m_stream << quint64(key);
    for (quint64 k : keys)
        m_stream << k;
    savePartAttributes(m_stream, m_attributes.get(), key, m_context->model().attribute_registry(), m_context);
    return elementWritten();
}

DBGeoGridDetailsChunk::DBGeoGridDetailsChunk(DBWriterContext* context, const GeoId& id,
    std::shared_ptr<const AttributeSet> attributes, AbstractKeyValueStore::Batch* batch)
    : DBGeoDetailsChunk(context, id, "grid", batch)
    , m_attributes(std::move(attributes))
{
}

bool DBGeoGridDetailsChunk::add(int i, int j, double z, quint64 item)
{
    // Node indices are written as signed 32-bit values widened to 64 bits.
    m_stream << quint64(qint64(i)) << quint64(qint64(j)) << z;
    savePartAttributes(m_stream, m_attributes.get(), item, m_context->model().attribute_registry(), m_context);
    return elementWritten();
}

// ---- Reading ----

quint64 DBGeoPartSink::insertVertex(quint64, double, double, double)
{
    return NULL_KEY;
}

quint64 DBGeoPartSink::insertTriangle(quint64, quint64, quint64, quint64)
{
    return NULL_KEY;
}

quint64 DBGeoPartSink::insertCell(quint64, quint64, quint64, quint64, quint64)
{
    return NULL_KEY;
}

quint64 DBGeoPartSink::insertGridNode(int, int, double)
{
    return NULL_KEY;
}

void DBGeoPartSink::newPart() { }

DBPartAttributeReader::DBPartAttributeReader(
    DBReaderContext& context, DBGeoPartSink& sink, AttributeHandler::PartAttachment part, quint64 expected)
    : m_context(context)
    , m_sink(sink)
    , m_part(part)
    , m_expected(expected)
{
}

bool DBPartAttributeReader::read(QDataStream& in, quint64 item)
{
    if (in.atEnd())
        return true;
    quint16 count = 0;
    in >> count;
    for (quint16 i = 0; i < count; ++i) {
        quint16 stored = 0;
        in >> stored;
        auto known = m_properties.find(stored);
        if (known == m_properties.end()) {
            known = m_properties
                        .emplace(stored,
                            std::make_pair(m_context.original_property_type(stored),
                                m_context.result_property_id(stored)))
                        .first;
        }
        const int type = known->second.first;
        const int property = known->second.second;
        if (type == 0)
            return false;

        std::shared_ptr<AttributeContainer> container;
        AttributeHandler* handler = m_sink.attributes();
        if (property != -1 && handler) {
            auto found = m_containers.find(property);
            if (found == m_containers.end()) {
                container = handler->get_attribute_container(m_part, property);
                if (container)
                    container->reserveInContainer(int(std::min<quint64>(m_expected, quint64(INT_MAX))));
                found = m_containers.emplace(property, container).first;
                // Later chunks hint only at what is left.
            }
            container = found->second;
        }

        switch (type) {
        case 1: { // boolean
            quint8 v = 0;
            in >> v;
            if (container && !container->set_base_value_bool(item, v != 0))
                container->setValue(item, QVariant(v != 0));
            break;
        }
        case 5: { // flag: written as one byte (a set flag), read back as set
            quint8 v = 0;
            in >> v;
            if (container && !container->set_base_value_bool(item, v != 0))
                container->setValue(item, QVariant(v != 0));
            break;
        }
        case 2: { // colour
            quint8 r = 0, g = 0, b = 0;
            in >> r >> g >> b;
            if (container)
                container->setValue(item, QColor(r, g, b, 255));
            break;
        }
        case 6: {
            qint32 v = 0;
            in >> v;
            if (container)
                container->set_base_value_int(item, v);
            break;
        }
        case 8: {
            quint8 v = 0;
            in >> v;
            int pattern = v;
            if (pattern > 16) {
                NQUAREX_CHECK_TEXT(false, "false");
                pattern = attribute::Pattern::defaultPatternType();
            }
            if (container)
                container->setValue(item, QVariant(pattern));
            break;
        }
        case 10: {
            double v = 0;
            in >> v;
            if (container)
                container->set_base_value_float(item, float(v));
            break;
        }
        case 11:
        case 12: {
            const int n = type == 11 ? 2 : 3;
            double c[3] = {0, 0, 0};
            for (int k = 0; k < n; ++k)
                in >> c[k];
            if (property != -1 && handler) {
                if (n == 2) {
                    attribute::RealVector2 value;
                    value[0] = c[0];
                    value[1] = c[1];
                    handler->set_attribute(m_part, item, property, value);
                } else {
                    attribute::RealVector3 value;
                    value[0] = c[0];
                    value[1] = c[1];
                    value[2] = c[2];
                    handler->set_attribute(m_part, item, property, value);
                }
            }
            break;
        }
        case 13: {
            QString text;
            in >> text;
            if (!container)
                break;
            if (container->name() == QString::fromStdString(AttributeName::POINT_LABEL_ATTRIBUTES)) {
                // The label lists property indices: translate them as well.
                QStringList parts = text.split(QLatin1Char(','));
                bool changed = false;
                for (QString& part : parts) {
                    bool ok = false;
                    const int index = part.toInt(&ok);
                    if (!ok)
                        continue;
                    const int mapped = m_context.result_property_id(index);
                    if (mapped != index) {
                        part = QString::number(mapped);
                        changed = true;
                    }
                }
                if (changed)
                    text = parts.join(QLatin1Char(','));
            }
            container->set_base_value_text(item, text.toStdString());
            break;
        }
        default:
            // Colour maps, mapped and projected images carry no value bytes.
            NQUAREX_CHECK_TEXT(false, "false");
            break;
        }
    }
    return in.status() == QDataStream::Ok;
}

namespace {

// Walks the chunks of one part: decodes each chunk's element records.
class ChunkWalker : public KeyValueStoreVisitor
{
public:
    using ElementReader = std::function<bool(QDataStream&)>;
    ChunkWalker(DBReaderContext& context, ElementReader reader)
        : m_context(context)
        , m_reader(std::move(reader))
    {
    }
    bool visit(std::uint64_t, const std::string&, const std::string& value) override
    {
        QByteArray bytes = QByteArray::fromRawData(value.data(), int(value.size()));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        in.setVersion(m_context.dataStreamVersion());
        in.setByteOrder(QDataStream::BigEndian);
        while (!in.atEnd()) {
            if (!m_reader(in))
                return false;
            if (m_done)
                return true;
        }
        return true;
    }
    bool m_done = false;

private:
    DBReaderContext& m_context;
    ElementReader m_reader;
};

void reportInvalidAttribute(DBReaderContext& context, DBGeoPartSink& sink)
{
    const QString type = QString::fromStdString(sink.typeString());
    const QString name = QString::fromStdString(sink.name());
    context.addError(ErrLoadObjects,
        name.isEmpty() ? QStringLiteral("Failed to load %1 object due to invalid attribute.").arg(type)
                       : QStringLiteral("Failed to load %1 object '%2' due to invalid attribute.").arg(type, name));
}

bool walk(DBReaderContext& context, const GeoId& id, const std::string& part, ChunkWalker& walker)
{
    if (!context.m_db)
        return false;
    std::string from, to;
    DBGeoChunkKey::range(id, part, from, to);
    return context.m_db->visit(from, to, walker);
}

} // namespace

bool loadVertexChunks(DBReaderContext& context, const GeoId& id, DBGeoPartSink& sink, quint64 expected)
{
    DBPartAttributeReader attributes(context, sink, AttributeHandler::VERTEX_ATTACHMENT, expected);
    ChunkWalker walker(context, [&](QDataStream& in) {
        quint64 key = 0;
        double x = 0, y = 0, z = 0;
        in >> key >> x >> y >> z;
        if (key == NULL_KEY)
            return true;
        const quint64 item = sink.insertVertex(key, x, y, z);
        if (!attributes.read(in, item)) {
            reportInvalidAttribute(context, sink);
            return false;
        }
        return true;
    });
    return walk(context, id, "vertex", walker);
}

bool loadPolylineVertexChunks(
    DBReaderContext& context, const GeoId& id, DBGeoPartSink& sink, const std::vector<quint64>& lineSizes)
{
    if (lineSizes.empty())
        return true;
    quint64 total = 0;
    for (quint64 n : lineSizes)
        total += n;
    DBPartAttributeReader attributes(context, sink, AttributeHandler::VERTEX_ATTACHMENT, total);
    std::size_t line = 0;
    quint64 inLine = 0;
    // Lines of size 0 stay empty parts; the first line uses the initial part.
    auto advance = [&]() {
        while (line < lineSizes.size() && inLine == lineSizes[line]) {
            ++line;
            inLine = 0;
            if (line < lineSizes.size())
                sink.newPart();
        }
    };
    advance();
    ChunkWalker* self = nullptr;
    ChunkWalker walker(context, [&](QDataStream& in) {
        quint64 key = 0;
        double x = 0, y = 0, z = 0;
        in >> key >> x >> y >> z;
        if (key == NULL_KEY)
            return true;
        const quint64 item = sink.insertVertex(key, x, y, z);
        if (!attributes.read(in, item)) {
            reportInvalidAttribute(context, sink);
            return false;
        }
        ++inLine;
        advance();
        if (line >= lineSizes.size())
            self->m_done = true;
        return true;
    });
    self = &walker;
    if (line >= lineSizes.size())
        return true;
    return walk(context, id, "vertex", walker);
}

bool loadTriangleChunks(DBReaderContext& context, const GeoId& id, DBGeoPartSink& sink, quint64 expected)
{
    DBPartAttributeReader attributes(context, sink, AttributeHandler::FACE_ATTACHMENT, expected);
    ChunkWalker walker(context, [&](QDataStream& in) {
        quint64 key = 0;
        quint64 keys[6] = {};
        in >> key;
        for (quint64& k : keys)
            in >> k;
        if (key == NULL_KEY)
            return true;
        const quint64 item = sink.insertTriangle(key, keys[0], keys[1], keys[2]);
        if (!attributes.read(in, item)) {
            reportInvalidAttribute(context, sink);
            return false;
        }
        return true;
    });
    return walk(context, id, "triangle", walker);
}

bool loadTetrahedraChunks(DBReaderContext& context, const GeoId& id, DBGeoPartSink& sink, quint64 expected)
{
    DBPartAttributeReader attributes(context, sink, AttributeHandler::CELL_ATTACHMENT, expected);
    ChunkWalker walker(context, [&](QDataStream& in) {
        quint64 key = 0;
        quint64 keys[8] = {};
        in >> key;
        for (quint64& k : keys)
            in >> k;
        if (key == NULL_KEY)
            return true;
        // The neighbour links are rebuilt by the volume after loading.
        const quint64 item = sink.insertCell(key, keys[0], keys[1], keys[2], keys[3]);
        if (!attributes.read(in, item)) {
            reportInvalidAttribute(context, sink);
            return false;
        }
        return true;
    });
    return walk(context, id, "cell", walker);
}

bool loadGridChunks(DBReaderContext& context, const GeoId& id, DBGeoPartSink& sink, quint64 expected)
{
    DBPartAttributeReader attributes(context, sink, AttributeHandler::VERTEX_ATTACHMENT, expected);
    ChunkWalker walker(context, [&](QDataStream& in) {
        quint64 i = 0, j = 0;
        double z = 0;
        in >> i >> j >> z;
        const quint64 item = sink.insertGridNode(int(qint64(i)), int(qint64(j)), z);
        if (!attributes.read(in, item)) {
            reportInvalidAttribute(context, sink);
            return false;
        }
        return true;
    });
    return walk(context, id, "grid", walker);
}

} // namespace nquarex::model::db
