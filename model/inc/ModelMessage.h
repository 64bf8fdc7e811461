#pragma once

#include "housekeeping/DocumentId.h"
#include "housekeeping/Message.h"
#include "model/inc/GeoId.h"

#include <QMetaType>

#include <map>

namespace nquarex::model {

// Announces the changes of one document's model: which geos changed in which
// way and which sets changed. A geo has one entry per message, the first
// recorded type winning; a set has one entry, the last recorded type winning.
// The numbers of both change types are stored by the model store and are
// part of every producer's and consumer's contract.
class ModelMessage : public housekeeping::Message
{
    Q_OBJECT

public:
    enum GeoChangedType
    {
        GeoRefreshed = 0,
        GeoModified = 1,
        GeoInserted = 2,
        GeoErased = 3,
        // Only the geo's object or part attributes changed; the shape need
        // not be saved again.
        GeoPropertiesChanged = 4,
        GeoChangedNoRedraw = 5,
        GeoTextureCleared = 6,
        GeoTextureAdded = 7
    };
    enum SetChangeType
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

    ModelMessage();
    ModelMessage(const ModelMessage& other);
    ModelMessage& operator=(const ModelMessage& other) = default;
    ~ModelMessage() override;

    // A new empty message on the heap, owned by the caller until dispatched
    // or posted.
    static ModelMessage* instance();
    // Connects the receiver's slot "handle_message(model::ModelMessage&)".
    static bool subscribe(const QObject* receiver, Qt::ConnectionType type = Qt::AutoConnection);
    // The same with the receiver's slot given as SLOT() makes it.
    static bool subscribe(const QObject* receiver, const char* slot, Qt::ConnectionType type);
    // Disconnects every connection to the receiver; false when there was none.
    static bool unsubscribe(const QObject* receiver);

    void dispatch() override;
    void post() override;

    // Sets the document and marks it as set.
    void document_id(housekeeping::DocumentId id);
    // Logs the check "m_document_id_set" when no document was set.
    housekeeping::DocumentId document_id() const;

    // Records the geo unless it is recorded already.
    void insert_geo_change(const GeoId& geo, GeoChangedType type);
    // Records the set; a later record replaces an earlier one.
    void insert_set_change(const GeoId& set, SetChangeType type);
    const GeoChangeMap& geo_change_map() const { return m_geo_change_map; }
    const SetChangeMap& set_change_map() const { return m_set_change_map; }

signals:
    void message_dispatched(model::ModelMessage& msg);

private:
    static ModelMessage& class_instance();
    void class_instance_dispatch(ModelMessage* p_message);

    GeoChangeMap m_geo_change_map;
    SetChangeMap m_set_change_map;
    housekeeping::DocumentId m_document_id;
    bool m_document_id_set = false;
};

} // namespace nquarex::model

// Copied through queued connections to receivers of other threads.
Q_DECLARE_METATYPE(nquarex::model::ModelMessage)
