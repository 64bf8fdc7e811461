#pragma once

#include "model/db/AbstractKeyValueStore.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/GeoId.h"
#include "model/inc/Point3.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>

#include <map>
#include <memory>
#include <string>
#include <vector>

// The geometry of vertex-based geos in the store: chunks of about 256 KiB,
// each a data stream of element records (the element's fields, then its
// attribute block: a quint16 count and per value a quint16 property index
// and the value's stream form). A chunk lies under
// "chunkgeo|<id>|<part><5-digit index>"; parts are "vertex", "triangle",
// "cell" and "grid". The message of the geo keeps only the counts.

namespace nquarex::model {
class AttributeSet;
class AttributeRegistry;
namespace geo::geo_shapes {
class GeoTriangleMesh;
class GeoVertexShape;
}
}

namespace nquarex::model::db {

class DBAbstractContext;
class DBReaderContext;
class DBWriterContext;

// A chunk is committed once its buffer holds more than this many bytes.
constexpr qint64 chunkCommitSize = 0x40000;

// Writes an element's attribute block for the item: the values of the set's
// containers in ascending property index, leaving out dip and vertex-display
// properties, properties a restricted save excludes and items without value.
void savePartAttributes(QDataStream& out, const AttributeSet* set, quint64 item, const AttributeRegistry& registry,
    const DBWriterContext* context);

// The state of one part's chunks while they are written: the next chunk
// index and the buffer of the chunk being filled.
class DBGeoDetailsChunk
{
public:
    // With a batch, committed chunks go into it and reach the store with the
    // rest of the geo; without one they are written at once.
    DBGeoDetailsChunk(DBWriterContext* context, const GeoId& id, std::string part,
        AbstractKeyValueStore::Batch* batch = nullptr);
    ~DBGeoDetailsChunk();
    DBGeoDetailsChunk(const DBGeoDetailsChunk&) = delete;
    DBGeoDetailsChunk& operator=(const DBGeoDetailsChunk&) = delete;

    // Stores the buffer under the next chunk key; a failed write keeps the
    // bytes (error 13 in the context) so that a later commit can retry.
    bool commitChunk(DBWriterContext* context, const std::string& chunkKey);
    int nextIndex() const { return m_nextIndex; }

protected:
    // Commits when the element just written carried the buffer past the size.
    bool elementWritten();

    DBWriterContext* m_context;
    AbstractKeyValueStore::Batch* m_batch;
    GeoId m_geoId;
    std::string m_part;
    int m_nextIndex = 0;
    QByteArray m_bytes;
    QBuffer m_buffer;
    QDataStream m_stream;
};

// Vertices of a vertex shape, attribute set of attachment 0.
class DBGeoVertexDetailsChunk : public DBGeoDetailsChunk
{
public:
    DBGeoVertexDetailsChunk(DBWriterContext* context, const GeoId& id,
        std::shared_ptr<const AttributeSet> attributes, AbstractKeyValueStore::Batch* batch = nullptr);
    bool add(quint64 key, const Point3<double>& point);

private:
    std::shared_ptr<const AttributeSet> m_attributes;
};

// Triangles of a mesh, attribute set of attachment 1: the key, the three
// corners and the three neighbours.
class DBGeoTriangleDetailsChunk : public DBGeoDetailsChunk
{
public:
    DBGeoTriangleDetailsChunk(DBWriterContext* context, const GeoId& id,
        std::shared_ptr<const AttributeSet> attributes, AbstractKeyValueStore::Batch* batch = nullptr);
    bool add(quint64 key, const quint64 (&keys)[6]);

private:
    std::shared_ptr<const AttributeSet> m_attributes;
};

// Tetrahedra of a volume, attribute set of attachment 2: the key, the four
// corners and the four neighbour links.
class DBGeoTetrahedraDetailsChunk : public DBGeoDetailsChunk
{
public:
    DBGeoTetrahedraDetailsChunk(DBWriterContext* context, const GeoId& id,
        std::shared_ptr<const AttributeSet> attributes, AbstractKeyValueStore::Batch* batch = nullptr);
    bool add(quint64 key, const quint64 (&keys)[8]);

private:
    std::shared_ptr<const AttributeSet> m_attributes;
};

// Nodes of a grid, vertex attribute set: the column, the row and the
// height; the attributes of a node are held under its node index.
class DBGeoGridDetailsChunk : public DBGeoDetailsChunk
{
public:
    DBGeoGridDetailsChunk(DBWriterContext* context, const GeoId& id,
        std::shared_ptr<const AttributeSet> attributes, AbstractKeyValueStore::Batch* batch = nullptr);
    bool add(int i, int j, double z, quint64 item);

private:
    std::shared_ptr<const AttributeSet> m_attributes;
};

// What the chunk readers fill: the shape under construction and its
// attributes. The builders of the model will take this place; until then
// the shape kinds below are filled directly.
class DBGeoPartSink
{
public:
    virtual ~DBGeoPartSink() = default;
    // The attributes of the geo under construction; may be null.
    virtual AttributeHandler* attributes() = 0;
    // The attribute item of the new vertex (its key).
    virtual quint64 insertVertex(quint64 key, double x, double y, double z);
    // The attribute item of the new triangle (its key).
    virtual quint64 insertTriangle(quint64 key, quint64 v0, quint64 v1, quint64 v2);
    // The attribute item of the new tetrahedron (its key).
    virtual quint64 insertCell(quint64 key, quint64 v0, quint64 v1, quint64 v2, quint64 v3);
    // Adds a grid node; the attribute item is the node index.
    virtual quint64 insertGridNode(int i, int j, double z);
    // Starts the next polyline of a line shape.
    virtual void newPart();
    virtual std::string typeString() const { return std::string(); }
    virtual std::string name() const { return std::string(); }
};

// Reads the element attribute blocks of one walk, caching the property look-ups.
class DBPartAttributeReader
{
public:
    DBPartAttributeReader(DBReaderContext& context, DBGeoPartSink& sink, AttributeHandler::PartAttachment part,
        quint64 expected);
    // Reads one attribute block for the item; false for a property the
    // document registry does not know (the stream is then out of step).
    bool read(QDataStream& in, quint64 item);

private:
    DBReaderContext& m_context;
    DBGeoPartSink& m_sink;
    AttributeHandler::PartAttachment m_part;
    quint64 m_expected;
    std::map<int, std::pair<int, int>> m_properties; // stored -> (type, model index)
    std::map<int, std::shared_ptr<AttributeContainer>> m_containers;
};

// The chunk readers: each walks one part of one geo in key order.
bool loadVertexChunks(DBReaderContext& context, const GeoId& id, DBGeoPartSink& sink, quint64 expected);
bool loadPolylineVertexChunks(DBReaderContext& context, const GeoId& id, DBGeoPartSink& sink,
    const std::vector<quint64>& lineSizes);
bool loadTriangleChunks(DBReaderContext& context, const GeoId& id, DBGeoPartSink& sink, quint64 expected);
bool loadTetrahedraChunks(DBReaderContext& context, const GeoId& id, DBGeoPartSink& sink, quint64 expected);
bool loadGridChunks(DBReaderContext& context, const GeoId& id, DBGeoPartSink& sink, quint64 expected);

} // namespace nquarex::model::db
