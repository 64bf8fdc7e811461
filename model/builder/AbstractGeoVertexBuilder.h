#pragma once

#include "model/builder/AbstractGeoBuilder.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Point3.h"

#include <QColor>
#include <QVariant>

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace nquarex::model::builder {

// Adds vertices and per-vertex and per-part attribute values to the geo
// builder. Callers add vertices by position and refer to them afterwards by
// their insertion index; the shape keeps them under keys of its own, and the
// vertex-index table (entry i: the key of the i-th vertex of this build)
// translates. A builder whose shape was handed over whole has no table, and
// an index is then an index of the shape's own vertex order.
class AbstractGeoVertexBuilder : public AbstractGeoBuilder
{
public:
    using PartAttachment = AttributeHandler::PartAttachment;
    using Row = std::map<int, QVariant>;

    ~AbstractGeoVertexBuilder() override;

    // Both scale by the unit factors, store the vertex, record its key in
    // the table and return it; the keyed form asks the shape for that key.
    virtual std::uint64_t insert_vertex(std::uint64_t key, double x, double y, double z) = 0;
    virtual std::uint64_t insert_vertex(double x, double y, double z) = 0;

    // Values of the vertex with insertion index vertex_id. An index beyond
    // the table stores nothing.
    virtual void attach_attribute_to_vertex(std::uint64_t vertex_id, int property, double x, double y, double z);
    virtual void attach_attribute_to_vertex(std::uint64_t vertex_id, int property, double x, double y);
    virtual void attach_attribute_to_vertex(std::uint64_t vertex_id, int property, const QColor& value);
    virtual void attach_attribute_to_vertex(std::uint64_t vertex_id, int property, const std::string& value);
    virtual void attach_attribute_to_vertex(std::uint64_t vertex_id, int property, bool value);
    virtual void attach_attribute_to_vertex(std::uint64_t vertex_id, int property, double value);
    virtual void attach_attribute_to_vertex(std::uint64_t vertex_id, int property, int value);
    virtual void attach_attribute_to_vertex(
        std::uint64_t vertex_id, const std::string& attribute_type, int property, const std::any& value);
    virtual void attach_vector_attribute_to_vertex(std::uint64_t vertex_id, const std::string& attribute_type,
        int property, const std::vector<std::any>& values);
    // The table's size, or the shape's vertex count while the table is empty.
    virtual std::uint64_t numberVertices() const;

    std::uint64_t insert_point(const Point3<double>& point) { return insert_vertex(point.x(), point.y(), point.z()); }
    void reserveVertices(std::uint64_t n) { m_vertexIndexToKey.reserve(n); }
    void getVertexIndexToKey(std::vector<std::uint64_t>& out) const { out = m_vertexIndexToKey; }

    // One value (or one row of values) of the part with that key.
    void attach_attribute_to_part(PartAttachment part, std::uint64_t key, int property, int value);
    void attach_attribute_to_part(PartAttachment part, std::uint64_t key, int property, bool value);
    void attach_attribute_to_part(PartAttachment part, std::uint64_t key, int property, const std::string& value);
    void attach_attribute_to_part(PartAttachment part, std::uint64_t key, int property, const QColor& value);
    void attach_attribute_to_part(PartAttachment part, std::uint64_t key, int property, double value);
    void attach_attribute_to_part(PartAttachment part, std::uint64_t key, int property, double x, double y);
    void attach_attribute_to_part(PartAttachment part, std::uint64_t key, int property, double x, double y, double z);
    void attach_attribute_to_part(PartAttachment part, std::uint64_t key, const Row& row, bool overwrite);
    void attach_scalar_attribute_to_part(PartAttachment part, std::uint64_t key, const std::string& attribute_type,
        int property, const std::any& value);
    void attach_vector_attribute_to_part(PartAttachment part, std::uint64_t key, const std::string& attribute_type,
        int property, const std::vector<std::any>& values);

protected:
    AbstractGeoVertexBuilder() = default;
    AbstractGeoVertexBuilder(const AbstractGeoVertexBuilder&) = default;
    AbstractGeoVertexBuilder& operator=(const AbstractGeoVertexBuilder&) = default;

    // The key of an insertion index; false when the index is beyond the table.
    bool vertexKey(std::uint64_t vertex_id, std::uint64_t& key) const;
    // Copies the object attributes of a one-vertex geo (a label) onto its
    // vertex, except name, colour and font settings, and drops the
    // orientation object attributes afterwards.
    void copyObjectAttributesToVertex();

    std::vector<std::uint64_t> m_vertexIndexToKey;

private:
    void store_vector(PartAttachment part, std::uint64_t key, int property, const char* type,
        const std::vector<std::any>& values);
};

} // namespace nquarex::model::builder
