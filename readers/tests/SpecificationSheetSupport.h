#pragma once

#include "readers/gui/ExporterSpecificationSheet.h"

#include <QTableWidget>

#include <string>
#include <vector>

// An exporter's specification sheet whose model offers the attributes the
// test lists, with the sheet's inner state open to the test.
class TestSpecificationSheet : public ExporterSpecificationSheet
{
public:
    using ExporterSpecificationSheet::ExporterSpecificationSheet;

    std::vector<impAttribute> model;
    std::vector<impAttribute> created;

    using ExporterSpecificationSheet::addAttributeToSpec;
    using ExporterSpecificationSheet::deleteAttributeFromSpec;
    using ExporterSpecificationSheet::m_attributes;
    using ExporterSpecificationSheet::m_currentParent;
    using ExporterSpecificationSheet::m_fields;
    using ExporterSpecificationSheet::m_gridIndices;
    using ExporterSpecificationSheet::m_rows;
    using ExporterSpecificationSheet::populateAttributes;
    using ExporterSpecificationSheet::populateFields;
    using ExporterSpecificationSheet::populateMap;

protected:
    void getModelAttributes() override
    {
        for (const impAttribute& attribute : model)
            addAttribute(attribute);
    }
    void addAttributeToModel(const impAttribute& attribute) override
    {
        // As an exporter does: the model gains the attribute, and so does the
        // list of what can be exported.
        created.push_back(attribute);
        model.push_back(attribute);
        addAttribute(attribute);
    }
};

inline impAttribute attributeNamed(const std::string& name, int width = 10, int precision = 2)
{
    impAttribute attribute;
    attribute.value = name;
    attribute.name = name;
    attribute.type = "double";
    attribute.typeId = 1;
    attribute.width = width;
    attribute.precision = precision;
    return attribute;
}

// The texts of a table column, top to bottom.
inline QStringList columnTexts(const QTableWidget* table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* item = table->item(row, column);
        texts << (item ? item->text() : QStringLiteral("<none>"));
    }
    return texts;
}
