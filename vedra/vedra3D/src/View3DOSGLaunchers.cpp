#include "vedra/vedra3D/src/View3DOSGLaunchers.h"

#include "vedra/vedra3D/src/View3DOSG.h"
#include "vedra/vedra3D/src/ViewAGStereo3DOSG.h"
#include "vedra/vedra3D/src/ViewQBStereo3DOSG.h"

namespace nquarex::vedra::vedra3d {

namespace {

const char* const kIcon = ":/vedra/Resources/page3d.png";

} // namespace

View3DOSGLauncher::View3DOSGLauncher()
{
    m_text = "3D View";
    m_icon = QIcon(kIcon);
}

QAction* View3DOSGLauncher::createAction()
{
    AbstractViewLauncher::createAction();
    return m_action;
}

docview::AbstractView* View3DOSGLauncher::create(const docview::Document& document)
{
    return create(document, {});
}

docview::AbstractView* View3DOSGLauncher::create(const docview::Document&, const std::vector<boost::any>& args)
{
    auto* view = new View3DOSG(nullptr);
    view->processParameters(args);
    return view;
}

ViewAGStereo3DOSGLauncher::ViewAGStereo3DOSGLauncher()
{
    m_text = "3D OSG";
    m_icon = QIcon(kIcon);
}

QAction* ViewAGStereo3DOSGLauncher::createAction()
{
    AbstractViewLauncher::createAction();
    return m_action;
}

docview::AbstractView* ViewAGStereo3DOSGLauncher::create(const docview::Document&)
{
    return new ViewAGStereo3DOSG(nullptr);
}

docview::AbstractView* ViewAGStereo3DOSGLauncher::create(
    const docview::Document& document, const std::vector<boost::any>&)
{
    return create(document);
}

ViewQBStereo3DOSGLauncher::ViewQBStereo3DOSGLauncher()
{
    m_text = "3D OSG";
    m_icon = QIcon(kIcon);
}

QAction* ViewQBStereo3DOSGLauncher::createAction()
{
    AbstractViewLauncher::createAction();
    return m_action;
}

docview::AbstractView* ViewQBStereo3DOSGLauncher::create(const docview::Document&)
{
    return new ViewQBStereo3DOSG(nullptr);
}

docview::AbstractView* ViewQBStereo3DOSGLauncher::create(
    const docview::Document& document, const std::vector<boost::any>&)
{
    return create(document);
}

} // namespace nquarex::vedra::vedra3d

using nquarex::docview::AbstractViewLauncher;
using namespace nquarex::vedra::vedra3d;

View3DOSGLauncherFactory::View3DOSGLauncherFactory()
    : AbstractViewLauncherFactory("3DViewOSG", true)
{
}

std::shared_ptr<AbstractViewLauncher> View3DOSGLauncherFactory::create_product()
{
    return std::make_shared<View3DOSGLauncher>();
}

AbstractViewLauncher* View3DOSGLauncherFactory::create_unmanaged_product()
{
    return new View3DOSGLauncher();
}

ViewAGStereo3DOSGLauncherFactory::ViewAGStereo3DOSGLauncherFactory()
    : AbstractViewLauncherFactory("AGStereo3DViewOSG", false)
{
}

std::shared_ptr<AbstractViewLauncher> ViewAGStereo3DOSGLauncherFactory::create_product()
{
    return std::make_shared<ViewAGStereo3DOSGLauncher>();
}

AbstractViewLauncher* ViewAGStereo3DOSGLauncherFactory::create_unmanaged_product()
{
    return new ViewAGStereo3DOSGLauncher();
}

ViewQBStereo3DOSGLauncherFactory::ViewQBStereo3DOSGLauncherFactory()
    : AbstractViewLauncherFactory("QBStereo3DViewOSG", false)
{
}

std::shared_ptr<AbstractViewLauncher> ViewQBStereo3DOSGLauncherFactory::create_product()
{
    return std::make_shared<ViewQBStereo3DOSGLauncher>();
}

AbstractViewLauncher* ViewQBStereo3DOSGLauncherFactory::create_unmanaged_product()
{
    return new ViewQBStereo3DOSGLauncher();
}
