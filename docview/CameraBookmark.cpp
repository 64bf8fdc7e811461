#include "docview/CameraBookmark.h"

namespace nquarex::docview {

std::uint64_t CameraBookmark::m_counter = 0;

std::uint64_t CameraBookmark::next_id()
{
    return m_counter++;
}

CameraBookmark::CameraBookmark()
    : m_id(next_id())
{
}

CameraBookmark::CameraBookmark(
    const std::string& name, const model::Point3<double>& focus, const model::Rotation& rotation, double distance)
    : m_id(next_id())
    , m_name(name)
    , m_viewType(AbstractView::VIEW_3D)
    , m_focus(focus)
    , m_rotation(rotation)
    , m_distance(distance)
{
}

CameraBookmark::CameraBookmark(
    const std::string& name, AbstractView::ViewType viewType, double first, double second, double third)
    : m_id(next_id())
    , m_name(name)
    , m_viewType(viewType)
    , m_focus(first, second, third)
{
}

} // namespace nquarex::docview
