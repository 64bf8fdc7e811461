#pragma once

#include "vedra/render/shapes/src/OSGVertexShapeViewItem.h"

#include <memory>
#include <vector>

namespace nquarex::model::geo::geo_shapes {
class GeoPolylineCollection;
}

namespace nquarex::vedra::render {

// The 3D item of polyline collections: one line strip (or loop, for a
// closed geo) per polyline, optionally the vertices as points, colour maps
// through the colour-map texture with a clamp range, a highlight outline
// around multicoloured selected lines, bisectors and a well's markers. The
// pin, post and well items build on it.
struct OSGPolyLineShapeViewItem : public OSGVertexShapeViewItem
{
    OSGPolyLineShapeViewItem();
    // Copies the sizes and flags except flat shading; bisectors start empty.
    OSGPolyLineShapeViewItem(const OSGPolyLineShapeViewItem& other);
    // Copies the sizes and every flag; the bisectors stay.
    OSGPolyLineShapeViewItem& operator=(const OSGPolyLineShapeViewItem& other);
    ~OSGPolyLineShapeViewItem() override;

    OSGPolyLineShapeViewItem* clone() const override { return new OSGPolyLineShapeViewItem(*this); }
    const std::string type() const override { return "Polyline"; }
    // Adds the polyline of the picked vertex and the index within it.
    bool get_pickdetails(const osgIntersection& hit, PickDetail& detail) override;

    void cache_coord3() override;
    void cache_material_points() override;

    void setBisectors(std::shared_ptr<model::geo::geo_shapes::GeoPolylineCollection> first,
        std::shared_ptr<model::geo::geo_shapes::GeoPolylineCollection> second);
    void render_bisectors();

    std::vector<int> m_polyline_sizes;
    bool m_closed = false;
    bool m_flat_shading = false;
    bool m_no_symbols = false;
    bool m_contour = false;
    bool m_always_on_top = false;
    // One colour per polyline; empty uses the geo's colours.
    QList<QColor> m_colour_list;

protected:
    void render_shape() override;
    void render_bisectors(const std::shared_ptr<model::geo::geo_shapes::GeoPolylineCollection>& set);

private:
    std::shared_ptr<model::geo::geo_shapes::GeoPolylineCollection> m_first_bisectors;
    std::shared_ptr<model::geo::geo_shapes::GeoPolylineCollection> m_second_bisectors;
};

} // namespace nquarex::vedra::render
