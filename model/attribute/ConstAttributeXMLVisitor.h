#pragma once

#include "model/attribute/AttributeValueVisitors.h"

#include <string>

namespace nquarex::model::attribute {

// Writes the XML attribute text of one value as the native model format
// holds it: the fields that the writer places inside its own element (for a
// colour map, a whole element). Each visit replaces the text; accepted()
// tells whether the last value could be written. Projected images cannot.
class ConstAttributeXMLVisitor : public virtual AttributeVisitor,
                                 public ConstScalarAttributeVisitor,
                                 public ConstFlagVisitor,
                                 public ConstPatternVisitor,
                                 public ConstVectorAttributeVisitor,
                                 public ConstMappedImageVisitor,
                                 public ConstColormapVisitor,
                                 public ConstColorVisitor,
                                 public ConstVertexDisplayVisitor,
                                 public ConstDipVisitor
{
public:
    ConstAttributeXMLVisitor() = default;
    // file_name is written into the image and colour-map texts.
    explicit ConstAttributeXMLVisitor(const std::string& file_name)
        : m_fileName(file_name)
    {
    }

    void visit(const ScalarAttribute& value) override;
    void visit(const Flag& value) override;
    void visit(const Pattern& value) override;
    void visit(const VectorAttribute& value) override;
    void visit(const MappedImage& value) override;
    void visit(const Colormap& value) override;
    void visit(const Color& value) override;
    void visit(const VertexDisplay& value) override;
    void visit(const Dip& value) override;

    bool accepted() const { return m_accepted; }
    std::string xml() const { return m_xml; }

private:
    static std::string escape_string(const std::string& text);
    void done(const std::string& text);

    std::string m_xml;
    std::string m_fileName;
    bool m_accepted = false;
};

} // namespace nquarex::model::attribute
