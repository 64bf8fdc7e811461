#include "model/inc/Attribute.h"

#include <QByteArray>

#include <iostream>

namespace nquarex::model {

Attribute::~Attribute() = default;

void Attribute::accept(AttributeVisitor&) const
{
    std::cerr << "no op";
}

void Attribute::accept(AttributeVisitor&)
{
    std::cerr << "no op";
}

Attribute* Attribute::combine(std::vector<Attribute*>&, std::vector<Point3<double>>&, const Point3<double>&,
    const bool&, const int&, const double&) const
{
    return nullptr;
}

Attribute* Attribute::combine(Attribute*, const int&, const double&) const
{
    return nullptr;
}

std::ostream& Attribute::serialise(std::ostream& out) const
{
    return out;
}

void Attribute::encodeBase64String(const std::string& text, std::string& result)
{
    const QByteArray encoded = QByteArray::fromRawData(text.data(), static_cast<int>(text.size()))
                                   .toBase64(QByteArray::Base64Encoding);
    result = "#@#";
    result.append(encoded.constData(), static_cast<std::size_t>(encoded.size()));
}

std::istream& operator>>(std::istream& in, Attribute& value)
{
    return value.serialise(in);
}

std::ostream& operator<<(std::ostream& out, const Attribute& value)
{
    return value.serialise(out);
}

} // namespace nquarex::model
