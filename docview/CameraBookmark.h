#pragma once

#include "docview/AbstractView.h"
#include "model/inc/Point3.h"
#include "model/maths/Rotation.h"

#include <cstdint>
#include <string>

namespace nquarex::docview {

// A named camera position of one view kind, which a view produces and later
// restores in a view of the same kind. Each bookmark made (not copied) takes
// the next number of a process-wide counter as its id: ids are unique within
// a run but not kept across runs. Copies share the id of their original.
class CameraBookmark
{
public:
    CameraBookmark();
    // A 3D bookmark.
    CameraBookmark(const std::string& name, const model::Point3<double>& focus, const model::Rotation& rotation,
        double distance);
    // Focus (first, second, third), default rotation and distance 0.
    CameraBookmark(const std::string& name, AbstractView::ViewType viewType, double first, double second,
        double third);
    CameraBookmark(const CameraBookmark&) = default;
    CameraBookmark& operator=(const CameraBookmark&) = default;

    const std::uint64_t& id() const { return m_id; }
    const std::string& name() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    const AbstractView::ViewType& viewType() const { return m_viewType; }
    void setViewType(const AbstractView::ViewType& type) { m_viewType = type; }
    const model::Point3<double>& focus() const { return m_focus; }
    void setFocus(const model::Point3<double>& focus) { m_focus = focus; }
    const model::Rotation& rotation() const { return m_rotation; }
    void setRotation(const model::Rotation& rotation) { m_rotation = rotation; }
    const double& distance() const { return m_distance; }
    void setDistance(const double& distance) { m_distance = distance; }

private:
    static std::uint64_t next_id();

    std::uint64_t m_id;
    std::string m_name;
    AbstractView::ViewType m_viewType = AbstractView::VIEW_UNKNOWN;
    model::Point3<double> m_focus {0.0, 0.0, 0.0};
    model::Rotation m_rotation;
    double m_distance = 0.0;

    static std::uint64_t m_counter;
};

} // namespace nquarex::docview
