#pragma once

#include "model/attribute/ConcreteScalar.h"
#include "model/attribute/ScalarAttributeContainer.h"

#include <QMetaType>

#include <string>

Q_DECLARE_METATYPE(std::string)

namespace nquarex::model::attribute {

struct TextTag
{
    static constexpr const char* tag = "Text";
};

// A character string (UTF-8 bytes): names, comments, codes. Read from a
// stream as one word; a word of the form "#@#" + Base64 carries any text,
// blanks and line ends included (see Attribute::encodeBase64String).
class Text : public ConcreteScalar<std::string, TextTag>
{
public:
    Text() = default;
    explicit Text(const std::string& value)
        : ConcreteScalar(value)
    {
    }
    Text(const Text&) = default;
    Text& operator=(const Text&) = default;

    Text* create() const override { return new Text; }
    Text* clone() const override { return new Text(*this); }

    // The whole text, blanks included; scalar(text) takes its first word.
    std::string scalar() const override { return m_value; }
    using ConcreteScalar::scalar;

    // Null for a list; throws for an empty one.
    Attribute* combine(std::vector<Attribute*>& attributes, std::vector<Point3<double>>& attributePositions,
        const Point3<double>& point, const bool& includeSelf, const int& method,
        const double& tolerance) const override;
    // A copy of this text; method must be 0.
    Attribute* combine(Attribute* attr, const int& method, const double& tolerance) const override;

protected:
    std::istream& serialise(std::istream& in) override;
    using ConcreteScalar::serialise;
};

// One text per part key; its QVariants hold QStrings.
class TextContainer : public ScalarAttributeContainer<std::string, Text, 10>
{
public:
    explicit TextContainer(const QString& name = QString(""))
        : ScalarAttributeContainer(name)
    {
    }
    TextContainer(const TextContainer&) = default;

    TextContainer* clone() const override { return new TextContainer(*this); }
    bool set_base_value_text(quint64 key, const std::string& value) override
    {
        base_value(key, value);
        return true;
    }
    // Stores the variant's text as UTF-8. Sets neither mark.
    void setValue(quint64 key, const QVariant& value) override
    {
        m_storage.insert(key, value.toString().toStdString());
    }
    using ScalarAttributeContainer::setValue;
    QVariant value(quint64 key) const override
    {
        const auto it = m_storage.constFind(key);
        return it == m_storage.constEnd() ? QVariant() : QVariant(QString::fromStdString(it.value()));
    }
    using ScalarAttributeContainer::value;
};

} // namespace nquarex::model::attribute
