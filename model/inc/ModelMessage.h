#pragma once

#include "housekeeping/DocumentId.h"
#include "housekeeping/Message.h"
#include "model/inc/GeoId.h"

#include <QMetaType>
#include <QSet>

#include <cstdint>
#include <map>
#include <string>

namespace nquarex::model {

// The announcement of changes of one document's model: which geos were
// inserted, changed, erased or replaced, which sets and seismic cubes were
// added, changed or erased, and whether the model offset moved. Views,
// browsers, tools and the store subscribe to it.
//
// A producer makes one with instance(), sets the document, records the
// changes and hands it to housekeeping::Message::dispatch (or post()),
// which deletes it after delivery. A geo keeps the first change type
// recorded for it in one message; a set keeps the last.
class ModelMessage : public housekeeping::Message
{
    Q_OBJECT

public:
    enum GeoChangedType : std::int32_t
    {
        GeoRefreshed = 0,
        GeoModified = 1,
        GeoInserted = 2,
        GeoErased = 3,
        GeoPropertiesChanged = 4,
        GeoChangedNoRedraw = 5,
        GeoTextureCleared = 6,
        GeoTextureAdded = 7
    };

    enum SetChangeType : std::int32_t
    {
        SetChanged = 0,
        SetAdded = 1,
        SetErased = 2,
        SetEdited = 3,
        SetChildrenChanged = 5,
        SectionItemsAdded = 6,
        SectionFlipped = 7,
        SectionErased = 9,
        SectionChanged = 10,
        CubeAdded = 11,
        CubeErased = 13,
        GuideLineSetAdded = 14,
        GuideLineSetChanged = 15,
        GuideLineSetErased = 16
    };

    using GeoChangeMap = std::map<GeoId, GeoChangedType>;
    using SetChangeMap = std::map<GeoId, SetChangeType>;
    using GeoReplacedMap = std::map<GeoId, QSet<GeoId>>;
    using GeoDerivedMap = std::map<GeoId, QSet<GeoId>>;

    ModelMessage();
    ModelMessage(const ModelMessage& other);
    ModelMessage& operator=(const ModelMessage& other) = default;
    ~ModelMessage() override;

    // A new empty message on the heap, owned by the caller until dispatched.
    static ModelMessage* instance();
    // Connects the receiver's slot "handle_message(model::ModelMessage&)".
    static bool subscribe(const QObject* receiver, Qt::ConnectionType type = Qt::AutoConnection);
    static bool subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type);
    static bool unsubscribe(const QObject* receiver);

    void dispatch() override;
    void post() override;

    void document_id(housekeeping::DocumentId id);
    // Logs the check "m_document_id_set" when no document was set.
    housekeeping::DocumentId document_id() const;

    // Records the geo unless it already has a change in this message.
    void insert_geo_change(const GeoId& id, GeoChangedType type);
    // Records old as erased and remembers the geos that replaced it; the
    // first set recorded for old stays.
    void insert_geo_replace(const GeoId& old, const GeoId& by);
    void insert_geo_replace(const GeoId& old, const QSet<GeoId>& by);
    // Records geo as inserted and remembers the geos it was made from; the
    // first set recorded for geo stays, even an empty one.
    void insert_geo_derived(const GeoId& geo, const GeoId& from);
    void insert_geo_derived(const GeoId& geo, const QSet<GeoId>& from);
    // The geo's textures must be rebuilt.
    void insert_invalidate_texture(const GeoId& id) { m_invalidated_textures.insert(id); }
    // Records the set's change; a later change of the same set replaces it.
    void insert_set_change(const GeoId& id, SetChangeType type);
    void insert_model_offset_update() { m_model_offset_updated = true; }
    bool model_offset_updated() const { return m_model_offset_updated; }

    // The texture a GeoTextureAdded or GeoTextureCleared change refers to.
    void added_texture_name(const std::string& name) { m_added_texture_name = name; }
    const std::string& added_texture_name() const { return m_added_texture_name; }

    const GeoChangeMap& geo_change_map() const { return m_geo_change_map; }
    const SetChangeMap& set_change_map() const { return m_set_change_map; }
    const GeoReplacedMap& geoReplacedMap() const { return m_replaced_map; }
    const GeoDerivedMap& derivedMap() const { return m_derived_map; }
    const QSet<GeoId>& invalidatedSet() const { return m_invalidated_textures; }
    void setGeoChangeMap(const GeoChangeMap& map) { m_geo_change_map = map; }
    void setSetChangeMap(const SetChangeMap& map) { m_set_change_map = map; }
    void setGeoReplacedMap(const GeoReplacedMap& map) { m_replaced_map = map; }
    void setDerivedMap(const GeoDerivedMap& map) { m_derived_map = map; }

    bool geo_replaced(const GeoId& id) const { return m_replaced_map.count(id) != 0; }
    QSet<GeoId> geo_replaced_by(const GeoId& id) const;
    bool geo_derived(const GeoId& id) const { return m_derived_map.count(id) != 0; }
    QSet<GeoId> geo_derived_from(const GeoId& id) const;

signals:
    void message_dispatched(model::ModelMessage& msg);

private:
    static ModelMessage& class_instance();
    void class_instance_dispatch(ModelMessage* p_message);

    std::string m_added_texture_name;
    GeoChangeMap m_geo_change_map;
    SetChangeMap m_set_change_map;
    housekeeping::DocumentId m_document_id;
    bool m_document_id_set = false;
    bool m_model_offset_updated = false;
    GeoReplacedMap m_replaced_map;
    GeoDerivedMap m_derived_map;
    QSet<GeoId> m_invalidated_textures;
};

} // namespace nquarex::model

// Copied through queued connections to receivers of other threads.
Q_DECLARE_METATYPE(nquarex::model::ModelMessage)
