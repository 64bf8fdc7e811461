#pragma once

#include "model/db/AbstractKeyValueStore.h"
#include "model/inc/GeoId.h"

#include <string>

#include "DBUtilities.pb.h"

namespace nquarex::model::db {

class DBReader;

struct LoaderGeoResult
{
    bool ok = true;
};

// Turns one stored geo record into a geo of the model. The kinds whose
// shapes the geometry chunks fill directly are rebuilt here (vertex clouds,
// triangle meshes, polylines, polygons, pins, posts and labels), and so are
// grids, tetrahedral volumes, wells and the map, point-referenced and
// non-referenced images, whose pictures come from their PNG files; the other
// kinds are reported as unhandled and skipped, until the model's builders
// take over the whole step. Several loaders may run at once (one per job).
struct LoadGeoStruct : public KeyValueStoreVisitor
{
    explicit LoadGeoStruct(DBReader* reader) : m_reader(reader) { }

    // Loads the record, then reports progress; false once cancelled.
    bool visit(std::uint64_t index, const std::string& key, const std::string& value) override;
    LoaderGeoResult operator()(const std::string& key, const std::string& value) const;

    DBReader* m_reader;

private:
    bool loadVertexGeo(const GeoId& id, const RKXProtoBuffers::Geo& message) const;
    bool loadLineGeo(const GeoId& id, const RKXProtoBuffers::Geo& message) const;
    bool loadGridGeo(const GeoId& id, const RKXProtoBuffers::Geo& message) const;
    // Map, point-referenced and non-referenced images, with their picture
    // file from the geo folder.
    bool loadImageGeo(const GeoId& id, const RKXProtoBuffers::Geo& message) const;
};

} // namespace nquarex::model::db
