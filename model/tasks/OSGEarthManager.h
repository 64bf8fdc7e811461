#pragma once

#include "housekeeping/DocumentId.h"
#include "model/inc/BoundingBox.h"

#include <QMutex>
#include <QObject>

#include <osg/ref_ptr>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace osgEarth {
class Map;
class MapNode;
class TerrainLayer;
} // namespace osgEarth

namespace nquarex::housekeeping {
class DocumentMessage;
}

namespace rkBase {
template<class T>
class TrkDestructor;
}

namespace nquarex::model::mdl_utilities {

// Keeps one map per open document, made on demand, into which the map-layer
// geos of that document put their layers. A projected map is widened so
// that all its layers fit; the layer bounds are given in the map's
// coordinate system. The lock is recursive: views and layer geos hold it
// (getRenderLock) around sequences of calls, which lock it again.
class OSGEarthManager : public QObject
{
    Q_OBJECT

public:
    static OSGEarthManager& instance();
    static const OSGEarthManager& const_instance();

    QMutex* getRenderLock() const { return &m_lock; }

    // The document's map; with create, a new projected map with its tile
    // cache in folder + "osgearth_cache/" (the document's data-source folder
    // or work folder when folder is null or empty) when it has none. Null
    // for the null document, for a document that is not open, or when none
    // exists and create is false.
    osgEarth::Map* getMap(const housekeeping::DocumentId& id, bool create, const std::string* folder);
    // Replaces the document's map (null discards it).
    void setMap(const housekeeping::DocumentId& id, osgEarth::Map* map);
    void clearAllMaps();
    // Widens a projected map in metres to the bounds of all its layers and
    // of the layer given (which may be null), then announces the change to
    // the document's views (MapBoundsChanged). Geographic maps stay as they
    // are.
    void adjustMapBounds(const housekeeping::DocumentId& id, osgEarth::TerrainLayer* layer);
    // The plan-view extent of a layer in the map's coordinate system (the
    // layer's own when there is no map or no transformation), spanning the
    // heights -418 to 8848 m. Empty for a layer without a profile. Makes the
    // document's map when it has none.
    BoundingBox<double> getLayerBounds(const housekeeping::DocumentId& id, osgEarth::TerrainLayer* layer);
    // Records the map node that a view of the document draws its map with,
    // holding a reference; a null node forgets the view's. Nothing for a
    // document that has no map here.
    void setMapNode(const housekeeping::DocumentId& id, std::uint64_t viewId, osgEarth::MapNode* node);
    // The view's map node; null when none is recorded.
    osgEarth::MapNode* getMapNode(const housekeeping::DocumentId& id, std::uint64_t viewId) const;

public slots:
    // Forgets the map of a document that has been destroyed.
    void handle_message(housekeeping::DocumentMessage& message);

protected:
    OSGEarthManager();
    ~OSGEarthManager() override;

private:
    static std::unique_ptr<OSGEarthManager>& get_instance();
    static void destroy_instance();
    friend struct std::default_delete<OSGEarthManager>;
    friend class rkBase::TrkDestructor<OSGEarthManager>;

    mutable QMutex m_lock {QMutex::Recursive};
    std::map<housekeeping::DocumentId, osg::ref_ptr<osgEarth::Map>> m_maps;
    std::map<housekeeping::DocumentId, std::map<std::uint64_t, osg::ref_ptr<osgEarth::MapNode>>> m_map_nodes;
};

} // namespace nquarex::model::mdl_utilities
