#pragma once

#include "model/attribute/AttributeValueVisitors.h"

#include <QDataStream>
#include <QDomElement>

#include "DBUtilities.pb.h"

// The three stored forms of one attribute value: the typed fields of an
// Attribute message, the store's data-stream form (the geometry chunks) and
// the attributes of an XML element (the strat-column and symbol tables).
// Each encoder is made on the stack for one value or one list of values and
// owns nothing; a value kind without a stored form writes nothing.

namespace nquarex::model {
class AttributeHandler;
class AttributeRegistry;
}

namespace nquarex::model::db {

using namespace nquarex::model::attribute;

class DBPBAttributeValueVisitor : public virtual AttributeVisitor,
                                  public ConstScalarAttributeVisitor,
                                  public ConstFlagVisitor,
                                  public ConstPatternVisitor,
                                  public ConstVectorAttributeVisitor,
                                  public ConstColorVisitor,
                                  public ConstBooleanAttributeVisitor,
                                  public ConstRealAttributeVisitor,
                                  public ConstIntegerAttributeVisitor,
                                  public ConstRealVector3AttributeVisitor,
                                  public ConstRealVector2AttributeVisitor
{
public:
    explicit DBPBAttributeValueVisitor(RKXProtoBuffers::Attribute* message) : m_message(message) { }

    void visit(const ScalarAttribute& value) override;
    void visit(const Flag& value) override;
    void visit(const Pattern& value) override;
    void visit(const VectorAttribute& value) override;
    void visit(const Color& value) override;
    void visit(const Boolean& value) override;
    void visit(const Real& value) override;
    void visit(const Integer& value) override;
    void visit(const RealVector3& value) override;
    void visit(const RealVector2& value) override;

private:
    RKXProtoBuffers::Attribute* m_message;
};

class DBAttributeValueVisitor : public virtual AttributeVisitor,
                                public ConstScalarAttributeVisitor,
                                public ConstFlagVisitor,
                                public ConstPatternVisitor,
                                public ConstVectorAttributeVisitor,
                                public ConstColorVisitor,
                                public ConstBooleanAttributeVisitor,
                                public ConstRealAttributeVisitor,
                                public ConstIntegerAttributeVisitor,
                                public ConstRealVector3AttributeVisitor,
                                public ConstRealVector2AttributeVisitor
{
public:
    explicit DBAttributeValueVisitor(QDataStream* stream) : m_stream(stream) { }

    void visit(const ScalarAttribute& value) override;
    void visit(const Flag& value) override;
    void visit(const Pattern& value) override;
    void visit(const VectorAttribute& value) override;
    void visit(const Color& value) override;
    void visit(const Boolean& value) override;
    void visit(const Real& value) override;
    void visit(const Integer& value) override;
    void visit(const RealVector3& value) override;
    void visit(const RealVector2& value) override;

private:
    QDataStream* m_stream;
};

class DBXMLAttributeValueVisitor : public virtual AttributeVisitor,
                                   public ConstScalarAttributeVisitor,
                                   public ConstFlagVisitor,
                                   public ConstPatternVisitor,
                                   public ConstVectorAttributeVisitor,
                                   public ConstColorVisitor,
                                   public ConstRealVector3AttributeVisitor,
                                   public ConstRealVector2AttributeVisitor
{
public:
    explicit DBXMLAttributeValueVisitor(QDomElement* element) : m_element(element) { }

    void visit(const ScalarAttribute& value) override;
    void visit(const Flag& value) override;
    void visit(const Pattern& value) override;
    void visit(const VectorAttribute& value) override;
    void visit(const Color& value) override;
    void visit(const RealVector3& value) override;
    void visit(const RealVector2& value) override;

private:
    QDomElement* m_element;
};

// The model's pattern numbers and the message's enumerators differ after 8.
RKXProtoBuffers::Attribute::Pattern patternToMessage(int modelPattern);
// The model's pattern of a stored enumerator value; the default pattern for
// a value the schema does not hold.
int patternFromMessage(int storedPattern);

// Appends one Attribute per property of the registry (in ascending name
// order) for which the handler holds an object attribute.
void saveObjectAttributes(const AttributeRegistry& registry, const AttributeHandler& handler,
    google::protobuf::RepeatedPtrField<RKXProtoBuffers::Attribute>* out);

} // namespace nquarex::model::db
