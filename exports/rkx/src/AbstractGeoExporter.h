#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace nquarex::model {
class Attribute;
class AttributeSet;
class ModelEntity;
namespace attribute {
class ConstAttributeXMLVisitor;
}
namespace geo {
class AbstractImage;
}
} // namespace nquarex::model

namespace nquarex::exports::rkx {

class ModelExporter;
class XMLWriter;

// The base of the per-object exporters of the XML model format. The model
// document writer makes one exporter per object through
// AbstractGeoExporterFactory, hands it the object and itself with init, and
// lets process() write the object's element; the base holds the writers of
// the parts every object shares: the identity attributes, the vertex list,
// the object attributes, the per-vertex attributes and the colour maps.
// An exporter serves one object on the writing thread and is released after.
class AbstractGeoExporter
{
public:
    AbstractGeoExporter();
    AbstractGeoExporter(const AbstractGeoExporter& other);
    AbstractGeoExporter& operator=(const AbstractGeoExporter& other) = delete;
    virtual ~AbstractGeoExporter();

    // Keeps the entity (shared) and the document writer (not owned).
    virtual void init(std::shared_ptr<const model::ModelEntity> entity, ModelExporter* exporter);
    virtual void imageIds(std::vector<std::uint64_t> ids);
    // Writes the object's whole element.
    virtual void process() = 0;

protected:
    virtual void PrintError(const char*, const char*) const { }
    virtual XMLWriter& writer();
    virtual const ModelExporter& exporter() const;
    // "<entity key>_<id>_<index>.png".
    virtual std::string getFileName(std::uint64_t index);
    // One "attribute" element: the escaped name, then the value text as given.
    virtual void writeAttribute(const std::string& name, const std::string& valueText);
    virtual void writeAttribute(const char* name, const std::string& valueText);
    virtual void exportObjectAttributes();
    // The identity attributes: id="…" name="…".
    virtual void getGeometricAttributes(std::string& out);
    virtual void exportVertexList();
    virtual void exportPointIndexAttributes(
        std::shared_ptr<const model::AttributeSet> set, std::uint64_t key, std::uint64_t index);
    virtual void exportPointIndexAttributes();
    virtual void exportEdgeIndexAttributes() { }
    virtual void export_colormaps();
    virtual void writeModelAttribute(const std::string& name, const model::Attribute& value,
        model::attribute::ConstAttributeXMLVisitor* visitor);
    virtual void writeImageAttributesToObject();
    virtual void writeImageAttributeToObject(std::shared_ptr<const model::geo::AbstractImage> image);
    virtual void writeFieldbookPageNumberAttribute(
        bool isFieldNote, const model::Attribute& value, model::attribute::ConstAttributeXMLVisitor* visitor);

    // The element names of the format.
    static const std::string m_vertexListTag;
    static const std::string m_VTag;
    static const std::string m_attributesTag;
    static const std::string m_attributeToObjectTag;
    static const std::string m_attributeTag;
    static const std::string m_APTag;
    static const std::string m_PITag;
    static const std::string m_AFTag;
    static const std::string m_FITag;
    static const std::string m_faceIndicesTag;
    static const std::string m_FTag;
    static const std::string m_ACTag;
    static const std::string m_CITag;
    static const std::string m_cellIndicesTag;
    static const std::string m_CTag;
    static const std::string m_color_maps_tag;
    static const std::string m_AETag;
    static const std::string m_EITag;
    static const std::string m_attributeToPointsTag;
    static const std::string m_attributeToEdgeTag;
    static const std::string m_attributeToFaceTag;
    static const std::string m_attributeToCellsTag;

    std::shared_ptr<const model::ModelEntity> m_Geo;
    ModelExporter* m_Exporter = nullptr;
    std::string m_scratch;
};

} // namespace nquarex::exports::rkx
