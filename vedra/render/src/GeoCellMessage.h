#pragma once

#include "docview/GeoDocId.h"
#include "housekeeping/Message.h"

#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace nquarex::vedra::render {

// Cell-display settings and animation steps of one corner-point render item,
// exchanged between that item and the tools that control it. Senders and
// receivers read and write the members directly.
class GeoCellMessage : public housekeeping::Message
{
    Q_OBJECT

public:
    // A fence of the corner-point display; the leading numbers are the
    // renderer's own.
    struct FenceDef
    {
        std::array<std::uint64_t, 6> m_indices{};
        // The renderer keeps the fence's geometry when set.
        std::uint8_t m_cached = 0;
        std::vector<std::string> m_names;
        std::vector<std::array<double, 3>> m_polyline;
    };

    // A slice of the corner-point display. A copy starts uncached and unnamed.
    struct SliceDef
    {
        SliceDef() = default;
        SliceDef(const SliceDef& other)
            : m_indices(other.m_indices)
            , m_extra(other.m_extra)
        {
        }
        SliceDef& operator=(const SliceDef& other) = default;

        std::array<std::uint64_t, 6> m_indices{};
        std::uint8_t m_cached = 0;
        std::string m_name;
        std::array<std::int32_t, 3> m_extra{};
    };

    enum direction : std::int32_t { NO_STEP = 0, FORWARD = 1, REVERSE = 2 };
    enum activeIndex : std::int32_t { INDEX_I = 0, INDEX_J = 1, INDEX_K = 2 };
    enum animType : std::int32_t { ANIM_TO_END = 0, ANIM_LAYERS = 1, ANIM_NO_SUBVOLUME = 2 };
    // Message kinds.
    enum : std::int32_t { APPLY_SETTINGS = 0, STEP_ANIMATION = 3, STEPPED = 4 };

    GeoCellMessage();
    GeoCellMessage(const GeoCellMessage& other);
    ~GeoCellMessage() override;

    static GeoCellMessage* instance();
    // Connects the receiver's slot "handle_message(vedra::render::GeoCellMessage&)".
    static bool subscribe(const QObject* receiver, Qt::ConnectionType type = Qt::AutoConnection);
    static bool subscribe(const QObject* receiver, const char* member, Qt::ConnectionType type);
    static bool unsubscribe(const QObject* receiver);

    void dispatch() override;
    void post() override;

    std::list<FenceDef> m_fences;
    std::list<SliceDef> m_slices;
    docview::GeoDocViewId m_geo_doc_view_id;
    // "elevation", or a cell property of the corner-point volume.
    std::string m_property = "elevation";
    std::int32_t m_type = APPLY_SETTINGS;
    std::int32_t m_st_i = 0, m_en_i = 0, m_st_j = 0, m_en_j = 0, m_st_k = 0, m_en_k = 0;
    bool m_display_sub_volume = false;
    bool m_display_fences = false;
    bool m_extend_to_end = false;
    bool m_display_attr_range = false;
    float m_attr_min = 0.0f;
    float m_attr_max = 0.0f;
    direction m_direction = NO_STEP;
    activeIndex m_active_index = INDEX_I;
    animType m_anim_type = ANIM_TO_END;
    std::int32_t m_step = 1;
    // Which faces of the volume are built (the volume's face flags).
    std::int32_t m_volume_flags = 0;

signals:
    void message_dispatched(vedra::render::GeoCellMessage& msg);

private:
    static GeoCellMessage& class_instance();
    void class_instance_dispatch(GeoCellMessage* p_message);
};

} // namespace nquarex::vedra::render
