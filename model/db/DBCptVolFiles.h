#pragma once

#include "model/inc/GeoId.h"
#include "model/inc/Point3.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// Reading of the side files of corner-point volumes ("nod", "cel", "spl",
// "nbr" and the per-column "att" files). Each file begins with an 8-byte
// big-endian length and a data-stream block holding the type text and the
// element count; the elements follow, big-endian. Counts come from the
// file, so every count is checked against what the file holds before
// anything is allocated or read: a file that announces more than it holds
// is reported corrupt and nothing of it is used.

namespace nquarex::model::db {

class DBAbstractContext;

struct CptVolFileHeader
{
    QString type;
    quint64 count = 0;
};

struct CptVolNeighbourElement
{
    qint64 i = 0, j = 0, k = 0;
    quint8 side = 0;
    quint8 top = 0;
    quint8 bottom = 0;
};

struct CptVolNeighbourDefinition
{
    qint64 i = 0, j = 0, k = 0;
    std::array<quint8, 8> locations {};
    std::vector<CptVolNeighbourElement> elements;
};

struct CptVolAttributeColumn
{
    QString name;
    QString second;
    float minimum = 0;
    float maximum = 0;
    std::vector<float> values;
};

// Nodes shifted by the origin; the largest float, NaN and infinities give NaN.
bool readCptVolNodes(DBAbstractContext& context, const QString& path, const Point3<double>& origin,
    std::vector<Point3<double>>& nodes);
// Cells as the twelve stored values, the last two exchanged so that each
// cell gets back the corner order it was written from.
bool readCptVolCells(DBAbstractContext& context, const QString& path, std::vector<std::array<qint64, 12>>& cells);
// Optional files: a missing file answers true with nothing read.
bool readCptVolSplitFlags(DBAbstractContext& context, const QString& path, std::vector<quint64>& flags);
bool readCptVolNeighbours(
    DBAbstractContext& context, const QString& path, std::vector<CptVolNeighbourDefinition>& definitions);
// One cell-attribute file; false (file skipped, error recorded) when it is
// unreadable or shorter than it announces.
bool readCptVolAttributes(DBAbstractContext& context, const QString& path, CptVolAttributeColumn& column);

} // namespace nquarex::model::db
