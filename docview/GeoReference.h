#pragma once

#include "housekeeping/DocumentId.h"
#include "model/inc/BoundingBox.h"
#include "model/inc/GeoId.h"
#include "model/inc/Matrix4x4.h"
#include "model/inc/Point3.h"

#include <QVariant>

#include <memory>
#include <cstdint>
#include <string>
#include <vector>

namespace rkBase {
class UnitRegistry;
}

namespace nquarex::model {
class Geo;
class Model;
class Section;
class Set;
} // namespace nquarex::model

namespace nquarex::docview {

class Document;

// A handle on one geo of one open document: the two identifiers and nothing
// else, looked up on every use, so that it stays a harmless value when the
// geo is erased or replaced. Operations that need the geo throw the model's
// exception (number 1001) when it is gone, and the document manager's
// "Document does not exist" when the document is closed. GUI thread only.
class GeoReference
{
public:
    GeoReference(const housekeeping::DocumentId& doc = housekeeping::DocumentId::null(),
        const model::GeoId& geo = model::GeoId::null());
    // The geo identifier read from the integer's decimal text.
    GeoReference(const housekeeping::DocumentId& doc, int geo);
    // A geo that lives in a document's model; a null pointer gives a null
    // reference.
    explicit GeoReference(const model::Geo& geo);
    GeoReference(const std::shared_ptr<model::Geo>& geo);
    GeoReference(const std::shared_ptr<const model::Geo>& geo);

    bool operator==(const GeoReference& other) const
    {
        return m_doc_id == other.m_doc_id && m_geo_id == other.m_geo_id;
    }
    bool operator!=(const GeoReference& other) const { return !(*this == other); }

    const housekeeping::DocumentId& doc_id() const { return m_doc_id; }
    const model::GeoId& geo_id() const { return m_geo_id; }

    Document& document() const;
    const Document& const_document() const;
    model::Model& model() const;
    const model::Model& const_model() const;
    rkBase::UnitRegistry& registry() const;
    const rkBase::UnitRegistry& const_registry() const;

    std::shared_ptr<model::Geo> geo() const;
    std::shared_ptr<const model::Geo> const_geo() const;
    // Valid only while the model holds the geo.
    model::Geo* operator->() const { return geo().get(); }

    // False for a null document without asking the document manager.
    bool is_valid_geo() const;
    // The key of the geo's main shape, or of the geo itself without one;
    // empty when the geo is gone.
    std::string geo_type() const;

    // The first set holding the geo that passes the test, in the order the
    // model's set handler gives; null for none.
    std::shared_ptr<model::Set> get_set(const std::string& type) const;
    std::shared_ptr<model::Set> get_horizon() const;
    std::shared_ptr<model::Section> get_section() const;

    // Summaries of the geo's main shape; a shape of another kind gives 0
    // (the origin for the centroid).
    double area() const;
    model::BoundingBox<double> boundingBox() const;
    model::Point3<double> centroid() const;
    std::uint64_t numberOfVertices() const;
    std::uint64_t numberOfEdges() const;
    std::uint64_t numberOfFaces() const;
    std::uint64_t numberOfCells() const;

    // Appends the user-visible real and integer properties that some geo of
    // the model carries per vertex, then sorts the whole list.
    void get_used_scalar_vertex_attributes(std::vector<std::string>& names) const;

    // Renames the geo through an undoable command; false without a geo
    // identifier, for an empty name, and (with a beep) for a name another
    // geo of the model holds.
    bool set_name(const std::string& name);
    // Sets an object attribute through the undoable command of its system
    // type (boolean, colour, integer, real or text); false for an unknown
    // property, a value outside its constraints or another system type.
    bool set_object_attribute(const std::string& property, const QVariant& value);
    // As above, by the registry's index; false for an index out of range.
    bool set_object_attribute(int index, const QVariant& value);

    // Changes the geo directly, without a command, and announces the change.
    void transform(const model::Matrix4x4<double>& matrix);

private:
    model::Geo& lookUp() const;

    model::GeoId m_geo_id;
    housekeeping::DocumentId m_doc_id;
};

} // namespace nquarex::docview
