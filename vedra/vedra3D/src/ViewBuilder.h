#pragma once

#include "docview/AbstractView.h"
#include "model/builder/AbstractBuilder.h"
#include "model/inc/GeoId.h"
#include "utilities/ColormapKey.h"

#include <QPointF>

#include <boost/any.hpp>

#include <map>
#include <memory>
#include <string>

namespace nquarex::utilities {
class Colormap;
}
namespace nquarex::vedra {
struct LightSettings;
}

namespace nquarex::vedra::vedra3d {

// Recreates the views of a document while it loads, from saved views or
// from the view definitions of a model file: start_view opens (or reuses)
// a view, the settings and per-object calls apply to it, end_view closes the
// bracket. Settings that do not fit the view's kind are ignored, so one
// calling sequence serves every kind of view. GUI thread.
class ViewBuilder : public model::builder::AbstractBuilder
{
public:
    using Properties = std::map<std::string, boost::any>;

    explicit ViewBuilder(const housekeeping::DocumentId& document);
    ~ViewBuilder() override;

    // The view, or null when none was made (see the source for the cases).
    virtual docview::AbstractView* start_view(const std::string& key, docview::ZType z_type,
        const std::string& first_argument, double z_exaggeration, const model::GeoId& snapshot,
        const std::string& section_name, bool in_tri_view);
    virtual void object_appearance(const model::GeoId& geo, bool visible, float transparency, unsigned display,
        int image_id, const Properties& properties);
    virtual void object_appearance(const model::GeoId& geo, bool visible, float transparency, unsigned display,
        const std::string& image_name, const Properties& properties);
    virtual void bounding_box(double e0, double e1, double e2, double e3, double e4, double e5, double dx,
        double dy, double dz, bool visible, std::uint64_t style);
    virtual void survey_bounding_box(double e0, double e1, double e2, double e3, double e4, double e5, double dx,
        double dy, double dz, bool visible, std::uint64_t style);
    // View-level colour maps are not applied.
    virtual void add_view_colormap(std::shared_ptr<utilities::Colormap>, const utilities::ColormapKey&, bool) {}
    virtual void add_item_colormap(const model::GeoId& geo, std::shared_ptr<utilities::Colormap> colormap,
        const utilities::ColormapKey& key, bool active);
    virtual docview::AbstractView* end_view();
    // Rotation about the axis by angle (radians), looking at the position
    // from the focal distance; the other values are not used.
    virtual void camera(const std::string& name, double x, double y, double z, double axis_x, double axis_y,
        double axis_z, double angle, double aspect, double near_distance, double far_distance, double focal,
        bool orthographic);

    void display_settings_3d(bool hidePoints, bool showBox, bool showGrid, bool showSurveyBox,
        bool showSurveyGrid, bool perspective, bool projectionLines);
    void setLightSettings(const LightSettings& light);
    // Ignores a centre or scale that is not finite.
    void set_centre_and_scale(const QPointF& centre, double scale);

    docview::AbstractView* view() const { return m_view; }
    int viewsFinished() const { return m_views_finished; }

private:
    docview::AbstractView* m_view = nullptr;
    bool m_first_view = true;
    int m_views_finished = 0;
};

} // namespace nquarex::vedra::vedra3d
