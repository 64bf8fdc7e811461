// Areas of use of EPSG coordinate systems, from the table of latitude and
// longitude bounds embedded among the library's resources.
#include "base/qt/coordinates/RKCoordinateSystem.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <cpl_error.h>
#include <ogr_spatialref.h>

namespace rkBase {

namespace {

const char* const areasOfUse = ":/rkBaseQt/Resources/epsg_bbox.csv";

// The bounds of one table line (EPSG,minLat,minLon,maxLat,maxLon).
struct Bounds
{
    double minimumLatitude, minimumLongitude, maximumLatitude, maximumLongitude;
};

enum class LineMatch
{
    OtherCode, // a line of another code, the header or a line that is no table line
    Found,
    Malformed // the code's line, with a number that does not read
};

LineMatch readLine(const QByteArray& line, int epsg, Bounds& bounds)
{
    const QList<QByteArray> fields = line.split(',');
    if (fields.size() < 5)
        return LineMatch::OtherCode;
    bool isCode = false;
    if (fields[0].toInt(&isCode) != epsg || !isCode)
        return LineMatch::OtherCode;
    double values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = fields[i + 1].trimmed().toDouble(&ok);
        if (!ok)
            return LineMatch::Malformed;
    }
    bounds = {values[0], values[1], values[2], values[3]};
    return LineMatch::Found;
}

} // namespace

bool RKCoordinateSystem::area_of_use(
    int epsg, double& minimumX, double& minimumY, double& maximumX, double& maximumY)
{
    RKCoordinateSystem system;
    {
        ReferencePtr imported = make_reference();
        CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
        if (imported->importFromEPSG(epsg) != OGRERR_NONE)
            return false;
        system.store_exported(*imported);
    }

    QFile table(QString::fromLatin1(areasOfUse));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    Bounds bounds {};
    LineMatch match = LineMatch::OtherCode;
    while (match == LineMatch::OtherCode && !table.atEnd())
        match = readLine(table.readLine(), epsg, bounds);
    if (match != LineMatch::Found)
        return false;

    const CoordSysType type = system.coord_system_type();
    if (type == CS_GEOGRAPHIC) {
        minimumX = bounds.minimumLongitude;
        minimumY = bounds.minimumLatitude;
        maximumX = bounds.maximumLongitude;
        maximumY = bounds.maximumLatitude;
        return true;
    }
    if (type != CS_PROJECTED)
        return false;
    // Only the two corners are transformed: where the grid is turned against
    // north, the first corner can hold larger values than the second.
    bool firstOk = false, secondOk = false;
    const auto first
        = system.transform_lat_long_to_point(bounds.minimumLatitude, bounds.minimumLongitude, &firstOk);
    const auto second
        = system.transform_lat_long_to_point(bounds.maximumLatitude, bounds.maximumLongitude, &secondOk);
    if (!firstOk || !secondOk)
        return false;
    minimumX = first.first;
    minimumY = first.second;
    maximumX = second.first;
    maximumY = second.second;
    return true;
}

} // namespace rkBase
