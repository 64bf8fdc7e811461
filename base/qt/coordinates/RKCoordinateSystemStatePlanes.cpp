// State-plane zones of RKCoordinateSystem: the United States State Plane
// Coordinate System by state and zone name, for NAD83 and NAD27.
#include "base/qt/coordinates/RKCoordinateSystem.h"

#include <QMap>
#include <QPair>

#include <cpl_error.h>
#include <ogr_spatialref.h>

#include <utility>
#include <vector>

namespace rkBase {

namespace {

using Zone = std::pair<const char*, int>; // zone name ("" for a state with one zone), zone code

// One state's zones. A state absent from a datum has no zones there; zones27
// is left empty where NAD27 has the same zones as NAD83.
struct StateZones
{
    const char* state;
    std::vector<Zone> zones83;
    std::vector<Zone> zones27;
    bool sameUnderNad27;
};

// The zone codes are those of the State Plane Coordinate System (state number
// times 100 plus zone number), which OGR's SetStatePlane accepts. States are
// listed in the order users see them.
const std::vector<StateZones>& zoneTable()
{
    static const std::vector<StateZones> table = {
        {"ALABAMA", {{"EAST", 101}, {"WEST", 102}}, {}, true},
        {"ARIZONA", {{"EAST", 201}, {"CENTRAL", 202}, {"WEST", 203}}, {}, true},
        {"ARKANSAS", {{"NORTH", 301}, {"SOUTH", 302}}, {}, true},
        {"CALIFORNIA", {{"I", 401}, {"II", 402}, {"III", 403}, {"IV", 404}, {"V", 405}, {"VI", 406}},
            {{"I", 401}, {"II", 402}, {"III", 403}, {"IV", 404}, {"V", 405}, {"VI", 406}, {"VII", 407}},
            false},
        {"COLORADO", {{"NORTH", 501}, {"CENTRAL", 502}, {"SOUTH", 503}}, {}, true},
        {"CONNECTICUT", {{"", 600}}, {}, true},
        {"DELAWARE", {{"", 700}}, {}, true},
        {"FLORIDA", {{"EAST", 901}, {"WEST", 902}, {"NORTH", 903}}, {}, true},
        {"GEORGIA", {{"EAST", 1001}, {"WEST", 1002}}, {}, true},
        {"IDAHO", {{"EAST", 1101}, {"CENTRAL", 1102}, {"WEST", 1103}}, {}, true},
        {"ILLINOIS", {{"EAST", 1201}, {"WEST", 1202}}, {}, true},
        {"INDIANA", {{"EAST", 1301}, {"WEST", 1302}}, {}, true},
        {"IOWA", {{"NORTH", 1401}, {"SOUTH", 1402}}, {}, true},
        {"KANSAS", {{"NORTH", 1501}, {"SOUTH", 1502}}, {}, true},
        {"KENTUCKY", {{"NORTH", 1601}, {"SOUTH", 1602}}, {}, true},
        {"LOUISIANA", {{"NORTH", 1701}, {"SOUTH", 1702}}, {}, true},
        {"MAINE", {{"EAST", 1801}, {"WEST", 1802}}, {}, true},
        {"MARYLAND", {{"", 1900}}, {}, true},
        {"MASSACHUSETTS", {{"MAINLAND", 2001}, {"ISLAND", 2002}}, {}, true},
        {"MICHIGAN", {{"NORTH", 2111}, {"CENTRAL", 2112}, {"SOUTH", 2113}},
            {{"EAST", 2101}, {"CENTRAL/M", 2102}, {"WEST", 2103}, {"NORTH", 2111}, {"CENTRAL/L", 2112},
                {"SOUTH", 2113}},
            false},
        {"MINNESOTA", {{"NORTH", 2201}, {"CENTRAL", 2202}, {"SOUTH", 2203}}, {}, true},
        {"MISSISSIPPI", {{"EAST", 2301}, {"WEST", 2302}}, {}, true},
        {"MISSOURI", {{"EAST", 2401}, {"CENTRAL", 2402}, {"WEST", 2403}}, {}, true},
        {"MONTANA", {{"", 2500}}, {{"NORTH", 2501}, {"CENTRAL", 2502}, {"SOUTH", 2503}}, false},
        {"NEBRASKA", {{"", 2600}}, {{"NORTH", 2601}, {"SOUTH", 2602}}, false},
        {"NEVADA", {{"EAST", 2701}, {"CENTRAL", 2702}, {"WEST", 2703}}, {}, true},
        {"NEW HAMPSHIRE", {{"", 2800}}, {}, true},
        {"NEW JERSEY", {{"", 2900}}, {}, true},
        {"NEW MEXICO", {{"EAST", 3001}, {"CENTRAL", 3002}, {"WEST", 3003}}, {}, true},
        {"NEW YORK", {{"EAST", 3101}, {"CENTRAL", 3102}, {"WEST", 3103}, {"LONG ISLAND", 3104}}, {}, true},
        {"NORTH CAROLINA", {{"", 3200}}, {}, true},
        {"NORTH DAKOTA", {{"NORTH", 3301}, {"SOUTH", 3302}}, {}, true},
        {"OHIO", {{"NORTH", 3401}, {"SOUTH", 3402}}, {}, true},
        {"OKLAHOMA", {{"NORTH", 3501}, {"SOUTH", 3502}}, {}, true},
        {"OREGON", {{"NORTH", 3601}, {"SOUTH", 3602}}, {}, true},
        {"PENNSYLVANIA", {{"NORTH", 3701}, {"SOUTH", 3702}}, {}, true},
        {"RHODE ISLAND", {{"", 3800}}, {}, true},
        {"SOUTH CAROLINA", {{"", 3900}}, {{"NORTH", 3901}, {"SOUTH", 3902}}, false},
        {"SOUTH DAKOTA", {{"NORTH", 4001}, {"SOUTH", 4002}}, {}, true},
        {"TENNESSEE", {{"", 4100}}, {}, true},
        {"TEXAS",
            {{"NORTH", 4201}, {"NORTH CENTRAL", 4202}, {"CENTRAL", 4203}, {"SOUTH CENTRAL", 4204},
                {"SOUTH", 4205}},
            {}, true},
        {"UTAH", {{"NORTH", 4301}, {"CENTRAL", 4302}, {"SOUTH", 4303}}, {}, true},
        {"VERMONT", {{"", 4400}}, {}, true},
        {"VIRGINIA", {{"NORTH", 4501}, {"SOUTH", 4502}}, {}, true},
        {"WASHINGTON", {{"NORTH", 4601}, {"SOUTH", 4602}}, {}, true},
        {"WEST VIRGINIA", {{"NORTH", 4701}, {"SOUTH", 4702}}, {}, true},
        {"WISCONSIN", {{"NORTH", 4801}, {"CENTRAL", 4802}, {"SOUTH", 4803}}, {}, true},
        {"WYOMING", {{"EAST", 4901}, {"EAST CENTRAL", 4902}, {"WEST CENTRAL", 4903}, {"WEST", 4904}}, {},
            true},
        {"ALASKA",
            {{"ZONE NO. 1", 5001}, {"ZONE NO. 2", 5002}, {"ZONE NO. 3", 5003}, {"ZONE NO. 4", 5004},
                {"ZONE NO. 5", 5005}, {"ZONE NO. 6", 5006}, {"ZONE NO. 7", 5007}, {"ZONE NO. 8", 5008},
                {"ZONE NO. 9", 5009}, {"ZONE NO. 10", 5010}},
            {}, true},
        {"HAWAII", {{"1", 5101}, {"2", 5102}, {"3", 5103}, {"4", 5104}, {"5", 5105}}, {}, true},
        {"PUERTO RICO AND VIRGIN ISLANDS", {{"", 5200}}, {{"", 5201}}, false},
        {"VIRGIN ISLANDS", {}, {{"ST. CROIX", 5202}}, false},
        {"AMERICAN SAMOA", {}, {{"", 5300}}, false},
    };
    return table;
}

using ZoneKey = QPair<QString, QString>; // (state, zone)

// The tables of one datum.
struct Datum
{
    QStringList states; // in the order of their first zone
    QMap<QString, QStringList> zones; // per state, in registration order
    QMap<ZoneKey, int> codes; // the zone code of each (state, zone)
    QMap<ZoneKey, OGRSpatialReference> refs; // each zone as SetStatePlane builds it in metres
};

struct StatePlanes
{
    Datum nad83;
    Datum nad27;
};

// Registers one zone when OGR can build it; a zone that the installed GDAL
// rejects is left out of every table.
void addStatePlane(Datum& datum, const QString& state, const QString& zone, int code, bool nad83)
{
    OGRSpatialReference reference;
    reference.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    if (reference.SetStatePlane(code, nad83, "Metre", 1.0) != OGRERR_NONE)
        return;
    if (!datum.zones.contains(state)) {
        datum.zones.insert(state, QStringList());
        datum.states.append(state);
    }
    datum.zones[state].append(zone);
    datum.codes.insert(ZoneKey(state, zone), code);
    datum.refs.insert(ZoneKey(state, zone), reference);
}

StatePlanes buildStatePlanes()
{
    // Zones that OGR cannot build are expected; they are not errors.
    CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
    StatePlanes tables;
    for (const bool nad83 : {true, false}) {
        for (const StateZones& row : zoneTable()) {
            const std::vector<Zone>& zones = nad83 || row.sameUnderNad27 ? row.zones83 : row.zones27;
            for (const Zone& zone : zones) {
                try {
                    addStatePlane(nad83 ? tables.nad83 : tables.nad27, QString::fromLatin1(row.state),
                        QString::fromLatin1(zone.first), zone.second, nad83);
                } catch (...) {
                    // Left out, as a zone OGR rejects.
                }
            }
        }
    }
    return tables;
}

// Built once, on first use, by whichever thread comes first (building all
// zones takes about a tenth of a second); read-only afterwards.
const StatePlanes& statePlanes()
{
    static const StatePlanes tables = buildStatePlanes();
    return tables;
}

const Datum& datumTables(bool nad83)
{
    return nad83 ? statePlanes().nad83 : statePlanes().nad27;
}

} // namespace

const QStringList& RKCoordinateSystem::states(bool nad83)
{
    return datumTables(nad83).states;
}

QStringList RKCoordinateSystem::state_plane_zones(const QString& state, bool nad83)
{
    return datumTables(nad83).zones.value(state);
}

bool RKCoordinateSystem::setStatePlane(const QString& state, const QString& zone, bool nad83)
{
    const auto& codes = datumTables(nad83).codes;
    const auto found = codes.constFind(ZoneKey(state, zone));
    if (found == codes.cend())
        return false;
    return set_StatePlane(found.value(), nad83, "Metre", 1.0);
}

bool RKCoordinateSystem::set_StatePlane(int code, bool nad83, const char* unitName, double unitSize)
{
    ReferencePtr zone = new_reference();
    if (zone->SetStatePlane(code, nad83, unitName, unitSize) != OGRERR_NONE)
        return false;
    store_exported(*zone);
    return true;
}

bool RKCoordinateSystem::is_state_plane_projection(QString& state, QString& zone, bool& nad83) const
{
    const OGRSpatialReference* system = reference();
    // NAD27 first: a system that matches a zone of both datums counts as NAD27.
    for (const bool datum83 : {false, true}) {
        const auto& refs = datumTables(datum83).refs;
        for (auto it = refs.cbegin(); it != refs.cend(); ++it) {
            if (same_system(&it.value(), system)) {
                state = it.key().first;
                zone = it.key().second;
                nad83 = datum83;
                return true;
            }
        }
    }
    return false;
}

} // namespace rkBase
