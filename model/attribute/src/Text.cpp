#include "model/attribute/Text.h"

#include <QByteArray>
#include <QString>

#include <istream>

namespace nquarex::model::attribute {

std::istream& Text::serialise(std::istream& in)
{
    std::string word;
    in >> word;
    if (word.size() >= 4 && word.compare(0, 3, "#@#") == 0) {
        const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(word.substr(3)));
        m_value = QString::fromUtf8(bytes).toStdString();
    } else {
        m_value = word;
    }
    return in;
}

Attribute* Text::combine(std::vector<Attribute*>& attributes, std::vector<Point3<double>>&,
    const Point3<double>&, const bool&, const int&, const double&) const
{
    if (attributes.empty())
        throwValueError("Text.combine(...,attributes,...); attributes vector is empty", __FILE__);
    return nullptr;
}

Attribute* Text::combine(Attribute* attr, const int& method, const double&) const
{
    if (!attr)
        throwValueError("Text.combine(...,attr,...); attr is null", __FILE__);
    if (method != 0)
        throwValueError("Text.combine(...,method,...); method is null", __FILE__);
    return new Text(m_value);
}

} // namespace nquarex::model::attribute
