#include "utilities/AttributeAttachmentType.h"
#include "utilities/XML.h"
#include "utilities/XMLSchemaInstance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using nquarex::AttributeAttachmentType;
using nquarex::XMLSchemaInstance;

TEST(XMLSchema, DeclarationAndRootOfTheFormat)
{
    EXPECT_EQ(nquarex::XML::header(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    const std::string root = nquarex::XMLSchema::root();
    EXPECT_EQ(root.rfind("<GeoList xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns=\"", 0), 0u);
    EXPECT_NE(root.find("/rkx1_2.xsd\" schemaVersion=\"1.2\">\n"), std::string::npos);
    EXPECT_EQ(root.back(), '\n');
}

TEST(XMLSchema, DefaultTableListsTheFourteenTypesInPropertyOrder)
{
    XMLSchemaInstance instance;
    EXPECT_TRUE(instance.getSystemAttributeTypes().empty());
    EXPECT_EQ(instance.propertyToSystemTypesXML(), "");

    instance.addDefaultPropertyToSystemAttributeTypes();
    const auto table = instance.getSystemAttributeTypes();
    ASSERT_EQ(table.size(), 14u);
    for (const auto& entry : table)
        EXPECT_TRUE(nquarex::XMLSchema::isSystemAttributeType(entry.second)) << entry.second;

    const std::string xml = instance.propertyToSystemTypesXML();
    EXPECT_EQ(xml.rfind("<PropertyToSystemTypes>\n<PropertyToSystem property_type=\"boolean\" "
                        "system_type=\"Boolean\" />\n",
                  0),
        0u);
    const std::string last = "<PropertyToSystem property_type=\"vertex_display\" "
                             "system_type=\"VertexDisplay\" />\n</PropertyToSystemTypes>\n";
    EXPECT_EQ(xml.substr(xml.size() - last.size()), last);
    EXPECT_EQ(std::count(xml.begin(), xml.end(), '\n'), 16);
}

TEST(XMLSchema, CheckedAdditionsNeedANewPropertyAndASystemType)
{
    XMLSchemaInstance instance;
    EXPECT_TRUE(instance.addPropertyToSystemAttributeType("depth", "Real", true));
    EXPECT_FALSE(instance.addPropertyToSystemAttributeType("depth", "Integer", true));
    EXPECT_EQ(instance.getSystemAttributeTypes().at("depth"), "Real");
    EXPECT_TRUE(instance.addPropertyToSystemAttributeType("depth", "Integer", false));
    EXPECT_EQ(instance.getSystemAttributeTypes().at("depth"), "Integer");

    EXPECT_FALSE(instance.addPropertyToSystemAttributeType("age", "real", true));
    EXPECT_FALSE(instance.isPropertyType("age"));
    EXPECT_TRUE(instance.isPropertyType("depth"));

    // The defaults replace a present entry and keep the others.
    EXPECT_TRUE(instance.addPropertyToSystemAttributeType("real", "Text", false));
    instance.addDefaultPropertyToSystemAttributeTypes();
    EXPECT_EQ(instance.getSystemAttributeTypes().at("real"), "Real");
    EXPECT_EQ(instance.getSystemAttributeTypes().size(), 15u);

    XMLSchemaInstance small;
    small.addPropertyToSystemAttributeType("dip", "Dip", true);
    std::ostringstream out;
    out << small;
    EXPECT_EQ(out.str(), "XMLSchemaInstance\n{\nproperty_type: dip, system_type: Dip\n}\n");
    const XMLSchemaInstance copy(small);
    EXPECT_EQ(copy.getSystemAttributeTypes(), small.getSystemAttributeTypes());
}

TEST(AttributeAttachmentType, NamesItsConstants)
{
    const AttributeAttachmentType object;
    EXPECT_EQ(object.getAttributeAttachmentType(), AttributeAttachmentType::ATTRIBUTE_ATTACHED_TO_OBJECT);
    EXPECT_EQ(object.toString(), "ATTRIBUTE_ATTACHED_TO_OBJECT");
    EXPECT_EQ(AttributeAttachmentType::toString(8), "ATTRIBUTE_ATTACHED_TO_CELL_INDEX");
    EXPECT_EQ(AttributeAttachmentType::toString(0), "ATTRIBUTE_ATTACHED_TO_VERTEX");

    AttributeAttachmentType nine(9);
    EXPECT_FALSE(nine.isValid());
    EXPECT_EQ(nine.toString(), "UNKNOWN");
    EXPECT_FALSE(AttributeAttachmentType::isValid(-1));
    nine.setAttributeAttachmentType(2);
    EXPECT_TRUE(nine.isValid());
    EXPECT_TRUE(nine == AttributeAttachmentType(AttributeAttachmentType::ATTRIBUTE_ATTACHED_TO_FACE));
    EXPECT_TRUE(nine != object);

    std::ostringstream out;
    out << object;
    EXPECT_EQ(out.str(), "AttributeAttachmentType {ATTRIBUTE_ATTACHED_TO_OBJECT}");
}
