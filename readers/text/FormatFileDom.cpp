#include "readers/text/FormatFileDom.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QTextStream>

#include <map>

namespace {

// An attribute that is present replaces the member; text that is not an
// integer reads as 0.
void readInt(const QDomElement& element, const QString& name, int& member)
{
    if (element.hasAttribute(name))
        member = element.attribute(name).toInt();
}

} // namespace

bool FormatFileDom::read(const QString& path, FormatFile& format)
{
    format.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument document;
    if (!document.setContent(&file, false))
        return false;
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("Format"))
        return false;
    readFormat(root, format);
    return true;
}

void FormatFileDom::readFormat(const QDomElement& element, FormatFile& format)
{
    format.name() = element.attribute(QStringLiteral("name"));
    readInt(element, QStringLiteral("type"), format.type());
    // Of equal orders the element read later goes first; verify's sort turns
    // that back into document order.
    std::multimap<int, FormatFile::Field> byOrder;
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement child = node.toElement();
        if (child.isNull() || child.tagName() != QLatin1String("Field"))
            continue;
        const FormatFile::Field field = readField(child);
        byOrder.emplace_hint(byOrder.lower_bound(field.order()), field.order(), field);
    }
    for (const auto& entry : byOrder)
        format.addField(entry.second);
    format.verify();
}

FormatFile::Field FormatFileDom::readField(const QDomElement& element)
{
    FormatFile::Field field;
    if (element.hasAttribute(QStringLiteral("value")))
        field.value() = element.attribute(QStringLiteral("value"));
    if (element.hasAttribute(QStringLiteral("name")))
        field.name() = element.attribute(QStringLiteral("name"));
    if (element.hasAttribute(QStringLiteral("type")))
        field.type() = element.attribute(QStringLiteral("type"));
    readInt(element, QStringLiteral("typeId"), field.typeId());
    readInt(element, QStringLiteral("order"), field.order());
    readInt(element, QStringLiteral("width"), field.width());
    readInt(element, QStringLiteral("start"), field.start());
    readInt(element, QStringLiteral("end"), field.end());
    readInt(element, QStringLiteral("precision"), field.precision());
    if (element.hasAttribute(QStringLiteral("add")))
        field.add() = element.attribute(QStringLiteral("add")).toInt() != 0;
    return field;
}

bool FormatFileDom::write(const QString& path, const FormatFile& format)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QDomDocument document;
    QDomElement root = writeFormat(document, format);
    for (int i = 0; i < format.size(); ++i)
        writeField(document, root, format, i);
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    document.save(stream, 4, QDomNode::EncodingFromTextStream);
    // A full disk or a lost medium shows only when the text reaches the
    // file: a description that was not written whole is no saved one.
    stream.flush();
    const bool written = stream.status() == QTextStream::Ok && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

QDomElement FormatFileDom::writeFormat(QDomDocument& document, const FormatFile& format)
{
    QDomElement root = document.createElement(QStringLiteral("Format"));
    root.setAttribute(QStringLiteral("name"), format.name());
    root.setAttribute(QStringLiteral("type"), format.type());
    document.appendChild(root);
    return root;
}

void FormatFileDom::writeField(
    QDomDocument& document, QDomElement& parent, const FormatFile& format, int index)
{
    const FormatFile::Field& field = format.field(index);
    QDomElement element = document.createElement(QStringLiteral("Field"));
    element.setAttribute(QStringLiteral("value"), field.value());
    element.setAttribute(QStringLiteral("name"), field.name());
    element.setAttribute(QStringLiteral("type"), field.type());
    element.setAttribute(QStringLiteral("typeId"), field.typeId());
    element.setAttribute(QStringLiteral("order"), field.order());
    element.setAttribute(QStringLiteral("width"), field.width());
    element.setAttribute(QStringLiteral("start"), field.start());
    element.setAttribute(QStringLiteral("end"), field.end());
    element.setAttribute(QStringLiteral("precision"), field.precision());
    element.setAttribute(QStringLiteral("add"), field.add() ? 1 : 0);
    parent.appendChild(element);
}
