#pragma once

#include "docview/AbstractViewLauncher.h"
#include "docview/AbstractViewLauncherFactory.h"

namespace nquarex::vedra::vedra3d {

// The launchers of the three 3D views. Each makes its view without a parent;
// the document binds it (Document::add_view).
class View3DOSGLauncher : public docview::AbstractViewLauncher
{
public:
    View3DOSGLauncher();
    QAction* createAction() override;
    docview::AbstractView* create(const docview::Document& document) override;
    // The parameters name the geos the view starts with.
    docview::AbstractView* create(const docview::Document& document, const std::vector<boost::any>& args) override;
};

class ViewAGStereo3DOSGLauncher : public docview::AbstractViewLauncher
{
public:
    ViewAGStereo3DOSGLauncher();
    QAction* createAction() override;
    docview::AbstractView* create(const docview::Document& document) override;
    // The parameters are ignored.
    docview::AbstractView* create(const docview::Document& document, const std::vector<boost::any>& args) override;
};

class ViewQBStereo3DOSGLauncher : public docview::AbstractViewLauncher
{
public:
    ViewQBStereo3DOSGLauncher();
    QAction* createAction() override;
    docview::AbstractView* create(const docview::Document& document) override;
    // The parameters are ignored.
    docview::AbstractView* create(const docview::Document& document, const std::vector<boost::any>& args) override;
};

} // namespace nquarex::vedra::vedra3d

// The launcher factories, registered while the library loads: "3DViewOSG"
// (the default view), "AGStereo3DViewOSG" and "QBStereo3DViewOSG".
class View3DOSGLauncherFactory : public nquarex::docview::AbstractViewLauncherFactory
{
public:
    View3DOSGLauncherFactory();
    std::shared_ptr<nquarex::docview::AbstractViewLauncher> create_product() override;
    nquarex::docview::AbstractViewLauncher* create_unmanaged_product() override;
};

class ViewAGStereo3DOSGLauncherFactory : public nquarex::docview::AbstractViewLauncherFactory
{
public:
    ViewAGStereo3DOSGLauncherFactory();
    std::shared_ptr<nquarex::docview::AbstractViewLauncher> create_product() override;
    nquarex::docview::AbstractViewLauncher* create_unmanaged_product() override;
};

class ViewQBStereo3DOSGLauncherFactory : public nquarex::docview::AbstractViewLauncherFactory
{
public:
    ViewQBStereo3DOSGLauncherFactory();
    std::shared_ptr<nquarex::docview::AbstractViewLauncher> create_product() override;
    nquarex::docview::AbstractViewLauncher* create_unmanaged_product() override;
};
