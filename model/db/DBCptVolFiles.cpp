#include "model/db/DBCptVolFiles.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/db/DBAbstractContext.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <limits>

namespace nquarex::model::db {

namespace {

// Opens the file and reads its header; the stream is left at the first
// element. False (with the error recorded) when the file cannot be opened
// or its header is not whole.
bool openWithHeader(DBAbstractContext& context, QFile& file, QDataStream& in, CptVolFileHeader& header,
    const char* expectedType, const QString& openError)
{
    if (!file.open(QIODevice::ReadOnly)) {
        context.addError(ErrDataFileOpen, openError.arg(file.fileName()));
        return false;
    }
    in.setDevice(&file);
    in.setVersion(context.dataStreamVersion());
    in.setByteOrder(QDataStream::BigEndian);
    qint64 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok || length <= 0 || length > file.size() - 8) {
        context.addError(ErrDataFileCorrupt,
            QStringLiteral("File '%1' is corrupted").arg(QFileInfo(file).absoluteFilePath()));
        return false;
    }
    const QByteArray block = file.read(length);
    QDataStream blockIn(block);
    blockIn.setVersion(context.dataStreamVersion());
    blockIn >> header.type >> header.count;
    if (blockIn.status() != QDataStream::Ok) {
        context.addError(ErrDataFileCorrupt,
            QStringLiteral("File '%1' is corrupted").arg(QFileInfo(file).absoluteFilePath()));
        return false;
    }
    NQUAREX_CHECK_TEXT(header.type == QLatin1String(expectedType), "header.m_type == expected");
    return true;
}

// Whether count elements of the given size fit in what is left of the file.
bool holds(DBAbstractContext& context, const QFile& file, quint64 count, quint64 elementSize)
{
    const quint64 left = quint64(std::max<qint64>(0, file.size() - file.pos()));
    if (elementSize != 0 && count > left / elementSize) {
        context.addError(ErrDataFileCorrupt,
            QStringLiteral("File '%1' is corrupted").arg(QFileInfo(file).absoluteFilePath()));
        return false;
    }
    return true;
}

bool corrupt(DBAbstractContext& context, const QFile& file)
{
    context.addError(
        ErrDataFileCorrupt, QStringLiteral("File '%1' is corrupted").arg(QFileInfo(file).absoluteFilePath()));
    return false;
}

double nodeCoordinate(float stored, double origin)
{
    if (std::isnan(stored) || std::isinf(stored) || stored == std::numeric_limits<float>::max())
        return std::numeric_limits<double>::quiet_NaN();
    return double(stored) + origin;
}

} // namespace

bool readCptVolNodes(
    DBAbstractContext& context, const QString& path, const Point3<double>& origin, std::vector<Point3<double>>& nodes)
{
    QFile file(path);
    QDataStream in;
    CptVolFileHeader header;
    if (!openWithHeader(context, file, in, header, "CptVolNodes", QStringLiteral("Failed to open file '%1'"))
        || !holds(context, file, header.count, 12))
        return false;
    in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    nodes.reserve(header.count);
    for (quint64 n = 0; n < header.count; ++n) {
        float x = 0, y = 0, z = 0;
        in >> x >> y >> z;
        nodes.emplace_back(nodeCoordinate(x, origin.x()), nodeCoordinate(y, origin.y()), nodeCoordinate(z, origin.z()));
    }
    return in.status() == QDataStream::Ok || corrupt(context, file);
}

bool readCptVolCells(DBAbstractContext& context, const QString& path, std::vector<std::array<qint64, 12>>& cells)
{
    QFile file(path);
    QDataStream in;
    CptVolFileHeader header;
    if (!openWithHeader(context, file, in, header, "CptVolCells", QStringLiteral("Failed to open file '%1'"))
        || !holds(context, file, header.count, 96))
        return false;
    cells.reserve(header.count);
    for (quint64 n = 0; n < header.count; ++n) {
        std::array<qint64, 12> v {};
        for (qint64& value : v)
            in >> value;
        std::swap(v[10], v[11]);
        cells.push_back(v);
    }
    return in.status() == QDataStream::Ok || corrupt(context, file);
}

bool readCptVolSplitFlags(DBAbstractContext& context, const QString& path, std::vector<quint64>& flags)
{
    if (!QFile::exists(path))
        return true;
    QFile file(path);
    QDataStream in;
    CptVolFileHeader header;
    if (!openWithHeader(context, file, in, header, "CptVolSplitFlags", QStringLiteral("Failed to open file '%1'"))
        || !holds(context, file, header.count, 8))
        return false;
    flags.reserve(header.count);
    for (quint64 n = 0; n < header.count; ++n) {
        quint64 flag = 0;
        in >> flag;
        flags.push_back(flag);
    }
    return in.status() == QDataStream::Ok || corrupt(context, file);
}

bool readCptVolNeighbours(
    DBAbstractContext& context, const QString& path, std::vector<CptVolNeighbourDefinition>& definitions)
{
    if (!QFile::exists(path))
        return true;
    QFile file(path);
    QDataStream in;
    CptVolFileHeader header;
    // A definition takes at least 36 bytes (its cell, locations and count).
    if (!openWithHeader(context, file, in, header, "CptVolNeighbors", QStringLiteral("Failed to open file '%1'"))
        || !holds(context, file, header.count, 36))
        return false;
    auto location = [](quint8 value, quint8 last) {
        if (value > last) {
            NQUAREX_CHECK_TEXT(false, "false");
            return quint8(0);
        }
        return value;
    };
    for (quint64 n = 0; n < header.count; ++n) {
        CptVolNeighbourDefinition definition;
        in >> definition.i >> definition.j >> definition.k;
        for (quint8& l : definition.locations) {
            in >> l;
            l = location(l, 5);
        }
        quint32 elements = 0;
        in >> elements;
        if (in.status() != QDataStream::Ok || !holds(context, file, elements, 27))
            return in.status() == QDataStream::Ok ? false : corrupt(context, file);
        definition.elements.reserve(elements);
        for (quint32 e = 0; e < elements; ++e) {
            CptVolNeighbourElement element;
            in >> element.i >> element.j >> element.k >> element.side >> element.top >> element.bottom;
            element.side = location(element.side, 6);
            element.top = location(element.top, 5);
            element.bottom = location(element.bottom, 5);
            definition.elements.push_back(element);
        }
        definitions.push_back(std::move(definition));
    }
    return in.status() == QDataStream::Ok || corrupt(context, file);
}

bool readCptVolAttributes(DBAbstractContext& context, const QString& path, CptVolAttributeColumn& column)
{
    QFile file(path);
    QDataStream in;
    CptVolFileHeader header;
    if (!openWithHeader(context, file, in, header, "CptVolAttributes", QStringLiteral("File '%1' failed to open")))
        return false;
    quint16 length = 0;
    in >> length;
    const QByteArray block = file.read(length);
    if (in.status() != QDataStream::Ok || block.size() < length)
        return corrupt(context, file);
    QDataStream meta(block);
    meta.setVersion(context.dataStreamVersion());
    QString unusedA, unusedB;
    double nullValue = 0, minimum = 0, maximum = 0;
    meta >> column.name >> column.second >> unusedA >> unusedB >> nullValue >> minimum >> maximum;
    if (meta.status() != QDataStream::Ok)
        return corrupt(context, file);
    column.minimum = float(minimum);
    column.maximum = float(maximum);
    if (!holds(context, file, header.count, 4))
        return false;
    in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    column.values.reserve(header.count);
    for (quint64 n = 0; n < header.count; ++n) {
        float value = 0;
        in >> value;
        column.values.push_back(value);
    }
    return in.status() == QDataStream::Ok || corrupt(context, file);
}

} // namespace nquarex::model::db
