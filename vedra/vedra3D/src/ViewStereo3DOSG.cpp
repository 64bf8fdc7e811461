#include "vedra/vedra3D/src/ViewAGStereo3DOSG.h"
#include "vedra/vedra3D/src/ViewQBStereo3DOSG.h"

#include "vedra/src/OSGRKXViewer.h"

#include <osg/DisplaySettings>

namespace nquarex::vedra::vedra3d {

ViewAGStereo3DOSG::ViewAGStereo3DOSG(QWidget* parent)
    : View3DOSG(parent)
{
}

void ViewAGStereo3DOSG::init_view()
{
    View3DOSG::init_view();
    if (m_p_viewer && m_p_viewer->getDisplaySettings()) {
        m_p_viewer->getDisplaySettings()->setStereoMode(osg::DisplaySettings::ANAGLYPHIC);
        m_p_viewer->getDisplaySettings()->setStereo(true);
    }
}

ViewQBStereo3DOSG::ViewQBStereo3DOSG(QWidget* parent)
    : View3DOSG(parent)
{
    m_stereo = true;
}

void ViewQBStereo3DOSG::init_view()
{
    View3DOSG::init_view();
    if (m_p_viewer && m_p_viewer->getDisplaySettings()) {
        m_p_viewer->getDisplaySettings()->setStereoMode(osg::DisplaySettings::QUAD_BUFFER);
        m_p_viewer->getDisplaySettings()->setStereo(true);
    }
}

} // namespace nquarex::vedra::vedra3d
