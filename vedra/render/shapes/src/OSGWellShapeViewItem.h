#pragma once

#include "model/inc/Point3.h"
#include "vedra/render/shapes/src/OSGPolyLineShapeViewItem.h"

#include <QList>

#include <cstddef>
#include <set>

namespace nquarex::vedra::render {

// The 3D item of wells (GeoWell paths): the track through the polyline
// item, the dashed extension to the total measured depth and the well-head
// symbol at the top, kept at a constant size on screen or in model units.
// Marker points inserted into the path are virtual vertices: picking and
// selection convert between drawn and path indices through the operations
// below.
struct OSGWellShapeViewItem : public OSGPolyLineShapeViewItem
{
    enum WellHeadType : int {
        HeadSphere = 0,
        HeadDerrick = 1,
        HeadWindTurbine = 2,
    };

    OSGWellShapeViewItem();
    // Copies the polyline item and the widest log; the well's own state starts empty.
    OSGWellShapeViewItem(const OSGWellShapeViewItem& other);
    // Assigns the polyline item only.
    OSGWellShapeViewItem& operator=(const OSGWellShapeViewItem& other);
    ~OSGWellShapeViewItem() override;

    OSGWellShapeViewItem* clone() const override { return new OSGWellShapeViewItem(*this); }
    const std::string type() const override { return "Well"; }

    bool isVirtualIndex(std::uint64_t index) const override;
    std::uint64_t convertVirtualToRealIndex(std::uint64_t index) const override;
    std::uint64_t convertRealToVirtualIndex(std::uint64_t index) const override;
    void cache_coord3() override;
    void cache_material() override;
    // Marks every selected path vertex, found after the virtual vertices
    // inserted before it.
    void render_vertex_selection() override;

    // The head symbol's scale for the item's settings: the symbol size (or
    // pixel size) / 30 once one is set, else the model's height / 400 when
    // wells are scaled, else 1.
    float symbolScale() const { return m_symbol_scale; }

    bool m_has_marker_data = false;
    bool m_colour_code_by_markers = false;
    double m_max_log_width = 0.0;
    bool m_log_display_flipped = false;
    model::Point3<double> m_well_top;
    model::Point3<double> m_well_bottom;
    float m_symbol_scale = 0.0f;
    float m_symbol_size = 0.0f;
    float m_symbol_pixel_size = 30.0f;
    QList<double> m_md_tick_values;
    std::set<std::size_t> m_virtual_indices;

protected:
    void render_shape() override;
    void render_extension();
    void render_well_head(bool show_symbol, WellHeadType type);
};

} // namespace nquarex::vedra::render
