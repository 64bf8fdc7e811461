#pragma once

#include "readers/text/FormatFile.h"

#include <QString>

class QDomDocument;
class QDomElement;

// Reads and writes a format description as XML: a root element "Format" with
// the attributes "name" and "type" and one "Field" element per column, whose
// attributes carry the column's texts and numbers. Holds no state.
class FormatFileDom
{
public:
    // Clears the description, then fills it from the file and verifies it.
    // False when the file cannot be opened, is not XML or its root is not
    // "Format"; the description is then left cleared.
    bool read(const QString& path, FormatFile& format);
    // False when the file cannot be opened for writing or a write fails
    // (a full disk): a false answer means the description is not saved.
    bool write(const QString& path, const FormatFile& format);

protected:
    void readFormat(const QDomElement& element, FormatFile& format);
    // A field with the initial values, replaced by the element's attributes.
    FormatFile::Field readField(const QDomElement& element);
    QDomElement writeFormat(QDomDocument& document, const FormatFile& format);
    void writeField(QDomDocument& document, QDomElement& parent, const FormatFile& format, int index);
};
